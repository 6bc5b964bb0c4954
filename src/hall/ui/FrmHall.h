#pragma once

#include "hall/PayoutTableGrid.h"
#include "platform/Arr.h"

#include <QDialog>

class CheckBox;
class FitLabel;
class HallDefaultsPanel;
class HallLogoPanel;
class HallModel;
class ListCombo;
class NumberBox;
class OptionGroup;
class PayoutGridEditor;
class PayoutSimPanel;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

// The hall setup window: the hall's identity and web listing, its country and state, the logo,
// the payout table with its balance marks, reset and simulation, the tournament defaults, and
// the web settings with the publishing of the hall. Modal, and made afresh at each opening; it
// cannot be closed while the identity is incomplete, the e-mail is malformed or a payout kind is
// unbalanced, except by ending the program.
class FrmHall : public QDialog {
    Q_OBJECT
public:
    static constexpr int WidthTwips = 11850;
    static constexpr int HeightTwips = 7965;

    explicit FrmHall(HallModel& hall, QWidget* parent = nullptr);

    // Copies the controls into myhall, checks them, writes the hall file and shows the hall as
    // saved; false when a check refused. A file that could not be written has told the user,
    // and the hall goes on as saved for this run.
    bool HallSave();
    // The user chose to end the program from the exit question; the window has closed.
    bool exitRequested() const { return m_exitRequested; }

    QLineEdit* txtInfo(int i) const { return m_txtInfo(i); }
    ListCombo* cmbCountry() const { return m_cmbCountry; }
    QComboBox* cmbState() const { return m_cmbState; }
    ListCombo* cmbProvince() const { return m_cmbProvince; }
    CheckBox* Check2() const { return m_check2; }
    QLineEdit* txtADD(int i) const;
    NumberBox* txtOF(int i) const;
    NumberBox* txtPerP() const { return m_txtPerP; }
    OptionGroup* optSinDbl() const { return m_optSinDbl; }
    PayoutGridEditor* grid() const { return m_gridEditor; }
    const PayoutTableGrid& gridModel() const { return m_grid; }
    QPushButton* Command5() const { return m_command5; }
    QPushButton* Command3() const { return m_command3; }
    PayoutSimPanel* fraSim() const { return m_fraSim; }
    HallLogoPanel* logoSection() const { return m_logoSection; }
    QPushButton* cmdUpHall() const { return m_cmdUpHall; }
    FitLabel* WebLink() const { return m_webLink; }
    QLabel* lblidhall10() const { return m_lblidhall10; }
    QToolButton* imaLink(int i) const { return m_imaLink(i); }
    QPushButton* cmdHallCancel() const { return m_cmdHallCancel; }
    QToolButton* imaHelp(int i) const { return m_imaHelp(i); }
    // The kind's unbalanced mark: 0 single, 1 double.
    bool marked(int kind) const { return m_marked.at(size_t(kind)); }

    void reject() override; // Escape closes through the same checks

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void build();
    void Form_Load();
    void Form_Activate();
    void cmbCountry_Click();
    void txtInfo_LostFocus(int index);
    void optSinDbl_Click(int index);
    void Command5_Click();
    void Command3_Click();
    void endSimulation();
    void Check2_Click();
    void cmdUpHall_Click();
    void imaLink_MouseUp(int index);
    void WebLink_Click();
    void txtInfo_DblClick();
    void showWebLink();
    void commitPending();
    int msg(const QString& text, int style);
    void setMark(int kind, bool on);
    void focusBox(int box);

    HallModel& m_hall;
    PayoutTableGrid m_grid;
    Arr<QLineEdit*, 16> m_txtInfo{};
    ListCombo* m_cmbCountry = nullptr;
    QComboBox* m_cmbState = nullptr;
    ListCombo* m_cmbProvince = nullptr;
    CheckBox* m_check2 = nullptr;
    HallDefaultsPanel* m_defaults = nullptr;
    NumberBox* m_txtPerP = nullptr;
    OptionGroup* m_optSinDbl = nullptr;
    PayoutGridEditor* m_gridEditor = nullptr;
    QPushButton* m_command5 = nullptr;
    QPushButton* m_cmdHallCancel = nullptr;
    QPushButton* m_cmdUpHall = nullptr;
    QPushButton* m_command3 = nullptr;
    PayoutSimPanel* m_fraSim = nullptr;
    HallLogoPanel* m_logoSection = nullptr;
    FitLabel* m_webLink = nullptr;
    QLabel* m_lblidhall10 = nullptr;
    Arr<QToolButton*, 1> m_imaLink{};
    Arr<QToolButton*, 9> m_imaHelp{};
    QWidget* m_picGuard = nullptr;
    std::array<bool, 2> m_marked{};
    int m_elimOffset = 0;
    bool m_exitRequested = false;
    int m_messageDepth = 0;
    bool m_leftForMessage = false;
    bool m_wasDeactivated = false;
};
