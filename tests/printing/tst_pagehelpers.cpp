/*
 * Checks where the page helpers PF, PrintHeader, PrintFooting and PrintCell put texts and
 * pictures, and what they leave behind on the surface and in the error list. Qt Test runs a slot
 * once for each row of the slot with the same name plus "_data". A check sets the hall, tournament
 * and surface state it needs, calls one helper on a RecordingSurface and compares what was
 * recorded. Positions are in twips and a letter page is 12240 wide. Recorded font sizes are 20
 * pixels to the point, so 10 point is expected as 200.
 */
#include "platform/Twips.h"
#include "printing/LetterheadPictures.h"
#include "printing/PageHelpers.h"
#include "printing/PrintingFixture.h"
#include "support/RecordingSurface.h"
#include "support/TestContext.h"

#include <QFile>
#include <QTest>
#include <functional>

namespace {

using Placed = RecordingOutput::Placed;

// Text and top of each text, in order.
QList<QPair<QString, int>> linesOf(RecordingSurface& r) {
    // Tops are rounded to whole twips so that a list of expected lines can hold plain ints and be
    // compared in one step, without a tolerance.
    QList<QPair<QString, int>> out;
    for (const Placed& p : r.output().placed()) out.append({p.text, qRound(p.topLeft.y())});
    return out;
}

bool near(double a, double b) {
    // Centred positions come from halved font widths and are seldom whole, so they are compared
    // within a hundredth of a twip, not for equality.
    return qAbs(a - b) < 0.01;
}

using Width = std::function<double(double page, double text)>;
// PF of a text at one place across the page.
using Place = std::function<void(PrintSurface& s, const QString& text)>;

} // namespace

// Declared before the first table names them.
Q_DECLARE_METATYPE(Letterhead)
Q_DECLARE_METATYPE(Paper)

class TestPageHelpers : public QObject, PrintingFixture {
    Q_OBJECT

private slots:
    void init() { begin(); }
    void cleanup() { end(); }

    // Where PF starts a text on a letter page and on the 11 x 17 one.
    void placementCodes_data() {
        // The columns hold functions because the expected x can depend on the page and text
        // widths, which are known only once the surface exists.
        QTest::addColumn<Place>("where");
        QTest::addColumn<Width>("x");
        // A fixed place ignores both widths. The lambda is wrapped in Width because a row's value
        // must have exactly the column's type, and a bare lambda has a type of its own.
        const auto at = [](double v) { return Width([v](double, double) { return v; }); };
        // The code is captured by value, since the row is used long after this function has
        // returned.
        const auto code = [](Across a) {
            return Place([a](PrintSurface& s, const QString& t) { PF(s, t, a, 10, true, 11500); });
        };
        // Goes through XTwips, so the number is taken as a distance from the left edge and not as
        // one of the placement codes.
        const auto twips = [](int x) {
            return Place(
                [x](PrintSurface& s, const QString& t) { PF(s, t, XTwips{x}, 10, true, 11500); });
        };
        QTest::newRow("1 margin") << code(Across::Margin) << at(500);
        QTest::newRow("2 centred") << code(Across::Centred)
                                   << Width([](double w, double t) { return (w - t) / 2; });
        // The text starts at two thirds of the width and is not centred on that point: 8160 on the
        // letter page, 16320 on the wide one.
        QTest::newRow("3 two thirds") << code(Across::TwoThirds)
                                      << Width([](double w, double) { return 2 * (w / 3); });
        QTest::newRow("4") << code(Across::PlaceColumn) << at(1300);
        QTest::newRow("5") << code(Across::NamesColumn) << at(2500);
        // This and the next two places lie beyond the 12240 of a letter page, yet the same x is
        // expected there: fixed places don't adapt to the paper.
        QTest::newRow("6") << code(Across::LargePrize) << at(17600);
        QTest::newRow("7") << code(Across::LargePlace) << at(18200);
        QTest::newRow("8") << code(Across::LargeNames) << at(19300);
        QTest::newRow("9 ends 600 from the right")
            << code(Across::RightAligned) << Width([](double w, double t) { return w - t - 600; });
        QTest::newRow("10") << code(Across::SecondColumn) << at(4100);
        QTest::newRow("11") << code(Across::ThirdColumn) << at(8500);
        QTest::newRow("12") << code(Across::MatchesRight) << at(6500);
        QTest::newRow("13") << code(Across::Column4500) << at(4500);
        QTest::newRow("twips") << twips(750) << at(750);
        // Must stay apart from placement code 1, which would start the text at 500.
        QTest::newRow("twips 1") << twips(1) << at(1);
        QTest::newRow("zero") << twips(0) << at(0);
    }
    void placementCodes() {
        QFETCH(Place, where);
        QFETCH(Width, x);
        for (const Paper paper : {Paper::Letter, Paper::Tabloid}) {
            // A new surface for each paper keeps the count of placed texts at one.
            RecordingSurface r(true, paper::sheet(paper));
            PrintSurface& s = r.surface();
            s.Font = u"MS Serif"_qs;
            where(s, u"Final tournament results"_qs);
            const auto placed = r.output().placed();
            QCOMPARE(placed.size(), 1);
            // Measured after the call on purpose: PF has left its size and bold on the surface,
            // and the centred and right-aligned rows only agree with a width taken in that same
            // font.
            const double width = s.TextWidth(u"Final tournament results"_qs);
            QVERIFY(near(placed[0].topLeft.x(), x(s.Width(), width)));
            QVERIFY(near(placed[0].topLeft.y(), 11500));
            QCOMPARE(placed[0].font.pixelSize(), 200);
            QVERIFY(placed[0].font.bold());
            QCOMPARE(s.Font, u"MS Serif"_qs); // the face is the caller's
        }
    }

