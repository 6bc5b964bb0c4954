#pragma once

namespace players {
// "Draw": after its checks and one confirmation, every registered player on the first-round
// position of his slot, byes on the others, and play started. (once `cmdAssign_Click`)
void drawPositions();
}

// The first round from the registrations: slot p's alias at drawOrder(p) for p = 1..L, a bye
// at the others; the slot aliases become the captions.
void placeRegistrations(int registrations);
