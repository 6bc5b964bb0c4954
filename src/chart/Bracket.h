#pragma once

#include "chart/BracketMath.h"

// The procedures around the bracket arithmetic: they announce the champion when asked for the
// step after a final (unless dryRun is nonzero), and WinNext complains about a position off the
// map.

// Where the winner of p's match moves; 0 (after "No catch.") for a position outside the map.
int WinNext(int p, int dryRun);
// Where the loser of p's match drops in; 0 when the loser is out. Asked in double elimination.
int LoserNext(int p, int dryRun);
