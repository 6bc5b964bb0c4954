#pragma once

#include <QDialog>

class QLineEdit;
class QPushButton;

// The web keys window: the four keys typed exactly as supplied, registered in MXV2.mxw. It
// opens with the stored keys filled in, except the password, whose box is masked and empty.
class FrmAccess : public QDialog {
    Q_OBJECT
public:
    explicit FrmAccess(QWidget* parent = nullptr);
    // Fills the boxes from MXV2.mxw in the program folder (a missing file is not created).
    void load();

    QLineEdit* txtKey(int i) const { return m_key[i]; }
    QPushButton* Command1() const { return m_register; }

private:
    void Command1_Click();

    QLineEdit* m_key[4] = {};
    QPushButton* m_register = nullptr;
};
