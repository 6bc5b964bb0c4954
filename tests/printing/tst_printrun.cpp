/*
 * Runs whole print jobs and checks what comes out: on a recording printer, in the preview, in PDF
 * files and through the playtour program. Most tests prepare a surface, hand it to PrintTour and
 * compare the recorded texts, boxes and page breaks with the PrintOutcome and the messages. The
 * PDF tests go through printToPdf or runPrint, and those that read pages back with poppler's tools
 * skip where these are missing. Tests count messages and beeps from zero, which depends on init
 * and cleanup running around each of them.
 */
#include "printing/PreviewPage.h"
#include "printing/PrintRun.h"
#include "printing/PrintSurface.h"
#include "printing/PrintingFixture.h"
#include "printing/TourReport85x11.h"
#include "records/SetTour.h"
#include "records/TourFile.h"
#include "support/RecordingSurface.h"
#include "support/TestContext.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <functional>
#include <memory>

namespace {

using Placed = RecordingOutput::Placed;
using Configure = std::function<void(RecordingOutput&)>;

// A word of a PDF page as pdftotext places it, in points.
struct Word {
    // Holds no blanks, since pdftotext ends a word at each one; the placement test splits its own
    // texts at blanks for the same reason.
    QString text;
    // y runs down from the top of the page, as on the recording, so dividing twips by 20 is all
    // the conversion a comparison needs.
    QRectF box;
};

// The words of the PDF's first page; empty when poppler's tools are not installed.
QList<Word> pdfWords(const QString& pdf) {
    QProcess p;
    p.start(u"pdftotext"_qs, {u"-bbox"_qs, u"-f"_qs, u"1"_qs, u"-l"_qs, u"1"_qs, pdf, u"-"_qs});
    // waitForFinished also returns false for a program that could not be started, so a missing
    // tool, a run of over 30 seconds and a nonzero exit code all end in an empty list.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    // Static, so the pattern is compiled once. Captures 1 to 4 are xMin, yMin, xMax and yMax and
    // capture 5 is the text, the order the loop below relies on.
    static const QRegularExpression word(
        uR"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"_qs);
    QList<Word> out;
    for (const QRegularExpressionMatch& m : word.globalMatch(html)) {
        QString text = m.captured(5);
        text.replace(u"&amp;"_qs, u"&"_qs)
            .replace(u"&lt;"_qs, u"<"_qs)
            .replace(u"&gt;"_qs, u">"_qs);
        out.append({text, QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                                 QPointF(m.captured(3).toDouble(), m.captured(4).toDouble()))});
    }
    return out;
}

// Asks for both tools although a caller may run only one of them; findExecutable returns an empty
// string for a program it does not find.
bool havePoppler() {
    return !QStandardPaths::findExecutable(u"pdftotext"_qs).isEmpty() &&
           !QStandardPaths::findExecutable(u"pdftoppm"_qs).isEmpty();
}

} // namespace

// moc needs QObject as the first base; PrintingFixture, inherited privately, supplies m_t and the
// helpers that open the fixture and prepare a surface.
class TestPrintRun : public QObject, PrintingFixture {
    Q_OBJECT

private slots:
    // Qt Test calls init and cleanup by their names, around every test function and every data
    // row.
    void init() { begin(); }
    void cleanup() { end(); }

