/*
 * Checks the setup summary in three stages: the lines built from a hall and a tournament record,
 * the choice of game picture, and the drawing of both. The line tests start from one complete
 * setup and change a single thing, so a difference points to its cause. Drawing goes to a
 * recording device that keeps texts, fonts and positions, which lets the layout be measured at
 * screen and printer resolution without comparing pixels. The last test follows the same data
 * through DrawPicLock, which stores lines and picture in the setup model until the next redraw.
 */
#include "platform/Twips.h"
#include "records/HallRecord.h"
#include "records/TourRecord.h"
#include "setup/SetupWindowProcedures.h"
#include "setup/SetupSummary.h"
#include "support/RecordingPaintDevice.h"
#include "support/TestContext.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QTest>
#include <functional>

namespace {
using Change = std::function<void(HallRecord&, TourRecord&)>;

// Adds the optional details to the basic identity, so that the extension, e-mail and web site each
// have something to print.
void fillHall(HallRecord& h) {
    fillHallIdentity(h);
    h.Ext = u"12"_qs;
    h.Inquiry = u"Ask for Sam"_qs;
    h.Email = u"desk@corner.example"_qs;
    h.Web = u"http://corner.example"_qs;
}

// A complete setup: 9 Ball, double elimination, no handicap, fees, a break pool and a Calcutta.
void fillTour(TourRecord& r) {
    r.TourName = u"Spring Open"_qs;
    r.GameType = 1;
    r.OtherGame = u"Not set"_qs;
    // -1 is the record's yes and 0 its no; with all four on, both halves of the "Open to" line are
    // complete.
    r.OpenMen = r.OpenWomen = r.OpenPro = r.OpenAmateur = -1;
    // Day, month and year are texts, which is how the leading zero in "07 March 2025" survives.
    r.DrawDay = u"07"_qs;
    r.DrawMonth = u"March"_qs;
    r.DrawYear = u"2025"_qs;
    r.DrawTime = u"07:30 PM"_qs;
    r.Elimination = 2;
    r.Handicap = 2;
    r.EntryFee = 20;
    r.PrizePct = 50;
    r.AddedMoney = 500;
    r.BreakOption = 1;
    r.TicketCost = 2;
    r.BreakPot = 50;
    r.CalcOption = 1;
    r.MaxEntries = 32;
}

// Looks a line up by its top, which differs for every line of the summary. A missing line gives
// "(none)", so it can be told from a line that is present but empty.
QString textAt(const QList<summary::Line>& lines, int top) {
    for (const summary::Line& l : lines)
        if (l.top == top) return l.text;
    return u"(none)"_qs;
}
} // namespace

// Lets a function be a column of the test table.
Q_DECLARE_METATYPE(Change)

class TestSetupSummary : public QObject {
    Q_OBJECT
private slots:
    // Every line of a complete setup, at its top, size and weight.
    void completeSetup() {
        HallRecord h;
        TourRecord r;
        fillHall(h);
        fillTour(r);
        // Each entry is the text, its top in twips, its size in points and whether it is bold. The
        // list comparison covers the order as well.
        const QList<summary::Line> expected{
            {u"Corner Pocket"_qs, 100, 7, false},
            {u"12 Main St"_qs, 300, 7, false},
            {u"IL USA"_qs, 500, 7, false},
            {u"Spring Open Tournament"_qs, 800, 12, true},
            {u"Open to Men & Women / Pro & Amateur"_qs, 1100, 10, false},
            {u"Draw time: 07 March 2025 at 07:30 PM sharp."_qs, 1500, 8, false},
            {u"Format: 9 Ball / Double elimination / No handicap"_qs, 1800, 8, false},
            {u"Fee: 20.00 / 50% goes to purse + 500.00 added!"_qs, 2100, 8, false},
            {u"BreakPool ticket: 2.00 each / Pot: 50.00"_qs, 2400, 8, false},
            {u"Calcutta auction: YES."_qs, 2700, 8, false},
            {u"Register early !"_qs, 3100, 10, true},
            {u"Entries limited to 32 players"_qs, 3400, 8, false},
            {u"Inquiry: Ask for Sam 555-0100     Ext: 12"_qs, 3700, 7, false},
            {u"Email: desk@corner.example"_qs, 3900, 7, false},
            {u"Website: http://corner.example"_qs, 4100, 7, false},
        };
        QCOMPARE(summary::lines(h, r), expected);
    }

