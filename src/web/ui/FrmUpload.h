#pragma once

#include "platform/WindowService.h"

#include <QDialog>

// Until the publishing window is built: the window under its own name, loaded for one showing
// like the real one. Asked to publish, it notes in the log that it is not there yet.
class FrmUpload : public QDialog {
    Q_OBJECT
public:
    explicit FrmUpload(QWidget* parent = nullptr);
    void Show(WindowService::UploadMode mode);
};
