#include "setup/ui/FrmTour.h"

#include <QtDebug>

FrmTour::FrmTour(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmTour"));
    setWindowTitle(QStringLiteral("Tournament setup"));
}

void FrmTour::Show() {
    qInfo("The tournament setup window is not built yet; nothing opens.");
}
