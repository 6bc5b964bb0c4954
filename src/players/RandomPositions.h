#pragma once

#include <QString>

// Random starting positions: the registrations that are not seeded shuffled among their own
// slots, counted in MixCount, with a short animation while the list is hidden.

// The shuffle itself; starts the animation.
void MixAll();

namespace players {
// "Randomize": its checks and confirmation, the shuffle, the open registration selected again
// (once `Command5_Click`).
void randomizePositions();
// One tick (100 ms) of the shuffle's animation (once `Timer5_Timer`).
void stepShuffleAnimation();
} // namespace players
// lblRando for `mixCount` shuffles.
QString randomizedText(int mixCount);
