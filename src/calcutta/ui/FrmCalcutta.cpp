#include "calcutta/ui/FrmCalcutta.h"

#include <QtDebug>

FrmCalcutta::FrmCalcutta(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmCalcutta"));
    setWindowTitle(QStringLiteral("Calcutta Manager"));
}

void FrmCalcutta::Show() {
    qInfo("The Calcutta manager is not built yet; nothing opens.");
}
