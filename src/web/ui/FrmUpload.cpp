#include "web/ui/FrmUpload.h"

#include <QtDebug>

FrmUpload::FrmUpload(QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("frmUpload"));
    setWindowTitle(QStringLiteral("Marovex Online"));
}

void FrmUpload::Show(WindowService::UploadMode mode) {
    if (mode == WindowService::UploadMode::Hall)
        qInfo("Publishing is not built yet; the hall was not uploaded.");
    else
        qInfo("Publishing is not built yet; the tournament was not uploaded.");
}
