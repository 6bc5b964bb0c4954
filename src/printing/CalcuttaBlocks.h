#pragma once

#include <QString>

enum class Across;

class PrintSurface;

// What the Calcutta report and the bidder's receipt share: the tournament's Calcutta payout
// table as a small grid, and one auctioned competitor's block (buyer, competitor and wager,
// payment, record of win).

// The payout grid with its title above it, its top-left corner at (x, y): the player ranges
// across, the places down, from the table of the tournament's elimination.
void PrintCalcuttaGrid(PrintSurface& out, int x, int y);

// The wager block of registration `slot` below y: a separator 500 lower, then three columns of
// five lines from 400 below it. Returns the y of the last line (y + 2100), also left in y.
int PrintWagerBlock(PrintSurface& out, int& y, int slot);

namespace calcuttaprint {
// Where each of the three columns of the Calcutta pages ends: the texts of the left column stop
// short of the middle one, those of the middle short of the right one, those of the right short
// of the page's margin.
constexpr int ColumnGap = 100;
double columnEnd(const PrintSurface& out, Across column);
// `label` followed by `value`, the value cut where the whole would pass `right` when printed
// from `left` in the surface's face at `size` and `bold`: a buyer's or a beneficiary's text at
// its full width stays in its column.
QString fitted(const PrintSurface& out, const QString& label, const QString& value, int size,
               bool bold, double left, double right);
// PF of `label` & `value` in a column (Margin, SecondColumn or ThirdColumn), the value fitted
// to its column.
void PFColumn(PrintSurface& out, const QString& label, const QString& value, Across column,
              int size, bool bold, int y, double right = 0);
} // namespace calcuttaprint
