#pragma once

#include <QString>
#include <QStringList>
#include <functional>

class PrintSurface;

// The flyer on one letter page: who may enter, the tournament, its draw, format, fee, break
// pool and Calcutta, the entry limits, the manager's comment with its picture, the five feature
// lines, the contact and web lines, the payout table and an example of its amounts, and the
// hall's footing.
void PrintFlyer(PrintSurface& out);

// The payout table's percentages, and the prizes they give for each range's number of
// players, as grids of 8 columns with their top-left corner at (x0, y0).
void PrintGrid(PrintSurface& out, int x0, int y0);
void ExampleGrid(PrintSurface& out, int x0, int y0);

namespace flyer {
// The comment's lines: an opening quotation mark before the first, a closing one after the
// last, broken at the last blank that keeps a line within `width` as `measure` measures it; a
// word wider than a line by itself is broken at the line's width.
QStringList commentLines(const QString& comment, double width,
                         const std::function<double(const QString&)>& measure);
} // namespace flyer
