#pragma once

#include "printing/PlaceGroups.h"

class PrintSurface;

// The results block beside a printed tour chart: every place from the winner down with its
// prize and the names of the players who hold it, the current standing while play goes on.
// Printed from y down; y ends below the block. Nothing at all while the elimination is not set.

// On the 8.5 x 11 Tour page: prizes at 500, places at 1300, names at 2500, in 7 points.
void Result85(PrintSurface& out, int& y);
// On the 11 x 17 Tour page: prizes at 17600, places at 18200, names at 19300, in 8 points.
void Result17(PrintSurface& out, int& y);
