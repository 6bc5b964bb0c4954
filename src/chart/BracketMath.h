#pragma once

// The shape of the bracket: pure arithmetic that takes a position (and the elimination type where
// that matters) and answers by value.

namespace chart {

// The answer for "no such position": a loser who is out, a position off the map.
constexpr int NoTarget = 0;
// The answer for "this step crowns nobody".
constexpr int NoChampion = 0;

// Where the winner of p's match moves; NoTarget for a position off the map (below 1, above 254).
int winnerTarget(int p);
// Where the loser of p's match drops in; NoTarget when the loser is out (from 128 on: the
// losers' side and the finals) and off the map. The loser of 127 meets its winner again on 128.
int loserTarget(int p);
// The position whose player is champion once p's match is won by p: 127, 128 and 254, and in
// single elimination (elimination 1, as the tournament record keeps it) 125 and 126 too;
// NoChampion for any other.
int championByWin(int p, int elimination);
// The position whose player is champion once p loses its match: the partner of p in a deciding
// final (128, 253, 254); NoChampion for any other.
int championByLoss(int p);

} // namespace chart

// The partner position of p's match.
int Opponent(int p);
// The game number 1..127 of p's match.
int GameID(int p);
