#pragma once

struct TourRecord;

namespace calcutta {

// The tournament's Calcutta as the manager changes it: the payout tables, the event's settings
// and each slot's auction, copied from `from` into `into`; the rest of `into` stays as it is.
// Leaving the manager without saving puts back what the file last had.
void copyCalcutta(const TourRecord& from, TourRecord& into);

} // namespace calcutta
