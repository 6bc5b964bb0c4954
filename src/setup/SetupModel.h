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
};

// The option groups of sections 2 to 5 and the elimination of section 8.
enum class SetupOption { Game, Elimination, Handicap, Calcutta, BreakPool };
// The lists of sections 1 and 6.
enum class SetupList { DrawDay, DrawMonth, DrawYear, DrawTime, MaxEntries, MinEntries };

// The tournament setup window's own values that the rest of the program reads: the options,
// the lists and their selections, the lock, the typed boxes, the purse and the payout grid,
// the summary, the caption and the web-status options. (The registrations and the player
// database are the players' model.) Each value is set through its setter, which says when it
// changed with a signal fine enough for the window to update that one control; the setup
// procedures and the window's user changes are its writers, and other subsystems call those
// procedures. A reset, or a tournament applied, shows every value anew (valuesChanged).
class SetupModel : public QObject {
    Q_OBJECT
public:
    SetupModel();

    // The boxes and places a procedure may send the focus to (the parking place makes the box
    // being edited commit). A box's content changes with boxChanged(box, index).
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

    // The window's caption.
    const QString& windowCaption() const { return m_caption; }
    void setWindowCaption(const QString& caption);
    // The web status the next upload announces, options 0..4: new event, registration status,
    // cancelled, in progress, completed (once optWS). Checking one clears the others.
    bool webStatusEnabled(int option) const { return m_wsEnabled.at(size_t(option)); }
    bool webStatusChecked(int option) const;
    // The option checked; -1 none.
    int webStatus() const { return m_webStatus; }
    void setWebStatusEnabled(int option, bool enabled);
    void setWebStatusChecked(int option, bool checked);
    // The Calcutta manager button is shown (once cmdCalcMan).
    bool calcuttaManagerVisible() const { return m_calcManVisible; }
    void setCalcuttaManagerVisible(bool visible);
    // The window is shown; procedures only ever hide it.
    bool isShown() const { return m_shown; }
    void setShown(bool shown);

    // Sections 1 and 6: the draw date and time (item 0 the not-set placeholder), the maximum
    // entries ("xx", "02".."64") and the minimum ("02".."64"). Their items are fixed.
    const ControlList& list(SetupList l) const;
    const ControlList& drawDay() const { return list(SetupList::DrawDay); }
    const ControlList& drawMonth() const { return list(SetupList::DrawMonth); }
    const ControlList& drawYear() const { return list(SetupList::DrawYear); }
    const ControlList& drawTime() const { return list(SetupList::DrawTime); }
    const ControlList& maxEntries() const { return list(SetupList::MaxEntries); }
    const ControlList& minEntries() const { return list(SetupList::MinEntries); }
    // Selects item `index`; false, the selection kept, for an index outside the list.
    bool selectListItem(SetupList l, int index);

    // Sections 2 to 5 and the elimination: game, elimination, handicap, Calcutta, break pool.
    const OptionState& option(SetupOption o) const;
    const OptionState& gameChoice() const { return option(SetupOption::Game); }
    const OptionState& eliminationChoice() const { return option(SetupOption::Elimination); }
    const OptionState& handicapChoice() const { return option(SetupOption::Handicap); }
    const OptionState& calcuttaChoice() const { return option(SetupOption::Calcutta); }
    const OptionState& breakPoolChoice() const { return option(SetupOption::BreakPool); }
    // Selects option `index` (-1 none) without running its handler (setup::setOption does).
    void setOptionSelected(SetupOption o, int index);
    // The elimination choice can be changed (not once play has started).
    void setEliminationEnabled(bool enabled);

    // The other game's name, shown while "Other" is chosen.
    const QString& otherGameText() const { return m_otherGameText; }
    bool otherGameVisible() const { return m_otherGameVisible; }
    void setOtherGameText(const QString& text);
    void setOtherGameVisible(bool visible);

    // The money boxes (EntryFee, AddedMoney, PrizePercent, StartingPot, TicketCost): the
    // amount each shows, in whole cents as its mask rounds it (none: the box is blank), and,
    // while the user edits it, the text typed, which its leaving rule reads once. Setting the
    // amount ends the edit. Any other box is a run-time error.
    std::optional<double> amount(Box box) const;
    const std::optional<QString>& typedText(Box box) const;
    void setAmount(Box box, std::optional<double> amount);
    void setTypedText(Box box, const QString& text);
    // As the box shows it: what is typed, else the amount through the box's mask ("00.00" the
    // prize percentage, "###0.00" the others), blank when there is none.
    QString amountText(Box box) const;
    // The prize percentage and the money added take input (not while the setup is locked).
    bool payoutBoxesEnabled() const { return m_payoutBoxesEnabled; }
    void setPayoutBoxesEnabled(bool enabled);

    // Section 7: the races of round groups 1..6 (k = 0..5), as typed.
    const QString& raceText(int k) const { return m_raceTexts(k); }
    void setRaceText(int k, const QString& text);

    // Section 8: open to men, women, pro, amateur (i = 0..3).
    bool openTo(int i) const { return m_openTo(i); }
    void setOpenTo(int i, bool ticked);

    // Section 9 and the lock: the lock ticked, sections 1..8 shown (all of them or none) and
    // the summary over them.
    bool locked() const { return m_locked; }
    void setLocked(bool locked);
    bool sectionsVisible() const { return m_sectionsVisible; }
    void setSectionsVisible(bool visible);
    bool summaryVisible() const { return m_summaryVisible; }
    void setSummaryVisible(bool visible);
    // The summary as last drawn; clearing it keeps its picture.
    const QList<summary::Line>& summaryLines() const { return m_summaryLines; }
    int summaryPicture() const { return m_summaryPicture; }
    void clearSummary();

