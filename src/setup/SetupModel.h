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
    // Money: the boxes as typed; the fees taken and the purse, blank until first computed.
    QString txtAdded, txtPprize;
    std::optional<double> lblTtlReg, txtpurse;
    // The payout grid (txtDcent, lblDCent, lblNoPrize), rows 0..7 for paid places 1..8. Its
    // place texts and the rows shown follow the elimination chosen.
    purse::Grid payoutGrid;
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
    bool cmdUpdateEnabled = true; // "Reload current default table"
    // Publishing.
    QString lblWebLink = QStringLiteral("Link to published tournament");
    QString lblLocation;

    bool loaded = false; // the window's load has run

    // The values of a freshly reset window.
    void reset();
    // Values were changed by code: the window shows them anew.
    void changed() { emit valuesChanged(); }

    // The location line: hall, tournament and the last upload.
    void SetCaption(const HallModel& hall, const TourRecord& tour);
    // Draws the setup summary afresh from the records.
    void drawSummary(const HallRecord& hall, const TourRecord& tour);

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
