/*
 * Checks that the chart, the racks and the tables survive a trip through the tournament record.
 * State flows from the live models into mytour by SaveData, optionally out to a file on disk and
 * back, and into the models again by LoadData. Some tests run the whole trip, others write record
 * fields by hand and call LoadData alone, to reach values the models would not produce. Time comes
 * from a scripted clock that moves only when a test moves it, so elapsed times can be compared
 * exactly.
 */
#include "support/ScriptedClock.h"
#include "records/Snapshot.h"
#include "records/TourFile.h"
#include "support/TestContext.h"

#include <QTest>

namespace {
using S = PosState;

const QDate friday(2026, 3, 13);

// A context whose clock the test moves.
struct Snap {
    // The context is given the addresses of the clock and the error list held here, so a Snap has
    // to stay where it was built and outlive each use of c().
    TestContext t;
    ScriptedClock clock{QDateTime(friday, QTime(20, 0))};
    Snap() {
        t.app().errors = &t.errors;
        t.app().clock = &clock;
        t.app().mytour.GameMinutes = 15;
    }
    AppContext& c() { return t.app(); }
    double now() const { return clock.seconds(); }

    // Writes the record to a real file, then reads it into a context that has just been
    // reset, as opening the file would.
    QString path() const { return t.dir() + u"/Friday.tor"_qs; }
    void save() {
        SaveData();
        QCOMPARE(tourfile::write(path(), c().mytour), RecordFile::Save::Ok);
    }
    // Clears chart, tables and record first, so that what the tests then find can only have come
    // from the file. The models are reset in place, which keeps references such as m and tb valid
    // across the call.
    void reopen() {
        c().chart.model.reset();
        for (int k = 0; k < TableModel::Count; ++k) c().play.tables.idle(k);
        c().mytour = TourRecord();
        QVERIFY(tourfile::read(path(), c().mytour, nullptr));
        LoadData();
    }
    void saveAndReopen() {
        save();
        reopen();
    }
};
} // namespace

// Each test builds its own Snap, so no state passes between them. Qt pairs a slot with its rows by
// name: the _data slot must keep the test's name plus that suffix.
class TestSnapshot : public QObject {
    Q_OBJECT
private slots:
    void chartTablesAndRacksComeBackAsTheyWere() {
        Snap s;
        ChartModel& m = s.c().chart.model;
        m.setState(1, S::PosDone);
        m.setCaption(1, u"Ann"_qs);
        m.setState(2, S::PosPlaced);
        m.setCaption(2, u"Bartholomew"_qs); // stored as its first 8
        m.setState(65, S::PosWaiting);
        m.setCaption(65, u"Ann"_qs);
        m.setState(64, S::PosBye);
        m.setCaption(64, u"Bye"_qs);
        m.setRackShown(65, true);
        m.setRackShown(251, true);
        s.c().mytour.RackShown(2) = 7; // even elements are not the chart's
        TableModel& tb = s.c().play.tables;
        // Table 0 is switched on but gets no match, to show that being on and having a clock are
        // restored separately.
        tb.setOn(0, true);
        tb.setOn(3, true);
        tb.setPlayers(3, u"Cy"_qs, u"Dee"_qs);
        tb.setRace(3, 5);
        tb.startClock(3, s.now(), 5, 15);
        s.clock.advance(85 * 60); // 01:25 played when the record is written

        s.saveAndReopen();
        // The record was replaced and read again, so this checks what the file held, not what
        // SaveData left in memory.
        QCOMPARE(s.c().mytour.ChartName(2).raw(), u"Bartholo"_qs);
        QCOMPARE(s.c().mytour.RackShown(2), qint16(7));
        QCOMPARE(s.c().mytour.TableElapsed(3), 85 * 60);
        QCOMPARE(m.state(1), S::PosDone);
        QCOMPARE(m.caption(1), u"Ann"_qs);
        QCOMPARE(m.caption(2), u"Bartholo"_qs);
        QCOMPARE(m.state(65), S::PosWaiting);
        QCOMPARE(m.state(64), S::PosBye);
        QCOMPARE(m.state(200), S::PosReset);
        QVERIFY(m.rackShown(65) && m.rackShown(251) && !m.rackShown(1));
        QVERIFY(tb.isOn(0) && tb.isOn(3) && !tb.isOn(1));
        QCOMPARE(tb.player1(3), u"Cy"_qs);
        QCOMPARE(tb.player2(3), u"Dee"_qs);
        QVERIFY(tb.playersShown(3));
        QCOMPARE(tb.raceText(3), u"5"_qs);
        QCOMPARE(tb.clockText(3), u"01:25"_qs);
        QVERIFY(tb.clockShown(3));
        QCOMPARE(tb.clockTip(3), u"Time allowed: 02:00"_qs); // 8 games at 15 minutes
        // A table on without a match: no clock.
        QVERIFY(!tb.isRunning(0) && !tb.clockShown(0) && tb.raceText(0).isEmpty());
        QVERIFY(s.t.errors.reports.isEmpty());
    }

