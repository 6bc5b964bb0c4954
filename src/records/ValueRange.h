#pragma once

#include "records/CalcuttaTable.h"
#include "records/PayoutTable.h"

#include <concepts>

// The ranges of the values that the record files hold and the program uses: what the setup
// and hall windows accept when they are typed, what the lists offer and what the masks show.
// A value read from a file outside its range takes the field's "not set" or safe value.
namespace valuerange {

inline constexpr int RaceMin = 1; // games to win in a round group
inline constexpr int RaceMax = 25;
inline constexpr int MaxPlayers = 64;         // the largest bound of a payout range
inline constexpr double PctMax = 100.0;       // every percentage: 0..100
inline constexpr double FeeMax = 9999.0;      // the entry fee
inline constexpr double AddedMax = 9000000.0; // the money added to the purse
inline constexpr double PotMax = 100000.0;    // the break pool's starting pot
inline constexpr double TicketCostMax = 1000.0;
inline constexpr double WagerMax = 999999.0; // a Calcutta bid (a box of six digits)
inline constexpr double PaidMax = AddedMax;  // an amount paid (no box bound: the largest sum taken)
inline constexpr double CalcPrizeMax = MaxPlayers * WagerMax; // at most the whole pool
inline constexpr int TicketsMax = 10;                         // break-pool tickets per registration
inline constexpr int ScoreMax = 9999;                         // a score box of four digits
inline constexpr int LoserGamesMax = RaceMax - 1;
inline constexpr int TableNoMax = 32;               // a table's reserved number: its index
inline constexpr int ElapsedMax = 24 * 60 * 60 - 1; // a match at a table runs less than a day
inline constexpr int FlagTrue = -1;                 // a flag holds -1 (true) or 0

template <std::integral T>
void keepIn(T& v, int lo, int hi, int notSet) {
    if (v < lo || v > hi) v = T(notSet);
}

// NaN and the infinities lie outside every range.
inline void keepIn(double& v, double lo, double hi, double notSet) {
    if (!(v >= lo && v <= hi)) v = notSet;
}

// An amount that is either "not set" (-1.0) or 0..hi.
inline void keepAmountOrNotSet(double& v, double hi) {
    if (v != -1.0) keepIn(v, 0.0, hi, -1.0);
}

// The cells of a payout table that are read: the bounds of the ranges (0..64, a larger one
// taken as 64, as the hall's editor does) and the place percentages; a cell outside becomes 0,
// which the balance check of the table then shows.
void keepPayouts(PayoutTable& t);

// The same for a Calcutta table, over columns 1..lastColumn of rows 1..6.
template <int Hi>
void keepCalcutta(Arr2<double, Hi, calcutta::LastRow>& t, int lastColumn) {
    for (int k = 1; k <= calcutta::LastRow; ++k) {
        if (t(1, k) > MaxPlayers) t(1, k) = MaxPlayers;
        keepIn(t(1, k), 0.0, double(MaxPlayers), 0.0);
        for (int j = 2; j <= lastColumn; ++j) keepIn(t(j, k), 0.0, PctMax, 0.0);
    }
}

} // namespace valuerange
