/*
 * Checks the drawing surface on its own, without a tournament or report. Each test sets the
 * current point, font and colour, draws through PrintSurface and reads the result back from a
 * RecordingSurface, where device() gives what was painted in device units and output() gives the
 * job: placed texts, page breaks, and whether it was finished or abandoned. Sheets, failures and
 * the end of a job depend on the order of calls, so those tests go step by step. The last ones
 * write real PDF files into temporary folders and compare their bytes.
 */
#include "platform/RunError.h"
#include "platform/Twips.h"
#include "printing/PdfFileOutput.h"
#include "printing/PrintSurface.h"
#include "support/RecordingSurface.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {
using Step = std::function<void(PrintSurface&)>;
} // namespace

class TestPrintSurface : public QObject {
    Q_OBJECT
private slots:
    // Each text stands with its top-left corner at the current point, in the face's twin and
    // the size in twips; the line then ends.
    void printPlacesTextAtTwips_data() {
        // The family column names the font that has to be found in place of the requested face.
        QTest::addColumn<QString>("face");
        QTest::addColumn<double>("points");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QString>("family");
        QTest::newRow("Courier New")
            << u"Courier New"_qs << 8.0 << false << QPointF(500, 1600) << u"Liberation Mono"_qs;
        QTest::newRow("MS Serif bold")
            << u"MS Serif"_qs << 14.0 << true << QPointF(6000, 200) << u"Liberation Serif"_qs;
        // 6.75 points are exactly 135 twips, and the position has fractions of a twip, so rounding
        // to whole points or whole twips would show.
        QTest::newRow("quarter points")
            << u"MS Serif"_qs << 6.75 << false << QPointF(12.5, 15000.25) << u"Liberation Serif"_qs;
        // A face without a twin of its own falls back to Liberation Sans instead of failing.
        QTest::newRow("a face not installed")
            << u"Wingdings"_qs << 10.0 << false << QPointF(0, 0) << u"Liberation Sans"_qs;
    }
    void printPlacesTextAtTwips() {
        QFETCH(QString, face);
        QFETCH(double, points);
        QFETCH(bool, bold);
        QFETCH(QPointF, at);
        QFETCH(QString, family);
        RecordingSurface r;
        PrintSurface& s = r.surface();
        s.Font = face;
        s.FontSize = points;
        s.FontBold = bold;
        // Colours carry red in the lowest byte and blue in the third, the reverse of Qt's RGB
        // order: 0x000000FF is red and 0x00FF0000 blue.
        s.ForeColor = 0x000000FF; // red
        s.CurrentX = at.x();
        s.CurrentY = at.y();
        s.Print(u"Corner Pocket"_qs);
        const auto placed = r.output().placed();
        QCOMPARE(placed.size(), 1);
        QCOMPARE(placed[0].text, u"Corner Pocket"_qs);
        QVERIFY(qAbs(placed[0].topLeft.x() - at.x()) < 0.01);
        QVERIFY(qAbs(placed[0].topLeft.y() - at.y()) < 0.01);
        // Fonts are sized in twips, 20 to a point, so 8 points give a pixel size of 160.
        QCOMPARE(placed[0].font.pixelSize(), qRound(points * 20));
        QCOMPARE(placed[0].font.bold(), bold);
        QCOMPARE(QFontInfo(placed[0].font).family(), family);
        QCOMPARE(placed[0].colour, QColor(Qt::red));
        // The line ended: back to the left edge, one text line lower.
        QCOMPARE(s.CurrentX, 0.0);
        const double lineHeight = QFontMetricsF(placed[0].font).lineSpacing();
        // The line step is the font's line spacing, which is larger than its nominal size;
        // stepping by the size alone would set lines too close.
        QVERIFY(lineHeight > points * 20);
        QCOMPARE(s.CurrentY, at.y() + lineHeight);
        // The width is that of the text as drawn, whatever the page.
        QCOMPARE(s.TextWidth(u"Corner Pocket"_qs),
                 QFontMetricsF(placed[0].font).horizontalAdvance(u"Corner Pocket"_qs));
    }

