/*
 * Copies one slot of the tournament record into a plain value and lays that value out as a
 * fixed-width list line.
 */
#include "players/RegisteredPlayer.h"

#include "platform/Format.h"
#include "records/TourRecord.h"

RegisteredPlayer RegisteredPlayer::of(const TourRecord& tour, int slot) {
    RegisteredPlayer p;
    p.slot = slot;
    p.playerId = tour.PlayerId(slot);
    p.alias = tour.Alias(slot).text();
    p.male = tour.Sex(slot) == 1;
    p.paid = tour.Paid(slot);
    p.tickets = tour.Tickets(slot);
    p.seeded = tour.Seeded(slot) == -1;
    p.emailMark = tour.EmailReg(slot) == -1;
    p.wager = tour.Wager(slot);
    p.balance = tour.BalanceDue(slot);
    return p;
}

QString registrationLine(const RegisteredPlayer& r) {
    const auto right = [](const QString& s, int width) { return s.rightJustified(width, u' '); };
    // Slot 7, seeded, alias Bob, wager 25, 3 tickets and 12.50 due start with "07=Bob" and end
    // with "03   12.50 M", 32 characters in all. A balance of 1250.00 needs 7 characters and moves
    // the sex one column right.
    return format::mask(r.slot, u"00") + (r.seeded ? u'=' : u' ') + r.alias.leftJustified(8, u' ') +
           right(format::mask(r.wager, u"#####0"), 6) + u"   "_qs +
           right(format::mask(r.tickets, u"00"), 2) + u"  "_qs +
           right(format::mask(r.balance, u"###0.00"), 6) + u' ' + (r.male ? u'M' : u'F');
}
