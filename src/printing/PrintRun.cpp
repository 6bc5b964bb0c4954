/*
 * Carries a report from the print window's choice to the preview, a printer or a PDF file. Each
 * output is opened as a surface, prepared with its font and colour, and handed to PrintTour, which
 * draws the report's procedure on it. PrintTour tells the user of failures and refusals itself, so
 * its callers only decide what follows a finished run. The preview's surface outlives the run and
 * goes back to be shown, while printer and PDF surfaces end with it. The report's number indexes
 * both the captions and the enabled flags, so their order must follow the enumeration.
 */
#include "printing/PrintRun.h"

#include "context/AppContext.h"
#include "platform/PrinterList.h"
#include "platform/SoundService.h"
#include "platform/WindowService.h"
#include "printing/BreakPoolReport.h"
#include "printing/CalcuttaReceipt.h"
#include "printing/CalcuttaReport.h"
#include "printing/ChartReport85x11.h"
#include "printing/FlyerReport.h"
#include "printing/MatchResultsReport.h"
#include "printing/PdfFileOutput.h"
#include "printing/PlayerListReport.h"
#include "printing/PrintSurface.h"
#include "printing/RankingReport.h"
#include "printing/TourReport11x17.h"
#include "printing/TourReport85x11.h"
#include "records/TourRecord.h"

#include <QDir>
#include <array>

namespace {

using Procedure = void (*)(PrintSurface&);

// Each report's procedure; none for a number that is no report.
Procedure procedureOf(Report report) {
    switch (report) {
    case Report::Tour8x11: return PrintDraw;
    case Report::Tour11x17: return PrintGridLarge;
    case Report::Chart8x11: return PrintGridSmall;
    case Report::PlayerList: return PrintPlayerList;
    case Report::Flyer: return PrintFlyer;
    case Report::Ranking: return PrintResults;
    case Report::BreakPool: return PrintBreak;
    case Report::CalcuttaReport: return PrintCalcutta;
    case Report::CalcuttaReceipt: return PrintCalcuttaReceipt;
    case Report::MatchResults: return PrintMatchResults;
    default: return nullptr;
    }
}

} // namespace

namespace reports {

QString caption(Report report) {
    static const std::array<const char*, 10> captions = {
        "8.5 x 11 Tour", "11 x 17 Tour", "8.5 x 11 Chart",  "Player list",      "Flyer",
        "Ranking",       "Break pool",   "Calcutta report", "Calcutta Receipt", "Results/scores"};
    const int k = int(report);
    // The report may come from a plain number, so it is checked at both ends before it is used as
    // an index.
    if (k < 0 || k >= int(captions.size())) return {};
    return QString::fromLatin1(captions[size_t(k)]);
}

Paper paperFor(Report report) {
    return report == Report::Tour11x17 ? Paper::Tabloid : Paper::Letter;
}

std::array<bool, Count> enabled(const TourRecord& tour, bool rankingEnabled, Report opensWith) {
    // All start off, so a report not set below stays off: the receipt is offered only in a window
    // opened for it.
    std::array<bool, Count> on{};
    const auto set = [&](Report r, bool yes) { on[size_t(r)] = yes; };
    if (opensWith == Report::CalcuttaReceipt) {
        set(Report::CalcuttaReceipt, true);
        return on;
    }
    for (Report r : {Report::Tour8x11, Report::Tour11x17, Report::Chart8x11, Report::PlayerList})
        set(r, true);
    set(Report::Flyer, tour.locked());
    set(Report::Ranking, rankingEnabled);
    set(Report::BreakPool, tour.BreakDraws >= 1);
    set(Report::CalcuttaReport, tour.hasCalcutta());
    set(Report::MatchResults, tour.started());
    return on;
}

QString printingCaption(Report report, const QString& tourName, const QString& receiptName) {
    switch (report) {
    case Report::Tour8x11: return QStringLiteral("Printing 8.5 x 11 tour grid and results.");
    case Report::Tour11x17: return QStringLiteral("Printing 11 x 17 tour grid and results.");
    case Report::Chart8x11: return QStringLiteral("Printing 8.5 x 11 tour grid only.");
    case Report::PlayerList: return QStringLiteral("Printing detailled player list.");
    case Report::Flyer:
        return QStringLiteral("Printing ") + tourName.trimmed() +
               QStringLiteral(" tournament flyer.");
    case Report::Ranking: return QStringLiteral("Printing detailled tournament results.");
    case Report::BreakPool: return QStringLiteral("Printing breal pool sequence.");
    case Report::CalcuttaReport: return QStringLiteral("Printing detailled Calcutta report.");
    case Report::CalcuttaReceipt:
        return QStringLiteral("Printing Calcutta receipt for ") + receiptName;
    case Report::MatchResults: return QStringLiteral("Printing individual match results.");
    }
    return {};
}

QString pdfFileName(const QString& tourName, Report report) {
    const QString name = tourName.trimmed();
    QString file =
        name.isEmpty() ? caption(report) : name + QStringLiteral(" - ") + caption(report);
    // "Results/scores" and a name typed with a slash or a colon stay one file in the folder.
    for (QChar& ch : file)
        if (QStringView(u"/\\:*?\"<>|").contains(ch)) ch = u'-';
    return file + QStringLiteral(".pdf");
}

QString pdfWritten(const QString& path) {
    return QStringLiteral("The report was saved in the PDF file ") +
           QDir::toNativeSeparators(path) + QLatin1Char('.');
}

} // namespace reports