    // Every resolution gets the same twips: the printer, a PDF, the screen's preview.
    void sameTwipsAtEveryResolution_data() {
        QTest::addColumn<int>("dpi");
        // The range runs from the screen's 96 dpi, where a device unit is 15 twips, to 1200 dpi,
        // where it is 1.2.
        for (int dpi : {96, 300, 600, 1200}) QTest::newRow(qPrintable(QString::number(dpi))) << dpi;
    }
    void sameTwipsAtEveryResolution() {
        QFETCH(int, dpi);
        // The second text is placed by the measured width of the first, so a TextWidth that varied
        // with the resolution would shift the exclamation mark.
        const auto draw = [](PrintSurface& s) {
            s.Font = u"MS Serif"_qs;
            s.FontSize = 7;
            s.CurrentX = 2500;
            s.CurrentY = 11650;
            s.Print(u"P1 (alias) - P2 (alias)"_qs);
            s.CurrentX = 2500 + s.TextWidth(u"P1 (alias) - P2 (alias)"_qs);
            s.CurrentY = 11650;
            s.Print(u"!"_qs);
            s.Box(6950, 1400, 7715, 1535);
        };
        // The default recording has one device unit per twip, so its coordinates serve as the
        // reference without scaling.
        RecordingSurface twips;
        draw(twips.surface());
        RecordingSurface device(true, paper::sheet(Paper::Letter), dpi);
        draw(device.surface());
        // Twips per device unit: 15 at 96 dpi, 4.8 at 300, 2.4 at 600.
        const double scale = 1440.0 / dpi;
        QCOMPARE(device.device().texts.size(), 2);
        for (int i = 0; i < 2; ++i) {
            const QPointF a = twips.device().texts[i].at;
            const QPointF b = device.device().texts[i].at * scale;
            QVERIFY2((a - b).manhattanLength() < 0.01, qPrintable(QString::number(i)));
            // The same font, sized in twips: the painter scales it to the device.
            QCOMPARE(device.device().texts[i].font.pixelSize(), 140);
        }
        // Scaling the two corners gives back 765 by 135 twips. At 96 dpi the left edge lies at
        // 463.33 device units, so it must not be snapped to a whole pixel.
        const QRectF box = device.device().boxes[0].box;
        QCOMPARE(QRectF(box.topLeft() * scale, box.bottomRight() * scale),
                 QRectF(6950, 1400, 765, 135));
    }

    // A number of zero or more gets a blank where a negative one has its minus sign, so 5 and -3
    // both take two characters.
    void printNumber_data() {
        QTest::addColumn<int>("number");
        QTest::addColumn<QString>("printed");
        QTest::newRow("one digit") << 5 << u" 5"_qs;
        QTest::newRow("two") << 31 << u" 31"_qs;
        QTest::newRow("zero") << 0 << u" 0"_qs;
        QTest::newRow("negative") << -3 << u"-3"_qs;
    }
    void printNumber() {
        QFETCH(int, number);
        QFETCH(QString, printed);
        RecordingSurface r;
        r.surface().PrintNumber(number);
        QCOMPARE(r.device().texts.size(), 1);
        QCOMPARE(r.device().texts[0].text, printed);
    }

    // Moves the current point exactly as a printed text would, to the left edge and down, but
    // records no text, not even an empty one.
    void emptyPrintOnlyEndsTheLine() {
        RecordingSurface r;
        PrintSurface& s = r.surface();
        s.CurrentX = 700;
        s.CurrentY = 1000;
        s.Print();
        QVERIFY(r.device().texts.isEmpty());
        QCOMPARE(s.CurrentX, 0.0);
        QVERIFY(s.CurrentY > 1000);
    }

