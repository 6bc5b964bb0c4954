/*
 * Takes the selected player out of the tournament record, provided that no money or auction data
 * hangs on the registration. The checks come first and leave the record untouched when they
 * refuse; a drawn break pool then needs the user's decision. After that the slots close up, and
 * the list, caption, statistics and registration card are brought in line with the shortened
 * record. The order matters: everything that describes the player is read while slot k still holds
 * him.
 */
#include "players/RemoveRegistration.h"

#include "context/AppContext.h"
#include "platform/Format.h"
#include "players/Registration.h"
#include "players/SlotFields.h"
#include "records/TourName.h"
#include "setup/Purse.h"

// Copies upwards from k + 1, so each slot is read before the next pass overwrites it; the reverse
// order would spread slot L over the others. With k = 2 and L = 5 the copies are 3 to 2, 4 to 3
// and 5 to 4, and then the duplicate left in 5 is cleared. With k = L nothing is copied and the
// slot is just cleared.
void removeSlot(TourRecord& r, int k, int L) {
    for (int v = k + 1; v <= L; ++v) slotfields::copy(r, v, v - 1);
    slotfields::clear(r, L);
}

void players::removeRegistration() {
    AppContext& c = ctx();
    TourRecord& r = c.mytour;
    PlayersModel& m = c.players;
    const QString tag = QStringLiteral("command1C");
    const int L = qMin(m.registrationCount(), 64);
    if (L == 0) {
        c.msgBox(QStringLiteral("No player registered yet."));
        return;
    }
    const int k = m.selectedLine() + 1;
    if (k < 1 || k > L) {
        c.msgBox(QStringLiteral("Please select player to remove."));
        return;
    }
    // Kept as a separate text for the messages below.
    const QString A = r.Alias(k).text().trimmed();
    // Clearing the slot would wipe the payment along with the player, so it has to be taken off
    // the card first; the focus goes to that box.
    if (r.Paid(k) > 0) {
        c.msgBox(A + QStringLiteral(" has already paid ") + format::mask(r.Paid(k), u"###0.00") +
                 QStringLiteral(" to this tournament.  Please clear the amount paid from the "
                                "player's entry card before removing from the tournament."));
        m.requestEntryFocus(PlayersModel::Box::Paid);
        return;
    }
    // Either a buyer's name or a wager above 0 is enough to block the removal.
    const QString buyer = r.CalcOwner(k).text().trimmed();
    if (!buyer.isEmpty() || r.Wager(k) > 0) {
        c.msgBox(A + QStringLiteral(" has already been auctioned ") +
                 (buyer.isEmpty() ? QString() : QStringLiteral(" to ") + buyer) +
                 QStringLiteral(" for the amount of ") + format::mask(r.Wager(k), u"###0.00") +
                 QStringLiteral(".  Please clear this information from the player's entry card "
                                "using the Calcutta manager before removing from the "
                                "tournament."));
        return;
    }
    // Tickets matter here only once a draw exists; before that the player goes without a question.
    if (r.Tickets(k) >= 1 && r.BreakDraws >= 1) {
        const int a = c.msgBox(
            A + QStringLiteral(" had purchased ") + QString::number(r.Tickets(k)) +
                QStringLiteral(" break pool tickets.  You may either handle the modification "
                               "manually from the existing sequence list, or reset and "
                               "re-generate the sequence.  Reset and regenerate break pool "
                               "sequence later?"),
            Msg::YesNoCancel);
        // Cancel leaves before the draw or the slots have been touched.
        if (a == Msg::Cancel) return;
        if (a == Msg::Yes) {
            for (int i = 0; i <= 640; ++i) r.BreakTicket(i) = 0;
            r.BreakDraws = 0;
            // The model holds its own draw count, set here together with the record's.
            m.setBreakDraws(0);
            c.msgBox(QStringLiteral("Break pool draw has been reset.  ") + A +
                     QStringLiteral(" will now be removed from tournament."));
        } else {
            c.msgBox(QStringLiteral("Break pool draw has NOT been changed.  ") + A +
                     QStringLiteral(" will now be removed from tournament."));
        }
    }
    guard(tag, [&] { removeSlot(r, k, L); });
    rebuildList2();
    // L was taken before the removal, so the caption asks for the count again.
    m.setFrmRegist(registrationCaption(m.registrationCount()));
    guard(tag, [] { SetPubStat(); });
    guard(tag, [] { TourStat(); });
    // Slots start at 1, so 0 points at none of them; the card is emptied with it.
    m.setRegSlot(0);
    m.setRegistrationCard({});
    guard(tag, [&] { m.UpList2(r, true); });
}
