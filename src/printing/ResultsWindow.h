#pragma once

#include <QImage>
#include <QString>

class ResultsPage;
struct TourRecord;

// The content of the results window: its caption, its title, the table of places and the
// hall's contact lines, drawn on its page.
namespace results {

// "Marovex / <tournament> tournament results".
QString caption(const TourRecord& tour);
// The title line: the simulation's, or the tournament's by its state; empty in setup.
QString title(const TourRecord& tour, bool simulation);

} // namespace results

// Draws the results window on `page`: cleared to white with `picture` in its corner, the title,
// the rule, the places from GetResult and the footer. Failures are reported under "DrawPicWin"
// and the drawing goes on.
void DrawPicWin(ResultsPage& page, const QImage& picture);
