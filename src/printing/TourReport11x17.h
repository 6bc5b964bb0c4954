#pragma once

#include <QPoint>

class PrintSurface;

// The 11 x 17 Tour report on one tabloid sheet in landscape: the letterhead, the whole chart in
// its own geometry (both sides and the finals whatever the elimination) up to x 17455, and on
// the right the title, the draw line, the current ranking and the hall's contact lines. A
// failure in the chart ends the page where it happened.
void PrintGridLarge(PrintSurface& out);

namespace tour17 {
// The top-left corner of position p's box (before the shift of the losers' first column).
QPoint place(int p);
} // namespace tour17