    void pfWithoutTextOnlySetsSizeAndBold() {
        RecordingSurface r;
        PrintSurface& s = r.surface();
        PF(s, QString(), Across::Centred, 12, true, 4000);
        QVERIFY(r.device().texts.isEmpty());
        QCOMPARE(s.FontSize, 12.0);
        QVERIFY(s.FontBold);
        // The current point also ends below the given y, so an empty text still moves what is
        // printed next.
        QVERIFY(s.CurrentY > 4000);
    }

    // The letterhead's lines, centred, in the face the surface holds; without the manager's
    // line for the bare chart.
    void letterheadLines_data() {
        QTest::addColumn<Letterhead>("kind");
        QTest::addColumn<QStringList>("texts");
        QTest::addColumn<QList<int>>("tops");
        const QStringList four = {u"Corner Pocket"_qs, u"12 Main St"_qs, u"Springfield, IL"_qs,
                                  u"Tel: 123 555-0100"_qs};
        QTest::newRow("full") << Letterhead::Full
                              << four + QStringList{u"Tournament manager: Bob Smith"_qs}
                              << QList<int>{200, 500, 700, 900, 1100};
        QTest::newRow("without the manager")
            << Letterhead::WithoutManager << four << QList<int>{200, 500, 700, 900};
    }
    void letterheadLines() {
        QFETCH(Letterhead, kind);
        QFETCH(QStringList, texts);
        QFETCH(QList<int>, tops);
        RecordingSurface r;
        PrintSurface& s = r.surface();
        // A face PrintHeader would hardly pick itself, so finding it on the lines below shows that
        // the caller's face was kept.
        s.Font = u"Courier New"_qs;
        PrintHeader(s, kind);
        const auto placed = r.output().placed();
        QCOMPARE(placed.size(), texts.size());
        for (int i = 0; i < placed.size(); ++i) {
            QCOMPARE(placed[i].text, texts[i]);
            QVERIFY(near(placed[i].topLeft.y(), tops[i]));
            // QFontInfo names the font really used, not the one asked for. The check therefore
            // needs a machine where Courier New resolves to Liberation Mono.
            QCOMPARE(QFontInfo(placed[i].font).family(), u"Liberation Mono"_qs);
            QCOMPARE(placed[i].font.pixelSize(), i == 0 ? 280 : 160);
            QCOMPARE(placed[i].font.bold(), i == 0);
            // Centred on the page.
            const double mid = placed[i].topLeft.x() +
                               QFontMetricsF(placed[i].font).horizontalAdvance(texts[i]) / 2;
            // Half of the letter page's 12240. Left edge plus half the text's width must land
            // there whatever the line's length or size.
            QVERIFY(near(mid, 6120));
        }
        // The size and weight of the last line stay set, so a caller that prints next starts from
        // 8 point, not bold.
        QCOMPARE(s.FontSize, 8.0);
        QVERIFY(!s.FontBold);
    }

