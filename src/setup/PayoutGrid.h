#pragma once

#include "platform/Arr.h"
#include "records/PayoutTable.h"

#include <QString>
#include <optional>

// What a tournament pays: the fees taken, the purse, and the prize of each paid place.
namespace purse {

// Registrations x fee; a fee not set (negative) counts 0.
double feesTotal(int registrations, double entryFee);

// The fees' share in whole units (the fraction dropped, of the exact value meant), plus the
// money added in full.
double purse(int registrations, double entryFee, double prizePct, double addedMoney);

// The payout grid as shown: rows 0..7 are paid places 1..8.
struct Grid {
    Arr<QString, 7> amount; // each player's prize in the place, "###0.00"; "N/A"; or blank
    Arr<QString, 7> pct;    // the place's share, "##0.0%"; "N/A"; or blank
    Arr<bool, 7> inUse{};   // in use (white) or not (grey)
    bool noPrize = false;   // the range pays no place: the first takes the whole purse
    int row = 0;            // the player range of the table that applies
    int paid = 0;           // how many places it pays
};

// The grid for `players` in the half of table `t` at `elimOffset`, each place's amount its
// share of `purse` in whole units (halves to the even neighbour), the first place taking what
// the rounding leaves over. A place counts as many players as single elimination gives it when
// `singleShares`, else as double elimination does. None when no range holds that many players.
std::optional<Grid> placePrizes(const PayoutTable& t, int elimOffset, bool singleShares,
                                int players, double purse);

} // namespace purse
