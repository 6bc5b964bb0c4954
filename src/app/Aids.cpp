/*
 * Makes random ids and passes messages on; the busy calls do nothing.
 */
#include "app/Aids.h"

#include "app/AppContext.h"
#include "app/Windows.h"

#include <QRandomGenerator>

void BeginBusy() {}
void EndBusy() {}

QString UniStr() {
    QRandomGenerator* g = QRandomGenerator::global();
    QString id;
    for (int i = 0; i < 3; ++i) id += QChar(u'A' + g->bounded(26));
    // The upper bound is exclusive; 42 becomes 00042.
    return id + QStringLiteral("%1").arg(g->bounded(1, 100000), 5, 10, QLatin1Char('0'));
}

void FlashMessage(const QString& text) {
    ctx().windows->setStatusMessage(text);
}
