#include "chart/ChartTables.h"
#include "play/PlayerDatabase.h"
#include "printing/PrintSurface.h"
#include "printing/ResultsBlock.h"
#include "support/RecordingSurface.h"

#include <QTest>

namespace {

struct Row {
    QString text;
    int top;
    friend bool operator==(const Row&, const Row&) = default;
};

// The texts starting at x, with their tops, in order.
QList<Row> column(RecordingSurface& r, double x) {
    QList<Row> out;
    for (const RecordingOutput::Placed& p : r.output().placed())
        if (qAbs(p.topLeft.x() - x) < 0.5) out.append({p.text, qRound(p.topLeft.y())});
    return out;
}
QStringList texts(const QList<Row>& rows) {
    QStringList out;
    for (const Row& r : rows) out << r.text;
    return out;
}

// The block printed on a recording of `paper` from y 11500, as the report leaves the surface
// before it.
struct Block {
    RecordingSurface r;
    int y = 11500;
    explicit Block(bool large = false)
        : r(true, paper::sheet(large ? Paper::Tabloid : Paper::Letter)) {
        PrintSurface& s = r.surface();
        s.Font = u"Courier New"_qs;
        s.FontSize = 10;
        s.FontBold = true;
        if (large)
            Result17(s, y);
        else
            Result85(s, y);
    }
};

} // namespace

class TestResultsBlock : public QObject {
    Q_OBJECT
private slots:
    // Every place is printed, with its prize, also before the draw; nothing while the
    // elimination is not set.
    void everyPlaceOfTheElimination_data() {
        QTest::addColumn<int>("elimination");
        QTest::addColumn<QStringList>("places");
        QTest::addColumn<int>("height");
        QStringList doubles;
        for (const char* p : {"1st place", "2nd place", "3rd place", "4th place", "5th - 6th",
                              "7th - 8th", "9 to 12th", "13 to 16th"})
            doubles << QString::fromLatin1(p).leftJustified(13);
        for (int g = 9; g <= 12; ++g) doubles << chart::PlaceLabelD()[size_t(g)];
        QStringList singles;
        for (const char* p : {"1st place", "2nd place", "3rd - 4th", "5 to 8th", "9 to 16th"})
            singles << QString::fromLatin1(p).leftJustified(13);
        singles << chart::PlaceLabelS()[6] << chart::PlaceLabelS()[7];
        QTest::newRow("double") << 2 << doubles << 2400;
        QTest::newRow("single") << 1 << singles << 1400;
        QTest::newRow("not set") << 0 << QStringList() << 0;
    }
    void everyPlaceOfTheElimination() {
        QFETCH(int, elimination);
        QFETCH(QStringList, places);
        QFETCH(int, height);
        Database db(0);
        db.c().mytour.Elimination = qint16(elimination);
        db.c().setup.setOptionSelected(SetupOption::Elimination, elimination == 1 ? 0 : 1);
        Block b;
        const QList<Row> placed = column(b.r, 1300);
        QCOMPARE(texts(placed), places);
        QCOMPARE(b.y, 11500 + height);
        // A place without players: one line of 150, then 50 before the next.
        for (int i = 0; i < placed.size(); ++i) QCOMPARE(placed[i].top, 11500 + 200 * i);
        QCOMPARE(texts(column(b.r, 500)), QStringList(int(places.size()), u"--------"_qs));
        QVERIFY(column(b.r, 2500).isEmpty());
    }