void prepareSurface(PrintSurface& out) {
    // Clears the preview only; on a printer or a PDF file the surface ignores it.
    out.Cls();
    // A fresh preview starts with the Calcutta report's page selector hidden.
    if (!out.toPrinter()) ctx().printing.calcPageSelector = false;
    out.Font = QStringLiteral("Courier New");
    out.ForeColor = 0;
    out.FontSize = out.toPrinter() ? 8 : 9;
}

PrintOutcome PrintTour(PrintSurface& out, int copies, Report report) {
    AppContext& c = ctx();
    const QString tag = QStringLiteral("PrintTour");
    using Result = PrintOutcome::Result;
    const auto failed = [&] {
        // The text is fetched while the job still stands, then the job is dropped, and only then
        // does the message wait for the user. On a surface that never opened, KillDoc has nothing
        // left to end.
        const QString text = out.failureText();
        out.KillDoc();
        c.msgBox(text, Msg::OkOnly);
        return PrintOutcome{Result::Failed, 0};
    };
    // A printer or file that could not be opened shows up here, since the surface's constructor
    // only records the failure.
    if (out.failed()) return failed();
    // A receipt of no registration slot: nothing to print, no sheet handed over.
    if (report == Report::CalcuttaReceipt && !receiptPrintable(c.printing.receiptSlot)) {
        out.KillDoc();
        c.msgBox(QStringLiteral("Cannot print receipt."), Msg::OkOnly);
        return {Result::Refused, 0};
    }
    const Procedure draw = procedureOf(report);
    const auto once = [&] {
        // An error inside a report is reported here and does not by itself end the run: what was
        // drawn stays, and the remaining copies follow.
        guard(tag, [&] {
            if (draw)
                draw(out);
            else
                c.sound->beep();
        });
    };
    // The surface is left open on the preview: its page is already in the picture, and the caller
    // keeps both.
    if (!out.toPrinter()) {
        once();
        return {Result::Done, 0};
    }
    // A request for 0 copies prints 1, and one for 25 prints 10.
    copies = qBound(1, copies, 10);
    for (int copy = 1; copy <= copies; ++copy) {
        once();
        // A printer that failed or went away ends the run: the job is dropped whole.
        if (out.failed()) return failed();
        // The Calcutta report ends each of its sheets itself.
        if (copy < copies && report != Report::CalcuttaReport) out.NewPage();
    }
    // The job is handed over here, and a PDF file is written only now, so a file that cannot be
    // saved may first fail at this point.
    if (!out.EndDoc()) return failed();
    // Without a procedure the run is done but counts no copies, which keeps runPrint from
    // announcing a saved report.
    return {Result::Done, draw ? copies : 0};
}

PrintOutcome printToPdf(const QString& path, int copies, Report report) {
    // A path that cannot be written still gives a surface, already failed; preparing it does no
    // harm, and PrintTour then shows the message.
    const auto out = openPdfSurface(path, reports::paperFor(report));
    prepareSurface(*out);
    return PrintTour(*out, copies, report);
}

std::optional<Preview> runPrint(const PrintChoice& choice) {
    using Output = PrintChoice::Output;
    const Paper paper = reports::paperFor(choice.report);
    switch (choice.output) {
    case Output::Preview: {
        Preview preview = openPreview(paper);
        prepareSurface(*preview.surface);
        // After a refusal or a failure the page is dropped with its surface, so no blank preview
        // opens.
        if (PrintTour(*preview.surface, 1, choice.report).result == PrintOutcome::Result::Done)
            return preview;
        return std::nullopt;
    }
    case Output::Printer: {
        PrintSurface out(ctx().printers->printerJob(choice.printer, paper), paper::sheet(paper));
        prepareSurface(out);
        // The outcome is not needed: the user has been told of a failure, and the job has ended
        // before the surface goes out of scope.
        PrintTour(out, choice.copies, choice.report);
        return std::nullopt;
    }
    case Output::PdfFile: {
        const PrintOutcome o = printToPdf(choice.pdfPath, choice.copies, choice.report);
        if (o.result == PrintOutcome::Result::Done && o.copiesPrinted > 0)
            ctx().msgBox(reports::pdfWritten(choice.pdfPath), Msg::OkOnly);
        return std::nullopt;
    }
    }
    return std::nullopt;
}

void printReport(Report report) {
    AppContext& c = ctx();
    const std::optional<PrintChoice> choice = c.windows->showPrint(report);
    if (!choice) return;
    // The window may have been left on another report than the one it opened with, so the preview
    // is shown for the chosen one.
    if (std::optional<Preview> page = runPrint(*choice))
        c.windows->showPreview(std::move(*page), choice->report);
}
