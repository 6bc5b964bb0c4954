#include "play/Tables.h"
#include "setup/SetupLoad.h"
#include "support/ScriptedClock.h"
#include "support/TestContext.h"

#include <QTest>
#include <functional>

namespace {
const QDate friday(2026, 3, 13);
const QString sound106 = u":/sounds/sound106.wav"_qs;

// A context whose clock the test moves, with sound on and the minutes list loaded.
struct Hall {
    TestContext t;
    ScriptedClock clock{QDateTime(friday, QTime(20, 0))};
    Hall() {
        c().clock = &clock;
        c().app.soundOff = false;
        c().mytour.GameMinutes = 15;
        for (int i = 1; i <= 6; ++i) c().mytour.Race(i) = qint16(i + 1);
        LoadSetupWindow();
    }
    AppContext& c() { return t.app(); }
    TableModel& tables() { return t.app().play.tables; }
    // The match of rack p sits down at table t.
    void seat(int t, int p, const QString& a = u"Ann"_qs, const QString& b = u"Bob"_qs) {
        TableOn(t, true);
        c().play.DragRack = p;
        tables().setPlayers(t, a, b);
        TableTime(t, true);
    }
    int late() const { return int(t.sound.played().count(sound106)); }
};
} // namespace

class TestTables : public QObject {
    Q_OBJECT
private slots:
    // The race of each round group, and the games it is expected to take.
    void raceOfEveryRoundGroup_data() {
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<int>("group");
        QTest::newRow("1") << QList<int>{1, 64, 129, 192} << 1;
        QTest::newRow("2") << QList<int>{65, 96, 193, 224} << 2;
        QTest::newRow("3") << QList<int>{97, 112, 225, 240} << 3;
        QTest::newRow("4") << QList<int>{113, 120, 241, 248} << 4;
        QTest::newRow("5") << QList<int>{121, 124, 249, 252} << 5;
        QTest::newRow("6: finals, champions, off the chart")
            << QList<int>{125, 126, 127, 128, 253, 254, 255, 0, -3, 256} << 6;
    }
    void raceOfEveryRoundGroup() {
        QFETCH(QList<int>, positions);
        QFETCH(int, group);
        Hall h;
        const int race = group + 1; // 2 .. 7
        for (int p : positions) {
            QCOMPARE(RoundGroup(p), group);
            QCOMPARE(TellGame(p, Tell::Race), race);
            QCOMPARE(TellGame(p, Tell::Games), race <= 2 ? 2 * race - 1 : 2 * race - 2);
        }
    }

    // Seating a match shows its players, its race and a clock at 00:00 with the time its
    // race allows at the minutes per game.
    void timeAllowedAtATable_data() {
        QTest::addColumn<int>("race");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<int>("allowed");
        QTest::addColumn<QString>("tip");
        QTest::newRow("race 1") << 1 << 15 << 900 << u"Time allowed: 00:15"_qs;
        QTest::newRow("race 2") << 2 << 15 << 2700 << u"Time allowed: 00:45"_qs;
        QTest::newRow("race 3") << 3 << 15 << 3600 << u"Time allowed: 01:00"_qs;
        QTest::newRow("race 5") << 5 << 10 << 4800 << u"Time allowed: 01:20"_qs;
        QTest::newRow("race 25 at 120") << 25 << 120 << 345600 << u"Time allowed: 96:00"_qs;
    }
    void timeAllowedAtATable() {
        QFETCH(int, race);
        QFETCH(int, minutes);
        QFETCH(int, allowed);
        QFETCH(QString, tip);
        Hall h;
        h.c().mytour.Race(2) = qint16(race); // the group of rack 65
        h.c().mytour.GameMinutes = qint16(minutes);
        h.seat(4, 65);
        const TableModel& tb = h.tables();
        QCOMPARE(tb.TableAllowed(4), allowed);
        QCOMPARE(tb.clockTip(4), tip);
        QCOMPARE(tb.raceText(4), QString::number(race));
        QCOMPARE(tb.clockText(4), u"00:00"_qs);
        QVERIFY(tb.clockShown(4) && tb.playersShown(4) && !tb.overdue(4));
        QCOMPARE(tb.TableStart(4), qint64(h.clock.seconds()));

        TableTime(4, false);
        QVERIFY(!tb.clockShown(4) && !tb.playersShown(4));
        QVERIFY(tb.player1(4).isEmpty() && tb.raceText(4).isEmpty());
        QCOMPARE(tb.TableAllowed(4), 0);
        QCOMPARE(tb.TableStart(4), 0);
        QCOMPARE(tb.clockTip(4), u"Time allowed: N/A"_qs);
        QVERIFY(h.t.errors.reports.isEmpty());
    }

