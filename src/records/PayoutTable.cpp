/*
 * Holds the built-in prize payouts and the arithmetic on a payout table. A caller finds the row
 * for a player count with rangeRow, then reads its percentages; placeSum weighs each by PlaceShare
 * to tell whether the row pays out the whole purse. Both halves share one table, told apart by the
 * column offset.
 */
#include "records/PayoutTable.h"

#include "platform/RunError.h"

#include <array>

namespace {

// The built-in halves, rows 1..8; each row is the bound followed by the place percentages.
constexpr int Rows = 8;
// Percentages are per player: the 24 row pays 57 + 23 + 9 + 5 + 3 x 2 = 100. Places left out are
// 0.
constexpr std::array<std::array<double, 9>, Rows> doubleHalf{{
    {0},
    {4, 100},
    {12, 70, 30},
    {16, 60, 25, 10, 5},
    {24, 57, 23, 9, 5, 3},
    {32, 55, 21, 8, 5, 3, 2.5},
    {48, 50, 18, 8, 5, 3, 2.5, 2},
    {64, 47, 16, 7, 5, 3, 2.5, 2, 1.5},
}};
// Column 10 (always 0), then the bound and the places.
constexpr std::array<std::array<double, 7>, Rows> singleHalf{{
    {0},
    {0, 4, 100},
    {0, 8, 70, 30},
    {0, 16, 65, 25, 5},
    {0, 32, 60, 20, 5, 2.5},
    {0, 64, 53, 14, 3.5, 2.5, 2},
    {0},
    {0},
}};

constexpr std::array<int, 8> doubleShare{1, 1, 1, 1, 2, 2, 4, 4};
constexpr std::array<int, 5> singleShare{1, 1, 2, 4, 8};

} // namespace

namespace payout {

int PlaceShare(int elimOffset, int place) {
    if (place < 1 || place > placeCount(elimOffset)) RunError::subscript(place);
    return elimOffset == SingleOffset ? singleShare[size_t(place - 1)]
                                      : doubleShare[size_t(place - 1)];
}

double placeSum(const PayoutTable& t, int elimOffset, int row) {
    double sum = 0;
    for (int p = 1; p <= placeCount(elimOffset); ++p)
        sum += Pct(t, elimOffset, row, p) * PlaceShare(elimOffset, p);
    return sum;
}

bool rowBalanced(const PayoutTable& t, int elimOffset, int row) {
    // The comparison is exact; halves such as 2.5 have an exact binary form, so the built-in rows
    // meet it.
    return placeSum(t, elimOffset, row) == 100.0;
}

int rangeRow(const PayoutTable& t, int elimOffset, int players) {
    // Bounds must rise from row to row: 13 players in the double half pass 4 and 12 and stop at
    // 16, row 4. More than 64 gives 0 with the built-in bounds.
    for (int r = FirstRange; r <= lastRange(elimOffset); ++r)
        if (Bound(t, elimOffset, r) >= players) return r;
    return 0;
}

} // namespace payout

void SetDefaultPayouts(PayoutTable& t, int kind) {
    if (kind != 0)
        for (int r = 1; r <= Rows; ++r)
            for (int c = 1; c <= 9; ++c) t(c, r) = doubleHalf[size_t(r - 1)][size_t(c - 1)];
    // Kind 1 ends here; kind 0 skipped the loop above, and other kinds run through both.
    if (kind == 1) return;
    for (int r = 1; r <= Rows; ++r)
        for (int c = 10; c <= 16; ++c) t(c, r) = singleHalf[size_t(r - 1)][size_t(c - 10)];
}
