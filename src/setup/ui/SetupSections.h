#pragma once

#include "platform/Arr.h"
#include "setup/SetupModel.h"

#include <QGroupBox>
#include <array>
#include <functional>

class CheckBox;
class ListCombo;
class QLineEdit;
class NumberBox;
class OptionGroup;
class PayoutPanel;
class QLabel;
class QPushButton;
struct RegistrationTotals;
class ClickLabel;
class TextBox;

// The left column of the setup window, "Tournament setup": sections 1 to 8 (which the locked
// summary covers), the payout table and section 9. The typed boxes write what is typed into
// the setup model and commit it when they are left; each control follows its value's change
// signal.
class SetupSections : public QGroupBox {
    Q_OBJECT
public:
    SetupSections(SetupModel& model, QWidget* parent);

    // Every control shown anew from the model.
    void showModel();
    // The registration list's totals that the sections show.
    void showTotals(const RegistrationTotals& totals);

    // Sections 1..8 in the order Frame11, Frame12, Frame4, Frame2, Frame13, Frame9, Frame5,
    // Frame15 (the order the lock hides them in).
    QGroupBox* section(int i) const { return m_sections(i); }
    PayoutPanel* payout() const { return m_payout; }
    NumberBox* txtFee() const { return m_txtFee; }
    NumberBox* txtCurPot() const { return m_txtCurPot; }
    NumberBox* txtBreakCost() const { return m_txtBreakCost; }
    NumberBox* txtOF(int k) const { return m_txtOF(k); }
    TextBox* txtOther() const { return m_txtOther; }
    CheckBox* chkLock() const { return m_chkLock; }
    ClickLabel* Label9() const { return m_label9; }
    OptionGroup* optWS() const { return m_optWS; }
    QPushButton* Command3() const { return m_command3; }
    OptionGroup* optType() const { return m_optType; }
    OptionGroup* optSD() const { return m_optSD; }
    OptionGroup* OptHCP() const { return m_OptHCP; }
    OptionGroup* optCalc() const { return m_optCalc; }
    OptionGroup* optBreak() const { return m_optBreak; }
    CheckBox* chkWho(int i) const { return m_chkWho(i); }
    // cmbDay, cmbMonth, cmbYear, cmbTime, cmbEntry, cmbMin in that order.
    ListCombo* list(int i) const { return m_lists.at(size_t(i)); }
    QPushButton* cmdManager() const { return m_cmdManager; }
    QPushButton* cmdFlyer() const { return m_cmdFlyer; }
    QPushButton* cmdUpload() const { return m_cmdUpload; }
    QPushButton* Command5() const { return m_command5; }
    QPushButton* cmdAssign() const { return m_cmdAssign; }
    QLabel* lblCPot() const { return m_lblCPot; }
    QLabel* txtBPot() const { return m_txtBPot; }

signals:
    void parkFocus();         // the focus to the parking place, which commits
    void localSetupClicked(); // "Local setup"
    void lockLabelClicked();  // "Verify and lock setup"
    void managerClicked();    // the Calcutta "Manager"
    void flyerClicked();      // "Print Flyer"
    void uploadClicked();     // "Upload..."
    void randomizeClicked();  // "Randomize"
    void drawClicked();       // "Draw"

private:
    void buildSections();
    void buildFinalize(QGroupBox* s9);
    void buildOptions();
    void buildLists();
    void buildTotals();
    OptionGroup* options(QWidget* parent, const QString& name, const QStringList& captions,
                         const QList<QRect>& places, int option);
    // `typed` takes what the user types (and the box's limit puts in), not the model's own
    // value shown.
    NumberBox* numberBox(QWidget* parent, const QString& name, const QRect& place, bool digitsOnly,
                         std::function<void(const QString&)> typed);
    void observeModel();
    void showText(QLineEdit* box, const QString& text);
    void showBox(SetupModel::Box box, int index);
    void showList(SetupList list);
    void showOption(SetupOption option);
    void showBreakPoolBoxes();
    void showOpenTo(int i);
    void showLock();
    void showSectionsVisible();
    void showWebStatus();

    SetupModel& m_model;
    Arr<QGroupBox*, 7> m_sections{};
    PayoutPanel* m_payout = nullptr;
    NumberBox* m_txtFee = nullptr;
    NumberBox* m_txtCurPot = nullptr;
    NumberBox* m_txtBreakCost = nullptr;
    Arr<NumberBox*, 5> m_txtOF{};
    TextBox* m_txtOther = nullptr;
    CheckBox* m_chkLock = nullptr;
    ClickLabel* m_label9 = nullptr;
    OptionGroup* m_optWS = nullptr;
    QPushButton* m_command3 = nullptr;
    OptionGroup* m_optType = nullptr;
    OptionGroup* m_optSD = nullptr;
    OptionGroup* m_OptHCP = nullptr;
    OptionGroup* m_optCalc = nullptr;
    OptionGroup* m_optBreak = nullptr;
    Arr<CheckBox*, 3> m_chkWho{};
    QPushButton* m_cmdManager = nullptr;
    QPushButton* m_cmdFlyer = nullptr;
    QPushButton* m_command5 = nullptr;
    QPushButton* m_cmdAssign = nullptr;
    QPushButton* m_cmdUpload = nullptr;
    QLabel* m_lblCPot = nullptr;
    QLabel* m_txtBPot = nullptr;
    std::array<ListCombo*, 6> m_lists{};
    bool m_showing = false; // the model is being shown: the controls' changes are not clicks
    bool m_showingText = false; // a box shows the model's text: it is not typed
};
