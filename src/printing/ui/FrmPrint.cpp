#include "printing/ui/FrmPrint.h"

#include <QtDebug>

FrmPrint::FrmPrint(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmPrint"));
    setWindowTitle(QStringLiteral("Print"));
}

void FrmPrint::Show(WindowService::Report report) {
    qInfo("The print window is not built yet (printKind %d).", int(report));
}
