#pragma once

// Starting play once the first round is on the chart: every match is resolved in one pass,
// players facing a bye go on, byes cascade (and drop into the losers' side in double
// elimination), and every position takes its first state. Play itself starts in play/StartPlay.

// Resolves the match of position p.
void DrillDown(int p);
// Resolves every match in one pass; true when that already made a champion.
bool resolveAllMatches();
