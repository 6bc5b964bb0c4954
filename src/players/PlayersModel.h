#pragma once

#include "platform/FixedText.h"
#include "platform/OpenRecordFile.h"
#include "players/DatabaseSearch.h"
#include "players/PlayerCardValues.h"
#include "players/PlayerInfoModel.h"
#include "players/PlayerListModel.h"
#include "players/RegisteredPlayer.h"
#include "records/PlayerRecord.h"

#include <QList>
#include <QObject>
#include <QString>
#include <optional>

struct TourRecord;

// The cumulative break pot txtBPot: blank while neither a starting pot nor ticket money is
// there, "N/A" while the tournament has no break pool, else the pot with the tickets sold.
struct CumulativePot {
    enum class Shown { Blank, NotAvailable, Amount };
    Shown shown = Shown::Blank;
    double amount = 0;

    static CumulativePot of(double amount) { return {Shown::Amount, amount}; }
    static CumulativePot notAvailable() { return {Shown::NotAvailable, 0}; }
    // As the box shows it.
    QString text() const;
    // The pot as reports count it: nothing while it is blank or N/A.
    double value() const { return shown == Shown::Amount ? amount : 0; }
    friend bool operator==(const CumulativePot&, const CumulativePot&) = default;
};

// What the registration list comes to, recomputed by UpList2.
struct RegistrationTotals {
    double calcuttaTotal = 0;    // the auctions' total, under the list and in the Calcutta section
    int ticketsSold = 0;         // break-pool tickets
    double balancesDue = 0;      // what the registrations still owe (overpaid ones count nothing)
    CumulativePot cumulativePot; // the break pot with the ticket money, in the break-pool section
    friend bool operator==(const RegistrationTotals&, const RegistrationTotals&) = default;
};

// What the players' half of the setup window owns: the open player database, its list and
// card, the registration list with its totals and entry card, and the registration buttons.
// Each part says when it changed, so a panel repaints only that part.
class PlayersModel : public QObject {
    Q_OBJECT
public:
    // The entry card of the selected registration.
    struct EntryCard {
        // Blank before a registration is shown (once `lblPfee`).
        std::optional<double> entryFee;
        std::optional<double> totalDue; // the tickets and the fee, before payment
        // The tickets box, as typed (once `txtED`).
        QString ticketsText;
        friend bool operator==(const EntryCard&, const EntryCard&) = default;
    };

    // The player database card, as the rest of the setup window reads it.
    struct PlayerCard {
        // What its frame's caption says; none: the caption the window is built with.
        std::optional<CardState> state;
        int id = 0;          // the player shown, or the id of the player being added
        bool adding = false; // a new player is being entered: "Add" reads "Cancel"
        // Save can be pressed: the card holds unsaved edits (once `cmdBank(4)`).
        bool saveEnabled = false;
        // Refresh can be pressed (once `Command2`).
        bool refreshEnabled = true;
        FixedText<8> Alias; // the alias of the player on the card, as its record holds it
        // No player on it: neither one shown nor one being added.
        bool empty() const { return !state || *state == CardState::NoPlayer; }
        friend bool operator==(const PlayerCard&, const PlayerCard&) = default;
    };

    // Player.plr, opened by the setup window's load and held open for the run: the player
    // card, registration and the results history read and write its records through it.
    OpenRecordFile playerFile{PlayerRecord::length};

    // The player database card's frame and buttons.
    const PlayerCard& card() const { return m_card; }
    void setCardState(CardState state, int id = 0);
    void setAdding(bool adding);
    void setSaveEnabled(bool enabled);
    void setRefreshEnabled(bool enabled);
    void setCardAlias(const QString& alias);

