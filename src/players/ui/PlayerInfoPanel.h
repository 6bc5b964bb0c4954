#pragma once

#include "platform/Arr.h"

#include <QFrame>

class CheckBox;
class OptionGroup;
class PlayerInfoModel;
class QLabel;
class QLineEdit;
class QPushButton;
class TextBox;

// The main window's player info panel picInfo, laid over the chart: one player's database
// record in the boxes of the player card, the alias and the sex shown but not editable. It
// shows the panel's model and passes the user's edits and buttons to the panel's procedures.
class PlayerInfoPanel : public QFrame {
    Q_OBJECT
public:
    PlayerInfoPanel(PlayerInfoModel& model, QWidget* parent);

    QLineEdit* txtBank(int box) const;
    CheckBox* chkEmail() const { return m_chkEmail; }
    OptionGroup* optSex() const { return m_optSex; }
    QLabel* lblRecord() const { return m_lblRecord; }
    QLabel* imaHelp() const { return m_imaHelp; }
    QPushButton* cmdSaveInfo() const { return m_cmdSaveInfo; }
    QPushButton* cmdCloseInfo() const { return m_cmdCloseInfo; }

private:
    void buildBoxes();
    void buildButtons();
    // The box being edited runs its leaving checks before a button acts.
    void commit();
    void showShown();
    void showValues();
    void focusBox(int box);

    PlayerInfoModel& m_model;
    bool m_applying = false; // the panel itself is setting its controls from the model
    QWidget* m_guard = nullptr;
    Arr<TextBox*, 11> m_txtBank{};
    CheckBox* m_chkEmail = nullptr;
    OptionGroup* m_optSex = nullptr;
    QLabel* m_lblRecord = nullptr;
    QLabel* m_imaHelp = nullptr;
    QPushButton* m_cmdSaveInfo = nullptr;
    QPushButton* m_cmdCloseInfo = nullptr;
};
