/*
 * Answers questions about the bracket from position numbers alone: where a winner or loser goes
 * next, whom a final crowns, who the partner is and which game it is. The functions share no
 * state. Regular rounds use formulas that treat an odd position and the even one after it as a
 * pair; crossings and finals are spelled out.
 */
#include "chart/BracketMath.h"

#include "chart/ChartTables.h"

int chart::winnerTarget(int p) {
    if (p < 1) return NoTarget;
    if (p == WinnersChampPos || p == SecondFinalWinnersPos || p == SecondFinalLosersPos)
        return ChampionPos;
    // Both partners reach one target: 1 and 2 give 65, 125 and 126 give 127.
    if (p < WinnersChampPos) return 64 + (p + 1) / 2;
    // 129 and 130 both go to 162: winners take the even positions, leaving 161, 163 .. 191 to the
    // losers of 65 to 96.
    if (p >= 129 && p <= 160) return p % 2 ? p + 33 : p + 32;
    if (p >= 161 && p <= 192) return 112 + (p + 1) / 2;
    if (p >= 193 && p <= 208) return p % 2 ? p + 16 : p + 15;
    if (p >= 209 && p <= 224) return 225 + (p - 209) / 2;
    if (p >= 225 && p <= 252) {
        // By pairs from 225: 225-226, 227-228, .. 251-252.
        static constexpr int byPair[] = {233, 236, 237, 240, 241, 242, 243,
                                         244, 245, 248, 249, 250, 251, 253};
        return byPair[(p - 225) / 2];
    }
    if (p == LosersChampPos) return SecondFinalLosersPos;
    return NoTarget;
}

int chart::loserTarget(int p) {
    if (p >= 1 && p <= 64) return 128 + (p + 1) / 2;
    // Runs backwards, the mirror of the winners' order: 65 and 66 drop to 191, 95 and 96 to 161.
    if (p >= 65 && p <= 96) return p % 2 ? 256 - p : 257 - p;
    if (p >= 97 && p <= 104) return p % 2 ? 313 - p : 314 - p;
    if (p >= 105 && p <= 112) return p % 2 ? 329 - p : 330 - p;
    switch (p) {
    case 113:
    case 114: return 238;
    case 115:
    case 116: return 239;
    case 117:
    case 118: return 234;
    case 119:
    case 120: return 235;
    case 121:
    case 122: return 247;
    case 123:
    case 124: return 246;
    case 125:
    case 126: return 252;
    case WinnersChampPos: return SecondFinalWinnersPos;
    default: return NoTarget;
    }
}

int chart::championByWin(int p, int elimination) {
    if (elimination == 1 && (p == 125 || p == 126)) return p;
    if (p == WinnersChampPos || p == SecondFinalWinnersPos || p == SecondFinalLosersPos) return p;
    return NoChampion;
}

int chart::championByLoss(int p) {
    // The loser of a deciding final names its partner.
    switch (p) {
    case SecondFinalWinnersPos: return SecondFinalLosersPos;
    case LosersChampPos: return WinnersChampPos;
    case SecondFinalLosersPos: return SecondFinalWinnersPos;
    default: return NoChampion;
    }
}

int Opponent(int p) {
    using namespace chart;
    switch (p) {
    case WinnersChampPos: return LosersChampPos;
    case SecondFinalWinnersPos: return SecondFinalLosersPos;
    case LosersChampPos: return WinnersChampPos;
    case SecondFinalLosersPos: return SecondFinalWinnersPos;
    default: return p % 2 ? p + 1 : p - 1;
    }
}

int GameID(int p) {
    switch (p) {
    case 127:
    // The finals pair positions that aren't neighbours; the default formula would give 253 game
    // 127, which belongs to 128 and 254.
    case 253: return 64;
    case 128:
    case 254: return 127;
    default: return p % 2 ? (p + 1) / 2 : p / 2;
    }
}