    // ---- The player database column: List1, the card's boxes, history and the search ----
    PlayerListModel list1; // List1's lines, each with its player, in the list's order
    int curPlayerId = 0;   // the player on the card; 0 when none is
    int playerCount = 0;   // RecordCount as the last LoadBook read it, raised by an add
    DatabaseSearch search; // the search's state between its steps
    // The selected line of List1 (BankLine, -1 none) and whether the list takes clicks.
    int playerListRow() const { return m_playerListRow; }
    bool playerListEnabled() const { return m_playerListEnabled; }
    void setPlayerListRow(int row);
    void setPlayerListEnabled(bool enabled);
    // What the card's boxes, Male/Female and the e-mail mark show, and whether they take input.
    const PlayerCardValues& cardValues() const { return m_cardValues; }
    bool cardEnabled() const { return m_cardEnabled; }
    void setCardValues(const PlayerCardValues& values);
    void setCardBox(int box, const QString& text);
    void setCardEnabled(bool enabled);
    // The history list List3: the shown player's last results, newest first.
    const QStringList& history() const { return m_history; }
    void setHistory(const QStringList& lines);
    // The search box and its controls as they show.
    struct SearchBox {
        // The search box (once `txtSearchBank`).
        QString text;
        // The text is a not-found notice, shown in red while its timer (once `Timer1`) runs.
        bool notice = false;
        // The box and its search button (once `cmdSearchBank`) can be used.
        bool enabled = false;
        // Find next can be pressed (once `cmdNext`).
        bool findNext = false;
        SearchField field = SearchField::Alias;
        // The card box shown green and bold while its timer (once `Timer2`) runs; -1 none.
        int highlighted = -1;
        friend bool operator==(const SearchBox&, const SearchBox&) = default;
    };
    const SearchBox& searchBox() const { return m_searchBox; }
    void setSearchBox(const SearchBox& box);
    // The focus to card box `box` (SearchBoxFocus: the search box), its whole text selected.
    static constexpr int SearchBoxFocus = -1;
    void requestFocus(int box) { emit focusRequested(box); }

    // The registration list List2: one value per registration, slot k at index k - 1, read
    // from the tournament record; the list shows each as its registrationLine.
    const QList<RegisteredPlayer>& registrations() const { return m_registrations; }
    int registrationCount() const { return int(m_registrations.size()); }
    // The registration of slot k; none outside the list.
    const RegisteredPlayer* registration(int slot) const;
    // The first slot whose player has this alias (trimmed); 0 when none.
    int slotOfAlias(const QString& alias) const;
    // The selected line (-1 none).
    int selectedLine() const { return m_selectedLine; }
    void clearRegistrations();
    void addRegistration(const RegisteredPlayer& registration);
    // Outside the list: nothing.
    void setRegistration(int slot, const RegisteredPlayer& registration);
    void readRegistration(const TourRecord& tour, int slot);
    void setSelectedLine(int index);
    // The slots' players as the list holds them into the record (alias, player id and sex of
    // each listed slot), every slot after the list free.
    void writeRegistrations(TourRecord& tour) const;
    // all: every registration read again from the record; otherwise only the selected one.
    // Then the list's totals recomputed.
    void UpList2(const TourRecord& tour, bool all);

    const RegistrationTotals& totals() const { return m_totals; }
    void setCumulativePot(const CumulativePot& pot);

    // The caption of frmRegist (empty: its design caption), the text saying how often the
    // positions were shuffled (lblRando), the break-pool sequences drawn (lblBC) and the
    // tickets to draw as typed (Text1).
    const QString& frmRegist() const { return m_frmRegist; }
    const QString& shuffleText() const { return m_shuffleText; }
    int breakDraws() const { return m_breakDraws; }
    const QString& ticketsToDraw() const { return m_ticketsToDraw; }
    void setFrmRegist(const QString& caption);
    void setShuffleText(const QString& text);
    void setBreakDraws(int draws);
    void setTicketsToDraw(const QString& text);

    // The selected registration slot, 0 = none, and its entry card.
    int regSlot() const { return m_regSlot; }
    void setRegSlot(int slot);
    const EntryCard& entryCard() const { return m_entry; }
    void setEntryFee(double fee);
    void setTotalDue(double due);
    void setTicketsText(const QString& text);

