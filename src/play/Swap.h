#pragma once

#include <QString>

class ChartModel;

namespace play {
// Whether `name` has a completed match anywhere on the chart but the finals' winners' cells:
// such a player keeps his starting position.
bool completedMatch(const ChartModel& chart, const QString& name);

// Swapping two starting players: the player dragged from SwapFromPos (SwapFromName) dropped on
// starting position `target`. They trade places on the chart, in their registration slots (with
// everything a slot holds of them, their Calcutta buyers included), in the registration list
// and at the tables. rackDragged: a rack was dropped, which is refused.
void droppedOnPosition(int target, bool rackDragged);
} // namespace play
