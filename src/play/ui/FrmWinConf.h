#pragma once

#include <QDialog>

// Until the winner-confirmation window is built: the window under its own name, loaded and unloaded like the real one.
// Asked to open, it notes in the log that it is not there yet.
class FrmWinConf : public QDialog {
    Q_OBJECT
public:
    explicit FrmWinConf(QWidget* parent = nullptr);
    void Show();
};