    // The seeded mark of the entry card, "Remove player from tournament-->" and
    // "<-- Register in Tournament".
    bool seedMarkEnabled() const { return m_seedMarkEnabled; }
    bool removeEnabled() const { return m_removeEnabled; }
    bool registerEnabled() const { return m_registerEnabled; }
    void setSeedMarkEnabled(bool enabled);
    void setRemoveEnabled(bool enabled);
    void setRegisterEnabled(bool enabled);

    int numPlayers = 0; // players placed by the last draw

    // The main window's player info panel: a player of the database looked up and corrected
    // during play.
    PlayerInfoModel info;

    // --- Registration: the player to register, the rest of the entry card, the randomizing
    // animation and where the focus is asked to go. ---
    // What the entry card Frame8 shows beyond its boxes above.
    struct RegistrationCard {
        bool Frame8Visible = false;   // hidden: "(No registration selected)" shows
        QString title;                // the card player's alias
        bool owes = false;            // the title in yellow: the registration owes money
        QString positionText, idText; // "Pos.: k", "ID#0000"
        bool seeded = false;
        bool emailMark = false;                // ImaMR flag up
        bool ImaMRVisible = false;             // the hall takes e-mail registrations
        QString calcuttaBuyer, calcuttaAmount; // the Calcutta buyer and the amount
        QString paidText;                      // the amount paid box, as typed
        friend bool operator==(const RegistrationCard&, const RegistrationCard&) = default;
    };
    const RegistrationCard& registrationCard() const { return m_regCard; }
    void setRegistrationCard(const RegistrationCard& card);
    void setPaidText(const QString& text);

    // The randomizing animation: Image1 jumping while List2 is hidden, Timer5 driving it.
    struct Animation {
        // The registration list is shown (once `List2`).
        bool listVisible = true;
        // The shuffle count line is shown (once `lblRando`).
        bool shuffleTextVisible = true;
        bool Image1Visible = false;
        int Image1Left = 0; // twips
        // The shuffle animation is running (once `Timer5` enabled).
        bool running = false;
        int ticks = 0;
        friend bool operator==(const Animation&, const Animation&) = default;
    };
    const Animation& animation() const { return m_animation; }
    void setAnimation(const Animation& a);

    // The entry card's boxes that code sends the focus to: txtPaid, txtED and Text1.
    enum class Box { Paid, Tickets, TicketsToDraw };
    void requestEntryFocus(Box box) { emit entryFocusRequested(box); }

    // The registration half of a freshly reset window: no line, no totals, an empty card,
    // the buttons enabled.
    void resetRegistrations();

signals:
    void playerListChanged(); // its selection or whether it is enabled; the lines are list1's own
    void cardChanged();
    void cardValuesChanged();
    void historyChanged();
    void searchChanged();
    void focusRequested(int box);
    // The registration list emptied; a registration added or changed (index k - 1), a line
    // selected.
    void registrationsReset();
    void registrationAdded(int index);
    void registrationChanged(int index);
    void selectedLineChanged(int index);
    void totalsChanged();
    void labelsChanged(); // frmRegist, shuffleText, breakDraws, ticketsToDraw
    void entryCardChanged();
    void buttonsChanged();
    void animationChanged();
    void entryFocusRequested(PlayersModel::Box box); // the box takes the focus, its text selected

private:
    template <class T, class Signal>
    void set(T& field, const T& value, Signal signal) {
        if (field == value) return;
        field = value;
        emit(this->*signal)();
    }

    PlayerCard m_card;
    int m_playerListRow = -1;
    bool m_playerListEnabled = true;
    PlayerCardValues m_cardValues;
    bool m_cardEnabled = false;
    QStringList m_history;
    SearchBox m_searchBox;
    QList<RegisteredPlayer> m_registrations;
    int m_selectedLine = -1;
    RegistrationTotals m_totals;
    QString m_frmRegist, m_shuffleText, m_ticketsToDraw;
    int m_breakDraws = 0;
    int m_regSlot = 0;
    EntryCard m_entry;
    bool m_seedMarkEnabled = true, m_removeEnabled = true, m_registerEnabled = true;
    RegistrationCard m_regCard;
    Animation m_animation;
};
