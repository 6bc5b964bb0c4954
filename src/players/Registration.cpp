/*
 * Registers players in the open tournament and keeps the record, the registration list and the
 * entry card in step. A new registration goes into the list first and is written from there to the
 * record, while edits on the entry card go into the record first and the list reads them back
 * through UpList2. The selected slot, regSlot, links the functions: showRegistration sets it, and
 * the entry card's functions act on it. Slots count from 1 and list indexes from 0, so slot k is
 * index k - 1.
 */
#include "players/Registration.h"

#include "context/AppContext.h"
#include "platform/Format.h"
#include "platform/WindowService.h"
#include "players/EntryCard.h"
#include "players/PlayerBook.h"
#include "records/TourName.h"
#include "setup/Purse.h"
#include "setup/Validation.h"

namespace {

QString trimmedAlias(const TourRecord& r, int k) {
    return r.Alias(k).text().trimmed();
}

// A slot the list shows: 1..lines, within the record.
bool listed(const AppContext& c, int k) {
    // A regSlot of 0, meaning nothing is selected, fails the first test, so the entry card's
    // functions return without touching the record.
    return k >= 1 && k <= c.players.registrationCount() && k <= 64;
}

} // namespace

// Only counts above 1 take the plural, so an empty list reads "Registration : 0 player".
QString registrationCaption(int n) {
    return QStringLiteral("Registration : %1").arg(n) +
           (n > 1 ? QStringLiteral(" players") : QStringLiteral(" player"));
}

void rebuildList2() {
    AppContext& c = ctx();
    PlayersModel& m = c.players;
    const TourRecord& r = c.mytour;
    m.clearRegistrations();
    // A Sex below 1 marks a free slot and ends the list: with slots 1, 2 and 4 taken, only 1 and 2
    // are listed. The bound is tested first so that Sex(65) is not read.
    for (int k = 1; k <= 64 && r.Sex(k) >= 1; ++k) m.addRegistration(RegisteredPlayer::of(r, k));
}

// Runs its checks before changing anything, so a refusal leaves both list and record without a new
// entry. The limit on entries is tested before the search for a duplicate, so in a full tournament
// a player who is already registered gets the message about the maximum.
void players::registerCardPlayer() {
    AppContext& c = ctx();
    TourRecord& r = c.mytour;
    PlayersModel& m = c.players;
    const QString tag = QStringLiteral("cmdBankC");
    if (r.inProgress()) {
        c.msgBox(QStringLiteral("The draw took place and the tournament is now in progress. "
                                "Registrations are no longer possible."));
        return;
    }
    if (r.completed()) {
        c.msgBox(QStringLiteral("The draw took place and this tournament is now completed."));
        return;
    }
    const PlayersModel::PlayerCard& card = m.card();
    if (card.empty() || m.curPlayerId < 1) {
        c.msgBox(QStringLiteral("You must load a player from the Player database first."));
        return;
    }
    if (card.state == CardState::EmptyDatabase) {
        c.msgBox(QStringLiteral("You must load a player from the Player database first.  Select "
                                "'Add new player' to enter player's data."));
        return;
    }
    if (card.state == CardState::Adding || card.adding) {
        c.msgBox(QStringLiteral("You must save this new player before registering."));
        return;
    }
    const int L = m.registrationCount();
    if (L >= r.MaxEntries || L >= 64) {
        c.msgBox(QStringLiteral("According to this tournament setup, you currently have the "
                                "maximum number of players registered."));
        return;
    }
    // Starts false, so only a true result from ValidTour lets the registration go on.
    bool valid = false;
    guard(tag, [&] { valid = ValidTour(); });
    if (!valid) return;
    const PlayerRecord& p = c.myplayer;
    const QString alias = p.Alias.text().trimmed();
    if (p.Male == -1 && r.OpenMen == 0) {
        c.msgBox(alias + QStringLiteral(" is currently categorized as 'Male' in the player's "
                                        "database, and this tournament is open to Female only."));
        return;
    }
    if (p.Female == -1 && r.OpenWomen == 0) {
        c.msgBox(alias + QStringLiteral(" is currently categorized as 'Female' in the player's "
                                        "database, and this tournament is open to Male only."));
        return;
    }
    // Duplicates are recognised by player id, not by alias. The slot found is opened before the
    // message: a match in slot 3 selects index 2 and is reported as position 3.
    for (int k = 1; k <= L; ++k) {
        if (r.PlayerId(k) != m.curPlayerId) continue;
        players::showRegistration(k - 1);
        c.msgBox(alias + QStringLiteral(" is already registered to the ") +
                 r.TourName.text().trimmed() +
                 QStringLiteral(" tournament, currently holding position ") + QString::number(k));
        return;
    }
    const int n = L;
    // The new slot's player, with nothing paid, bought or auctioned yet.
    RegisteredPlayer joined;
    joined.slot = n + 1;
    joined.playerId = m.curPlayerId;
    joined.alias = alias;
    joined.male = p.Male == -1;
    // Nothing is paid yet, so the whole entry fee is due; a negative fee counts as 0.
    joined.balance = r.EntryFee >= 0 ? r.EntryFee : 0;
    m.addRegistration(joined);
    r.RegOrder(n + 1) = qint16(n + 1); // n is below 64, checked above
    guard(tag, [] { SetPubStat(); });
    guard(tag, [] { TourStat(); });
    m.setFrmRegist(registrationCaption(m.registrationCount()));
    // The record must hold the new player before showRegistration runs, because the entry card is
    // filled from the record and not from the list.
    m.writeRegistrations(r);
    // n is the count before the addition and so also the new line's index: with 5 registered, the
    // new player has slot 6 at index 5.
    players::showRegistration(n);
    guard(tag, [&] { m.UpList2(r, false); });
}

