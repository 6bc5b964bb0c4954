#include "printing/PrintRun.h"

#include "context/AppContext.h"
#include "platform/SoundService.h"
#include "printing/BreakPoolReport.h"
#include "printing/ChartReport85x11.h"
#include "printing/FlyerReport.h"
#include "printing/MatchResultsReport.h"
#include "printing/PdfFileOutput.h"
#include "printing/PlayerListReport.h"
#include "printing/PrintSurface.h"
#include "printing/RankingReport.h"
#include "printing/TourReport11x17.h"
#include "printing/TourReport85x11.h"

#include <array>

namespace {

using Report = void (*)(PrintSurface&);

// Each report's procedure, by number; none while the report is not built.
Report procedureOf(int report) {
    switch (report) {
    case 0: return PrintDraw;
    case 1: return PrintGridLarge;
    case 2: return PrintGridSmall;
    case 3: return PrintPlayerList;
    case 4: return PrintFlyer;
    case 5: return PrintResults;
    case 6: return PrintBreak;
    case 9: return PrintMatchResults;
    default: return nullptr;
    }
}

constexpr int CalcuttaReport = 7; // ends each of its sheets itself

} // namespace

namespace reports {

QString caption(int report) {
    static const std::array<const char*, 10> captions = {
        "8.5 x 11 Tour", "11 x 17 Tour", "8.5 x 11 Chart",  "Player list",      "Flyer",
        "Ranking",       "Break pool",   "Calcutta report", "Calcutta Receipt", "Results/scores"};
    if (report < 0 || report >= int(captions.size())) return {};
    return QString::fromLatin1(captions[size_t(report)]);
}

Paper paperFor(int report) {
    return report == 1 ? Paper::Tabloid : Paper::Letter;
}

} // namespace reports

QString reportNotAvailable(int report) {
    return QStringLiteral("The report \"") + reports::caption(report) +
           QStringLiteral("\" is not available yet.");
}

void prepareSurface(PrintSurface& out) {
    out.Cls();
    out.Font = QStringLiteral("Courier New");
    out.ForeColor = 0;
    out.FontSize = out.toPrinter() ? 8 : 9;
}

PrintOutcome PrintTour(PrintSurface& out, int copies, int report) {
    AppContext& c = ctx();
    const QString tag = QStringLiteral("PrintTour");
    using Result = PrintOutcome::Result;
    const auto failed = [&] {
        const QString text = out.failureText();
        out.KillDoc();
        c.msgBox(text, Msg::OkOnly);
        return PrintOutcome{Result::Failed, 0};
    };
    if (out.failed()) return failed();
    const bool isReport = !reports::caption(report).isEmpty();
    const Report draw = procedureOf(report);
    if (isReport && !draw) {
        out.KillDoc();
        c.msgBox(reportNotAvailable(report), Msg::OkOnly);
        return {Result::NotAvailable, 0};
    }
    const auto once = [&] {
        guard(tag, [&] {
            if (draw)
                draw(out);
            else
                c.sound->beep();
        });
    };
    if (!out.toPrinter()) {
        once();
        return {Result::Done, 0};
    }
    copies = qBound(1, copies, 10);
    for (int copy = 1; copy <= copies; ++copy) {
        once();
        // A printer that failed or went away ends the run: the job is dropped whole.
        if (out.failed()) return failed();
        if (copy < copies && report != CalcuttaReport) out.NewPage();
    }
    if (!out.EndDoc()) return failed();
    return {Result::Done, draw ? copies : 0};
}

PrintOutcome printToPdf(const QString& path, int copies, int report) {
    const auto out = openPdfSurface(path, reports::paperFor(report));
    prepareSurface(*out);
    return PrintTour(*out, copies, report);
}
