#pragma once

#include <QString>

class PrintSurface;

// The break-pool report: the title with the tickets to draw and the pot, then the ticket
// sequence in columns, the tickets drawn in bold italics. A sequence too long for one sheet
// goes on over further sheets, each with its letterhead, title and footing, in the same
// columns; the preview shows the first sheet.
void PrintBreak(PrintSurface& out);

namespace breakpool {
// Tickets in one column, and columns on one sheet in the short form (187 tickets or more).
constexpr int PerColumn = 62;
constexpr int ShortColumns = 7;
// The holder's alias and full name of ticket i: from the player database when the tournament
// belongs to it, else (or when the record cannot be read) the alias of the registration that
// holds that player, with no full name; "N/A" when nobody holds it.
struct Holder {
    QString alias, fullName;
};
Holder holderOf(int playerId);
// Ticket i's entry in the long form (number, alias, full name) or the short one.
QString entry(int i, const Holder& h, bool shortForm);
} // namespace breakpool
