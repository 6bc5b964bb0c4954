#pragma once

#include "calcutta/CalcuttaWorkTable.h"
#include "hall/PayoutTableGrid.h"

#include <QGroupBox>

class PayoutGridEditor;
class QPushButton;
struct TourRecord;

// Frame1 of the Calcutta manager: the tournament's Calcutta payout table shown in the payout
// grid editor over a working copy, its Edit/Done button, the range results and the four table
// buttons of edit mode. It changes the tournament only through storeInto.
class CalcuttaTableFrame : public QGroupBox {
    Q_OBJECT
public:
    // What the frame needs of the window it sits in.
    class Host {
    public:
        virtual ~Host() = default;
        // Edit pressed with an unregistered wager card: asks and registers it; false keeps
        // edit mode off (the window has put its list back on the card's competitor). Asked at
        // every Edit of a tournament not started; with nothing pending it answers true.
        virtual bool settlePendingWager() = 0;
        // Done pressed: SaveCalcutta(tableOnly -1); false keeps edit mode on.
        virtual bool saveTable() = 0;
        // After Done has saved: ShowPrize.
        virtual void showPrize() = 0;
        // The competitor list is disabled while the table is edited.
        virtual void setCompetitorListEnabled(bool enabled) = 0;
        // The focus to PicGuard, pending events run.
        virtual void guardFocus() = 0;
    };

    CalcuttaTableFrame(Host& host, QWidget* parent = nullptr);
    ~CalcuttaTableFrame() override;

    // The window's loading: the working table from the open tournament's table of its kind,
    // drawn and checked; not in edit mode.
    void load();
    // No error marker and no range result in the error colour.
    bool TableBalanced() const;
    // Edit mode is on (the four table buttons shown).
    bool editing() const;
    // Copies the working table into `tour`'s table of its kind (bounds and percentages).
    void storeInto(TourRecord& tour) const;
    // Edit mode off: "Edit", the frame's caption and colour, the buttons hidden, the
    // competitor list enabled.
    void leaveEditMode();

    PayoutGridEditor* grid() const { return m_editor; }
    const PayoutTableGrid& gridModel() const { return m_grid; }
    const calcutta::WorkTable& workTable() const { return m_work; }
    // Edit / Done, and the four table buttons of edit mode.
    QPushButton* Command5() const { return m_command5; }
    QPushButton* Command1() const { return m_command1; } // Set as new hall default
    QPushButton* Command2() const { return m_command2; } // Load MX default
    QPushButton* Command3() const { return m_command3; } // Load Hall default
    QPushButton* Command7() const { return m_command7; } // Undo change

private:
    void Command5_Click();
    void Command1_Click();
    void loadFrom(calcutta::TableSource source);
    void enterEditMode();
    // The buttons, captions and clicks of one mode; the competitor list is the caller's.
    void showMode(bool editing);
    // Commit before acting: the open cell editor is committed and the focus leaves the button.
    void commitPending();

    Host& m_host;
    calcutta::WorkTable m_work;
    int m_elimination = 0;
    PayoutTableGrid m_grid;
    PayoutGridEditor* m_editor = nullptr;
    QPushButton* m_command5 = nullptr;
    QPushButton* m_command1 = nullptr;
    QPushButton* m_command2 = nullptr;
    QPushButton* m_command3 = nullptr;
    QPushButton* m_command7 = nullptr;
    bool m_editing = false;
};
