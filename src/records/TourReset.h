#pragma once

// Clears what the open tournament put into the windows: chart, racks, tables, status board,
// registration list and setup options.
void ResetOperatingVariable();

// blank -1: a new blank tournament from the hall's defaults; 0: the windows reset and the
// record shown again unchanged; anything else: the windows reset only.
void LoadTour(int blank);
