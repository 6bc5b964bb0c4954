#pragma once

#include "chart/BracketMath.h"

// The procedures around the bracket arithmetic: they announce the champion when asked for the
// step after a final (unless it is a dry run), and WinNext complains about a position off the
// map.

// A dry run only asks where a player goes: no champion is announced.
enum class DryRun : bool { No, Yes };

// Where the winner of p's match moves; 0 (after "No catch.") for a position outside the map.
int WinNext(int p, DryRun dryRun);
// Where the loser of p's match drops in; 0 when the loser is out. Asked in double elimination.
int LoserNext(int p, DryRun dryRun);
