#pragma once

#include <QPoint>

class PrintSurface;

// The 8.5 x 11 Chart report: the whole chart of 255 positions on one letter page in its own
// geometry, both sides and the finals whatever the elimination, under the letterhead without
// the manager's line and the title and draw lines. No results, no footing. A failure ends the
// page where it happened.
void PrintGridSmall(PrintSurface& out);

namespace chart85 {
// The top-left corner of position p's box (before the shift of the losers' first column).
QPoint place(int p);
} // namespace chart85