    // Each player once, under the place of his highest position, in descending order; the
    // prizes of the paid places that pay.
    void standingUnderItsPlaces() {
        Database db(8);
        AppContext& c = db.c();
        c.records.dbLinked = false;
        {
            purse::Grid grid = c.setup.payoutGrid();
            grid.amount(0) = purse::Cell::of(100);
            grid.amount(1) = purse::Cell::notAvailable();
            grid.amount(2) = purse::Cell::of(0);
            grid.amount(4) = purse::Cell::of(12.5);
            c.setup.setPayoutGrid(grid);
        }
        db.at(255, u"P1"_qs);
        db.at(127, u"P1"_qs);
        db.at(254, u"P2"_qs);
        db.at(128, u"N/A"_qs);
        db.at(121, u"P5"_qs);
        db.at(245, u"P6"_qs);
        db.at(241, u"P7"_qs);
        db.at(1, u"Bye"_qs);
        db.at(3, u"P8"_qs);
        Block b;
        QCOMPARE(texts(column(b.r, 500)).mid(0, 5),
                 (QStringList{u"100.00"_qs, u"--------"_qs, u"--------"_qs, u"--------"_qs,
                              u"12.50"_qs}));
        QCOMPARE(column(b.r, 2500), (QList<Row>{{u"P1 (alias)"_qs, 11500},
                                                {u"P2 (alias)"_qs, 11700},
                                                {u"P6 (alias) - P5 (alias)"_qs, 12300},
                                                {u"P7 (alias)"_qs, 12500},
                                                {u"P8 (alias)"_qs, 13700}}));
        // The block's own face, from its first place on.
        for (const RecordingOutput::Placed& p : b.r.output().placed()) {
            QCOMPARE(QFontInfo(p.font).family(), u"Liberation Serif"_qs);
            QCOMPARE(p.font.pixelSize(), 140);
        }
    }

    // A place held by more players than its lines take: the names wrap at 8700 twips in the
    // block's face, twelve lines are printed, and the names that would need more than the
    // twenty lines a place keeps are left out without harm.
    void namesWrapAndKeepToTheirLines() {
        Database db(64, [](PlayerRecord& r, int k) {
            r.FullName = QStringLiteral("WWWWWWWWWWWWWWWWWWWWW %1").arg(k, 2, 10, QLatin1Char('0'));
        });
        for (int p = 1; p <= 64; ++p) db.at(p, QStringLiteral("P%1").arg(p));
        Block b;
        const QList<Row> names = column(b.r, 2500);
        QCOMPARE(names.size(), PrintedNameLines);
        const double dash = PrintSurface::textWidth(u" - "_qs, u"MS Serif"_qs, 7, false);
        for (int i = 0; i < names.size(); ++i) {
            const Row& line = names[i];
            const double width = PrintSurface::textWidth(line.text, u"MS Serif"_qs, 7, false);
            QVERIFY(width <= 8700);
            QCOMPARE(line.top, 11500 + 11 * 200 + 150 * i);
            // As full as it can be: the next line's first name would not have fitted.
            if (i + 1 < names.size()) {
                const QString next = names[i + 1].text.section(u" - "_qs, 0, 0);
                QVERIFY(width + dash + PrintSurface::textWidth(next, u"MS Serif"_qs, 7, false) >
                        8700);
            }
        }
        // Two names a line: the place would need 32 lines.
        QCOMPARE(names[0].text, u"WWWWWWWWWWWWWWWWWWWWW 64 - WWWWWWWWWWWWWWWWWWWWW 63"_qs);
        QCOMPARE(b.y, 11500 + 11 * 200 + 12 * 150 + 50);
        QVERIFY(db.t.errors.reports.isEmpty());
    }

    // The 11 x 17 page's layout: its right-hand columns, 8 points, lines of 200 and 100
    // between places.
    void largePageLayout() {
        Database db(2);
        db.c().records.dbLinked = false;
        db.at(255, u"P1"_qs);
        Block b(true);
        QCOMPARE(column(b.r, 17600).size(), 12);
        QCOMPARE(column(b.r, 18200).first(), (Row{u"1st place    "_qs, 11500}));
        QCOMPARE(column(b.r, 18200)[1].top, 11800);
        QCOMPARE(column(b.r, 19300), (QList<Row>{{u"P1 (alias)"_qs, 11500}}));
        QCOMPARE(b.r.output().placed().first().font.pixelSize(), 160);
        QCOMPARE(b.y, 11500 + 3600);
    }
};

QTEST_MAIN(TestResultsBlock)
#include "tst_resultsblock.moc"
