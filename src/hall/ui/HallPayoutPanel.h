#pragma once

#include "hall/PayoutTableGrid.h"

#include <QRect>
#include <QWidget>
#include <array>
#include <functional>

class HelpIcon;
class NumberBox;
class OptionGroup;
class PayoutGridEditor;
class PayoutSimPanel;
class QPushButton;
struct HallRecord;

// The hall window's payout half, under "Local payout table": the option of the elimination
// kind shown (its background marks a kind that is unbalanced), the reset to the built-in
// table, the grid editor over the hall's table, the standard prize percentage, and the payout
// simulation with its button. The table and the percentage are written into the hall record as
// they are accepted; the marks say whether the window may save.
class HallPayoutPanel : public QWidget {
    Q_OBJECT
public:
    // Where the panel stands in the window, in twips.
    static constexpr QRect PlaceTwips{6645, 645, 5205, 4200};

    // `msg` shows a message as the window does; `commitPending` moves the focus to the
    // window's guard and lets pending events run, so that the box being edited commits.
    HallPayoutPanel(std::function<int(const QString&, int)> msg,
                    std::function<void()> commitPending, QWidget* parent);

    // The percentage and the double-elimination half of `hall`'s table, no kind marked; the
    // grid edits that table.
    void load(HallRecord& hall);
    // Commits and closes the grid's open editor, if any.
    void commitEditor();
    // The kind's unbalanced mark: 0 single, 1 double.
    bool marked(int kind) const { return m_marked.at(size_t(kind)); }

    NumberBox* txtPerP() const { return m_txtPerP; }
    OptionGroup* optSinDbl() const { return m_optSinDbl; }
    PayoutGridEditor* grid() const { return m_gridEditor; }
    const PayoutTableGrid& gridModel() const { return m_grid; }
    QPushButton* Command5() const { return m_command5; }
    QPushButton* Command3() const { return m_command3; }
    PayoutSimPanel* fraSim() const { return m_fraSim; }
    // The help icons of the table (2) and of the prize percentage (9).
    HelpIcon* tableHelp() const { return m_tableHelp; }
    HelpIcon* prizeHelp() const { return m_prizeHelp; }

private:
    void buildTable();
    void buildPrize();
    void optSinDbl_Click(int index);
    void Command5_Click();
    void Command3_Click();
    void prizeDone(const QString& refusal);
    void endSimulation();
    void setMark(int kind, bool on);

    std::function<int(const QString&, int)> m_msg;
    std::function<void()> m_commitPending;
    PayoutTableGrid m_grid;
    OptionGroup* m_optSinDbl = nullptr;
    PayoutGridEditor* m_gridEditor = nullptr;
    QPushButton* m_command5 = nullptr;
    NumberBox* m_txtPerP = nullptr;
    QPushButton* m_command3 = nullptr;
    PayoutSimPanel* m_fraSim = nullptr;
    HelpIcon* m_tableHelp = nullptr;
    HelpIcon* m_prizeHelp = nullptr;
    std::array<bool, 2> m_marked{};
    int m_elimOffset = 0;
};
