/*
 * Works out what the selected registration owes: tickets times ticket price plus the entry fee,
 * with a negative fee counted as 0.
 */
#include "players/EntryCard.h"

#include "context/AppContext.h"

void UpdateTotalDue() {
    AppContext& c = ctx();
    const int k = c.players.regSlot();
    if (k < 1 || k > 64) return;
    const TourRecord& r = c.mytour;
    const double fee = r.EntryFee >= 0 ? r.EntryFee : 0;
    c.players.setTotalDue(r.Tickets(k) * r.TicketCost + fee);
    c.players.setTicketsText(QString::number(r.Tickets(k)));
}
