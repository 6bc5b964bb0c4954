#pragma once

class PrintSurface;

// The ranking report on one letter page: the letterhead, the title, a rule, every place group
// with its prize, place and the full names of its players, and the hall's footing.
void PrintResults(PrintSurface& out);

// The ranking table from y (plus reportTop) down, in 8 points; y ends below the last group.
void HardResults(PrintSurface& out, int& y);
