#include "records/TourName.h"

#include "app/AppContext.h"
#include "app/Windows.h"

QString tourNameFromTitle(const QString& fileTitle) {
    QString name = fileTitle.trimmed();
    // Only the extension goes: "Big.Tornado.tor" is the "Big.Tornado" tournament.
    if (name.endsWith(QLatin1String(".tor"), Qt::CaseInsensitive)) name.chop(4);
    name = name.trimmed();
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return name;
}

bool isUntitled(const QString& fileTitle) {
    return fileTitle.contains(QLatin1String("UNTITLED"), Qt::CaseInsensitive);
}

void UpdateTourName() {
    AppContext& c = ctx();
    guard(QStringLiteral("UpdateTourName"), [&] {
        c.mytour.TourName = tourNameFromTitle(c.mytour.FileTitle.text());
        c.windows->showTourName();
    });
}

void SetPubStat() {
    ctx().windows->setPubStat();
}
