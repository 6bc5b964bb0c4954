#pragma once

#include "printing/Paper.h"
#include "printing/PreviewPage.h"
#include "printing/PrintChoice.h"
#include "printing/Report.h"

#include <QString>
#include <array>
#include <optional>

class PrintSurface;
struct TourRecord;

// The reports by their number: the index of the print window's report option, the report it
// opens with, and what the print run is asked for.
namespace reports {
// "8.5 x 11 Tour", "11 x 17 Tour", "8.5 x 11 Chart", "Player list", "Flyer", "Ranking",
// "Break pool", "Calcutta report", "Calcutta Receipt", "Results/scores"; empty for any other
// number.
QString caption(Report report);
// The 11 x 17 Tour prints on 11 x 17 paper in landscape; every other report on letter.
Paper paperFor(Report report);

constexpr int Count = 10;
// The reports the print window offers, by number, for the tournament's state: the receipt
// alone in a window opened for it, otherwise the four charts and lists always, the flyer once
// the setup is locked, the ranking while its menu item is enabled, the break pool once its
// sequence was drawn, the Calcutta report with an auction, the match results once drawn.
std::array<bool, Count> enabled(const TourRecord& tour, bool rankingEnabled, Report opensWith);
// What the print window says it will print: "Printing 8.5 x 11 tour grid and results." and
// the others, the flyer with the tournament's name and the receipt with the bidder's.
QString printingCaption(Report report, const QString& tourName, const QString& receiptName);
// The PDF file's name the print window offers: the tournament's name, then the report's
// ("Friday - Player list.pdf"), without the characters a file name cannot hold; the report's
// alone for a tournament without a name.
QString pdfFileName(const QString& tourName, Report report);
// What the user is told once the report was written into the PDF file at `path`.
QString pdfWritten(const QString& path);
} // namespace reports

// What the print window's preparation leaves on the surface before a run: "Courier New" in
// black, at 8 points on a printer and 9 on the preview, whose page is cleared.
void prepareSurface(PrintSurface& out);

// How a print run ended.
struct PrintOutcome {
    enum class Result {
        Done,    // printed (all copies in one job), or drawn on the preview page
        Refused, // nothing to print (a receipt of no slot): said so, the job dropped
        Failed,  // the printer or the file failed: the job dropped, nothing printed
    };
    Result result = Result::Done;
    int copiesPrinted = 0; // copies handed over; none on the preview or after a failure
};

// PrintTour: report `report` drawn on `out`, once per copy (1 to 10) on a printer, the copies
// in one job with a page break between them (the Calcutta report ends its sheets itself), or
// once on the preview, whose page the caller then shows. A number that is no report only
// beeps, once per copy. A receipt of no registration slot says "Cannot print receipt." and
// draws nothing. A printer or file that fails ends the run with its message, the job dropped.
PrintOutcome PrintTour(PrintSurface& out, int copies, Report report);

// The run with a PDF file chosen as the printer: `copies` copies of the report into `path`.
PrintOutcome printToPdf(const QString& path, int copies, Report report);

// The run the print window chose, on its output opened now: the report once per copy on a
// printer or into the PDF file (then where it went is said), or once on the preview's page,
// which comes back to be shown when the report was drawn.
std::optional<Preview> runPrint(const PrintChoice& choice);

// The print window with `report` preselected, then the run chosen there with Print; the
// preview shown when that was "Display only". Nothing runs after Cancel.
void printReport(Report report);