    // Copies leave as one job with a page break between them; the later copies take the font
    // the results of the copy before left.
    void copiesOnAPrinter() {
        openFixture();
        RecordingSurface r;
        prepareSurface(r.surface());
        const PrintOutcome o = PrintTour(r.surface(), 3, Report::Tour8x11);
        QCOMPARE(o.result, PrintOutcome::Result::Done);
        QCOMPARE(o.copiesPrinted, 3);
        QCOMPARE(r.output().breaks.size(), 2);
        QVERIFY(r.output().finished);
        const auto& texts = r.device().texts;
        // A break notes how many texts were recorded before it, so the first gives the length of
        // one copy and the second must give twice that.
        const qsizetype one = r.output().breaks[0].texts;
        QCOMPARE(r.output().breaks[1].texts, 2 * one);
        QCOMPARE(texts.size(), 3 * one);
        // The same page each time, but for the face of what the report leaves unset.
        int serif = 0;
        for (qsizetype i = 0; i < one; ++i) {
            QCOMPARE(texts[one + i].text, texts[i].text);
            QCOMPARE(texts[2 * one + i].text, texts[i].text);
            serif += QFontInfo(texts[one + i].font).family() == u"Liberation Serif" &&
                     QFontInfo(texts[i].font).family() == u"Liberation Mono";
        }
        QVERIFY(serif > 100);
        const auto& boxes = r.device().boxes;
        // One copy draws 255 boxes, so those of the third copy start at index 510.
        QCOMPARE(boxes.size(), 3 * 255);
        for (int i = 0; i < 255; ++i) QCOMPARE(boxes[2 * 255 + i].box, boxes[i].box);
        QVERIFY(m_t->messages.texts().isEmpty());
    }

    // The preview draws one copy, whatever the copies, and keeps its page for the window.
    void previewDrawsOnce() {
        RecordingSurface r(false, paper::preview(Paper::Letter));
        prepareSurface(r.surface());
        QCOMPARE(r.device().fills, 1); // the page cleared first
        const PrintOutcome o = PrintTour(r.surface(), 3, Report::Tour8x11);
        QCOMPARE(o.result, PrintOutcome::Result::Done);
        QCOMPARE(o.copiesPrinted, 0);
        QCOMPARE(r.device().boxes.size(), 255);
        // Neither flag is set after a preview run, so code that waits for one of the two would
        // wait in vain here.
        QVERIFY(!r.output().finished);
        QVERIFY(!r.output().abandoned);
    }

    // The reports the print window offers, by the tournament's state and what opens it.
    void enabledReports_data() {
        // SetupLocked is a flag with -1 for yes, BreakDraws a count, and CalcOption a choice of
        // which 1 offers report 7 while 0 and 2 leave it out.
        QTest::addColumn<int>("tourState");
        QTest::addColumn<int>("setupLocked");
        QTest::addColumn<int>("breakDraws");
        QTest::addColumn<int>("calcOption");
        QTest::addColumn<bool>("ranking");
        QTest::addColumn<int>("opensWith");
        QTest::addColumn<QString>("enabled"); // the report numbers offered
        QTest::newRow("new tournament") << 0 << 0 << 0 << 0 << false << 0 << u"0123"_qs;
        QTest::newRow("ranking menu on") << 0 << 0 << 0 << 0 << true << 5 << u"01235"_qs;
        // Opening with a report is not enough to offer it: 5 is asked for, yet it stays off the
        // list while the ranking menu is off.
        QTest::newRow("ranking asked for, menu off")
            << 0 << 0 << 0 << 0 << false << 5 << u"0123"_qs;
        QTest::newRow("setup locked") << 0 << -1 << 0 << 0 << false << 4 << u"01234"_qs;
        QTest::newRow("Calcutta answered no") << 0 << 0 << 0 << 2 << false << 0 << u"0123"_qs;
        QTest::newRow("Calcutta auction") << 0 << 0 << 0 << 1 << false << 7 << u"01237"_qs;
        QTest::newRow("break pool drawn once") << 0 << 0 << 1 << 0 << false << 6 << u"01236"_qs;
        QTest::newRow("in play, all on") << 1 << -1 << 3 << 1 << true << 9 << u"012345679"_qs;
        QTest::newRow("completed") << 2 << -1 << 0 << 0 << true << 0 << u"0123459"_qs;
        // Report 8 stands apart: opening with it offers nothing else, even with everything
        // switched on, and no other row lists it.
        QTest::newRow("receipt, all on") << 1 << -1 << 3 << 1 << true << 8 << u"8"_qs;
        QTest::newRow("receipt, new tournament") << 0 << 0 << 0 << 0 << false << 8 << u"8"_qs;
    }
    void enabledReports() {
        QFETCH(int, tourState);
        QFETCH(int, setupLocked);
        QFETCH(int, breakDraws);
        QFETCH(int, calcOption);
        QFETCH(bool, ranking);
        QFETCH(int, opensWith);
        QFETCH(QString, enabled);
        TourRecord t;
        t.TourState = qint16(tourState);
        t.SetupLocked = qint16(setupLocked);
        t.BreakDraws = qint16(breakDraws);
        t.CalcOption = qint16(calcOption);
        const auto on = reports::enabled(t, ranking, Report(opensWith));
        QString offered;
        // Adds one digit per offered report in ascending order, so reports 0 to 3 give 0123. This
        // stays unambiguous only while the offered numbers have one digit.
        for (int k = 0; k < reports::Count; ++k)
            if (on[size_t(k)]) offered += QString::number(k);
        QCOMPARE(offered, enabled);
    }

