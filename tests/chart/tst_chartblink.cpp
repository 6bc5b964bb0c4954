/*
 * Checks how chart labels blink: ChartBlink hides and shows positions of a ChartModel in sets,
 * each with its own timer and tick count. Most tests start a set and call its tick methods by
 * hand, so they do not depend on time; the last one lets the real timer run. However a set ends,
 * by its last tick, by StopFlash or by another set taking over, its labels must be left shown.
 */
#include "support/TestContext.h"

#include <QSignalSpy>
#include <QTest>

namespace {
using Set = ChartBlink::Set;

// Starts one set on its own positions; returns them.
QList<int> startSet(AppContext& c, Set s) {
    switch (s) {
    case ChartBlink::Contender:
        c.chart.blink.ContenderA = 3;
        c.chart.blink.ContenderB = 4;
        // flashContender starts nothing unless this flag is set, so the flag has to come before
        // the call.
        c.chart.blink.ContenderBlink = true;
        c.chart.blink.flashContender();
        return {3, 4};
    case ChartBlink::List:
        c.chart.blink.clearList();
        for (int p : {10, 65, 200}) c.chart.blink.addToList(p);
        c.chart.blink.startList();
        return {10, 65, 200};
    case ChartBlink::Blocking: c.chart.blink.startBlocking(97); return {97};
    case ChartBlink::Advance: c.chart.blink.startAdvance(129, 65); return {129, 65};
    }
    return {};
}

int shownCount(const ChartModel& m) {
    int n = 0;
    for (int p = 1; p <= 255; ++p) n += m.isShown(p);
    return n;
}
} // namespace

