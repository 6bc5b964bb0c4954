#pragma once

// The typed boxes of the setup window, each committed into the tournament when it is left (or
// on Esc or Enter where the box says so, and by the setup check before it looks): the limit
// and its message, the question before money that registered players owe or win changes, the
// value stored, shown again in its format, and what depends on it recomputed. Each reads the
// text typed into its box in the setup model, once; a box not edited holds the amount it shows.

// A race above 25, in the setup window's race boxes and the simulator's alike.
inline constexpr char16_t RaceLimitText[] =
    u"The maximum value for a race is currently set at 25.  If you really have requirements for "
    u"a higher race, please contact support and we will arrange this.  The value will now be "
    u"dropped to 25...";

namespace setup {

// The entry fee (its limit of 9999 is the box's, applied when it is left).
void commitEntryFee();
// The money added, when the box is left: the limit of 9000000 is the box's; here it is shown
// formatted, then committed.
void leaveAddedMoney();
void commitAddedMoney();
void commitPrizePercent();
// The break pool's starting pot.
void commitStartingPot();
// The break-pool ticket cost.
void commitTicketCost();
// The race of round group k + 1 (k = 0..5).
void commitRace(int k);
// The texts, when their box is left.
void commitOtherGame();
void commitFootnote();
void commitHighlight(int i); // i = 1..5

} // namespace setup