    // A number that is no report only beeps, once a copy; the job is ended all the same.
    void numberThatIsNoReportBeeps() {
        RecordingSurface r;
        const PrintOutcome o = PrintTour(r.surface(), 3, Report(12));
        QCOMPARE(m_t->sound.beeps(), 3);
        // The result is Done although nothing was printed, so only copiesPrinted tells whether a
        // copy came out.
        QCOMPARE(o.result, PrintOutcome::Result::Done);
        QCOMPARE(o.copiesPrinted, 0);
        QVERIFY(r.output().finished);
        QVERIFY(r.device().texts.isEmpty());
        QVERIFY(m_t->messages.texts().isEmpty());
    }

    // A printer that fails or goes away during the run ends it with its message; the job is
    // dropped whole and no copy counts as printed.
    void printerFailingDuringTheRun_data() {
        QTest::addColumn<Configure>("failure");
        QTest::addColumn<int>("drawn"); // copies on the recording at most
        QTest::addColumn<int>("sheets");
        QTest::newRow("at the second sheet")
            << Configure([](RecordingOutput& o) { o.failAtSheet = 2; }) << 1 << 1;
        // The limit of 500 texts has to fall on the second sheet: one copy must stay below it and
        // two must reach it. A report that grows or shrinks much needs another limit.
        QTest::newRow("while drawing the second copy")
            << Configure([](RecordingOutput& o) { o.failAfterTexts = 500; }) << 2 << 2;
        QTest::newRow("before the run")
            << Configure([](RecordingOutput& o) { o.failToOpen = true; }) << 0 << 0;
    }
    void printerFailingDuringTheRun() {
        QFETCH(Configure, failure);
        QFETCH(int, drawn);
        QFETCH(int, sheets);
        openFixture();
        // The failure goes in through the constructor because failToOpen must be set before the
        // surface opens.
        RecordingSurface r(true, paper::sheet(Paper::Letter), 1440, failure);
        prepareSurface(r.surface());
        const PrintOutcome o = PrintTour(r.surface(), 3, Report::Tour8x11);
        QCOMPARE(o.result, PrintOutcome::Result::Failed);
        QCOMPARE(o.copiesPrinted, 0);
        QCOMPARE(m_t->messages.texts(), QStringList(u"The recording failed."_qs));
        QVERIFY(!r.output().finished);
        // A surface that never opened has no job to drop; once something was drawn, the job must
        // be abandoned.
        QCOMPARE(r.output().abandoned, drawn > 0);
        // An upper bound of 500 texts for each copy begun: 1000 when the second copy fails midway,
        // and none at all when the surface did not open.
        QVERIFY(r.device().texts.size() <= drawn * 500);
        QCOMPARE(r.surface().sheets(), sheets);
    }

