#include "play/ui/FrmWinConf.h"

#include <QtDebug>

FrmWinConf::FrmWinConf(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmWinConf"));
    setWindowTitle(QStringLiteral("Winner confirmation"));
}

void FrmWinConf::Show() {
    qInfo("The winner-confirmation window is not built yet; nothing opens.");
}
