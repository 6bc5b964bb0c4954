#pragma once

#include "platform/WindowService.h"

#include <QDialog>

// Until the print window is built: the window under its own name, loaded and unloaded like the
// real one. Asked to open with a report preselected, it notes in the log that it is not there.
class FrmPrint : public QDialog {
    Q_OBJECT
public:
    explicit FrmPrint(QWidget* parent = nullptr);
    void Show(WindowService::Report report);
};
