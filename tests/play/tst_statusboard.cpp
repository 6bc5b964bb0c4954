/*
 * Checks how UpdateStatus turns the chart's position states and shown racks into match counts, the
 * six board lines and the hot rack, the waiting match that goes first. Some tests write states
 * straight into the chart model, call UpdateStatus and then read the results. Others play a small
 * tournament through Field and read the board without that call, so the draw, the seating, the
 * results and the reopening must have refreshed it themselves. Each test builds its own context,
 * so no chart, table or count carries over to the next.
 */
#include "PlayFixture.h"
#include "play/Racks.h"
#include "play/Status.h"
#include "play/Tables.h"
#include "records/TourCommands.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace {
using S = PosState;
using Setup = std::function<void(ChartModel&)>;
using Steps = std::function<void(Field&)>;

// Makes the match at p playable by readying both its positions. The rack alone then tells the two
// cases apart: shown, the match waits for a table; hidden, it counts as in progress, as if its
// rack had been placed.
void ready(ChartModel& chart, int p, bool waiting) {
    chart.setState(p, S::PosReady);
    chart.setState(Opponent(p), S::PosReady);
    chart.setRackShown(chart::rackOf(p), waiting);
}

QStringList board(const AppContext& c) {
    QStringList lines;
    for (int i = 0; i <= 5; ++i) lines << c.play.board.line(i);
    return lines;
}
} // namespace

class TestStatusBoard : public QObject {
    Q_OBJECT
private slots:
    // The board's six lines and the hot rack for charts of known counts: in progress, waiting
    // table, terminated, not started, awaiting rival, hot rack.
    void countsAndHotRack_data() {
        // Elimination is 1 for single and 2 for double. The five counts follow the order given
        // above, without the total, and a hot rack of 0 means that there is none.
        QTest::addColumn<int>("elimination");
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<QList<int>>("counts");
        QTest::addColumn<int>("hot");
        QTest::newRow("reset chart")
            << 2 << Setup([](ChartModel&) {}) << QList<int>{0, 0, 0, 0, 0} << 0;
        // The higher position is readied first, so a result of 3 shows that position number
        // decides within a bucket, not the order in which matches became ready.
        QTest::newRow("3 and 5 share a bucket") << 2 << Setup([](ChartModel& m) {
            ready(m, 5, true);
            ready(m, 3, true);
        }) << QList<int>{0, 2, 0, 0, 0} << 3;
        // Here 131 beats 97 although its number is higher: the bucket is compared before the
        // position.
        QTest::newRow("losers' round 1 before winners' round 3") << 2 << Setup([](ChartModel& m) {
            ready(m, 97, true);
            ready(m, 131, true);
        }) << QList<int>{0, 2, 0, 0, 0} << 131;
        QTest::newRow("at a table: in progress, never hot")
            << 2 << Setup([](ChartModel& m) { ready(m, 7, false); }) << QList<int>{1, 0, 0, 0, 0}
            << 0;
        // A match with one player present counts twice, as not started and as awaiting rival. This
        // row and the next put that player on either side of the pair, since both positions must
        // be looked at.
        QTest::newRow("odd one waiting") << 2 << Setup([](ChartModel& m) {
            m.setState(65, S::PosWaiting);
            m.setState(66, S::PosEmpty);
        }) << QList<int>{0, 0, 0, 1, 1} << 0;
        QTest::newRow("even one waiting") << 2 << Setup([](ChartModel& m) {
            m.setState(65, S::PosEmpty);
            m.setState(66, S::PosWaiting);
        }) << QList<int>{0, 0, 0, 1, 1} << 0;
        // The second final counts as in progress even with its rack asked to show, and it never
        // becomes hot. The one terminated match is the first final, 127 against 253.
        QTest::newRow("second final ready") << 2 << Setup([](ChartModel& m) {
            for (int p : {127, 253}) m.setState(p, S::PosDone);
            ready(m, 128, true);
        }) << QList<int>{1, 0, 1, 0, 0} << 0;
        QTest::newRow("first final waiting")
            << 2 << Setup([](ChartModel& m) { ready(m, 127, true); }) << QList<int>{0, 1, 0, 0, 0}
            << 127;
        // Positions 125 and 126 are one match, and 127 adds one more for the champion, which gives
        // 2.
        QTest::newRow("single: the champion counts as done") << 1 << Setup([](ChartModel& m) {
            for (int p : {125, 126, 127}) m.setState(p, S::PosDone);
        }) << QList<int>{0, 0, 2, 0, 0} << 0;
        QTest::newRow("single: the losers' side is not looked at") << 1 << Setup([](ChartModel& m) {
            ready(m, 131, true);
            m.setState(3, S::PosBye);
            m.setState(5, S::PosPlaced);
        }) << QList<int>{0, 0, 0, 0, 0} << 0;
    }
    void countsAndHotRack() {
        QFETCH(int, elimination);
        QFETCH(Setup, setup);
        QFETCH(QList<int>, counts);
        QFETCH(int, hot);
        TestContext t;
        AppContext& c = t.app();
        c.mytour.Elimination = qint16(elimination);
        setup(c.chart.model);
        UpdateStatus();
        const StatusCounts& s = c.play.status;
        // The extra parentheses keep the commas of the braced list from being read as further
        // macro arguments.
        QCOMPARE(
            (QList<int>{s.inProgress, s.waitingTable, s.terminated, s.notStarted, s.awaitingRival}),
            counts);
        QCOMPARE(c.chart.model.hotRack(), hot);
        // The total adds the first four counts and leaves out awaiting rival, whose matches are
        // already in not started. With one player waiting it is 0 + 0 + 0 + 1 = 1, not 2.
        QCOMPARE(board(c), (QStringList{
                               QStringLiteral("%1 in progress").arg(counts[0]),
                               QStringLiteral("%1 waiting table").arg(counts[1]),
                               QStringLiteral("%1 terminated").arg(counts[2]),
                               QStringLiteral("%1 not started").arg(counts[3]),
                               QStringLiteral("Total matchs: %1 +")
                                   .arg(counts[0] + counts[1] + counts[2] + counts[3]),
                               QStringLiteral("%1 awaiting rival").arg(counts[4]),
                           }));
        QVERIFY(t.errors.reports.isEmpty());
    }

