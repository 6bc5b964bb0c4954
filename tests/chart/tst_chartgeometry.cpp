/*
 * Checks the fixed layout of the drawn chart: where labels, connectors, drop numbers, racks and
 * tables stand, and that they fit together. Sample coordinates pin the layout down, while loops
 * over whole ranges check rules that samples would miss, such as no overlap and nothing outside
 * the picture. The drop numbers are checked against winnerTarget and loserTarget, so a change to
 * the bracket's paths can make tests fail here too.
 */
#include "chart/Bracket.h"
#include "chart/ChartGeometry.h"
#include "platform/RunError.h"

#include <QTest>
#include <map>

using namespace chartgeo;

namespace {
QRect chartRect() {
    return {0, 0, PictureWidth, PictureHeight};
}

// The connector (if any) that joins `upper`'s label to `lower`'s: vertical, within both
// labels' width, from the foot of the upper (its top in the column that stands beside its
// labels) to somewhere over the lower label.
int joining(int upper, int lower) {
    const QRect a = positionRect(upper), b = positionRect(lower);
    int found = 0;
    for (const Segment& s : connectors()) {
        if (s.x1 != s.x2) continue;
        // The lines for 161 to 192 run 15 units to the left of both labels, outside their width,
        // so the ordinary test would never find them.
        const bool beside = upper >= 161 && upper <= 192;
        const int x = s.x1;
        const bool inX = beside
                             ? x == a.left() - 15 && x == b.left() - 15
                             : x >= a.left() && x <= a.right() && x >= b.left() && x <= b.right();
        const int from = beside ? a.top() : a.top() + LabelHeight;
        // Counting on instead of stopping at the first hit makes a line drawn twice show up as 2.
        // Only segments given from top to bottom match, because y1 must lie at the upper label.
        if (inX && s.y1 == from && s.y2 >= b.top() && s.y2 <= b.top() + LabelHeight) ++found;
    }
    return found;
}
} // namespace

class TestChartGeometry : public QObject {
    Q_OBJECT
private slots:
    void positionsStandWhereTheChartPutsThem_data() {
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("left");
        QTest::addColumn<int>("top");
        QTest::newRow("1") << 1 << 6450 << 165;
        QTest::newRow("2 touches 1") << 2 << 6450 << 300;
        QTest::newRow("3") << 3 << 6450 << 465;
        // First-round tops are 135 apart within a match and 300 from match to match, so 64, the
        // second position of match 32, stands at 165 + 31 * 300 + 135 = 9600.
        QTest::newRow("64") << 64 << 6450 << 9600;
        QTest::newRow("65") << 65 << 7230 << 240;
        QTest::newRow("96") << 96 << 7230 << 9540;
        QTest::newRow("112") << 112 << 7800 << 9390;
        QTest::newRow("126") << 126 << 9300 << 7290;
        QTest::newRow("127") << 127 << 9825 << 4815;
        QTest::newRow("128") << 128 << 10305 << 6345;
        QTest::newRow("160") << 160 << 5670 << 9540;
        QTest::newRow("161") << 161 << 5055 << 90;
        QTest::newRow("224") << 224 << 3690 << 9540;
        QTest::newRow("232") << 232 << 3060 << 9240;
        QTest::newRow("240") << 240 << 2550 << 8640;
        QTest::newRow("244") << 244 << 1995 << 8190;
        QTest::newRow("248") << 248 << 1470 << 7365;
        QTest::newRow("250") << 250 << 915 << 6240;
        QTest::newRow("252") << 252 << 390 << 8115;
        QTest::newRow("253") << 253 << 9810 << 9750;
        QTest::newRow("254") << 254 << 10305 << 8220;
        QTest::newRow("255") << 255 << 10305 << 7275;
    }
    void positionsStandWhereTheChartPutsThem() {
        QFETCH(int, p);
        QFETCH(int, left);
        QFETCH(int, top);
        QCOMPARE(positionPlace(p), QPoint(left, top));
    }

