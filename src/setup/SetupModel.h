#pragma once

#include "platform/Arr.h"
#include "platform/FixedText.h"
#include "platform/OpenRecordFile.h"
#include "records/PayoutTable.h"
#include "setup/SetupSummary.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>

class HallModel;
struct HallRecord;
struct TourRecord;

// A list or combo box: its items and the selected index (-1 = none).
struct ControlList {
    QStringList items;
    QList<int> itemData;
    int index = -1;

    QString text() const { return index >= 0 && index < items.size() ? items[index] : QString(); }
    // Selects the first item whose text equals `text`; false (selection kept) when none does.
    bool selectText(const QString& text);
    // Selects item i; an index outside the list keeps the selection.
    bool select(int i);
    void clear();
};

// A group of option buttons: the selected one, -1 = none.
struct OptionState {
    int count = 0;
    int selected = -1;
    bool enabled = true;
    bool select(int i);
};

// The tournament setup window's values that the rest of the program reads and writes: the
// options, the lists and their selections, the lock, the registration lines, the totals, the
// payout grid, the summary, the caption and the web-status options, and the player database
// card's values that the window's own closing reads. The window shows these values and writes
// the user's changes back; the procedures here are its public ones as the other subsystems
// call them. Procedures that change values say so with changed().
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
    ControlList cmbDay, cmbMonth, cmbYear, cmbTime;
    // Sections 2 to 5: game, handicap, Calcutta, break pool.
    OptionState optType{4};
    QString txtOther;
    bool txtOtherVisible = false;
    OptionState OptHCP{2};
    OptionState optCalc{2};
    OptionState optBreak{2};
    QString txtCurPot, txtBreakCost;
    // Section 6: entry.
    QString txtFee;
    ControlList cmbEntry; // "xx", "02".."64"
    ControlList cmbMin;   // "02".."64"
    // Section 7: races of round groups 1..6.
    Arr<QString, 5> txtOF;
    // Section 8: open to men, women, pro, amateur.
    Arr<bool, 3> chkWho{};
    OptionState optSD{2};
    // Section 9 and the lock: sections 1..8 in the order Frame11, Frame12, Frame4, Frame2,
    // Frame13, Frame9, Frame5, Frame15.
    bool chkLock = false;
    Arr<bool, 7> frameVisible{};
    bool picLockVisible = false;
    // The summary as last drawn; clearing it keeps its picture.
    QList<summary::Line> picLockLines;
    int picLockPicture = summary::NoPicture;
    bool txtAddedEnabled = true, txtPprizeEnabled = true;
    // Money.
    QString txtAdded, txtPprize, txtpurse, lblTtlReg;
    // The payout grid, rows 0..7 for paid places 1..8: amount per player and share of the
    // purse, and whether the row is in use (white) or not (grey). Its place texts and the rows
    // shown follow the elimination chosen.
    Arr<QString, 7> txtDcent, lblDCent;
    Arr<bool, 7> payoutRowInUse{};
    bool lblNoPrize = false; // the range pays no place
    // The column offset of the elimination in the payout table: single while optSD(0) is
    // chosen, double otherwise.
    int ElimOffset() const {
        return optSD.selected == 0 ? payout::SingleOffset : payout::DoubleOffset;
    }
    QString optDP(int row) const;
    bool payoutRowShown(int row) const;
    // Comment area.
    QString txtPublic;
    bool txtPublicVisible = false, imaDogVisible = false;
    // The banner asking to advise the registered players of a change.
    bool PicAdvise = false;
    Arr<quint32, 1> lblCommentColour{};
    Arr<QString, 5> txtRule; // 1..5
    // Registration.
    ControlList List2;
    QString frmRegist;
    QString lblRando, lblBC, Text1;
    QString txtBPot, lblCPot; // the cumulative break pot, the Calcutta total
    // The entry card of the selected registration.
    QString lblPfee, lblTotalDue, txtED;
    // The player database card, as the rest of the window reads it; the player database half
    // of the window fills it.
    struct PlayerCard {
        ControlList List1;                                     // the player database list
        QString caption = QStringLiteral("Player database  "); // its frame
        bool cmdBank4Enabled = false;                          // Save: the card holds unsaved edits
        QString cmdBank0Caption = QStringLiteral("Add");       // "Cancel" while a player is added
        bool Command2Enabled = true;                           // Refresh
        FixedText<8> Alias; // the alias of the player on the card, as its record holds it
        bool adding() const { return cmdBank0Caption == u"Cancel"; }
    } card;
    bool chkSeedEnabled = true, Command1Enabled = true, cmdBank2Enabled = true,
         cmdUpdateEnabled = true;
    double lblTC = 0; // Calcutta total of the listed registrations
    int lblTB = 0;    // break-pool tickets
    double lblBD = 0; // balances due
    // Publishing.
    QString lblWebLink = QStringLiteral("Link to published tournament");
    QString lblLocation;

    // Player.plr, opened by the window's load and held open for the run: the player card,
    // registration and the results history read and write its records through it.
    OpenRecordFile playerFile{1741};
    bool loaded = false; // the window's load has run

    // The values of a freshly reset window.
    void reset();
    // Values were changed by code: the window shows them anew.
    void changed() { emit valuesChanged(); }

    // The location line: hall, tournament and the last upload.
    void SetCaption(const HallModel& hall, const TourRecord& tour);
    // Draws the setup summary afresh from the records.
    void drawSummary(const HallRecord& hall, const TourRecord& tour);
    // all: rewrite every line of List2 from the record; otherwise only the selected one. Then
    // recompute the list's totals.
    void UpList2(const TourRecord& tour, bool all);

    // The boxes and places a procedure may send the focus to (PicGuard: the focus parking
    // place, which makes the box being edited commit).
    enum class Box {
        PicGuard,
        txtFee,
        txtAdded,
        txtPprize,
        txtCurPot,
        txtBreakCost,
        txtOF,
        txtOther,
        txtPublic,
        txtRule
    };
    Q_ENUM(Box)
    // The focus to `box` (element `index` of an array), its whole text selected. The window
    // acts on it once the event under way is over, and only while it is shown.
    void requestFocus(Box box, int index = 0) { emit focusRequested(box, index); }
    // The whole text of `box` selected, where it has the focus.
    void requestSelectAll(Box box, int index = 0) { emit selectAllRequested(box, index); }
    // Shows the banner; the window hides it again after two seconds.
    void showAdvice();

    // The line of registration slot k, as List2 shows it.
    static QString registrationLine(const TourRecord& tour, int k);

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