    // A clock equal to its allowance is still green; the first tick past it turns it late with
    // one sound, and later ticks say nothing more. Across midnight it goes on counting.
    void lateClockSoundsOnce() {
        Hall h;
        h.clock.set(friday, QTime(23, 50));
        h.c().mytour.Race(1) = 1; // 15 minutes
        h.seat(0, 1);
        h.clock.set(friday.addDays(1), QTime(0, 5));
        play::clockTick();
        QCOMPARE(h.tables().clockText(0), u"00:15"_qs);
        QVERIFY(!h.tables().overdue(0));
        QCOMPARE(h.late(), 0);
        h.clock.advance(1);
        play::clockTick();
        QVERIFY(h.tables().overdue(0));
        QCOMPARE(h.late(), 1);
        h.clock.advance(600);
        play::clockTick();
        play::clockTick();
        QCOMPARE(h.tables().clockText(0), u"00:25"_qs);
        QCOMPARE(h.late(), 1);

        // Sound off: the clock still turns late, silently.
        h.c().app.soundOff = true;
        h.seat(1, 3);
        h.clock.advance(16 * 60);
        play::clockTick();
        QVERIFY(h.tables().overdue(1));
        QCOMPARE(h.late(), 1);
    }

    // While simulated matches are played a table shows its players and race and a clock
    // standing at 00:00, and keeps no start nor allowance.
    void simulatedMatchesKeepNoClock() {
        Hall h;
        h.tables().SimPlaying = true;
        h.seat(2, 5);
        QVERIFY(h.tables().clockShown(2));
        QCOMPARE(h.tables().clockText(2), u"00:00"_qs);
        QCOMPARE(h.tables().raceText(2), u"2"_qs);
        QCOMPARE(h.tables().TableStart(2), 0);
        QCOMPARE(h.tables().TableAllowed(2), 0);
        h.clock.advance(3600);
        play::clockTick();
        QCOMPARE(h.tables().clockText(2), u"00:00"_qs);
    }

