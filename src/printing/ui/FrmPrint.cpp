#include "printing/ui/FrmPrint.h"

#include <QtDebug>

FrmPrint::FrmPrint(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(QStringLiteral("Print"));
}

void FrmPrint::Show(int printKind) {
    qInfo("The print window is not built yet (printKind %d).", printKind);
}
