/*
 * Supplies the built-in Calcutta payouts, one table per kind of elimination, and the number of
 * owners who split each paid place. The row lists start at index 0 with the bound, and fromRows
 * moves them to rows and columns counted from 1.
 */
#include "records/CalcuttaTable.h"

#include "platform/RunError.h"

#include <array>

namespace {

// Rows 1..6; each row is the bound followed by the place percentages.
constexpr std::array<std::array<double, 7>, 6> doubleRows{{
    {0},
    {8, 100},
    {16, 70, 30},
    {24, 65, 25, 10},
    {32, 60, 25, 10, 5},
    {64, 55, 20, 8, 5, 4, 2},
}};
// Percentages are per owner: with singleShare the 64 row pays 60 + 10 + 5 x 2 + 5 x 4 = 100.
constexpr std::array<std::array<double, 5>, 6> singleRows{{
    {0},
    {8, 100},
    {16, 75, 25},
    {24, 70, 10, 10},
    {32, 65, 25, 5},
    {64, 60, 10, 5, 5},
}};

constexpr std::array<int, 6> doubleShare{1, 1, 1, 1, 2, 2};
constexpr std::array<int, 4> singleShare{1, 1, 2, 4};

template <int W, size_t N>
CalcuttaTable<W> fromRows(const std::array<std::array<double, N>, 6>& rows) {
    CalcuttaTable<W> t;
    for (int k = 1; k <= 6; ++k)
        for (int j = 1; j <= int(N); ++j) t(j, k) = rows[size_t(k - 1)][size_t(j - 1)];
    return t;
}

} // namespace

namespace calcutta {

int PlaceShare(bool doubleElim, int place) {
    // The check comes first because place - 1 indexes the share array.
    if (place < 1 || place > placeCount(doubleElim)) RunError::subscript(place);
    return doubleElim ? doubleShare[size_t(place - 1)] : singleShare[size_t(place - 1)];
}

CalcuttaTable<8> builtinDouble() {
    return fromRows<8>(doubleRows);
}

CalcuttaTable<6> builtinSingle() {
    return fromRows<6>(singleRows);
}

} // namespace calcutta
