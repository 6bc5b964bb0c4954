#pragma once

#include <QPoint>

class PrintSurface;

// What the two chart pages with a geometry of their own share: boxes of 930 x 195, the caption
// 30 right and 15 above the box's top-left corner, the connectors along the edge of a box that
// faces the two boxes feeding it, and the drop numbers with their ticks.
namespace chartpage {

constexpr int BoxWidth = 930;
constexpr int BoxHeight = 195;
constexpr int Step = 620; // two thirds of a box: the finals' short connectors

// How far position p's connector reaches above the top of its box (it ends as far below the
// box plus 210); 0 for a position without one.
int reach(int p);

// Every position's caption and box, with its connector and drop number, the winners' side,
// the losers' side and 253, then 255, 128 and 254; `place` gives a box's top-left corner. With
// `dropsAfterColumn`, the drop numbers of 121..126 follow the boxes of their column.
using Place = QPoint (*)(int);
void drawPositions(PrintSurface& out, Place place, bool dropsAfterColumn);

} // namespace chartpage