    // The PDF file offered: the tournament's name, then the report's, one file name whatever
    // either holds; the run through the window says where the file went.
    void pdfFileNames_data() {
        QTest::addColumn<QString>("tourName");
        QTest::addColumn<int>("report");
        QTest::addColumn<QString>("file");
        // The name's trailing blanks are cut before the dash is added.
        QTest::newRow("name and report")
            << u"Friday  "_qs << int(Report::PlayerList) << u"Friday - Player list.pdf"_qs;
        QTest::newRow("no name") << QString() << int(Report::Flyer) << u"Flyer.pdf"_qs;
        QTest::newRow("the report's slash")
            << u"Friday"_qs << int(Report::MatchResults) << u"Friday - Results-scores.pdf"_qs;
        // Slashes and the colon each become a dash, while the dots stay. With no separator left,
        // the name cannot point into another folder.
        QTest::newRow("a name with a path in it")
            << u"../Spring: A/B"_qs << int(Report::Ranking) << u"..-Spring- A-B - Ranking.pdf"_qs;
    }
    void pdfFileNames() {
        QFETCH(QString, tourName);
        QFETCH(int, report);
        QFETCH(QString, file);
        QCOMPARE(reports::pdfFileName(tourName, Report(report)), file);
        const QString path = m_t->dir() + u"/"_qs + file;
        PrintChoice choice;
        choice.report = Report(report);
        choice.output = PrintChoice::Output::PdfFile;
        choice.pdfPath = path;
        // runPrint's result is false here although the file gets written; the file and the message
        // checked next are what show success.
        QVERIFY(!runPrint(choice));
        QVERIFY(QFile::exists(path));
        QCOMPARE(m_t->messages.texts(), QStringList(reports::pdfWritten(path)));
        QVERIFY(m_t->messages.texts().first().contains(QDir::toNativeSeparators(path)));
    }

    void pdfThatCannotBeWritten() {
        const QString pdf = m_t->dir() + u"/gone/report.pdf"_qs;
        const PrintOutcome o = printToPdf(pdf, 1, Report::Tour8x11);
        QCOMPARE(o.result, PrintOutcome::Result::Failed);
        QCOMPARE(m_t->messages.texts(),
                 QStringList(u"Not able to save PDF file, please verify that the file "_qs +
                             QDir::toNativeSeparators(pdf) + u" is not read-only and retry."_qs));
    }

    // The PDF read back places every text where the recording has it: the same measurement
    // serves both.
    void pdfPlacesTextsAsTheRecording() {
        if (!havePoppler()) QSKIP("poppler-utils (pdftotext) is not installed");
        openFixture();
        RecordingSurface r;
        prepareSurface(r.surface());
        PrintTour(r.surface(), 1, Report::Tour8x11);
        const QString pdf = m_t->dir() + u"/report.pdf"_qs;
        // Two copies are printed, but pdfWords reads page one only. It has to be that page,
        // because r holds a first copy and later copies take other fonts.
        const PrintOutcome o = printToPdf(pdf, 2, Report::Tour8x11);
        QCOMPARE(o.result, PrintOutcome::Result::Done);
        QCOMPARE(o.copiesPrinted, 2);
        QList<Word> words = pdfWords(pdf);
        QVERIFY(!words.isEmpty());
        int checked = 0;
        for (const Placed& p : r.output().placed()) {
            const QFontMetricsF m(p.font);
            // Each word where the text's measured advance puts it.
            static const QRegularExpression wordOf(u"[^ ]+"_qs);
            for (const QRegularExpressionMatch& x : wordOf.globalMatch(p.text)) {
                // A text at x 500 whose second word starts 300 twips into it puts that word at
                // (500 + 300) / 20 = 40 points.
                const QPointF at =
                    (p.topLeft + QPointF(m.horizontalAdvance(p.text.left(x.capturedStart())), 0)) /
                    20; // points
                const auto w = std::find_if(words.begin(), words.end(), [&](const Word& w) {
                    return w.text == x.captured() && qAbs(w.box.left() - at.x()) < 0.5 &&
                           qAbs(w.box.top() - at.y()) < 1.5;
                });
                QVERIFY2(w != words.end(), qPrintable(p.text));
                QVERIFY2(qAbs(w->box.width() - m.horizontalAdvance(x.captured()) / 20) < 0.5,
                         qPrintable(p.text));
                // Removing each match makes the comparison one to one: a text drawn twice needs
                // two words, and whatever is left at the end was drawn by the PDF alone.
                words.erase(w);
                ++checked;
            }
        }
        QVERIFY(checked > 300);
        QVERIFY(words.isEmpty()); // and nothing else
    }

