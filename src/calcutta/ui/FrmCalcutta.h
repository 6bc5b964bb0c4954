#pragma once

#include <QDialog>

// Until the Calcutta manager is built: the window under its own name, loaded and unloaded like the real one.
// Asked to open, it notes in the log that it is not there yet.
class FrmCalcutta : public QDialog {
    Q_OBJECT
public:
    explicit FrmCalcutta(QWidget* parent = nullptr);
    void Show();
};
