#include "printing/ui/FrmWinner.h"

#include <QtDebug>

FrmWinner::FrmWinner(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmWinner"));
    setWindowTitle(QStringLiteral("Results"));
}

void FrmWinner::Show() {
    qInfo("The ranking window is not built yet; nothing opens.");
}