    // The draw alone must bring the board up to date. All 32 first-round matches wait for a table
    // and 95 are not started, so the total is 127, one above the 2 x 64 - 2 = 126 matches of a run
    // without a second final.
    void boardRightAfterTheDrawOf64() {
        Field f(64, 2);
        QCOMPARE(board(f.c()), (QStringList{u"0 in progress"_qs, u"32 waiting table"_qs,
                                            u"0 terminated"_qs, u"95 not started"_qs,
                                            u"Total matchs: 127 +"_qs, u"0 awaiting rival"_qs}));
        QCOMPARE(f.chart().hotRack(), 1);
    }

    // Once the champion is known the board counts the deciding final terminated and no table
    // seats its players, in the live tournament as in the same tournament opened again.
    void boardAfterTheDecidingFinal_data() {
        QTest::addColumn<int>("elimination");
        QTest::addColumn<Steps>("before"); // up to the deciding final, ready
        QTest::addColumn<int>("rack");     // the deciding final's rack, sent to table 1
        QTest::addColumn<int>("winner");
        QTest::addColumn<int>("terminated");
        // Terminated is 2 after a single match, because the champion's position counts as well.
        QTest::newRow("single, the final") << 1 << Steps([](Field&) {}) << 125 << 126 << 2;
        QTest::newRow("double, the first final won by 127")
            << 2 << Steps([](Field& f) { f.win(125); }) << 127 << 127 << 2;
        // Three matches are played: 125, the first final, which 127 loses, and the second final.
        // The last is won at 254 but is still sent to the table by rack 127.
        QTest::newRow("double, the second final won at 254") << 2 << Steps([](Field& f) {
            f.win(125);
            f.lose(127);
        }) << 127 << 254 << 3;
    }
    void boardAfterTheDecidingFinal() {
        QFETCH(int, elimination);
        QFETCH(Steps, before);
        QFETCH(int, rack);
        QFETCH(int, winner);
        QFETCH(int, terminated);
        Field f(2, elimination);
        AppContext& c = f.c();
        before(f);
        TableOn(0, true);
        QVERIFY(play::rackPressed(rack));
        play::droppedOnTable(0, Dragged::Rack);
        QVERIFY(c.play.tables.clockShown(0));
        QCOMPARE(board(c)[0], u"1 in progress"_qs);
        const QString file = f.t.dir() + u"/Data/Final.tor"_qs;
        // The answer has to be queued before the win, because the win itself closes the tournament
        // and opens the save dialog.
        f.t.fileDialog.answerNext(file); // the closing's save names the tournament
        f.win(winner);
        QCOMPARE(c.mytour.Closed, qint16(-1));
        const QStringList live = board(c);
        QCOMPARE(live.mid(0, 3), (QStringList{u"0 in progress"_qs, u"0 waiting table"_qs,
                                              QStringLiteral("%1 terminated").arg(terminated)}));
        QCOMPARE(c.chart.model.hotRack(), 0);
        // The result must also clear the table that seated the final, both names and the clock.
        QVERIFY(c.play.tables.player1(0).isEmpty() && c.play.tables.player2(0).isEmpty());
        QVERIFY(!c.play.tables.clockShown(0));

        f.t.fileDialog.answerNext(file);
        mnuOpen_Click();
        QCOMPARE(c.mytour.FileTitle.text(), u"Final.tor"_qs);
        // All six lines are compared, so the counts worked out from the loaded file must equal
        // those reached by playing.
        QCOMPARE(board(c), live);
        QVERIFY(c.play.tables.player1(0).isEmpty() && !c.play.tables.clockShown(0));
        QVERIFY(f.t.errors.reports.isEmpty());
    }

