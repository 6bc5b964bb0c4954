#pragma once

namespace players {
// "Remove player from tournament-->": the selected registration taken out before the draw,
// the registrations below moving up one slot. (once `Command1_Click`)
void removeRegistration();
}

// Slot k (1..L) taken out of the L registrations: the slots below move up with every field
// they hold, and slot L is left free.
struct TourRecord;
void removeSlot(TourRecord& r, int k, int L);
