#pragma once

#include "platform/Arr.h"

// The prize payout table of the hall (dbltable) and of a tournament (PayTable): element (c, r),
// column c = 0..16, row r = 0..8. Rows 2..8 are ranges of player counts. The double
// elimination half lies in columns 1..9 (bound, then places 1st..13th-16th), the single
// elimination half in columns 11..16 (bound, then places 1st..9th-16th); columns 0 and 10 and
// rows 0 and 1 carry no range.
using PayoutTable = Arr2<double, 16, 8>;

namespace payout {

// The column offset of a half: ElimOffset.
constexpr int DoubleOffset = 0;
constexpr int SingleOffset = 10;
// Elimination as the tournament record codes it: 1 single, 2 double.
constexpr int ElimOffset(int elimination) {
    return elimination == 1 ? SingleOffset : DoubleOffset;
}

constexpr int FirstRange = 2;
// The last range row of a half: double uses rows 2..8, single rows 2..6.
constexpr int lastRange(int elimOffset) {
    return elimOffset == SingleOffset ? 6 : 8;
}
// How many paid places a half lists: 8 for double, 5 for single.
constexpr int placeCount(int elimOffset) {
    return elimOffset == SingleOffset ? 5 : 8;
}
// How many players share paid place p (1-based) of a half.
int PlaceShare(int elimOffset, int place);

inline double Bound(const PayoutTable& t, int elimOffset, int row) {
    return t(elimOffset + 1, row);
}
inline double Pct(const PayoutTable& t, int elimOffset, int row, int place) {
    return t(elimOffset + 1 + place, row);
}

// The share of the purse a range pays out: each place's percentage once per player sharing it,
// added in place order.
double placeSum(const PayoutTable& t, int elimOffset, int row);
// A range is balanced when it pays out exactly the whole purse.
bool rowBalanced(const PayoutTable& t, int elimOffset, int row);

// The range that applies to `players`: the first row from 2 on whose bound holds them; 0 when
// none does.
int rangeRow(const PayoutTable& t, int elimOffset, int players);

} // namespace payout

// Writes the built-in bounds and percentages into one half or both: kind 0 the single half
// (columns 10..16), 1 the double half (columns 1..9), any other kind both. Rows 1..8 of a
// written half are replaced whole, empty cells by 0; row 0, column 0 and the other half keep
// their values.
void SetDefaultPayouts(PayoutTable& t, int kind);
