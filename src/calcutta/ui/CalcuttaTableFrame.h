#pragma once

#include <QGroupBox>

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
        // edit mode off (the window has put its list back on the card's competitor).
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

private:
    Host& m_host;
};
