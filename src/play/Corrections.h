#pragma once

// Taking play back and amending it without changing who won. None of them auto-saves; the
// player pop-up saves after its menu.

namespace play {
// Returns the completed match of popPosition to ready, its rack shown: the winner (and in
// double elimination the loser) leave the cells they reached, and a table already holding
// their next match is freed. Refused, with the blocking cell blinking, when either player has
// completed that next match.
void returnToReady();
// Takes the ready match of TablePlayerName off table TableClicked back to waiting for a table.
void takeOffTable();
} // namespace play
// The pop-up's state line chosen: blinks the contender match it prepared; on a completed match
// edits that match's games and scores in the confirmation window and saves when confirmed.
void UpdateScore();

// The winner's position of the completed match of r, as the chart shows it.
class ChartModel;
int completedWinner(const ChartModel& chart, int r, bool dbl);