void showEntryCard() {
    AppContext& c = ctx();
    PlayersModel& m = c.players;
    const TourRecord& r = c.mytour;
    const int k = m.regSlot();
    if (!listed(c, k)) return;
    // Built from defaults and set as a whole, so nothing of the previously shown registration
    // stays in these fields.
    PlayersModel::RegistrationCard card;
    card.Frame8Visible = true;
    card.title = r.Alias(k).text();
    // Only a positive balance counts as owing; a settled or overpaid slot does not.
    card.owes = r.BalanceDue(k) > 0;
    card.positionText = QStringLiteral("Pos.: ") + QString::number(k);
    card.idText = QStringLiteral("ID#") + format::mask(r.PlayerId(k), u"0000");
    card.seeded = r.Seeded(k) == -1;
    card.emailMark = r.EmailReg(k) == -1;
    card.ImaMRVisible = c.myhall.EmailReg == 1;
    card.calcuttaBuyer = r.CalcOwner(k).text().trimmed();
    card.calcuttaAmount = format::mask(r.Wager(k), u"###0.00");
    card.paidText = format::mask(r.Paid(k), u"###0.00");
    m.setRegistrationCard(card);
    m.setEntryFee(r.EntryFee);
    UpdateTotalDue();
}

void players::showRegistration(int index) {
    AppContext& c = ctx();
    guard(QStringLiteral("List2C"), [&] {
        const FlagScope quiet(c.noClickSound);
        // The line and regSlot are set before the range check, so an index of -1 leaves regSlot at
        // 0 and returns without redrawing the entry card. showEntryCard below depends on regSlot
        // being set already.
        c.players.setSelectedLine(index);
        c.players.setRegSlot(index + 1);
        if (!listed(c, index + 1)) return;
        // The registered player onto the card; a player the list does not hold leaves it.
        c.windows->setWaitCursor(true);
        const int row = c.players.list1.rowOfPlayer(c.mytour.PlayerId(index + 1));
        if (row >= 0) players::showListedPlayer(row);
        c.windows->setWaitCursor(false);
        showEntryCard();
    });
}

