#pragma once

#include "platform/Arr.h"
#include "platform/FixedText.h"
#include "records/PayoutTable.h"
#include "setup/ControlList.h"
#include "setup/PayoutGrid.h"
#include "setup/SetupSummary.h"

#include <QList>
#include <QObject>
#include <QString>
#include <array>
#include <optional>

class HallModel;
struct HallRecord;
struct TourRecord;

// A group of option buttons: the selected one, -1 = none.
struct OptionState {
    int count = 0;
    int selected = -1;
    bool enabled = true;
    bool select(int i);
};

// The tournament setup window's own values that the rest of the program reads and writes: the
// options, the lists and their selections, the lock, the money boxes, the purse and the payout
// grid, the summary, the caption and the web-status options. (The registrations and the player
// database are the players' model.) The window shows these values and writes the user's changes
// back; the procedures here are its public ones as the other subsystems call them. Procedures
// that change values say so with changed().
class SetupModel : public QObject {
    Q_OBJECT
public:
    SetupModel();

    // The window's caption.
    const QString& windowCaption() const { return m_caption; }
    void setWindowCaption(const QString& caption);
    // The web-status options optWS(0..4); checking one clears the others of the group.
    bool webStatusEnabled(int option) const { return m_wsEnabled.at(size_t(option)); }
    bool webStatusChecked(int option) const { return m_wsChecked.at(size_t(option)); }
    void setWebStatusEnabled(int option, bool enabled);
    void setWebStatusChecked(int option, bool checked);
    // The Calcutta manager button cmdCalcMan.
    bool calcuttaManagerVisible() const { return m_calcManVisible; }
    void setCalcuttaManagerVisible(bool visible);
    // The window is shown; procedures only ever hide it.
    bool isShown() const { return m_shown; }
    void setShown(bool shown);

    // Section 1: the draw date and time (item 0 the not-set placeholder).
    ControlList drawDay, drawMonth, drawYear, drawTime;
    // Sections 2 to 5: game, handicap, Calcutta, break pool.
    OptionState gameChoice{4};
    QString otherGameText;
    bool otherGameVisible = false;
    OptionState handicapChoice{2};
    OptionState calcuttaChoice{2};
    OptionState breakPoolChoice{2};
    QString startingPotText, ticketCostText;
    // Section 6: entry.
    QString entryFeeText;
    ControlList maxEntries; // "xx", "02".."64"
    ControlList minEntries; // "02".."64"
    // Section 7: races of round groups 1..6.
    Arr<QString, 5> raceTexts;
    // Section 8: open to men, women, pro, amateur.
    Arr<bool, 3> openTo{};
    OptionState eliminationChoice{2};
    // Section 9 and the lock: sections 1..8 in the order Frame11, Frame12, Frame4, Frame2,
    // Frame13, Frame9, Frame5, Frame15.
    bool locked = false;
    Arr<bool, 7> frameVisible{};
    bool summaryVisible = false;
    // The summary as last drawn; clearing it keeps its picture.
    QList<summary::Line> summaryLines;
    int summaryPicture = summary::NoPicture;
    bool addedMoneyEnabled = true, prizePercentEnabled = true;
    // Money: the boxes as typed; the fees taken and the purse, blank until first computed.
    QString addedMoneyText, prizePercentText;
    std::optional<double> feesTaken, totalPrize;
    // The payout grid (txtDcent, lblDCent, lblNoPrize), rows 0..7 for paid places 1..8. Its
    // place texts and the rows shown follow the elimination chosen.
    purse::Grid payoutGrid;
    // The column offset of the elimination in the payout table: single while eliminationChoice(0)
    // is chosen, double otherwise.
    int eliminationOffset() const {
        return eliminationChoice.selected == 0 ? payout::SingleOffset : payout::DoubleOffset;
    }
    QString placeText(int row) const;
    bool payoutRowShown(int row) const;
    // Comment area.
    QString footnoteText;
    bool footnoteVisible = false, footnoteMarkVisible = false;
    // The banner asking to advise the registered players of a change.
    bool adviceVisible = false;
    Arr<quint32, 1> textBlockLabelColours{};
    Arr<QString, 5> highlights;     // 1..5
    bool reloadTableEnabled = true; // "Reload current default table"
    // Publishing.
    QString webLink = QStringLiteral("Link to published tournament");
    QString locationLine;

    bool loaded = false; // the window's load has run

    // The values of a freshly reset window.
    void reset();
    // The elimination choice can be changed (not once play has started).
    void setEliminationEnabled(bool enabled);
    // Values were changed by code: the window shows them anew.
    void changed() { emit valuesChanged(); }

    // The location line: hall, tournament and the last upload.
    void SetCaption(const HallModel& hall, const TourRecord& tour);
    // Draws the setup summary afresh from the records.
    void drawSummary(const HallRecord& hall, const TourRecord& tour);

    // The boxes and places a procedure may send the focus to (PicGuard: the focus parking
    // place, which makes the box being edited commit).
    enum class Box {
        Parking, // the focus parking place (once PicGuard)
        EntryFee,
        AddedMoney,
        PrizePercent,
        StartingPot,
        TicketCost,
        Race,
        OtherGame,
        Footnote,
        Highlight
    };
    Q_ENUM(Box)
    // The focus to `box` (element `index` of an array), its whole text selected. The window
    // acts on it once the event under way is over, and only while it is shown.
    void requestFocus(Box box, int index = 0) { emit focusRequested(box, index); }
    // The whole text of `box` selected, where it has the focus.
    void requestSelectAll(Box box, int index = 0) { emit selectAllRequested(box, index); }
    // Shows the banner; the window hides it again after two seconds.
    void showAdvice();

signals:
    void captionChanged();
    void webStatusChanged(int option);
    void calcuttaManagerChanged();
    void shownChanged(bool shown);
    // Values were set by code (a reset, a tournament applied); the window shows them all anew.
    void valuesChanged();
    void focusRequested(SetupModel::Box box, int index);
    void selectAllRequested(SetupModel::Box box, int index);
    void adviceShown();

private:
    QString m_caption;
    std::array<bool, 5> m_wsEnabled{true, true, true, true, true};
    std::array<bool, 5> m_wsChecked{};
    bool m_calcManVisible = false;
    bool m_shown = false;
};