    // The preview's page shows what the PDF's page shows, where it shows it.
    void previewShowsThePdfsPage() {
        if (!havePoppler()) QSKIP("poppler-utils (pdftoppm) is not installed");
        openFixture();
        Preview preview = openPreview(Paper::Letter);
        prepareSurface(*preview.surface);
        PrintTour(*preview.surface, 1, Report::Tour8x11);
        const QImage shown = preview.page->image();
        QCOMPARE(shown.size(), QSize(816, 1039));
        const QString pdf = m_t->dir() + u"/report.pdf"_qs;
        QCOMPARE(printToPdf(pdf, 1, Report::Tour8x11).result, PrintOutcome::Result::Done);
        QProcess p;
        // 96 dots per inch is the preview's scale, so pixels compare directly; -singlefile names
        // the output page.png without a page number.
        p.start(u"pdftoppm"_qs,
                {u"-r"_qs, u"96"_qs, u"-png"_qs, u"-singlefile"_qs, pdf, m_t->dir() + u"/page"_qs});
        QVERIFY(p.waitForFinished(30000));
        const QImage paper(m_t->dir() + u"/page.png"_qs);
        // 8.5 by 11 inches at 96 dpi. The preview is 17 rows shorter, and since the loops below
        // run over its size, the sheet's last 17 rows are not compared.
        QCOMPARE(paper.size(), QSize(816, 1056));
        // Ink is where the other page has ink too, give or take a pixel of rasterising.
        const auto dark = [](const QImage& i, int x, int y) {
            // Points off the image count as blank, which lets near look past the edges without
            // checks of its own.
            return x >= 0 && y >= 0 && x < i.width() && y < i.height() &&
                   qGray(i.pixel(x, y)) < 128;
        };
        const auto near = [&](const QImage& i, int x, int y) {
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (dark(i, x + dx, y + dy)) return true;
            return false;
        };
        // Both directions are needed: the first finds ink that the PDF lacks, the second ink that
        // the preview lacks.
        for (const auto& [a, b] : {std::pair{&shown, &paper}, std::pair{&paper, &shown}}) {
            int ink = 0, matched = 0;
            for (int y = 0; y < shown.height(); ++y)
                for (int x = 0; x < shown.width(); ++x)
                    if (dark(*a, x, y)) {
                        ++ink;
                        matched += near(*b, x, y);
                    }
            // Without a least amount of ink, two blank pages would pass, as 0 of 0 matches.
            QVERIFY(ink > 5000);
            QVERIFY2(matched >= ink * 98 / 100,
                     qPrintable(QStringLiteral("%1 of %2").arg(matched).arg(ink)));
        }
    }

    // playtour's print: the report as the print window makes it with a PDF file chosen.
    void playtourPrints() {
        if (!havePoppler()) QSKIP("poppler-utils (pdftotext) is not installed");
        const QString pdf = m_t->dir() + u"/sim.pdf"_qs;
        QProcess p;
        p.setWorkingDirectory(m_t->dir());
        p.start(QStringLiteral(MAROVEX_PLAYTOUR), {});
        p.write("sim double 8\nprint 0 sim.pdf\nprint 5 ranking.pdf\nprint 0 gone/x.pdf\n"
                "messages\n");
        // End of input is what lets playtour finish; its commands hold no quit.
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        // Output is the one message of the failed print and a newline, hence the empty last
        // string. The relative gone/x.pdf is reported with its full path, and the exit code stays
        // 0.
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()).split(u'\n'),
                 (QStringList{u"Not able to save PDF file, please verify that the file "_qs +
                                  m_t->dir() + u"/gone/x.pdf is not read-only and retry."_qs,
                              QString()}));
        QVERIFY(QFile::exists(m_t->dir() + u"/ranking.pdf"_qs));
        QProcess text;
        text.start(u"pdftotext"_qs, {pdf, u"-"_qs});
        QVERIFY(text.waitForFinished(30000));
        const QString page = QString::fromUtf8(text.readAllStandardOutput());
        QVERIFY(page.contains(u"Tournament simulation"_qs));
        QVERIFY(page.contains(u"Simulated Tournament results / Ranking"_qs));
    }
};

// The class is defined in a source file, so the moc output has to be included after it, as the
// next line does.
QTEST_MAIN(TestPrintRun)
#include "tst_printrun.moc"