    // A click on a table switches it, except where the tournament, the table or the simulator
    // forbids it.
    void clickOnATable_data() {
        using Setup = std::function<void(Hall&)>;
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<bool>("wasOn");
        QTest::addColumn<bool>("isOn");
        QTest::addColumn<QString>("message");
        const QString closed = QString::fromUtf16(ClosedText);
        const QString busy =
            u"You cannot switch the availability of a table if there is an ongoing match.  Either "
            "wait for the match to end, or right click the players and select; Return players to "
            "'Waiting for table' status."_qs;
        QTest::newRow("off goes on") << Setup([](Hall&) {}) << false << true << QString();
        QTest::newRow("on goes off")
            << Setup([](Hall&) { TableOn(6, true); }) << true << false << QString();
        QTest::newRow("busy stays on")
            << Setup([](Hall& h) { h.seat(6, 9); }) << true << true << busy;
        QTest::newRow("closed tournament")
            << Setup([](Hall& h) { h.c().mytour.Closed = -1; }) << false << false << closed;
        QTest::newRow("simulated matches being played")
            << Setup([](Hall& h) { h.tables().SimPlaying = true; }) << false << false << QString();
        QTest::newRow("the simulator's tables list holds them") << Setup([](Hall& h) {
            h.c().play.sim.setOpen(true);
            h.c().play.sim.setTablesIndex(4);
        }) << false << false << QString();
        QTest::newRow("the simulator steps by hand") << Setup([](Hall& h) {
            h.c().play.sim.setOpen(true);
            h.c().play.sim.setTablesIndex(4);
            h.c().play.sim.setRunEnabled(2, true);
        }) << false << true << QString();
    }
    void clickOnATable() {
        QFETCH(std::function<void(Hall&)>, setup);
        QFETCH(bool, wasOn);
        QFETCH(bool, isOn);
        QFETCH(QString, message);
        Hall h;
        setup(h);
        QCOMPARE(h.tables().isOn(6), wasOn);
        h.t.messages.clear();
        play::tableClicked(6);
        QCOMPARE(h.tables().isOn(6), isOn);
        QCOMPARE(h.c().mytour.TableOpen(6), qint16(isOn ? -1 : 0));
        QCOMPARE(h.t.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        // The board counts the tables switched.
        QCOMPARE(h.tables().countOn(), isOn ? 1 : 0);
    }

    void switchingOffClearsTheTable() {
        Hall h;
        TableOn(3, true);
        h.tables().setPlayers(3, u"Ann"_qs, u"Bob"_qs);
        h.tables().setRace(3, 4);
        play::tableClicked(3);
        QVERIFY(!h.tables().isOn(3));
        QVERIFY(h.tables().player1(3).isEmpty() && h.tables().raceText(3).isEmpty());
        play::tableClicked(3);
        QVERIFY(h.tables().isOn(3));
    }

    // The minutes per game: every shown clock takes its new allowance at once, colour and
    // over-time sound included; the entry in force changes nothing.
    void minutesPerGame() {
        Hall h;
        TableModel& tb = h.tables();
        h.c().mytour.Race(1) = 2; // 3 games
        h.seat(0, 1);
        h.seat(1, 3);
        h.clock.advance(50 * 60);
        play::clockTick();
        QVERIFY(tb.overdue(0));
        QCOMPARE(h.late(), 2);

        QVERIFY(play::chooseMinutesPerGame(19)); // "100 min."
        QCOMPARE(h.c().mytour.GameMinutes, qint16(100));
        QCOMPARE(tb.minuteIndex(), 19);
        QCOMPARE(tb.TableAllowed(0), 3 * 100 * 60);
        QCOMPARE(tb.clockTip(1), u"Time allowed: 05:00"_qs);
        QVERIFY(!tb.overdue(0) && !tb.overdue(1));

        tb.TableAllowed(0) = 7; // what the same entry again must leave alone
        QVERIFY(!play::chooseMinutesPerGame(19));
        QCOMPARE(tb.TableAllowed(0), 7);

        QVERIFY(play::chooseMinutesPerGame(0)); // 5 minutes: 15 allowed, 50 gone
        QVERIFY(tb.overdue(0) && tb.overdue(1));
        QCOMPARE(h.late(), 4);

        // While a tournament is applied the list only shows its entry.
        const FlagScope applying(h.c().loading);
        QVERIFY(!play::chooseMinutesPerGame(5));
        QCOMPARE(h.c().mytour.GameMinutes, qint16(5));
    }

    void closedTournamentKeepsItsMinutes() {
        Hall h;
        h.c().mytour.Closed = -1;
        QVERIFY(!play::minutesListOpening());
        QCOMPARE(h.t.messages.texts(), QStringList{QString::fromUtf16(ClosedText)});
        QVERIFY(!play::chooseMinutesPerGame(8));
        QCOMPARE(h.c().mytour.GameMinutes, qint16(15));
        QCOMPARE(h.tables().minuteIndex(), 2);
        h.c().mytour.Closed = 0;
        QVERIFY(play::minutesListOpening());
    }
};

QTEST_GUILESS_MAIN(TestTables)
#include "tst_tables.moc"
