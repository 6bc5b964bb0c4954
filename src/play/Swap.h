#pragma once

#include <QString>

namespace play {
// Swapping two starting players: the player dragged from SwapFromPos (SwapFromName) dropped on
// starting position `target`. They trade places on the chart, in their registration slots (with
// everything a slot holds of them, their Calcutta buyers included), in the registration list
// and at the tables. rackDragged: a rack was dropped, which is refused.
void droppedOnPosition(int target, bool rackDragged);
} // namespace play
