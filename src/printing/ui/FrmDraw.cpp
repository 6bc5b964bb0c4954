#include "printing/ui/FrmDraw.h"

#include <QtDebug>

FrmDraw::FrmDraw(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmDraw"));
    setWindowTitle(QStringLiteral("Print preview"));
}

void FrmDraw::Show() {
    qInfo("The print preview is not built yet; nothing opens.");
}
