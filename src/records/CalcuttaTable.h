#pragma once

#include "platform/Arr.h"

// A Calcutta payout table W columns wide: element (j, k), column j = 0..W-1, row k = 0..6.
// Rows 2..6 are ranges of registrations; column 1 holds the range's bound and columns 2.. the
// places (double 1st..7th-8th, single 1st..5th-8th). The tournament's tables are 8 wide, the
// hall's and the built-in single elimination tables 6.
template <int W>
using CalcuttaTable = Arr2<double, W - 1, 6>;

namespace calcutta {

constexpr int FirstRange = 2;
constexpr int LastRange = 6;
constexpr int LastRow = 6;

// How many paid places a table lists: 6 for double elimination, 4 for single.
constexpr int placeCount(bool doubleElim) {
    return doubleElim ? 6 : 4;
}
// How many owners share paid place p (1-based).
int PlaceShare(bool doubleElim, int place);

// Functions take any width: Hi is the table's last column, W - 1.
template <int Hi>
double Bound(const Arr2<double, Hi, LastRow>& t, int row) {
    return t(1, row);
}
template <int Hi>
double Pct(const Arr2<double, Hi, LastRow>& t, int row, int place) {
    return t(1 + place, row);
}

// The share of the prize pool a range pays out, each place once per owner sharing it.
template <int Hi>
double placeSum(const Arr2<double, Hi, LastRow>& t, bool doubleElim, int row) {
    double sum = 0;
    for (int p = 1; p <= placeCount(doubleElim); ++p)
        sum += Pct(t, row, p) * PlaceShare(doubleElim, p);
    return sum;
}
template <int Hi>
bool rowBalanced(const Arr2<double, Hi, LastRow>& t, bool doubleElim, int row) {
    return placeSum(t, doubleElim, row) == 100.0;
}

// The range that applies to `registrations`: the first row from 2 on whose bound holds them;
// 0 when none does.
template <int Hi>
int rangeRow(const Arr2<double, Hi, LastRow>& t, int registrations) {
    for (int k = FirstRange; k <= LastRange; ++k)
        if (Bound(t, k) >= registrations) return k;
    return 0;
}

// Copies columns 1..lastColumn of rows 1..6 cell by cell, so tables of different widths keep
// each value at its (j, k); what lies outside stays as it was.
template <int HiTo, int HiFrom>
void copy(Arr2<double, HiTo, LastRow>& to, const Arr2<double, HiFrom, LastRow>& from,
          int lastColumn) {
    for (int k = 1; k <= LastRow; ++k)
        for (int j = 1; j <= lastColumn; ++j) to(j, k) = from(j, k);
}

// The built-in tables (TovikCalcD, TovikCalcS): rows 1..6 of columns 1..7 and 1..5 as the
// program ships them; every other cell 0.
CalcuttaTable<8> builtinDouble();
CalcuttaTable<6> builtinSingle();

} // namespace calcutta
