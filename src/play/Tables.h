#pragma once

// The pool tables as match play works them: switching a table on and off, starting and
// freeing its clock, the 10-second clock tick and the minutes per game, with the race of a
// chart position that the clocks allow for. Tables are numbered 0..31 (shown as 1..32).

// What TellGame tells of a position's round group.
enum class Tell { Race, Games };
// The race of a position's round group, or the games that race is expected to take: 2r - 1 for
// races 1 and 2, 2r - 2 above.
int TellGame(int position, Tell what);
// The round group 1..6 of a position; any value outside the chart is group 6.
int RoundGroup(int position);

// Switches table t on or off (off clears its match from view), then recounts the status board.
void TableOn(int t, bool on);
// start: the match of DragRack sits down at table t, whose players are already set: race and
// clock show, the clock starts with the time that race allows. Otherwise frees table t.
void TableTime(int t, bool start);

namespace play {
// A click on table t: switches it, unless the tournament is closed, the table is busy or the
// simulator holds the tables.
void tableClicked(int t);

// The clock tick: running clocks show their time; one that passes its allowance turns late and
// sounds once.
void clockTick();

// Entry `index` of the minutes-per-game list was chosen. True when the minutes per game changed
// (every shown clock then has its new allowance and the clocks have ticked).
bool chooseMinutesPerGame(int index);
// The minutes-per-game list is about to open: false (after the closed message) for a closed
// tournament, whose minutes stay as they are.
bool minutesListOpening();
} // namespace play

// The refusal shown wherever a closed tournament is touched.
inline constexpr char16_t ClosedText[] =
    u"This tournament is now closed.  No modifications allowed.";