    // The fees taken and the purse, blank until first computed (once lblTtlReg, txtPurse).
    const std::optional<double>& feesTaken() const { return m_feesTaken; }
    const std::optional<double>& totalPrize() const { return m_totalPrize; }
    void setPurse(std::optional<double> feesTaken, std::optional<double> totalPrize);
    // The payout grid, rows 0..7 for paid places 1..8. Its place texts and the rows shown
    // follow the elimination chosen.
    const purse::Grid& payoutGrid() const { return m_payoutGrid; }
    void setPayoutGrid(const purse::Grid& grid);
    // The column offset of the elimination in the payout table: single while eliminationChoice
    // 0 is chosen, double otherwise.
    int eliminationOffset() const {
        return eliminationChoice().selected == 0 ? payout::SingleOffset : payout::DoubleOffset;
    }
    QString placeText(int row) const;
    bool payoutRowShown(int row) const;
    // "Reload current default table" can be pressed.
    bool reloadTableEnabled() const { return m_reloadTableEnabled; }
    void setReloadTableEnabled(bool enabled);

    // The text block: the five highlights (i = 1..5), or the manager's footnote over them with
    // its mark; the two captions that switch them show which is chosen in their colours.
    const QString& highlight(int i) const { return m_highlights(i); }
    void setHighlight(int i, const QString& text);
    const QString& footnoteText() const { return m_footnoteText; }
    void setFootnoteText(const QString& text);
    bool footnoteVisible() const { return m_footnoteVisible; }
    bool footnoteMarkVisible() const { return m_footnoteVisible; }
    quint32 textBlockLabelColour(int i) const { return m_textBlockLabelColours(i); }
    void showTextBlock(bool footnote);

    // The banner asking to advise the registered players of a change.
    bool adviceVisible() const { return m_adviceVisible; }
    void setAdviceVisible(bool visible);
    // Shows the banner; the window hides it again after two seconds.
    void showAdvice();

    // The link to the published tournament; empty before any upload.
    const QString& webLink() const { return m_webLink; }
    void setWebLink(const QString& link);
    // As the caption shows it: the link, or "Link to published tournament" before any upload.
    QString webLinkText() const;
    // The location line: hall, tournament and the last upload.
    const QString& locationLine() const { return m_locationLine; }
    void SetCaption(const HallModel& hall, const TourRecord& tour);

    // The window's load has run.
    bool loaded() const { return m_loaded; }
    void setLoaded(bool loaded) { m_loaded = loaded; }

    // The values of a freshly reset window, shown anew.
    void reset();
    // Draws the setup summary afresh from the records.
    void drawSummary(const HallRecord& hall, const TourRecord& tour);
    // Every value shown anew (a tournament applied).
    void showAllAnew() { emit valuesChanged(); }

    // The focus to `box` (element `index` of an array), its whole text selected. The window
    // acts on it once the event under way is over, and only while it is shown.
    void requestFocus(Box box, int index = 0) { emit focusRequested(box, index); }
    // The whole text of `box` selected, where it has the focus.
    void requestSelectAll(Box box, int index = 0) { emit selectAllRequested(box, index); }

signals:
    void captionChanged();
    void webStatusChanged(int option);
    void calcuttaManagerChanged();
    void shownChanged(bool shown);
    void listChanged(SetupList list);
    void optionChanged(SetupOption option);
    void openToChanged(int index);
    // The content of a typed box (its amount or text, its typed text, whether it is shown or
    // takes input).
    void boxChanged(SetupModel::Box box, int index);
    void lockedChanged();
    void sectionsChanged(); // the sections shown, the summary shown, drawn or cleared
    void purseChanged();
    void payoutGridChanged();
    void reloadTableChanged();
    void textBlockChanged(); // which text block is shown
    void adviceChanged();
    void webLinkChanged();
    void locationChanged();
    // A reset or a tournament applied: the window shows every value anew.
    void valuesChanged();
    void focusRequested(SetupModel::Box box, int index);
    void selectAllRequested(SetupModel::Box box, int index);
    void adviceShown();

private:
    // A money box's amount and what is typed into it.
    struct AmountBox {
        std::optional<double> amount;
        std::optional<QString> typed;
    };
    AmountBox& amountBox(Box box);
    const AmountBox& amountBox(Box box) const;
    template <class T, class Signal>
    void set(T& field, const T& value, Signal signal) {
        if (field == value) return;
        field = value;
        emit(this->*signal)();
    }

    QString m_caption;
    std::array<bool, 5> m_wsEnabled{true, true, true, true, true};
    int m_webStatus = -1;
    bool m_calcManVisible = false;
    bool m_shown = false;
    std::array<ControlList, 6> m_lists;
    std::array<OptionState, 5> m_options{OptionState{4}, OptionState{2}, OptionState{2},
                                         OptionState{2}, OptionState{2}};
    QString m_otherGameText;
    bool m_otherGameVisible = false;
    std::array<AmountBox, 5> m_amounts;
    bool m_payoutBoxesEnabled = true;
    Arr<QString, 5> m_raceTexts;
    Arr<bool, 3> m_openTo{};
    bool m_locked = false;
    bool m_sectionsVisible = true;
    bool m_summaryVisible = false;
    QList<summary::Line> m_summaryLines;
    int m_summaryPicture = summary::NoPicture;
    std::optional<double> m_feesTaken, m_totalPrize;
    purse::Grid m_payoutGrid;
    bool m_reloadTableEnabled = true;
    Arr<QString, 5> m_highlights; // 1..5
    QString m_footnoteText;
    bool m_footnoteVisible = false;
    Arr<quint32, 1> m_textBlockLabelColours{};
    bool m_adviceVisible = false;
    QString m_webLink;
    QString m_locationLine;
    bool m_loaded = false;
};
