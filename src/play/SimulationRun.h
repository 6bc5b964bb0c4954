#pragma once

#include <QString>

// A simulation run: the simulated tournament played on the tables switched on, one game-time
// step after another, the first position of every match winning. Matches go to the tables as a
// rack drop puts them there and every win is registered through the player pop-up's simulated
// path. The clock shows the steps times the minutes per game.

namespace play {
// The run buttons: 0 "Auto" (a step every 500 ms), 1 "Result" (to the end at once), 2 "Step"
// (a step per "Stp").
void startRun(int index);
} // namespace play
// How a run goes, as its button says.
enum class SimRun { Auto, Result, Step };
void FakeStart(SimRun mode);
// One step. False when the run ended in it (a champion, or no way forward).
bool Compile();
namespace play {
void stepRun();
void autoRunTick();
void runEndTick();
} // namespace play

// The clock's text for `minutes` simulated minutes: hh:mm hrs, hours as many digits as needed.
QString simClockText(long long minutes);

// Said when a step could neither finish nor seat a match, so the run would go on for ever.
inline constexpr char16_t SimStalledText[] =
    u"The simulation cannot go on: no match is being played at its tables and none is waiting "
    u"for a table.  It has been stopped.";
