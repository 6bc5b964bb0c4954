#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The web keys window: the four keys typed exactly as supplied, registered in MXV2.mxw, all
// four together. It opens with its boxes empty; the password's box is masked.
class FrmAccess : public QDialog {
    Q_OBJECT
public:
    explicit FrmAccess(QWidget* parent = nullptr);
    // Empties the boxes and places the window.
    void load();

    QLineEdit* txtKey(int i) const { return m_key[i]; }
    QPushButton* Command1() const { return m_register; }

private:
    void Command1_Click();

    QLineEdit* m_key[4] = {};
    QPushButton* m_register = nullptr;
};
