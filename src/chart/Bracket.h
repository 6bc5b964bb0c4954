#pragma once

// The shape of the bracket. WinNext and LoserNext announce the champion when asked for the step
// after a final, unless dryRun is nonzero.

// Where the winner of p's match moves; 0 (after "No catch.") for a position outside the map.
int WinNext(int p, int dryRun);
// Where the loser of p's match drops in; 0 when the loser is out. Asked in double elimination.
int LoserNext(int p, int dryRun);
// The partner position of p's match.
int Opponent(int p);
// The game number 1..127 of p's match.
int GameID(int p);