    // Each bucket goes before every later one, whichever positions they hold.
    void twelveBucketsInTheirOrder_data() {
        QTest::addColumn<int>("bucket");
        for (int b = 0; b < 12; ++b) QTest::addRow("bucket %d", b + 1) << b;
    }
    void twelveBucketsInTheirOrder() {
        QFETCH(int, bucket);
        // The lowest and highest position tried for each bucket, in order of priority. The numbers
        // do not rise with the priority: 129 goes before 97, and 207 before 111.
        const int first[] = {1, 129, 161, 97, 209, 113, 233, 121, 245, 125, 251, 127};
        const int last[] = {95, 159, 207, 111, 231, 119, 243, 123, 249, 125, 251, 127};
        // A fresh context for each pass keeps the racks readied with the lowest positions out of
        // the pass with the highest.
        for (bool lowest : {true, false}) {
            TestContext t;
            AppContext& c = t.app();
            c.mytour.Elimination = 2;
            // Readies the tested bucket and all the later ones, the tested one last. For bucket
            // index 3 the racks from 127 back to 97 wait, and 97 must be hot.
            for (int b = 11; b >= bucket; --b)
                ready(c.chart.model, lowest ? first[b] : last[b], true);
            UpdateStatus();
            QCOMPARE(c.chart.model.hotRack(), lowest ? first[bucket] : last[bucket]);
        }
    }

    // A rack placed on a table gives up the hot picture to the next waiting match; the last
    // one placed leaves no hot rack.
    void hotRackMovesOnAsRacksArePlaced() {
        TestContext t;
        AppContext& c = t.app();
        c.mytour.Elimination = 2;
        ready(c.chart.model, 131, true);
        ready(c.chart.model, 5, true);
        UpdateStatus();
        QCOMPARE(c.chart.model.hotRack(), 5);
        // Created after the first pass, so it records only the changes that follow. Both the rack
        // losing the hot picture and the one gaining it must be announced, or one of them would
        // keep its old picture.
        QSignalSpy racks(&c.chart.model, &ChartModel::rackChanged);
        c.chart.model.setRackShown(5, false);
        UpdateStatus();
        QCOMPARE(c.chart.model.hotRack(), 131);
        QVERIFY(racks.contains(QVariantList{5}) && racks.contains(QVariantList{131}));
        c.chart.model.setRackShown(131, false);
        UpdateStatus();
        QCOMPARE(c.chart.model.hotRack(), 0);
        // Both matches are still ready with their racks hidden, so they have moved from waiting to
        // in progress.
        QCOMPARE(c.play.status.inProgress, 2);
    }

    // In simulation mode the count of tables on moves the simulator's list, marked as code's
    // change; a running automatic simulation keeps its own words on the board.
    void simulatorListAndBoardDuringRuns() {
        TestContext t;
        AppContext& c = t.app();
        c.play.sim.setOpen(true);
        bool inCodeSeen = false;
        // Samples the flag while the signal is being delivered, the only moment it is set; the
        // check after the calls shows that it is cleared again.
        connect(&c.play.sim, &SimulatorModel::listChanged, this, [&] { inCodeSeen = c.inCode; });
        TableOn(3, true);
        TableOn(9, true);
        // The list holds the number of open tables, so opening tables 3 and 9 gives 2.
        QCOMPARE(c.play.sim.tablesIndex(), 2);
        QVERIFY(inCodeSeen);
        QVERIFY(!c.inCode);

        c.play.board.setLine(1, u"Running Auto"_qs);
        c.play.tables.SimPlaying = true;
        c.chart.model.setState(1, S::PosDone);
        UpdateStatus();
        QCOMPARE(c.play.board.line(1), u"Running Auto"_qs);
        // Only the text is held back during a run; the counts behind it are still renewed.
        QCOMPARE(c.play.status.terminated, 1);
        c.play.sim.setStepEnabled(true); // stepping by hand: the board counts again
        UpdateStatus();
        QCOMPARE(c.play.board.line(2), u"1 terminated"_qs);
    }

    // The pass reads what it reads and nothing more: far below a millisecond.
    void passIsCheap() {
        Field f(64, 2);
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < 1000; ++i) UpdateStatus();
        // Elapsed nanoseconds divided by the 1000 passes is the mean for one pass, so the limit of
        // 1,000,000 is one millisecond each, or one second in all.
        QVERIFY2(timer.nsecsElapsed() / 1000 < 1'000'000, "1000 passes took over a second");
    }
};

QTEST_GUILESS_MAIN(TestStatusBoard)
#include "tst_statusboard.moc"
