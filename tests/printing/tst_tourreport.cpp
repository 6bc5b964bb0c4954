#include "chart/ChartGeometry.h"
#include "printing/PrintRun.h"
#include "printing/PrintSurface.h"
#include "printing/PrintingFixture.h"
#include "printing/TourReport85x11.h"
#include "records/SetTour.h"
#include "records/TourFile.h"
#include "support/RecordingSurface.h"
#include "support/TestContext.h"

#include <QTest>
#include <functional>
#include <memory>

namespace {

using Placed = RecordingOutput::Placed;

// The top-left corner of position p's box on the page.
QPoint box(int p) {
    return chartgeo::positionPlace(p) + QPoint(500, 1400);
}

bool near(QPointF a, QPointF b) {
    return (a - b).manhattanLength() < 0.01;
}

const Placed* textAt(const QList<Placed>& placed, QPointF at) {
    for (const Placed& p : placed)
        if (near(p.topLeft, at)) return &p;
    return nullptr;
}

bool hasLine(const RecordingPaintDevice& d, QLineF l) {
    for (const RecordingPaintDevice::Line& x : d.lines)
        if (x.line == l || x.line == QLineF(l.p2(), l.p1())) return true;
    return false;
}

using Setup = std::function<void(AppContext&)>;

} // namespace

// The report of inplay16.tor (the tournament Inplay16): 16 players P1..P16 registered by another
// computer's player database (so each is named by his alias), double elimination, 9 Ball, drawn for
// 05 March 2008 at 07:30 PM, fourteen matches played: the winners' side down to its fifth round
// (125 and 126 ready), losers ready at 225..232 and waiting at 234..239, 246 and 247. Made once by
// the program itself: the players drawn and played through match play, then saved.
class TestTourReport : public QObject, PrintingFixture {
    Q_OBJECT

    // The report on a printer's recording, as the print run draws it.
    std::unique_ptr<RecordingSurface> print() {
        auto r = std::make_unique<RecordingSurface>();
        prepareSurface(r->surface());
        PrintDraw(r->surface());
        return r;
    }

private slots:
    void init() { begin(); }
    void cleanup() { end(); }

    // Every position's box and caption where the chart puts it, shifted onto the page; ready
    // and waiting positions bold, captions in upper case.
    void chartOfATournamentInPlay() {
        openFixture();
        const auto r = print();
        const auto placed = r->output().placed();
        const ChartModel& chart = c().chart.model;
        QCOMPARE(r->device().boxes.size(), 255);
        int captions = 0;
        for (int p = 1; p <= 255; ++p) {
            const QPoint at = box(p);
            QCOMPARE(r->device().boxes[p - 1].box, QRectF(at, QSizeF(765, 135)));
            if (chart.caption(p).isEmpty()) continue;
            ++captions;
            const Placed* t = textAt(placed, at + QPointF(45, -15));
            QVERIFY2(t, qPrintable(QString::number(p)));
            QCOMPARE(t->text, chart.caption(p).toUpper());
            const PosState s = chart.state(p);
            QCOMPARE(t->font.bold(), s == PosState::PosReady || s == PosState::PosWaiting);
            QCOMPARE(t->font.pixelSize(), 140);
            // The face the print run set: the report sets none of its own.
            QCOMPARE(QFontInfo(t->font).family(), u"Liberation Mono"_qs);
        }
        // What the fixture holds, as the page shows it.
        QCOMPARE(textAt(placed, box(1) + QPointF(45, -15))->text, u"P1"_qs);
        QCOMPARE(textAt(placed, box(3) + QPointF(45, -15))->text, u"BYE"_qs);
        QVERIFY(textAt(placed, box(125) + QPointF(45, -15))->font.bold());
        QVERIFY(textAt(placed, box(239) + QPointF(45, -15))->font.bold());
        QVERIFY(!textAt(placed, box(97) + QPointF(45, -15))->font.bold());
        QVERIFY(captions > 100);
        QVERIFY(m_t->errors.reports.isEmpty());
    }

