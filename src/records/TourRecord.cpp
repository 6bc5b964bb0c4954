/*
 * Checks the record's length at compile time and computes a player's debt.
 */
#include "records/TourRecord.h"

static_assert(record::wireLength<TourRecord>() == TourRecLen,
              "the field list must add up to the tournament file's record length");

double TourRecord::BalanceDue(int slot) const {
    const double breakPool = Tickets(slot) * TicketCost;
    const double fee = EntryFee >= 0 ? EntryFee : 0.0; // -1 = not set counts as no fee
    // Three tickets at 2 plus a fee of 20, less 15 paid, leave 11.
    return breakPool + fee - Paid(slot);
}