    void anUnknownStateCodeKeepsTheColourShown() {
        Snap s;
        ChartModel& m = s.c().chart.model;
        m.setState(9, S::PosDone);
        m.setState(10, S::PosReady);
        TourRecord& r = s.c().mytour;
        // Set directly in the record, because 9 is a code LoadData does not recognise. Only the
        // colour is left alone in that case; the name beside it is still loaded.
        r.ChartState(9) = 9;
        r.ChartName(9) = u"Zed"_qs;
        r.ChartState(10) = 0; // never written
        LoadData();
        QCOMPARE(m.state(9), S::PosDone);
        QCOMPARE(m.caption(9), u"Zed"_qs);
        QCOMPARE(m.state(10), S::PosReady);
        // What the chart shows is what the next save stores.
        SaveData();
        QCOMPARE(r.ChartState(9), qint16(6));
        QCOMPARE(r.ChartState(10), qint16(4));
        QVERIFY(s.t.errors.reports.isEmpty());
    }

    void aMatchPlayedAcrossMidnightKeepsItsClock() {
        Snap s;
        s.clock.set(friday, QTime(23, 50));
        TableModel& tb = s.c().play.tables;
        tb.setOn(7, true);
        tb.setPlayers(7, u"Eve"_qs, u"Flo"_qs);
        tb.setRace(7, 3);
        tb.startClock(7, s.now(), 3, 15);
        // From 23:50 to 00:15 on the next date is 25 minutes. A start kept as time of day alone
        // would give a negative span here.
        s.clock.set(friday.addDays(1), QTime(0, 15));
        // Saving and reopening are separate steps here so that the clock can jump between them.
        // Only the elapsed seconds count, and loading sets the start that far before the new
        // present.
        s.save();
        QCOMPARE(s.c().mytour.TableElapsed(7), 25 * 60);
        // Reopened days later: the time in between is not counted.
        s.clock.set(friday.addDays(4), QTime(9, 30));
        s.reopen();
        QVERIFY(tb.isRunning(7));
        QCOMPARE(tb.clockText(7), u"00:25"_qs);
        QCOMPARE(tb.elapsedAt(7, s.now()), 25 * 60);
        // The clock runs on; after its hour (4 games) it is late, and says so once.
        s.clock.advance(10 * 60);
        QVERIFY(tb.tick(s.now()).isEmpty());
        QCOMPARE(tb.clockText(7), u"00:35"_qs);
        // 25 + 10 + 26 = 61 minutes, just past the 60 allowed. tick returns the tables that have
        // newly become late, so the call ten seconds later returns none although table 7 is still
        // late.
        s.clock.advance(26 * 60);
        QCOMPARE(tb.tick(s.now()), QList<int>{7});
        QVERIFY(tb.overdue(7));
        s.clock.advance(10);
        QVERIFY(tb.tick(s.now()).isEmpty());
    }

    void otherMinutesPerGameRecountTheRunningClocks() {
        Snap s;
        TableModel& tb = s.c().play.tables;
        tb.setOn(1, true);
        tb.setRace(1, 2);
        tb.startClock(1, s.now(), 2, 15);
        tb.setOn(2, true); // free: keeps no allowance
        s.clock.advance(50 * 60);
        QVERIFY(tb.tick(s.now()) == QList<int>{1}); // past 45 minutes
        // Race 2 counts as 3 games, so the allowance grows from 45 to 60 minutes. With 50 played
        // the table is no longer late, and the late mark must go.
        tb.reallow(20);
        QCOMPARE(tb.TableAllowed(1), 3 * 20 * 60);
        QCOMPARE(tb.clockTip(1), u"Time allowed: 01:00"_qs);
        QVERIFY(tb.tick(s.now()).isEmpty());
        QVERIFY(!tb.overdue(1));
        QCOMPARE(tb.TableAllowed(2), 0);
    }

