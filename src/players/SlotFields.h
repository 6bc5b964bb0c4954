#pragma once

struct TourRecord;

// Everything a registration slot holds of its player: when a registration changes slot, the
// whole set goes with it (the Calcutta buyer's details, the wager's payment, the memo and the
// e-mail mark too), and a freed slot is left empty.
namespace slotfields {

// Slots i and j (1..64) trade their registrations.
void exchange(TourRecord& r, int i, int j);
// The registration of slot `from` moves to slot `to`; `from` keeps a copy until cleared.
void copy(TourRecord& r, int from, int to);
// Slot k holds no registration.
void clear(TourRecord& r, int k);

} // namespace slotfields

namespace slotfields {
// A damaged file's registrations made whole: a player registered a second time in the listed
// slots (1 up to the first free one) taken out. True when anything changed.
bool repair(TourRecord& r);
} // namespace slotfields