class TestChartBlink : public QObject {
    Q_OBJECT
private slots:
    void shownFlagSignalsOnlyChanges() {
        TestContext t;
        ChartModel& m = t.app().chart.model;
        QCOMPARE(shownCount(m), 255);
        QSignalSpy changed(&m, &ChartModel::positionChanged);
        m.setShown(7, true);
        QCOMPARE(changed.size(), 0);
        // The second call repeats the value and must stay silent, which leaves a single signal
        // carrying position 7.
        m.setShown(7, false);
        m.setShown(7, false);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0][0].toInt(), 7);
        // A reset of the chart leaves the label as the blinking left it.
        m.reset();
        QVERIFY(!m.isShown(7));
    }

    void eachSetBlinksItsTicksAndEndsShown_data() {
        QTest::addColumn<int>("set");
        QTest::addColumn<int>("ticks");
        QTest::newRow("Timer1 contender") << int(ChartBlink::Contender) << 10;
        // With an odd count the last tick falls on a hiding turn, yet the set must still end with
        // its labels shown.
        QTest::newRow("Timer2 list") << int(ChartBlink::List) << 21;
        QTest::newRow("Timer3 blocking") << int(ChartBlink::Blocking) << 10;
        QTest::newRow("Timer4 advance") << int(ChartBlink::Advance) << 20;
    }
    void eachSetBlinksItsTicksAndEndsShown() {
        QFETCH(int, set);
        QFETCH(int, ticks);
        TestContext t;
        AppContext& c = t.app();
        const Set s = Set(set);
        const QList<int> positions = startSet(c, s);
        QVERIFY(c.chart.blink.running(s));
        QVERIFY(c.chart.blink.timer(s).isActive());
        QCOMPARE(c.chart.blink.timer(s).interval(), 150);
        // Runs every tick but the last: odd ticks hide the labels and even ones show them again.
        for (int n = 1; n < ticks; ++n) {
            c.chart.blink.tick(s);
            for (int p : positions) QCOMPARE(c.chart.model.isShown(p), n % 2 == 0);
        }
        // After 9 ticks the contender set has its 2 labels hidden, so 253 are shown; after 20
        // ticks the list is in a showing turn and all 255 are.
        QCOMPARE(shownCount(c.chart.model), 255 - (ticks % 2 ? 0 : int(positions.size())));
        c.chart.blink.tick(s);
        QCOMPARE(shownCount(c.chart.model), 255);
        QVERIFY(!c.chart.blink.running(s));
        QVERIFY(!c.chart.blink.timer(s).isActive());
        // A normal end keeps the final count, whereas StopFlash sets it back to 0.
        QCOMPARE(c.chart.blink.ticks(s), ticks);
        c.chart.blink.tick(s); // a stray tick after the end changes nothing
        QCOMPARE(shownCount(c.chart.model), 255);
    }

    void stopFlashAfterAnOddTickLeavesPositionsShown() {
        TestContext t;
        AppContext& c = t.app();
        const QList<int> list = startSet(c, ChartBlink::List);
        c.chart.blink.tickList();
        c.chart.blink.tickList();
        c.chart.blink.tickList();
        QVERIFY(!c.chart.model.isShown(10));
        c.chart.blink.StopFlash();
        QCOMPARE(shownCount(c.chart.model), 255);
        QVERIFY(!c.chart.blink.running(ChartBlink::List));
        QCOMPARE(c.chart.blink.ticks(ChartBlink::List), 0);
        QCOMPARE(c.chart.blink.BlinkCount, 3); // the list is kept
        // BlinkList counts from 1, so entry 3 is the last of 10, 65 and 200.
        QCOMPARE(c.chart.blink.BlinkList(3), 200);
    }

    void aNewBlinkReplacesTheRunningOne() {
        TestContext t;
        AppContext& c = t.app();
        startSet(c, ChartBlink::Contender);
        c.chart.blink.tickContender();
        QVERIFY(!c.chart.model.isShown(3));
        startSet(c, ChartBlink::List);
        // Positions 3 and 4 are not in the new list, so only the stopping of the old set can have
        // brought them back.
        QVERIFY(c.chart.model.isShown(3) && c.chart.model.isShown(4));
        QVERIFY(!c.chart.blink.running(ChartBlink::Contender));
        QVERIFY(!c.chart.blink.ContenderBlink); // stopping the contender blink withdraws its offer
        QVERIFY(c.chart.blink.running(ChartBlink::List));
        QCOMPARE(c.chart.blink.ticks(ChartBlink::List), 0);
    }

    void contenderBlinkOnlyWhileOffered() {
        TestContext t;
        AppContext& c = t.app();
        c.chart.blink.ContenderA = 3;
        c.chart.blink.ContenderB = 4;
        c.chart.blink.flashContender();
        QVERIFY(!c.chart.blink.running(ChartBlink::Contender));
        startSet(c, ChartBlink::Contender);
        for (int n = 0; n < 10; ++n) c.chart.blink.tickContender();
        QVERIFY(!c.chart.blink.running(ChartBlink::Contender));
        // Once it ended it runs again from tick 0 on the same two positions.
        QVERIFY(c.chart.blink.ContenderBlink);
        // Running out keeps the offer, unlike being replaced by another set, so no flag has to be
        // set again before this call.
        c.chart.blink.flashContender();
        QVERIFY(c.chart.blink.running(ChartBlink::Contender));
        QCOMPARE(c.chart.blink.ticks(ChartBlink::Contender), 0);
        c.chart.blink.tickContender();
        QVERIFY(!c.chart.model.isShown(3) && !c.chart.model.isShown(4));
    }

    void noContenderMatchBlinksNothing() {
        TestContext t;
        AppContext& c = t.app();
        c.chart.blink.ContenderBlink = true; // a hint that found no feeding match leaves 0 and 0
        c.chart.blink.flashContender();
        // Positions 0 and 0 are off the chart, and a tick on them must neither change a label nor
        // report an error.
        c.chart.blink.tickContender();
        QCOMPARE(shownCount(c.chart.model), 255);
        QVERIFY(t.errors.reports.isEmpty());
    }

    void thirtyPositionsAtMost() {
        TestContext t;
        AppContext& c = t.app();
        c.chart.blink.clearList();
        for (int p = 1; p <= 30; ++p) QVERIFY(c.chart.blink.addToList(p));
        // A full list refuses a further position with false and keeps its count. The tick below
        // then hides 30 of the 255 labels, which leaves 225.
        QVERIFY(!c.chart.blink.addToList(31));
        QCOMPARE(c.chart.blink.BlinkCount, 30);
        c.chart.blink.startList();
        c.chart.blink.tickList();
        QCOMPARE(shownCount(c.chart.model), 225);
        QVERIFY(c.chart.model.isShown(31));
    }

    void theTimerDrivesTheBlink() {
        TestContext t;
        AppContext& c = t.app();
        startSet(c, ChartBlink::List);
        // QTRY_VERIFY runs the event loop while it waits, which the timer needs in order to fire.
        // At 150 ms a tick, the first hiding is due after 150 ms and the 21st tick after about
        // 3150 ms, so both limits leave room for a slow machine.
        QTRY_VERIFY_WITH_TIMEOUT(!c.chart.model.isShown(65), 1000);
        QTRY_VERIFY_WITH_TIMEOUT(!c.chart.blink.running(ChartBlink::List), 6000);
        QCOMPARE(c.chart.blink.ticks(ChartBlink::List), 21);
        QCOMPARE(shownCount(c.chart.model), 255);
    }
};

QTEST_GUILESS_MAIN(TestChartBlink)
#include "tst_chartblink.moc"