    // Halves go to the even second: 1.5 and 2.5 both become 2. Elapsed 0 in the record means no
    // clock, so a match saved after 400 ms comes back without one.
    void elapsedSecondsAreRounded_data() {
        QTest::addColumn<int>("ms");
        QTest::addColumn<int>("stored");
        QTest::addColumn<bool>("running");
        QTest::newRow("under half a second") << 400 << 0 << false;
        QTest::newRow("one and a half") << 1500 << 2 << true;
        QTest::newRow("two and a half") << 2500 << 2 << true;
        QTest::newRow("just over") << 2501 << 3 << true;
    }
    void elapsedSecondsAreRounded() {
        QFETCH(int, ms);
        QFETCH(int, stored);
        QFETCH(bool, running);
        Snap s;
        TableModel& tb = s.c().play.tables;
        tb.setOn(2, true);
        tb.startClock(2, s.now(), 1, 15);
        s.clock.advanceMs(ms);
        s.saveAndReopen();
        QCOMPARE(s.c().mytour.TableElapsed(2), stored);
        QCOMPARE(tb.isRunning(2), running);
        QCOMPARE(tb.clockShown(2), running);
        if (!running) QCOMPARE(tb.TableAllowed(2), 0);
    }

    // The rows fix the games counted per race: 1 for race 1, 3 for race 2, 16 for race 9, 48 for
    // race 25. The last row is 24 games of 120 minutes, 172800 seconds, and shows that the hours
    // run past 24 without wrapping.
    void timeAllowedFollowsTheRace_data() {
        QTest::addColumn<int>("race");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("allowed");
        QTest::addColumn<QString>("tip");
        QTest::newRow("race 1") << 1 << 15 << 900 << u"Time allowed: 00:15"_qs;
        QTest::newRow("race 2") << 2 << 15 << 2700 << u"Time allowed: 00:45"_qs;
        QTest::newRow("race 9") << 9 << 15 << 14400 << u"Time allowed: 04:00"_qs;
        QTest::newRow("race 25") << 25 << 15 << 43200 << u"Time allowed: 12:00"_qs;
        QTest::newRow("a whole day") << 13 << 120 << 172800 << u"Time allowed: 48:00"_qs;
    }
    void timeAllowedFollowsTheRace() {
        QFETCH(int, race);
        QFETCH(int, minutes);
        QFETCH(int, allowed);
        QFETCH(QString, tip);
        Snap s;
        TourRecord& r = s.c().mytour;
        r.GameMinutes = qint16(minutes);
        r.TableOpen(4) = -1;
        r.TableRace(4) = qint16(race);
        // Must not be zero, or the table would load without a clock and without an allowance.
        r.TableElapsed(4) = 60;
        LoadData();
        QCOMPARE(s.c().play.tables.TableAllowed(4), allowed);
        QCOMPARE(s.c().play.tables.clockTip(4), tip);
        QCOMPARE(s.c().play.tables.clockText(4), u"00:01"_qs);
        QVERIFY(s.t.errors.reports.isEmpty());
    }

    void anAllowanceTooLargeIsReportedAndTheRestLoads() {
        Snap s;
        TourRecord& r = s.c().mytour;
        r.GameMinutes = 32767;
        r.TableOpen(4) = -1;
        r.TableRace(4) = 32767;
        r.TableElapsed(4) = 3600;
        // A table after the failing one, to prove that loading carries on. Table 4 itself keeps
        // its elapsed time and is left with an allowance of 0.
        r.TableP1(5) = u"Gus"_qs;
        LoadData();
        QCOMPARE(s.t.errors.reports.size(), 1);
        QCOMPARE(s.t.errors.reports[0].tag, u"LoadData"_qs);
        QCOMPARE(s.t.errors.reports[0].number, 6);
        QCOMPARE(s.c().play.tables.clockText(4), u"01:00"_qs);
        QCOMPARE(s.c().play.tables.TableAllowed(4), 0);
        QCOMPARE(s.c().play.tables.player1(5), u"Gus"_qs);
    }

    // Loads over a live match without a reset in between, so LoadData itself has to stop the clock
    // and clear the names and the race.
    void aTableOffInTheRecordIsSwitchedOff() {
        Snap s;
        TableModel& tb = s.c().play.tables;
        tb.setOn(6, true);
        tb.setPlayers(6, u"Hal"_qs, u"Ida"_qs);
        tb.setRace(6, 4);
        tb.startClock(6, s.now(), 4, 15);
        s.c().mytour.TableOpen(6) = 0;
        s.c().mytour.TableP1(6) = QString();
        s.c().mytour.TableP2(6) = QString();
        s.c().mytour.TableRace(6) = 0;
        s.c().mytour.TableElapsed(6) = 0;
        LoadData();
        QVERIFY(!tb.isOn(6));
        QVERIFY(tb.player1(6).isEmpty() && !tb.playersShown(6));
        QVERIFY(tb.raceText(6).isEmpty());
        QVERIFY(!tb.clockShown(6) && !tb.isRunning(6));
    }
};

// Runs without a GUI application, so no display is needed. The moc include below is required
// because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestSnapshot)
#include "tst_snapshot.moc"
