#pragma once

// The "Payout table" section of the setup window: the fees taken, the prize percentage, the
// purse and the prize of each paid place, from the registrations, the tournament's money and
// its payout table.

// The fee total, the percentage shown again, the purse, then the places (EnterPrize).
void TourStat();
// The places from the purse as TourStat last computed it. No range of the table holding the
// registrations: a message, and the grid stays as it was.
void EnterPrize();
namespace setup {

// "Reload current default table": after a Yes, the hall's payout table and percentage become
// the tournament's, and the places follow (the purse stays as it was until the next TourStat).
void reloadHallPayoutTable();

} // namespace setup