    void labelsNeverOverlapAndStayOnThePicture() {
        for (int p = 1; p <= 255; ++p) {
            QVERIFY2(chartRect().contains(positionRect(p)), qPrintable(QString::number(p)));
            // Starting at p + 1 tests each pair of labels once. Rectangles that only touch do not
            // intersect for QRect, so the close pairs of the first round pass.
            for (int q = p + 1; q <= 255; ++q)
                QVERIFY2(!positionRect(p).intersects(positionRect(q)),
                         qPrintable(QStringLiteral("%1 and %2").arg(p).arg(q)));
        }
        QVERIFY_THROWS_EXCEPTION(RunError, positionPlace(0));
        QVERIFY_THROWS_EXCEPTION(RunError, positionPlace(256));
    }

    void everyMatchIsJoinedByOneConnector() {
        // Label pairs the chart joins: each pair of the later columns, the end of the losers'
        // side, and the finals.
        std::vector<std::pair<int, int>> pairs;
        for (int p = 65; p <= 125; p += 2) pairs.emplace_back(p, p + 1);
        for (int p = 129; p <= 251; p += 2) pairs.emplace_back(p, p + 1);
        pairs.emplace_back(127, 253); // first final
        // 255 stands between 128 and 254 in the same column, so the second final is drawn as two
        // lines, one from 128 to 255 and one from 255 to 254.
        pairs.emplace_back(128, 255); // second final, down to its winner
        pairs.emplace_back(255, 254);
        for (auto [upper, lower] : pairs)
            QVERIFY2(joining(upper, lower) == 1,
                     qPrintable(QStringLiteral("%1 to %2").arg(upper).arg(lower)));

        // The first round touches and needs none; the rest is the route from the last
        // losers' pair to 253.
        for (int p = 1; p <= 64; ++p) QVERIFY(connectorsAfter(p).empty());
        // The winner of 251 and 252 goes to 253, far across the picture. The line runs left to x =
        // 240, down to y = 9805, and then, listed under 253, right to x = 9810, the left edge of
        // that label.
        const std::vector<Segment> route = {{635, 6570, 240, 6570}, {240, 6570, 240, 9805}};
        const std::vector<Segment> after251 = connectorsAfter(251);
        QCOMPARE(after251.size(), size_t(3));
        QCOMPARE(after251[1], route[0]);
        QCOMPARE(after251[2], route[1]);
        QCOMPARE(connectorsAfter(253), (std::vector<Segment>{{240, 9805, 9810, 9805}}));
        // The loops give 31 and 62 pairs and the finals 3, so 96 connectors join pairs; the three
        // route segments bring the total to 99, and any stray line would break the count.
        QCOMPARE(connectors().size(), pairs.size() + 3);
        for (const Segment& s : connectors()) {
            QVERIFY(chartRect().contains(QPoint(s.x1, s.y1)));
            QVERIFY(chartRect().contains(QPoint(s.x2, s.y2)));
        }
    }

    void eachSideCarriesEveryDropNumberOnce() {
        std::map<int, int> winners, losers; // value -> position
        for (const DropNumber& n : dropNumbers()) {
            auto& side = n.losersSide ? losers : winners;
            // emplace reports false when the value is already there. As values are also limited to
            // 1 to 31, the size checks after the loop prove that no number is missing on either
            // side.
            QVERIFY2(side.emplace(n.value, n.position).second,
                     qPrintable(QStringLiteral("%1 twice").arg(n.value)));
            QVERIFY(n.value >= 1 && n.value <= 31);
            QVERIFY(n.position < 129 || n.position > 160);
            QCOMPARE(n.losersSide, n.position > 128);
        }
        QCOMPARE(winners.size(), size_t(31));
        QCOMPARE(losers.size(), size_t(31));

        // The number beside w is the number beside the drop-in position of the loser of the
        // match feeding w.
        std::map<int, int> valueAt;
        for (const DropNumber& n : dropNumbers()) valueAt[n.position] = n.value;
        // For w = 127 the feeders are 125 and 126, whose loser drops to 252, so 127 and 252 must
        // carry the same number. A position without a number makes at() throw, so that fails as
        // well.
        for (int w = 97; w <= 127; ++w) {
            int feeders = 0;
            for (int p = 65; p <= 126; ++p) {
                if (chart::winnerTarget(p) != w) continue;
                ++feeders;
                QCOMPARE(valueAt.at(chart::loserTarget(p)), valueAt.at(w));
            }
            QCOMPARE(feeders, 2);
        }
    }

