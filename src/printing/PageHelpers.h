#pragma once

#include <QString>

class PrintSurface;
struct TourRecord;

// What every report uses to put things on its page: one text at a placement code, the hall's
// letterhead and footing, and a text centred in a grid cell. Each reports its own failures and
// goes on, so a failed text or picture is missing and the rest of the page still prints.

// Where a text starts across the page: a column every report shares, or a place worked out from
// the page's and the text's widths. (Once the placement codes 1 to 13, in this order.)
enum class Across {
    Margin = 1,       // 500
    Centred,          // the text's middle on the page's
    TwoThirds,        // two thirds across the page
    PlaceColumn,      // 1300: the letter page's places
    NamesColumn,      // 2500: the letter page's names
    LargePrize,       // 17600: the right-hand columns of the 11 x 17 page
    LargePlace,       // 18200
    LargeNames,       // 19300
    RightAligned,     // ending 600 from the right edge
    SecondColumn,     // 4100
    ThirdColumn,      // 8500
    MatchesRight,     // 6500: the match results' second column
    Column4500,       // 4500
};

// An x in twips, for a text that starts where no shared column does.
struct XTwips {
    int value;
};

namespace placement {
// Where a text `textWidth` wide starts across a page `pageWidth` wide.
double x(Across where, double pageWidth, double textWidth);
} // namespace placement

// PF: `text` at height y, in `size` points and bold or not, starting across at `where` or at
// x. An empty text only ends the line, leaving size and bold set. The face stays as it was.
void PF(PrintSurface& out, const QString& text, Across where, int size, bool bold, int y);
void PF(PrintSurface& out, const QString& text, XTwips x, int size, bool bold, int y);

// The letterhead: the hall's logo (or the built-in picture) at the left, the program's banner
// at the right, the hall's name, address and telephone centred, and the tournament manager's
// line unless left out. Drawn in the face the surface holds; it leaves size 8, not bold.
enum class Letterhead { Full, WithoutManager };
void PrintHeader(PrintSurface& out, Letterhead kind);

// The hall's contact lines at the foot of a page, centred in "MS Serif" 7, from y (plus
// reportTop) down; y ends at the last line printed. With the note asked for, the note on the
// current standing comes first while the tournament is in progress, and its space always.
void PrintFooting(PrintSurface& out, int& y, bool withNote);

// `text` centred in cell (row, col), counted from 1, of the grid whose cells are cellWidth x
// cellHeight with cellGap between them, placed at (xOff, yOff) on the page.
void PrintCell(PrintSurface& out, int row, int col, const QString& text, int xOff, int yOff);

// The game of the tournament as report titles name it; empty when not set.
QString gameName(const TourRecord& tour);

// PrintPos: the caption of chart position p at (x, y), bold while the position is ready or
// waiting (by its state on the chart), bold off again afterwards.
void PrintPos(PrintSurface& out, int x, int y, int p);
