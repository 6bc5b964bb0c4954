#pragma once

// Starting play once the first round is on the chart: every match is resolved in one pass,
// players facing a bye go on, byes cascade (and drop into the losers' side in double
// elimination), and every position takes its first state.

// Resolves the match of position p.
void DrillDown(int p);
// Resolves every match, then marks the tournament in progress, locks the setup and saves.
void AssignBye();
