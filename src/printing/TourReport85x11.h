#pragma once

#include <QLine>
#include <vector>

class PrintSurface;

// The 8.5 x 11 Tour report on one letter page: the letterhead, the title and draw lines, the
// chart as the main window shows it (each position's box 500 twips right and 1400 down of its
// place on the chart, its caption in upper case, bold while ready or waiting), the connectors
// of the later rounds, the drop numbers, and the results below.
void PrintDraw(PrintSurface& out);

namespace tour85 {
// Where position p's box stands on the page: its left and top edges.
constexpr int ShiftX = 500;
constexpr int ShiftY = 1400;
// The connector lines drawn with position p's box, in page twips (most positions: none).
std::vector<QLine> connectors(int p);
} // namespace tour85