    // The three forms of line, each leaving the current point at its end, in the drawing
    // colour unless one is given.
    void lineForms_data() {
        // A row fills either line or box and leaves the other null; lineForms picks its checks by
        // that.
        QTest::addColumn<Step>("draw");
        QTest::addColumn<QLineF>("line");
        QTest::addColumn<QRectF>("box");
        QTest::addColumn<QColor>("colour");
        QTest::addColumn<QPointF>("end");
        QTest::newRow("first point to second")
            << Step([](PrintSurface& s) { s.Line(7265, 1565, 7265, 2000); })
            << QLineF(7265, 1565, 7265, 2000) << QRectF() << QColor(Qt::blue)
            << QPointF(7265, 2000);
        QTest::newRow("from where the last line ended") << Step([](PrintSurface& s) {
            s.CurrentX = 100;
            s.CurrentY = 200;
            s.LineTo(900, 200);
        }) << QLineF(100, 200, 900, 200) << QRectF() << QColor(Qt::blue)
                                                        << QPointF(900, 200);
        // The surface's colour is blue in this test, so black can only come from the argument.
        QTest::newRow("in a colour of its own")
            << Step([](PrintSurface& s) { s.Line(10, 20, 30, 20, 0x000000); })
            << QLineF(10, 20, 30, 20) << QRectF() << QColor(Qt::black) << QPointF(30, 20);
        QTest::newRow("box outline")
            << Step([](PrintSurface& s) { s.Box(6950, 1400, 7715, 1535); }) << QLineF()
            << QRectF(6950, 1400, 765, 135) << QColor(Qt::blue) << QPointF(7715, 1535);
        // The box recorded is the same as from the upper left corner, but the current point ends
        // at the second corner given, here the upper left.
        QTest::newRow("box from its lower right corner")
            << Step([](PrintSurface& s) { s.Box(7715, 1535, 6950, 1400); }) << QLineF()
            << QRectF(6950, 1400, 765, 135) << QColor(Qt::blue) << QPointF(6950, 1400);
    }
    void lineForms() {
        QFETCH(Step, draw);
        QFETCH(QLineF, line);
        QFETCH(QRectF, box);
        QFETCH(QColor, colour);
        QFETCH(QPointF, end);
        RecordingSurface r;
        PrintSurface& s = r.surface();
        s.ForeColor = 0x00FF0000; // blue
        draw(s);
        // A QLineF is null when its ends coincide, so a line row must not use a line of zero
        // length or it would be checked as a box.
        if (line.isNull()) {
            QCOMPARE(r.device().lines.size(), 0);
            QCOMPARE(r.device().boxes.size(), 1);
            QCOMPARE(r.device().boxes[0].box, box);
            QCOMPARE(r.device().boxes[0].colour, colour);
        } else {
            QCOMPARE(r.device().boxes.size(), 0);
            QCOMPARE(r.device().lines.size(), 1);
            QCOMPARE(r.device().lines[0].line, line);
            QCOMPARE(r.device().lines[0].colour, colour);
        }
        QCOMPARE(QPointF(s.CurrentX, s.CurrentY), end);
    }

    // At its own size: 15 twips to a pixel of the screen.
    void pictureAtItsOwnSize() {
        RecordingSurface r;
        // 164 by 95 pixels at 15 twips each make the 2460 by 1425 expected below.
        QImage picture(164, 95, QImage::Format_RGB32);
        picture.fill(Qt::gray);
        r.surface().PaintPicture(picture, 800, 200);
        QCOMPARE(r.device().pictures.size(), 1);
        QCOMPARE(r.device().pictures[0].place, QRectF(800, 200, 2460, 1425));
        // An empty image is an error thrown to the caller, not a silent no-op, and it must leave
        // nothing on the page.
        QVERIFY_THROWS_EXCEPTION(RunError, r.surface().PaintPicture(QImage(), 800, 200));
        QCOMPARE(r.device().pictures.size(), 1);
    }

    // Paper starts blank, so Cls does nothing on a printer; on the preview it fills the page once.
    void clsClearsOnlyThePreview() {
        RecordingSurface printer;
        printer.surface().Cls();
        QCOMPARE(printer.device().fills, 0);
        RecordingSurface preview(false);
        preview.surface().Cls();
        QCOMPARE(preview.device().fills, 1);
    }

    // A page break is due until something is drawn: a job ended right after one carries no
    // empty sheet, and two breaks in a row start one sheet.
    void newPageStartsTheSheetWithItsFirstDrawing() {
        RecordingSurface r;
        PrintSurface& s = r.surface();
        s.CurrentY = 100;
        s.Print(u"one"_qs);
        s.NewPage();
        s.NewPage();
        // Still one sheet: both calls have only marked a break as due.
        QCOMPARE(s.sheets(), 1);
        // This line is what starts sheet two. The break is recorded before it, which is why it
        // notes one text and no lines.
        s.Line(0, 0, 10, 10);
        s.Print(u"two"_qs);
        // Due again, but nothing is drawn before EndDoc, so the count stays at two sheets.
        s.NewPage();
        QVERIFY(s.EndDoc());
        QCOMPARE(s.sheets(), 2);
        QCOMPARE(r.output().breaks.size(), 1);
        QCOMPARE(r.output().breaks[0].texts, 1);
        QCOMPARE(r.output().breaks[0].lines, 0);
        QVERIFY(r.output().finished);
        QVERIFY(!r.output().abandoned);
        // An ended job draws nothing more.
        s.Print(u"three"_qs);
        QCOMPARE(r.device().texts.size(), 2);
    }

    // On a preview NewPage is ignored altogether: what follows is drawn on the same sheet and no
    // break is recorded.
    void newPageIsForPrintersOnly() {
        RecordingSurface r(false);
        r.surface().NewPage();
        r.surface().Print(u"x"_qs);
        QCOMPARE(r.surface().sheets(), 1);
        QVERIFY(r.output().breaks.isEmpty());
    }