    // The pictures: the hall's logo (or the built-in one) at the left, at its own size within
    // the logo box of the main window (3840 x 1320) and scaled down into it, proportions kept,
    // when larger; the banner by its own width 200 twips from the right edge, on either paper.
    void letterheadPictures_data() {
        QTest::addColumn<Paper>("paper");
        QTest::addColumn<QSize>("logoPixels"); // the hall's logo; none when empty
        QTest::addColumn<bool>("defaultLogo");
        QTest::addColumn<QRectF>("left");
        QTest::addColumn<QRectF>("banner");
        // At 1425 high the built-in logo exceeds the 1320 of the logo box, so the box's limit is
        // not applied to it. It also starts at 800, not at 200 like the hall's own.
        const QRectF builtIn(800, 200, 2460, 1425);
        const QRectF letterBanner(8230, 200, 3810, 1170);
        QTest::newRow("no logo") << Paper::Letter << QSize() << false << builtIn << letterBanner;
        // A pixel counts as 15 twips, so 100 x 40 pixels become 1500 x 600 and fit unscaled.
        QTest::newRow("the hall's logo within its box")
            << Paper::Letter << QSize(100, 40) << false << QRectF(200, 200, 1500, 600)
            << letterBanner;
        // 400 x 20 pixels are 6000 x 300 twips. The width sets the factor, 3840 / 6000 = 0.64,
        // which gives a height of 192.
        QTest::newRow("wider than the box") << Paper::Letter << QSize(400, 20) << false
                                            << QRectF(200, 200, 3840, 192) << letterBanner;
        // 50 x 200 pixels are 750 x 3000 twips. Here the height sets the factor, 1320 / 3000 =
        // 0.44, which gives a width of 330.
        QTest::newRow("higher than the box") << Paper::Letter << QSize(50, 200) << false
                                             << QRectF(200, 200, 330, 1320) << letterBanner;
        // The hall has a logo file here too, but the default-logo flag wins over it.
        QTest::newRow("the built-in logo showing")
            << Paper::Letter << QSize(400, 20) << true << builtIn << letterBanner;
        // The banner's left edge follows the paper: 24480 - 200 - 3810 = 20470. The logo at the
        // left stays where it is.
        QTest::newRow("11 x 17") << Paper::Tabloid << QSize() << false << builtIn
                                 << QRectF(20470, 200, 3810, 1170);
    }
    void letterheadPictures() {
        QFETCH(Paper, paper);
        QFETCH(QSize, logoPixels);
        QFETCH(bool, defaultLogo);
        QFETCH(QRectF, left);
        QFETCH(QRectF, banner);
        // A default QSize counts as empty, so those rows write no file and leave the logo path as
        // the fixture set it.
        if (!logoPixels.isEmpty()) {
            QImage logo(logoPixels, QImage::Format_RGB32);
            logo.fill(Qt::darkGreen);
            const QString path = m_t->dir() + u"/logo.png"_qs;
            QVERIFY(logo.save(path));
            c().myhall.Logo = path;
        }
        c().hall.setDefaultLogo(defaultLogo);
        RecordingSurface r(true, paper::sheet(paper));
        PrintHeader(r.surface(), Letterhead::Full);
        const auto& pictures = r.device().pictures;
        QCOMPARE(pictures.size(), 2);
        // The order matters: the logo is drawn first and the banner second.
        QCOMPARE(pictures[0].place, left);
        QCOMPARE(pictures[1].place, banner);
        QCOMPARE(pictures[1].size, letterhead::banner().size());
        // Having no logo is a normal case that falls back to the built-in one without a report.
        QVERIFY(m_t->errors.reports.isEmpty());
    }

