#pragma once

#include "calcutta/CalcuttaTexts.h"
#include "platform/OpenRecordFile.h"
#include "records/PlayerRecord.h"

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVector>
#include <array>
#include <memory>

struct TourRecord;

// The Calcutta manager's state and rules, without a window: the competitor list, the competitor
// on the block and its wager card, the prize summary, the event settings, saving and closing.
// The window shows it and passes the user's actions in; playtour drives it directly.
class Auction : public QObject {
    Q_OBJECT
public:
    // The payout table editor, as the manager needs it. Without one (playtour) the table is the
    // tournament's own, never edited.
    class Table {
    public:
        virtual ~Table() = default;
        virtual bool editing() const { return false; }
        virtual bool balanced() const { return true; }
        virtual void storeInto(TourRecord&) const {}
        virtual void leaveEditMode() {}
    };

    // The card's boxes, in the window's order.
    enum Box { NameBox = 0, AddressBox, CityBox, ContactBox, WagerBox, MemoBox, IdCardBox };
    static constexpr int BoxCount = 7;
    // Where a focus request sends the focus: PicGuard, a box of the card, or a settings box.
    static constexpr int GuardFocus = -1;
    static constexpr int RetainFocus = 10;
    static constexpr int CharityFocus = 11;

    explicit Auction(QObject* parent = nullptr);
    ~Auction() override;

    void setTable(Table* table) { m_table = table ? table : &m_noTable; }

    // The window's loading, from mytour, myhall and Player.plr (through a handle of its own).
    void load();
    // The end of the loading, once the table editor has its table: ShowPrize again.
    void finishLoad();
    // The unloading: the handle is closed.
    void unload();

    // --- What the window shows ---
    QStringList competitorLines; // one line per registration, in slot order (once lstPLR)
    QVector<int> competitorIds;  // each line's player id
    int listIndex = -1;          // the list's selection
    QStringList history;         // the competitor's results (once lstHist)
    QString historyCaption = u"Competitor's tournament history"_qs;
    QString statusLine;
    std::array<QString, 3> header{};
    // The caption over the card: the competitor on the block, sold, or without a wager.
    QString blockCaption;
    // The competitor on the card is sold: it has an owner.
    bool sold = false;
    std::array<QString, 3> cardHeading{}; // auction number, full name, prize won
    // The wager card's boxes (once `txtWager`).
    std::array<QString, BoxCount> wagerFields{};
    int paidChoice = -1; // 1 Yes, 0 No, -1 neither
    bool receiptEnabled = false;
    calcutta::Summary summary;
    // The event settings: stamp, organiser, the prize allotment percentage as typed and the
    // remainder that goes to the beneficiary (name, address, city).
    QString stamp, organiser, allotment, remainder;
    std::array<QString, 3> beneficiary{};
    int OptRetain = 0; // 0 Hall, 1 Other

    // --- The window's state ---
    bool FormLoading = false;
    int AuctionIndex = -1;
    int AuctionSlot = 0;
    bool WagerPending = false;
    bool ExitWithoutSave = false;
    PlayerRecord CompetitorRecord;

    int competitors() const { return int(competitorLines.size()); }
    bool tableEditing() const { return m_table->editing(); }
    bool TableBalanced() const { return m_table->balanced(); }

    // --- The auction ---
    // The list clicked on `index`: false when the card stays on the previous competitor (the
    // list goes back to it).
    bool chooseCompetitor(int index);
    // A box's text changed (typed or set by code): the card is pending.
    void setBox(int box, const QString& text);
    // Typing `text` into box `box` as a user would: its length limit applies.
    void typeBox(int box, const QString& text);
    static int boxLimit(int box); // 0: none of its own
    // The box takes the focus: false sends it to PicGuard.
    bool boxFocus(int box);
    // A mouse press on the box: false refuses it with its message.
    bool boxPress(int box);
    // A character typed: false drops it (its message shown). Enter and Esc commit.
    bool boxKey(int box, QChar key);
    // The box was left.
    void boxLeft(int box);
    void choosePaid(int index);
    bool RegisterWager(bool fromCard);
    void SaveWager();
    void registerCard() { RegisterWager(true); }
    // Print receipt: the receipt handed to printing when the sale is registered and saved.
    void printReceipt();
    // The start and SOLD pictures: true when the press takes the pressed look (its sound played).
    bool ImaStart_MouseDown();
    bool Image2_MouseDown();

    // --- Prizes, settings and saving ---
    void ShowPrize();
    bool SaveCalcutta(bool tableOnly);
    void printCalcutta();
    bool allotmentPressed();
    bool allotmentKey(QChar key); // false drops the key
    bool allotmentLeft();         // false: refused, the focus goes back
    void OptRetain_Click(int index);
    void beneficiaryPressed();
    void setSetting(int box, const QString& text); // 0 stamp, 1 organiser, 2..4 beneficiary
    void settingLeft(int box);                     // organiser and beneficiary capitalised
    // Edit pressed with the card pending: asks and registers; false keeps edit mode off.
    bool settlePendingWager();
    // The close asked: false keeps the window open.
    bool QueryUnload();

signals:
    void changed();
    void focusRequested(int target);
    // SaveCalcutta's "leave without saving" outside a close already under way.
    void closeRequested();

private:
    int msg(const QString& text, int style);
    void focus(int target) { emit focusRequested(target); }
    int findSlot(int index) const;
    // The competitor's record of `slot`; without the database, a blank one with the slot's
    // alias.
    PlayerRecord playerOf(int slot);
    void fillCard(int index, int slot, bool announce);
    bool anyWager() const;
    void wagerWarning(const QString& text);
    void setOptPaid(int index);
    bool saved(bool ok);
    // Leaving without saving: the tournament's Calcutta as the file last had it.
    void dropChanges();
    // The setup window's registration list, and its entry card when it is open on `slot`, show
    // the wagers as the tournament holds them.
    void showWagersInSetup(int slot);

    Table m_noTable;
    Table* m_table = &m_noTable;
    OpenRecordFile m_playerFile{PlayerRecord::length};
    bool m_closingNow = false;
    bool m_saveFailed = false;
    // The tournament as the manager opened on it or last saved it: its Calcutta is put back
    // when the manager is left without saving.
    std::unique_ptr<TourRecord> m_saved;
    bool m_charityWarned = false;
    bool m_retainWarned = false;
    bool m_modifyWarned = false;
};