void WrapBreakBought() {
    AppContext& c = ctx();
    PlayersModel& m = c.players;
    TourRecord& r = c.mytour;
    const int k = m.regSlot();
    if (!listed(c, k)) return;
    const QString tag = QStringLiteral("WrapBreakBought");
    const double typed = format::leadingNumber(m.entryCard().ticketsText);
    // Halves go to the even number, so 2.5 becomes 2 and 3.5 becomes 4. A count equal to the
    // stored one ends here, before any question is asked.
    const double n = format::roundHalfEven(typed);
    if (n == r.Tickets(k)) return;
    bool affected = false;
    if (r.BreakDraws >= 1) {
        if (c.msgBox(QStringLiteral("You are changing the number of tickets purchased by ") +
                         trimmedAlias(r, k) +
                         QStringLiteral(" while the break pool sequence has already been "
                                        "generated.  Continue with change ?"),
                     Msg::YesNo) == Msg::No) {
            // Nothing has been stored yet, so the record still has the old count to put back in
            // the box. The two limit checks below restore it the same way.
            m.setTicketsText(QString::number(r.Tickets(k)));
            return;
        }
        affected = true;
    }
    // This is only a notice; the change goes on afterwards.
    if (r.TicketCost == 0 && typed > 0)
        c.msgBox(QStringLiteral("Note: Your breakpool ticket cost is set to 0.00"));
    // The upper limit is tested on the number as typed, so 10.4 is refused although it rounds to
    // 10, unless the slot already holds 10. The lower limit is tested on the rounded count, so
    // -0.4 passes as 0.
    if (typed > 10) {
        c.msgBox(QStringLiteral(
            "A maximum of 10 tickets can be purchased.  Now resetting previous value..."));
        m.setTicketsText(QString::number(r.Tickets(k)));
        return;
    }
    // The box's limit holds at the low end too: a count below 0 would take tickets away from
    // the pot and the balance.
    if (n < 0) {
        c.msgBox(QStringLiteral(
            "A minimum of 0 tickets can be purchased.  Now resetting previous value..."));
        m.setTicketsText(QString::number(r.Tickets(k)));
        return;
    }
    guard(tag, [&] {
        // n lies in 0..10 here, so the cast cannot overflow. The record is written first because
        // UpList2 and showEntryCard read it back.
        r.Tickets(k) = qint16(n);
        UpdateTotalDue();
        m.UpList2(r, false);
        showEntryCard();
    });
    // The offer to reset comes only after the new count is stored, so answering No keeps both the
    // new count and the drawn sequence.
    if (!affected) return;
    if (c.msgBox(QStringLiteral("You may either handle the modification manually from the "
                                "existing sequence list, or reset and re-generate the sequence "
                                "with the new data.  Reset and regenerate break pool sequence "
                                "later?"),
                 Msg::YesNo) == Msg::Yes) {
        for (int i = 0; i <= 640; ++i) r.BreakTicket(i) = 0;
        // The record and the model each hold this count, so both are set to 0. With it at 0, the
        // next ticket change skips the question about a generated sequence.
        r.BreakDraws = 0;
        m.setBreakDraws(0);
        c.msgBox(QStringLiteral("Break pool draw has been reset."));
    } else {
        c.msgBox(QStringLiteral("Break pool draw has NOT been changed."));
    }
}

void StorePaid() {
    AppContext& c = ctx();
    PlayersModel& m = c.players;
    TourRecord& r = c.mytour;
    const QString text = m.registrationCard().paidText;
    bool number = false;
    text.trimmed().toDouble(&number);
    // Only text that is a number as a whole is reformatted: "25" becomes "25.00", while "abc"
    // stays as typed.
    if (number) m.setPaidText(format::mask(text.trimmed().toDouble(), u"###0.00"));
    const int k = m.regSlot();
    if (!listed(c, k)) return;
    // Taken from the text as typed, copied above, and not from the reformatted box.
    r.Paid(k) = format::leadingNumber(text);
    m.UpList2(r, false);
    // Fetched only now so that it carries the reformatted amount; a copy taken earlier would put
    // the old text back. The balance is read after Paid is stored, so the owing mark follows the
    // new payment.
    PlayersModel::RegistrationCard card = m.registrationCard();
    card.owes = r.BalanceDue(k) > 0;
    m.setRegistrationCard(card);
}

void ImaMR_Click() {
    AppContext& c = ctx();
    PlayersModel& m = c.players;
    const int k = m.regSlot();
    if (c.myhall.EmailReg != 1 || !listed(c, k)) return;
    // A reference into the record, so the assignment below changes the registration itself. -1
    // turns to 0, and any other value turns to -1.
    qint16& mark = c.mytour.EmailReg(k);
    mark = mark == -1 ? 0 : -1;
    PlayersModel::RegistrationCard card = m.registrationCard();
    card.emailMark = mark == -1;
    m.setRegistrationCard(card);
}