    void dropNumbersAreDrawnLosersFirstBesideTheirLabels() {
        const std::vector<DropNumber>& all = dropNumbers();
        QCOMPARE(all.front().position, 161);
        QCOMPARE(all.front().value, 16);
        QCOMPARE(all[30].position, 252);
        QCOMPARE(all[31].position, 97);
        QCOMPARE(all.back().position, 127);
        for (const DropNumber& n : all) {
            const QPoint at = positionPlace(n.position);
            if (n.losersSide) {
                QVERIFY(n.hasMark);
                QCOMPARE(n.markFrom, at + QPoint(765, 60));
                QCOMPARE(n.markTo, at + QPoint(855, 60));
                // The text starts halfway along the mark, which runs from 765 to 855, and 45 units
                // above it.
                QCOMPARE(n.text, at + QPoint(810, 15));
                QCOMPARE(n.colour, quint32(0x00C0C000));
            } else {
                QVERIFY(!n.hasMark);
                QCOMPARE(n.text, at + QPoint(-390, 15));
                QCOMPARE(n.colour, quint32(0x0000C0C0));
            }
            // The text starts in a gap, never on a label.
            for (int p = 1; p <= 255; ++p) QVERIFY(!positionRect(p).contains(n.text));
        }
        QCOMPARE(all.back().caption(), QStringLiteral(" 31"));
        QCOMPARE(all[15].caption(), QStringLiteral(" 1"));
    }

    void racksExistForOddPositionsOnly() {
        for (int k = -1; k <= 256; ++k) {
            // A rack goes by the first position of its match. 253 is odd but has none, because it
            // is the second side of the match that starts with 127.
            const bool rack = k >= 1 && k <= 251 && k % 2 == 1;
            QCOMPARE(isRack(k), rack);
            if (!rack) {
                QVERIFY_THROWS_EXCEPTION(RunError, rackPlace(k));
                continue;
            }
            QVERIFY(chartRect().contains(QRect(rackPlace(k), QSize(RackWidth, RackHeight))));
        }
        QCOMPARE(rackPlace(127), QPoint(10335, 7210)); // over 255
        // Each sum is the label's place plus the rack's offset: position 1 stands at (6450, 165)
        // and its rack 765 further right and 30 lower. The offset is not the same in every column.
        QCOMPARE(rackPlace(1), QPoint(6450 + 765, 165 + 30));
        QCOMPARE(rackPlace(129), QPoint(5670 - 270, 240 + 105));
        QCOMPARE(rackPlace(251), QPoint(390 - 45, 4890 + 1590));
    }

    void tablesFillThreeColumnsOfElevenRows() {
        QCOMPARE(tablePlace(0), QPoint(180, 105));
        QCOMPARE(tablePlace(2), QPoint(2640, 105));
        QCOMPARE(tablePlace(3), QPoint(180, 795));
        // Cells are 1230 apart across and 690 apart down, filled row by row from 0. Table 31 falls
        // in column 1 of row 10, which gives 180 + 1230 = 1410 and 105 + 10 * 690 = 7005.
        QCOMPARE(tablePlace(31), QPoint(1410, 7005));
        QVERIFY_THROWS_EXCEPTION(RunError, tablePlace(-1));
        QVERIFY_THROWS_EXCEPTION(RunError, tablePlace(32));
        // The grid holds every table, and the minutes list stands in the free cell of the last
        // row.
        const QRect grid(0, 0, 3840, 7755);
        for (int t = 0; t < TableCount; ++t) {
            const QRect r(tablePlace(t), QSize(TableWidth, TableHeight));
            QVERIFY(grid.contains(r));
            // Three columns of eleven rows make 33 cells, one more than tables 0 to 31 use, and
            // the list must keep to that one.
            QVERIFY(!r.intersects(minutesListPlace));
        }
        QVERIFY(grid.contains(minutesListPlace));
    }
};

QTEST_GUILESS_MAIN(TestChartGeometry)
#include "tst_chartgeometry.moc"