    // A printer that cannot start a sheet, or reports a failure while drawing, has failed:
    // nothing more is drawn and its job is dropped at the end.
    void aFailingPrinterDropsTheJob_data() {
        QTest::addColumn<bool>("atSheet");
        QTest::newRow("at the second sheet") << true;
        QTest::newRow("while drawing") << false;
    }
    void aFailingPrinterDropsTheJob() {
        QFETCH(bool, atSheet);
        // The two kinds of failure are set to strike at the same call, the printing of "two".
        RecordingSurface r(true, paper::sheet(Paper::Letter), 1440, [&](RecordingOutput& o) {
            if (atSheet)
                o.failAtSheet = 2;
            else
                o.failAfterTexts = 2;
        });
        PrintSurface& s = r.surface();
        s.Print(u"one"_qs);
        // Does not fail yet, since the break is only due; the printer refuses when "two" tries to
        // start the sheet.
        if (atSheet) s.NewPage();
        s.Print(u"two"_qs);
        QVERIFY(s.failed());
        s.Print(u"three"_qs);
        // A refused sheet keeps "two" off the recording, leaving one text. A failure while drawing
        // comes after "two" was recorded, leaving two. In both cases "three" is ignored.
        QCOMPARE(r.device().texts.size(), atSheet ? 1 : 2);
        // EndDoc is still called after a failure: it returns false and drops the job, so a caller
        // needs no separate path to clean up.
        QVERIFY(!s.EndDoc());
        QVERIFY(r.output().abandoned);
        QVERIFY(!r.output().finished);
        QCOMPARE(s.failureText(), u"The recording failed."_qs);
    }

    // The failure is known as soon as the surface is built, and later calls are harmless: Print
    // records nothing and EndDoc returns false.
    void aBackEndThatDoesNotOpenDrawsNothing() {
        RecordingSurface r(true, paper::sheet(Paper::Letter), 1440,
                           [](RecordingOutput& o) { o.failToOpen = true; });
        QVERIFY(r.surface().failed());
        r.surface().Print(u"x"_qs);
        QVERIFY(r.device().texts.isEmpty());
        QVERIFY(!r.surface().EndDoc());
    }

    // The PDF file is written whole when the job ends; a job killed, never ended or refused
    // leaves what stood there before.
    void pdfFileIsWrittenWholeAtTheEnd() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"report.pdf"_qs);
        {
            const auto s = openPdfSurface(path, Paper::Letter);
            QVERIFY(!s->failed());
            s->Print(u"first"_qs);
            // Drawing must not touch the target; only EndDoc puts the file in place.
            QVERIFY(!QFile::exists(path));
            QVERIFY(s->EndDoc());
        }
        QFile f(path);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray written = f.readAll();
        f.close();
        QVERIFY(written.startsWith("%PDF-"));
        // The first pass kills the job, the second lets the surface go out of scope without ending
        // it. Each must leave the bytes of the first report unchanged.
        for (const bool kill : {true, false}) {
            const auto s = openPdfSurface(path, Paper::Letter);
            s->Print(u"second"_qs);
            if (kill) s->KillDoc();
        }
        QVERIFY(f.open(QIODevice::ReadOnly));
        QCOMPARE(f.readAll(), written);
    }

    // Three ways for the target to refuse: a missing parent folder, a path that is itself a
    // folder, and an existing file without write permission.
    void pdfFileThatCannotBeWritten_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("readOnly");
        QTest::newRow("no such folder") << u"gone/report.pdf"_qs << false;
        QTest::newRow("a folder") << u"folder"_qs << false;
        QTest::newRow("read-only") << u"report.pdf"_qs << true;
    }
    void pdfFileThatCannotBeWritten() {
        QFETCH(QString, name);
        QFETCH(bool, readOnly);
        QTemporaryDir dir;
        // Made for every row, though only the row "a folder" aims at it.
        QDir(dir.path()).mkdir(u"folder"_qs);
        const QString path = dir.filePath(name);
        if (readOnly) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("old");
            f.close();
            QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadUser);
        }
        const auto s = openPdfSurface(path, Paper::Letter);
        // The refusal shows at opening, before anything is drawn, so the user need not wait for a
        // whole report to learn of it.
        QVERIFY(s->failed());
        QCOMPARE(s->failureText(), u"Not able to save PDF file, please verify that the file "_qs +
                                       QDir::toNativeSeparators(path) +
                                       u" is not read-only and retry."_qs);
        QVERIFY(!s->EndDoc());
        // Only this row had a file to lose; its old content must have survived both the opening
        // and the EndDoc.
        if (readOnly) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll(), QByteArray("old"));
        }
    }
};

// Font lookup and text measurement need a running GUI application, which this macro creates before
// the tests.
QTEST_MAIN(TestPrintSurface)
#include "tst_printsurface.moc"
