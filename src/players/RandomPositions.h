#pragma once

#include <QString>

// Random starting positions: the registrations that are not seeded shuffled among their own
// slots, counted in MixCount, with a short animation while the list is hidden.

// "Randomize": its checks and confirmation, the shuffle, the open registration selected again.
void Command5_Click();
// The shuffle itself; starts the animation.
void MixAll();
// One tick of the setup window's Timer5 (100 ms) of the animation.
namespace frmtour {
void Timer5_Timer();
}
// lblRando for `mixCount` shuffles.
QString randomizedText(int mixCount);
