#pragma once

#include <QDialog>

// Until the results window is built: the window under its own name, loaded and unloaded like the real one.
// Asked to open, it notes in the log that it is not there yet.
class FrmWinner : public QDialog {
    Q_OBJECT
public:
    explicit FrmWinner(QWidget* parent = nullptr);
    void Show();
};