    // A logo that cannot be read leaves its place empty; the rest is printed and the failure
    // reported.
    void unreadableLogoLeavesItsPlaceEmpty_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("number");
        QTest::newRow("missing") << QByteArray() << 53;
        // The length is given explicitly and counts the 12 bytes without the closing zero.
        QTest::newRow("not a picture") << QByteArray("\x89PNG garbage", 12) << 481;
    }
    void unreadableLogoLeavesItsPlaceEmpty() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, number);
        const QString path = m_t->dir() + u"/logo.png"_qs;
        // With no bytes the file is never created, though the path is still set below. Otherwise
        // the QFile closes at the end of this block, so its content is on disk before PrintHeader
        // reads it.
        if (!bytes.isEmpty()) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        c().myhall.Logo = path;
        RecordingSurface r;
        PrintHeader(r.surface(), Letterhead::Full);
        QCOMPARE(r.device().pictures.size(), 1); // the banner
        // Identifies the remaining picture as the banner by its left edge on letter paper.
        QCOMPARE(r.device().pictures[0].place.left(), 8230.0);
        QCOMPARE(r.device().texts.size(), 5);
        QCOMPARE(m_t->errors.reports.size(), 1);
        QCOMPARE(m_t->errors.reports[0].tag, u"PrintHeader"_qs);
        QCOMPARE(m_t->errors.reports[0].number, number);
    }

    // The footing's lines, centred in "MS Serif" 7 from y plus reportTop; y ends at the last.
    void footing_data() {
        QTest::addColumn<bool>("withNote");
        QTest::addColumn<int>("state");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("email");
        QTest::addColumn<QString>("web");
        QTest::addColumn<int>("reportTop");
        QTest::addColumn<QList<QPair<QString, int>>>("lines");
        QTest::addColumn<int>("y");
        const QString note = u"Note: Above listing represents the CURRENT position of each player "
                             "registered to the tournament"_qs;
        const QString hall = u"Corner Pocket"_qs;
        const QString inquiry = u"Tournaments inquiries: Bob Smith 555-0100    "_qs;
        QTest::newRow("two lines")
            << false << 1 << QString() << QString() << QString() << 0
            << QList<QPair<QString, int>>{{hall, 13000}, {inquiry, 13200}} << 13200;
        // The note takes 300 twips and pushes the hall's name from 13000 to 13300.
        QTest::newRow("note in progress")
            << true << 1 << QString() << QString() << QString() << 0
            << QList<QPair<QString, int>>{{note, 13000}, {hall, 13300}, {inquiry, 13500}} << 13500;
        // In state 0 the note isn't printed but its 300 twips are still left free, so the lines
        // below stand where they would in state 1.
        QTest::newRow("note's space in setup")
            << true << 0 << QString() << QString() << QString() << 0
            << QList<QPair<QString, int>>{{hall, 13300}, {inquiry, 13500}} << 13500;
        // Lines print at y plus 1500, but the y handed back leaves that out: the last line is at
        // 15400 and y ends at 13900. State 2 also keeps the note's space without printing it.
        QTest::newRow("every line, below a letterhead")
            << true << 2 << u"12"_qs << u"bob@corner.example"_qs << u"www.corner.example"_qs << 1500
            << QList<QPair<QString, int>>{{hall, 14800},
                                          {inquiry + u" Ext: 12"_qs, 15000},
                                          {u"Email: bob@corner.example"_qs, 15200},
                                          {u"Website: www.corner.example"_qs, 15400}}
            << 13900;
        // A missing e-mail line leaves no gap; the website moves up into its place.
        QTest::newRow("web without e-mail")
            << false << 1 << QString() << QString() << u"www.corner.example"_qs << 0
            << QList<QPair<QString, int>>{{hall, 13000},
                                          {inquiry, 13200},
                                          {u"Website: www.corner.example"_qs, 13400}}
            << 13400;
    }
    void footing() {
        QFETCH(bool, withNote);
        QFETCH(int, state);
        QFETCH(QString, ext);
        QFETCH(QString, email);
        QFETCH(QString, web);
        QFETCH(int, reportTop);
        using Lines = QList<QPair<QString, int>>;
        // The alias is needed because QFETCH is a macro and would split the type at the comma
        // between its template arguments.
        QFETCH(Lines, lines);
        QFETCH(int, y);
        c().mytour.TourState = qint16(state);
        c().myhall.Ext = ext;
        c().myhall.Email = email;
        c().myhall.Web = web;
        c().printing.reportTop = reportTop;
        RecordingSurface r;
        PrintSurface& s = r.surface();
        // Differs from the footing's own face, so the family check below fails if PrintFooting
        // doesn't set it.
        s.Font = u"Courier New"_qs;
        // Passed as a variable because PrintFooting moves it on to the last line's y.
        int at = 13000;
        PrintFooting(s, at, withNote);
        QCOMPARE(linesOf(r), lines);
        QCOMPARE(at, y);
        for (const Placed& p : r.output().placed()) {
            QCOMPARE(QFontInfo(p.font).family(), u"Liberation Serif"_qs);
            QCOMPARE(p.font.pixelSize(), 140);
            QVERIFY(!p.font.bold());
            // The blanks at the end of the inquiry line are part of the recorded text, so they
            // count in the width that is centred.
            QVERIFY(
                near(p.topLeft.x(), (12240 - QFontMetricsF(p.font).horizontalAdvance(p.text)) / 2));
        }
    }

    // A text centred in its cell of the grid.
    void cells_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("xOff");
        QTest::addColumn<int>("yOff");
        QTest::addColumn<double>("left"); // the cell's left edge
        QTest::addColumn<double>("top");
        QTest::newRow("first cell") << 1 << 1 << 0 << 0 << 15.0 << 15.0;
        QTest::newRow("offset grid") << 1 << 1 << 1000 << 5300 << 1015.0 << 5315.0;
        // Columns are 630 apart and rows 240, both counted from 1, with the cell's inside 15
        // further in: left is 500 + 1890 + 15 = 2405 and top 6000 + 480 + 15 = 6495.
        QTest::newRow("row 3, column 4")
            << 3 << 4 << 500 << 6000 << 500 + 3 * 630 + 15.0 << 6000 + 2 * 240 + 15.0;
    }
    void cells() {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, xOff);
        QFETCH(int, yOff);
        QFETCH(double, left);
        QFETCH(double, top);
        RecordingSurface r;
        PrintSurface& s = r.surface();
        // Set before the call and unchanged until the width is measured below, so both use the
        // same font.
        s.FontSize = 8;
        PrintCell(s, row, col, u"25.0%"_qs, xOff, yOff);
        const auto placed = r.output().placed();
        QCOMPARE(placed.size(), 1);
        // The inside of a cell is 615 wide, the 630 step less 15. Only x is centred; the text's
        // top sits right at the cell's top.
        QVERIFY(near(placed[0].topLeft.x(), left + (615 - s.TextWidth(u"25.0%"_qs)) / 2));
        QVERIFY(near(placed[0].topLeft.y(), top));
    }

    // A cell too far down for the grid's 16-bit places is reported; its text prints where the
    // current point stands.
    void cellBeyondTheGridsReach() {
        RecordingSurface r;
        PrintSurface& s = r.surface();
        s.CurrentY = 700;
        // Row 200 would start at 199 * 240 = 47760, past the 32767 a signed 16-bit number can
        // hold.
        PrintCell(s, 200, 1, u"1st"_qs, 0, 0);
        QCOMPARE(m_t->errors.reports.size(), 1);
        QCOMPARE(m_t->errors.reports[0].tag, u"PrintCell"_qs);
        QCOMPARE(m_t->errors.reports[0].number, 6);
        const auto placed = r.output().placed();
        QCOMPARE(placed.size(), 1);
        QVERIFY(near(placed[0].topLeft.y(), 700));
    }
};

// Supplies main() with the application object that fonts and their metrics need. The moc output is
// included below because the Q_OBJECT class is defined in a .cpp and not in a header.
QTEST_MAIN(TestPageHelpers)
#include "tst_pagehelpers.moc"
