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

// `value` in whole cents, halves away from zero, as the money masks ("###0.00") show it.
double cents(double value);

// A cell of the grid: a value, "N/A" past the paid places, or blank.
struct Cell {
    enum class Shown { Blank, NotAvailable, Value };
    Shown shown = Shown::Blank;
    double value = 0;

    static Cell of(double value) { return {Shown::Value, value}; }
    static Cell notAvailable() { return {Shown::NotAvailable, 0}; }
    bool isValue() const { return shown == Shown::Value; }
    friend bool operator==(const Cell&, const Cell&) = default;
};

// The payout grid: rows 0..7 are paid places 1..8.
struct Grid {
    Arr<Cell, 7> amount;  // each player's prize in the place, in cents
    Arr<Cell, 7> pct;     // the place's share of the purse, in per cent
    Arr<bool, 7> inUse{}; // in use (white) or not (grey)
    bool noPrize = false; // the range pays no place: the first takes the whole purse
    int row = 0;          // the player range of the table that applies
    int paid = 0;         // how many places it pays

    // As the grid shows them: "###0.00" and "##0.0%", "N/A", or blank.
    QString amountText(int i) const;
    QString pctText(int i) const;
    friend bool operator==(const Grid&, const Grid&) = default;
};

// The grid for `players` in the half of table `t` at `elimOffset`, each place's amount its
// share of `purse` in whole units (halves to the even neighbour), the first place taking what
// the rounding leaves over. A place counts as many players as single elimination gives it when
// `singleShares`, else as double elimination does. None when no range holds that many players.
std::optional<Grid> placePrizes(const PayoutTable& t, int elimOffset, bool singleShares,
                                int players, double purse);

} // namespace purse