    void titlesAndResults() {
        openFixture();
        const auto r = print();
        const auto placed = r->output().placed();
        const Placed* title = textAt(placed, {500, 1600});
        QVERIFY(title);
        QCOMPARE(title->text, u"Inplay16 9 Ball Tournament"_qs);
        QVERIFY(title->font.bold());
        QCOMPARE(title->font.pixelSize(), 160);
        QCOMPARE(textAt(placed, {500, 1800})->text, u"05 March 2008 / 07:30 PM"_qs);
        // The results title shares its line with the first place.
        QStringList at11500;
        for (const Placed& p : placed)
            if (qAbs(p.topLeft.y() - 11500) < 0.01) at11500 << p.text;
        QCOMPARE(at11500, (QStringList{u"Current ranking of all players"_qs, u"96.00"_qs,
                                       u"1st place    "_qs}));
        // The places from the top, each player by his alias.
        QStringList names;
        for (const Placed& p : placed)
            if (qAbs(p.topLeft.x() - 2500) < 0.01) names << p.text;
        QCOMPARE(names.first(), u"P3 (alias) - P1 (alias)"_qs); // 5th - 6th
        QVERIFY(names.join(u' ').contains(u"P12 (alias)"_qs));
        QCOMPARE(r->surface().Font, u"MS Serif"_qs); // as the results left it
    }

    // The 31 drop numbers on both sides, the losers' ones joined to their boxes.
    void dropNumbers() {
        const auto r = print(); // a blank tournament: they do not depend on it
        const auto placed = r->output().placed();
        int losers = 0, winners = 0;
        for (const chartgeo::DropNumber& d : chartgeo::dropNumbers()) {
            const QPoint at = box(d.position);
            const Placed* t = textAt(placed, d.losersSide ? QPointF(at.x() + 810, at.y())
                                                          : QPointF(at.x() - 255, at.y()));
            QVERIFY2(t, qPrintable(QString::number(d.position)));
            QCOMPARE(t->text, u" "_qs + QString::number(d.value));
            QVERIFY(t->font.bold());
            QCOMPARE(t->font.pixelSize(), 120);
            if (d.losersSide) {
                ++losers;
                QVERIFY(hasLine(r->device(),
                                QLineF(at.x() + 765, at.y() + 60, at.x() + 855, at.y() + 60)));
            } else {
                ++winners;
            }
        }
        QCOMPARE(losers, 31);
        QCOMPARE(winners, 31);
        // Numbers are all the blank chart has, besides the letterhead and the results.
        int numbers = 0;
        for (const Placed& p : placed) numbers += p.font.pixelSize() == 120;
        QCOMPARE(numbers, 62);
    }

    // The connectors the page draws of its own.
    void connectors_data() {
        QTest::addColumn<int>("p");
        QTest::addColumn<QList<QLine>>("lines"); // relative to the box of p
        const auto v = [](int x, int y1, int y2) { return QLine(x, y1, x, y2); };
        QTest::newRow("113") << 113 << QList<QLine>{v(0, -165, 135 + 165)};
        QTest::newRow("124") << 124 << QList<QLine>{v(0, -465, 135 + 465)};
        QTest::newRow("126") << 126 << QList<QLine>{v(0, -1050, 135 + 1050)};
        QTest::newRow("127") << 127 << QList<QLine>{v(0, -2190, 135 + 2325)};
        QTest::newRow("128") << 128 << QList<QLine>{v(0, -1395, 135 + 3275)};
        QTest::newRow("209") << 209 << QList<QLine>{v(765, -165, 135 + 165)};
        QTest::newRow("232") << 232 << QList<QLine>{v(765, -165, 135 + 165)};
        QTest::newRow("236") << 236 << QList<QLine>{v(765, -450, 135 + 465)};
        QTest::newRow("243") << 243 << QList<QLine>{v(765, -300, 135 + 390)};
        QTest::newRow("242") << 242 << QList<QLine>{v(765, -375, 135 + 330)};
        QTest::newRow("248") << 248 << QList<QLine>{v(765, -540, 135 + 705)};
        QTest::newRow("249") << 249 << QList<QLine>{v(765, -900, 135 + 915)};
        QTest::newRow("250") << 250 << QList<QLine>{v(765, -840, 135 + 990)};
        const QPoint to253 = box(253) - box(251);
        QTest::newRow("251 and on to 253")
            << 251
            << QList<QLine>{v(765, -1125, 135 + 1215), v(200, 135, 135 + 3090),
                            QLine(200, 1610, -200, 1610), v(-200, 1610, to253.y() + 75),
                            QLine(-200, to253.y() + 75, to253.x(), to253.y() + 75)};
        QTest::newRow("255") << 255 << QList<QLine>{v(400, 0, -790), v(400, 135, 135 + 810)};
        QTest::newRow("210: none") << 210 << QList<QLine>{};
        QTest::newRow("97: none") << 97 << QList<QLine>{};
    }
    void connectors() {
        QFETCH(int, p);
        QFETCH(QList<QLine>, lines);
        QList<QLine> expected;
        for (const QLine& l : lines) expected << l.translated(box(p));
        const std::vector<QLine> got = tour85::connectors(p);
        QCOMPARE(QList<QLine>(got.begin(), got.end()), expected);
        const auto r = print();
        for (const QLine& l : expected) QVERIFY(hasLine(r->device(), QLineF(l)));
    }

