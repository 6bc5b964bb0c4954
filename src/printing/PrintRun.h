#pragma once

#include "printing/Paper.h"

#include <QString>

class PrintSurface;

// The reports by their number: the index of the print window's report option, the report it
// opens with, and what the print run is asked for.
namespace reports {
// "8.5 x 11 Tour", "11 x 17 Tour", "8.5 x 11 Chart", "Player list", "Flyer", "Ranking",
// "Break pool", "Calcutta report", "Calcutta Receipt", "Results/scores"; empty for any other
// number.
QString caption(int report);
// The 11 x 17 Tour prints on 11 x 17 paper in landscape; every other report on letter.
Paper paperFor(int report);
} // namespace reports

// What the print window's preparation leaves on the surface before a run: "Courier New" in
// black, at 8 points on a printer and 9 on the preview, whose page is cleared.
void prepareSurface(PrintSurface& out);

// How a print run ended.
struct PrintOutcome {
    enum class Result {
        Done,         // printed (all copies in one job), or drawn on the preview page
        NotAvailable, // the report is not built yet: nothing drawn, the job dropped
        Failed,       // the printer or the file failed: the job dropped, nothing printed
    };
    Result result = Result::Done;
    int copiesPrinted = 0; // copies handed over; none on the preview or after a failure
};

// PrintTour: report `report` drawn on `out`, once per copy (1 to 10) on a printer, the copies
// in one job with a page break between them, or once on the preview, whose page the caller
// then shows. A number that is no report only beeps, once per copy. A report not built yet
// says so and draws nothing; a printer or file that fails ends the run with its message, the
// job dropped.
PrintOutcome PrintTour(PrintSurface& out, int copies, int report);

// The run with a PDF file chosen as the printer: `copies` copies of the report into `path`.
PrintOutcome printToPdf(const QString& path, int copies, int report);

// "The report "<caption>" is not available yet."
QString reportNotAvailable(int report);