    // Each change shows on its own line.
    void lines_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("top");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("count");
        QTest::newRow("no share of the fees")
            << Change([](HallRecord&, TourRecord& r) { r.PrizePct = 0; }) << 2100
            << u"Fee: 20.00 / % goes to purse + 500.00 added!"_qs << 15;
        // Without added money the tail " + 500.00 added!" gives way to a full stop; the line
        // itself stays, so the count is still 15.
        QTest::newRow("no money added")
            << Change([](HallRecord&, TourRecord& r) { r.AddedMoney = 0; }) << 2100
            << u"Fee: 20.00 / 50% goes to purse."_qs << 15;
        // 33.333 is cut to 33 in the text, while the money amounts keep two decimals.
        QTest::newRow("a share with decimals prints whole")
            << Change([](HallRecord&, TourRecord& r) { r.PrizePct = 33.333; }) << 2100
            << u"Fee: 20.00 / 33% goes to purse + 500.00 added!"_qs << 15;
        // Code 4 takes the name from OtherGame. The complete setup has text there too, but its
        // code 1 prints "9 Ball" and ignores it.
        QTest::newRow("another game") << Change([](HallRecord&, TourRecord& r) {
            r.GameType = 4;
            r.OtherGame = u"Bank pool"_qs;
        }) << 1800 << u"Format: Bank pool / Double elimination / No handicap"_qs
                                      << 15;
        QTest::newRow("single, handicap") << Change([](HallRecord&, TourRecord& r) {
            r.Elimination = 1;
            r.Handicap = 1;
        }) << 1800 << u"Format: 9 Ball / Single elimination / Handicap"_qs
                                          << 15;
        // With one group of a pair switched off, its name and the "&" go, but the slash between
        // the pairs stays.
        QTest::newRow("men, pro") << Change([](HallRecord&, TourRecord& r) {
            r.OpenWomen = r.OpenAmateur = 0;
        }) << 1100 << u"Open to Men / Pro"_qs
                                  << 15;
        QTest::newRow("women, amateur")
            << Change([](HallRecord&, TourRecord& r) { r.OpenMen = r.OpenPro = 0; }) << 1100
            << u"Open to Women / Amateur"_qs << 15;
        // The line is kept with an empty text. A dropped line would give "(none)" here and a count
        // of 14.
        QTest::newRow("nobody answered") << Change([](HallRecord&, TourRecord& r) {
            r.OpenMen = r.OpenWomen = r.OpenPro = r.OpenAmateur = 0;
        }) << 1100 << QString() << 15;
        QTest::newRow("no break pool")
            << Change([](HallRecord&, TourRecord& r) { r.BreakOption = 2; }) << 2400
            << u"BreakPool contest N/A"_qs << 15;
        QTest::newRow("no Calcutta") << Change([](HallRecord&, TourRecord& r) { r.CalcOption = 2; })
                                     << 2700 << u"Player's Calcutta auction: N/A"_qs << 15;
        // A blank extension counts as none, so the label "Ext:" is left out too. The blanks that
        // follow the phone number are part of the expected text.
        QTest::newRow("an extension of blanks adds nothing")
            << Change([](HallRecord& h, TourRecord&) { h.Ext = u"     "_qs; }) << 3700
            << u"Inquiry: Ask for Sam 555-0100    "_qs << 15;
        // The e-mail line drops out and the count falls to 14, but the web site stays at 4100 and
        // does not move up to 3900.
        QTest::newRow("no e-mail: the web site keeps its place")
            << Change([](HallRecord& h, TourRecord&) { h.Email = QString(); }) << 4100
            << u"Website: http://corner.example"_qs << 14;
        QTest::newRow("no web site")
            << Change([](HallRecord& h, TourRecord&) { h.Web = QString(); }) << 4100 << u"(none)"_qs
            << 14;
    }
    void lines() {
        QFETCH(Change, change);
        QFETCH(int, top);
        HallRecord h;
        TourRecord r;
        fillHall(h);
        fillTour(r);
        // The change comes after the filling, which would otherwise overwrite it.
        change(h, r);
        const QList<summary::Line> lines = summary::lines(h, r);
        QTEST(textAt(lines, top), "text");
        QTEST(int(lines.size()), "count");
    }

    void picture_data() {
        QTest::addColumn<int>("game");
        QTest::addColumn<int>("before");
        QTest::addColumn<int>("picture");
        QTest::newRow("9 Ball") << 1 << summary::NoPicture << 113;
        QTest::newRow("14.1") << 2 << summary::NoPicture << 114;
        // The picture before is a different one, which shows that the game's own picture replaces
        // it.
        QTest::newRow("8 Ball") << 3 << 113 << 112;
        QTest::newRow("another game: none") << 4 << 113 << summary::NoPicture;
        // Game 0 is no answer, so the picture passed in comes back unchanged.
        QTest::newRow("not answered: as it was") << 0 << 112 << 112;
    }
    void picture() {
        QFETCH(int, game);
        QFETCH(int, before);
        QTEST(summary::picture(game, before), "picture");
    }

    // Drawn on any surface: the picture in the corner at its size, each line centred with its
    // text's top at the line's top, at the line's size and weight, on the screen's 96 dpi and
    // on a printer's 600.
    void drawing_data() {
        QTest::addColumn<int>("dpi");
        QTest::newRow("screen") << 96;
        QTest::newRow("printer") << 600;
    }
    void drawing() {
        QFETCH(int, dpi);
        HallRecord h;
        TourRecord r;
        fillHall(h);
        fillTour(r);
        const QList<summary::Line> lines = summary::lines(h, r);
        // A twip is 1/1440 inch, so a top of 1500 is 100 pixels at 96 dpi and 625 at 600 dpi.
        const double width = twips::toDevice(summary::Width, dpi);
        RecordingPaintDevice device(QSize(int(width), int(twips::toDevice(summary::Height, dpi))),
                                    dpi);
        // Only the size of the image matters here; its pixels are never looked at.
        QImage ball(36, 36, QImage::Format_RGB32);
        QFont face(u"Liberation Serif"_qs);
        {
            // The painter ends with this block, before the recorded pictures and texts are read.
            QPainter p(&device);
            summary::draw(p, dpi, summary::Width, lines, ball, face);
        }
        QCOMPARE(device.pictures.size(), 1);
        // The picture keeps its physical size: 36 pixels on the screen become 36 * 600 / 96 = 225
        // on the printer.
        QCOMPARE(device.pictures[0].place, QRectF(0, 0, 36.0 * dpi / 96, 36.0 * dpi / 96));
        QCOMPARE(device.texts.size(), lines.size());
        // The texts are expected in the order of the lines, one drawn text for each.
        for (int i = 0; i < lines.size(); ++i) {
            const RecordingPaintDevice::Text& t = device.texts[i];
            const summary::Line& line = lines[i];
            QCOMPARE(t.text, line.text);
            QCOMPARE(t.font.family(), face.family());
            QCOMPARE(t.font.bold(), line.bold);
            // A point is 1/72 inch: 12 points are 16 pixels at 96 dpi and 100 at 600. Odd results
            // are rounded, such as 7 points to 9 pixels on the screen.
            QCOMPARE(t.font.pixelSize(), qRound(line.points * dpi / 72.0));
            // The metrics are taken for the recording device, since measures for another
            // resolution would not match what was drawn.
            const QFontMetricsF m(t.font, &device);
            // Text is drawn at its baseline. Taking off the ascent gives the top, which may be off
            // by less than half a pixel.
            QVERIFY2(qAbs(t.at.y() - m.ascent() - twips::toDevice(line.top, dpi)) < 0.5,
                     qPrintable(line.text));
            const double middle = t.at.x() + m.horizontalAdvance(line.text) / 2;
            QVERIFY2(qAbs(middle - width / 2) < 0.5, qPrintable(line.text));
        }
    }

    // A line too wide for the picture stays whole inside it, centred, in a condensed or
    // smaller type: the format line of the longest other game's name, the longest title; on
    // the screen and on a printer. The other lines keep their size.
    void aLineTooWideStaysInside_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<Change>("change");
        QTest::addColumn<int>("top");
        // Fifteen capital W, a wide letter, fill the name field completely and push the format
        // line past the edges.
        const Change otherGame = [](HallRecord&, TourRecord& r) {
            r.GameType = 4;
            r.OtherGame = u"WWWWWWWWWWWWWWW"_qs;
        };
        const Change title = [](HallRecord&, TourRecord& r) {
            r.TourName = u"Wednesday Night Nine Ball Open"_qs;
        };
        QTest::newRow("other game, screen") << 96 << otherGame << 1800;
        QTest::newRow("other game, printer") << 600 << otherGame << 1800;
        QTest::newRow("title, screen") << 96 << title << 800;
    }
    void aLineTooWideStaysInside() {
        QFETCH(int, dpi);
        QFETCH(Change, change);
        QFETCH(int, top);
        HallRecord h;
        TourRecord r;
        fillHall(h);
        fillTour(r);
        change(h, r);
        // Guards the test data: if the field were made longer, fifteen letters would no longer be
        // the longest name.
        QCOMPARE(r.OtherGame.width, 15);
        const QList<summary::Line> lines = summary::lines(h, r);
        const double width = twips::toDevice(summary::Width, dpi);
        RecordingPaintDevice device(QSize(int(width), int(twips::toDevice(summary::Height, dpi))),
                                    dpi);
        {
            QPainter p(&device);
            // An empty image is passed because this test measures only the texts.
            summary::draw(p, dpi, summary::Width, lines, QImage(), QFont(u"Liberation Serif"_qs));
        }
        QCOMPARE(device.texts.size(), lines.size());
        for (int i = 0; i < lines.size(); ++i) {
            const RecordingPaintDevice::Text& t = device.texts[i];
            const QFontMetricsF m(t.font, &device);
            const double advance = m.horizontalAdvance(t.text);
            // Both edges are checked, as a centred line that is too wide would stick out on the
            // left as well as on the right.
            QVERIFY2(t.at.x() >= 0 && t.at.x() + advance <= width, qPrintable(t.text));
            QVERIFY2(qAbs(t.at.x() + advance / 2 - width / 2) < 0.5, qPrintable(t.text));
            // Qt gives 0 (AnyStretch) for a font with no stretch set and 100 for normal width;
            // both count as not condensed.
            const int stretch = t.font.stretch();
            const bool designed = t.font.pixelSize() == qRound(lines[i].points * dpi / 72.0) &&
                                  (stretch == QFont::AnyStretch || stretch == 100);
            // Works in both directions: the wide line must have changed its size or stretch, and
            // the others must have kept theirs. Shrinking the whole summary to fit would fail for
            // the other lines.
            QVERIFY2(designed == (lines[i].top != top), qPrintable(t.text));
        }
    }

    // The summary is a picture of the records when it was drawn: redrawn after a change it
    // shows the new values only; cleared, it keeps its game picture.
    void redrawReplacesTheOldText() {
        TestContext t;
        AppContext& c = t.app();
        fillHall(c.myhall);
        fillTour(c.mytour);
        // DrawPicLock takes no arguments; it reads the current hall and tournament records and
        // puts the result in the setup model.
        DrawPicLock();
        QCOMPARE(c.setup.summaryPicture(), 113);
        c.myhall.Hall = u"The Green Room"_qs;
        c.myhall.Email = QString();
        c.mytour.GameType = 4;
        c.mytour.OtherGame = u"Bank pool"_qs;
        QCOMPARE(c.setup.summaryLines().value(0).text, u"Corner Pocket"_qs); // kept until redrawn
        DrawPicLock();
        // The whole list is compared, so the dropped e-mail line and the new game must show as
        // well as the new hall name.
        QCOMPARE(c.setup.summaryLines(), summary::lines(c.myhall, c.mytour));
        QCOMPARE(c.setup.summaryLines().value(0).text, u"The Green Room"_qs);
        QCOMPARE(c.setup.summaryPicture(), summary::NoPicture);
        // Returning from a game without a picture to 9 Ball must bring 113 back.
        c.mytour.GameType = 1;
        DrawPicLock();
        QCOMPARE(c.setup.summaryPicture(), 113);
        c.setup.reset();
        QVERIFY(c.setup.summaryLines().isEmpty());
        QCOMPARE(c.setup.summaryPicture(), 113);
    }
};

// Fonts and painting need a GUI application object, which this macro creates.
QTEST_MAIN(TestSetupSummary)
#include "tst_setupsummary.moc"