    void blankTournamentPrintsTheWholeChart() {
        const auto r = print();
        int connectors = 0;
        for (int p = 1; p <= 255; ++p) connectors += int(tour85::connectors(p).size());
        QCOMPARE(r->device().boxes.size(), 255);
        QCOMPARE(r->device().lines.size(), connectors + 31); // and the losers' ticks
        QCOMPARE(connectors, 8 + 4 + 2 + 1 + 1 + 8 + 8 + 4 + 4 + 2 + 1 + 1 + 5 + 2);
        // The chart's lines in the drawing colour, the ticks in black.
        for (const auto& l : r->device().lines) QCOMPARE(l.colour, QColor(Qt::black));
    }

    // The title lines and the results title by what the tournament holds.
    void titles_data() {
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("draw");
        QTest::addColumn<QString>("results");
        const auto named = [](AppContext& c) {
            c.mytour.TourName = u"Fall Classic"_qs;
            c.mytour.DrawDay = u"12"_qs;
            c.mytour.DrawMonth = u"October"_qs;
            c.mytour.DrawYear = u"2009"_qs;
            c.mytour.DrawTime = u"8:00 PM"_qs;
        };
        QTest::newRow("game not set")
            << Setup([&](AppContext& c) { named(c); }) << u"Fall Classic  Tournament"_qs
            << u"12 October 2009 / 8:00 PM "_qs << u"Current ranking of all players"_qs;
        QTest::newRow("another game") << Setup([&](AppContext& c) {
            named(c);
            c.mytour.GameType = 4;
            c.mytour.OtherGame = u"  One Pocket "_qs;
        }) << u"Fall Classic One Pocket Tournament"_qs
                                      << u"12 October 2009 / 8:00 PM "_qs
                                      << u"Current ranking of all players"_qs;
        QTest::newRow("draw not set") << Setup([&](AppContext& c) {
            named(c);
            c.mytour.GameType = 3;
            c.mytour.DrawDay = u"xx"_qs;
            c.mytour.TourState = 1;
        }) << u"Fall Classic 8 Ball Tournament"_qs
                                      << u"Draw time: Not set"_qs
                                      << u"Current ranking of all players"_qs;
        QTest::newRow("completed") << Setup([&](AppContext& c) {
            named(c);
            c.mytour.GameType = 2;
            c.mytour.TourState = 2;
        }) << u"Fall Classic 14.1 Tournament"_qs
                                   << u"12 October 2009 / 8:00 PM "_qs
                                   << u"Final tournament results"_qs;
        QTest::newRow("simulation") << Setup([&](AppContext& c) {
            named(c);
            c.mytour.TourState = 2;
            c.play.sim.setOpen(true);
        }) << u"Tournament simulation"_qs
                                    << u"Draw date & time: Not set"_qs
                                    << u"Simulated Tournament results / Ranking"_qs;
    }
    void titles() {
        QFETCH(Setup, setup);
        QFETCH(QString, title);
        QFETCH(QString, draw);
        QFETCH(QString, results);
        setup(c());
        const auto r = print();
        const auto placed = r->output().placed();
        QCOMPARE(textAt(placed, {500, 1600})->text, title);
        QCOMPARE(textAt(placed, {500, 1800})->text, draw);
        const Placed* t = nullptr;
        for (const Placed& p : placed)
            if (p.font.pixelSize() == 200 && qAbs(p.topLeft.y() - 11500) < 0.01) t = &p;
        QVERIFY(t);
        QCOMPARE(t->text, results);
        QVERIFY(qAbs(t->topLeft.x() + QFontMetricsF(t->font).horizontalAdvance(results) / 2 -
                     6120) < 0.01);
    }
};

QTEST_MAIN(TestTourReport)
#include "tst_tourreport.moc"
