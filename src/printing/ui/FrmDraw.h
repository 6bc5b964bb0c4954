#pragma once

#include <QDialog>

// Until the print preview is built: the window under its own name, loaded and unloaded like the real one.
// Asked to open, it notes in the log that it is not there yet.
class FrmDraw : public QDialog {
    Q_OBJECT
public:
    explicit FrmDraw(QWidget* parent = nullptr);
    void Show();
};
