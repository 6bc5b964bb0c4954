/*
 * Pins the chart's fixed tables (draw order, loser drops, labels, colours, round groups, racks) to
 * numbers written out here, then checks the chart model that is addressed by those positions. The
 * table tests share no state; the two model tests each build their own ChartModel, and one of them
 * counts its signals with QSignalSpy. No application object is created for the run, so a test
 * added here must not need one or wait on an event loop.
 */
#include "chart/ChartModel.h"
#include "chart/ChartTables.h"
#include "platform/RunError.h"

#include <QSet>
#include <QSignalSpy>
#include <QTest>

using namespace chart;

class TestChartTables : public QObject {
    Q_OBJECT
private slots:
    // Turns the slot-to-position table round into slotOn, then reads it back pair by pair. For j =
    // 2 the positions are 3 and 4 and the row is {32, 33}, so drawOrder[32] must be 3 and
    // drawOrder[33] must be 4.
    void drawOrderGivesTheFirstRoundPairs() {
        // Positions 2j-1 / 2j and the slots drawn on them.
        const int pairs[32][2] = {
            {1, 54}, {32, 33}, {16, 64}, {17, 48}, {8, 49}, {25, 40}, {9, 57},  {24, 41},
            {4, 56}, {29, 36}, {13, 61}, {20, 45}, {5, 52}, {28, 37}, {12, 60}, {21, 44},
            {2, 53}, {31, 34}, {15, 63}, {18, 47}, {7, 50}, {26, 39}, {10, 58}, {23, 42},
            {3, 55}, {30, 35}, {14, 62}, {19, 46}, {6, 51}, {27, 38}, {11, 59}, {22, 43}};
        int slotOn[65] = {};
        for (int k = 1; k <= 64; ++k) {
            const int p = drawOrder[size_t(k)];
            QVERIFY(p >= 1 && p <= 64);
            QCOMPARE(slotOn[p], 0); // each position once
            slotOn[p] = k;
            // Slots 1 to 32 take the odd positions and 33 to 64 the even ones, so no two of the
            // first 32 slots meet in the first round.
            QCOMPARE(p % 2 == 1, k <= 32);
        }
        for (int j = 1; j <= 32; ++j) {
            QCOMPARE(slotOn[2 * j - 1], pairs[j - 1][0]);
            QCOMPARE(slotOn[2 * j], pairs[j - 1][1]);
        }
    }

    void byesFallAsDrawn() {
        // 63 players: the only bye is slot 64 on 6, opposite slot 16 on 5.
        QCOMPARE(drawOrder[64], 6);
        QCOMPARE(drawOrder[16], 5);
        // 2 players stand on 1 and 33, in opposite halves.
        QCOMPARE(drawOrder[1], 1);
        QCOMPARE(drawOrder[2], 33);
    }

    void loserDropHoldsTheDropInPositions() {
        QSet<int> seen;
        // Entries count from 1, so index 0 is left out; a repeated position would shrink the set
        // below 63.
        for (size_t k = 1; k < LoserDrop.size(); ++k) seen.insert(LoserDrop[k]);
        QCOMPARE(seen.size(), 63);
        QCOMPARE(LoserDrop[1], 129);
        QCOMPARE(LoserDrop[32], 160);
        QCOMPARE(LoserDrop[33], 161);
        QCOMPARE(LoserDrop[48], 191);
        QCOMPARE(LoserDrop[49], 210);
        QCOMPARE(LoserDrop[56], 224);
        const int tail[] = {234, 235, 238, 239, 246, 247, 252};
        for (int i = 0; i < 7; ++i) QCOMPARE(LoserDrop[size_t(57 + i)], tail[i]);
        QVERIFY(!isLoserDrop(128));
        QVERIFY(!isLoserDrop(162));
    }

    void labelsAndColours() {
        QCOMPARE(PlaceLabelD()[4], u"fourth"_qs);
        QCOMPARE(PlaceLabelD()[12], u"49th to 64th"_qs);
        QCOMPARE(PlaceLabelS()[3], u"3rd & 4th"_qs);
        QCOMPARE(PlaceLabelS()[7], u"33rd to 64th"_qs);
        QCOMPARE(RoundColour[1], 0x00DCD1CBu);
        QCOMPARE(RoundColour[6], 0x00C0C000u);
        QCOMPARE(stateColour(PosState::PosReady), 0x0000FFFFu);
        QCOMPARE(stateColour(PosState::PosBye), 0x00948C65u);
    }

    void roundGroups_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("group");
        // A group has one stretch among the winners' positions and one among the losers'. The rows
        // sit at the edges, such as 65, 96, 193 and 224 for group 2.
        const int rows[][2] = {{1, 1},   {64, 1},  {129, 1}, {192, 1}, {65, 2},  {96, 2},  {193, 2},
                               {224, 2}, {97, 3},  {112, 3}, {225, 3}, {240, 3}, {113, 4}, {248, 4},
                               {121, 5}, {252, 5}, {125, 6}, {128, 6}, {253, 6}, {255, 6}};
        for (const auto& r : rows) QTest::addRow("%d", r[0]) << r[0] << r[1];
    }
    void roundGroups() {
        QFETCH(int, position);
        QFETCH(int, group);
        QCOMPARE(RoundGroup(position), group);
    }

    void racksBelongToMatches() {
        QCOMPARE(rackOf(1), 1);
        QCOMPARE(rackOf(2), 1);
        QCOMPARE(rackOf(252), 251);
        // Pairing alone would give 253 a rack of its own; both finals share rack 127 instead.
        for (int p : {127, 128, 253, 254}) QCOMPARE(rackOf(p), 127);
    }

    void modelSignalsOnlyWhatChanged() {
        ChartModel m;
        QSignalSpy pos(&m, &ChartModel::positionChanged);
        QSignalSpy rack(&m, &ChartModel::rackChanged);
        m.setCaption(5, u"Ann"_qs);
        m.setCaption(5, u"Ann"_qs);
        m.setState(5, PosState::PosPlaced);
        m.setRackShown(5, true);
        // One signal for the caption and one for the state; setting the same caption again adds
        // none.
        QCOMPARE(pos.size(), 2);
        QCOMPARE(pos.at(0).at(0).toInt(), 5);
        QCOMPARE(rack.size(), 1);
        QCOMPARE(m.colour(5), 0x00E0E0E0u);
        QVERIFY(m.hasName(5));

        m.reset();
        QCOMPARE(pos.size(), 4); // caption and state of 5, nothing else
        QCOMPARE(rack.size(), 2);
        QVERIFY(m.isBlank(5));
        QCOMPARE(m.state(5), PosState::PosReset);
    }

    void outsideTheChartIsAnError() {
        ChartModel m;
        QVERIFY_THROWS_EXCEPTION(RunError, m.caption(0));
        QVERIFY_THROWS_EXCEPTION(RunError, m.setState(256, PosState::PosDone));
        // 2 is on the chart but racks bear odd numbers, and 253 is played on rack 127.
        QVERIFY_THROWS_EXCEPTION(RunError, m.rackShown(2));
        QVERIFY_THROWS_EXCEPTION(RunError, m.rackShown(253));
    }
};

QTEST_APPLESS_MAIN(TestChartTables)
#include "tst_charttables.moc"
