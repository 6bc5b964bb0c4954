#pragma once

#include "platform/Arr.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <array>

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
// caption and the web-status options. The window shows these values and writes the user's
// changes back; the procedures here are its public ones as the other subsystems call them.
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
    int picLockDrawn = 0; // how many times the summary was drawn
    bool txtAddedEnabled = true, txtPprizeEnabled = true;
    // Money.
    QString txtAdded, txtPprize, txtpurse, lblTtlReg;
    // Comment area.
    QString txtPublic;
    bool txtPublicVisible = false, imaDogVisible = false;
    Arr<quint32, 1> lblCommentColour{};
    Arr<QString, 5> txtRule; // 1..5
    // Registration.
    ControlList List2;
    QString frmRegist;
    QString lblRando, lblBC, Text1;
    bool chkSeedEnabled = true, Command1Enabled = true, cmdBank2Enabled = true,
         cmdUpdateEnabled = true;
    double lblTC = 0; // Calcutta total of the listed registrations
    int lblTB = 0;    // break-pool tickets
    double lblBD = 0; // balances due
    // Publishing.
    QString lblWebLink = QStringLiteral("Link to published tournament");
    QString lblLocation;

    // The values of a freshly reset window.
    void reset();

    // The location line: hall, tournament and the last upload.
    void SetCaption(const HallRecord& hall, const TourRecord& tour);
    // Fees total, prize percentage and purse from the listed registrations.
    void TourStat(const TourRecord& tour);
    // Draws the setup summary when it is shown.
    void DrawPicLock();
    // all: rewrite every line of List2 from the record; otherwise only the selected one. Then
    // recompute the list's totals.
    void UpList2(const TourRecord& tour, bool all);

    // The line of registration slot k, as List2 shows it.
    static QString registrationLine(const TourRecord& tour, int k);

signals:
    void captionChanged();
    void webStatusChanged(int option);
    void calcuttaManagerChanged();
    void shownChanged(bool shown);
    // Values were set by code (a reset, a tournament applied); the window shows them all anew.
    void valuesChanged();

private:
    QString m_caption;
    std::array<bool, 5> m_wsEnabled{true, true, true, true, true};
    std::array<bool, 5> m_wsChecked{};
    bool m_calcManVisible = false;
    bool m_shown = false;
};
