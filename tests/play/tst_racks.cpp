#include "PlayFixture.h"
#include "play/PopMenu.h"
#include "play/Racks.h"
#include "play/Results.h"
#include "play/Tables.h"
#include "records/TourCommands.h"
#include "records/TourFile.h"

#include <QTest>
#include <functional>

namespace {
using S = PosState;
const QString taken = u"This table is already taken."_qs;
const QString off =
    u"This table is not available.  Click the table to switch the light on and make it "
    "available to the tournament."_qs;
const QString notThePlayer = u"Please drag the rack, not the player."_qs;

// Rack p (or, for a player, the starting player at p) pressed and dropped on table t, as the
// drag does.
bool drop(int p, int t, Dragged what = Dragged::Rack) {
    const bool drags =
        what == Dragged::Rack ? play::rackPressed(p) : play::positionPressed(p, PopButton::Left);
    if (!drags) return false;
    play::droppedOnTable(t, what);
    return true;
}
} // namespace

class TestRacks : public QObject {
    Q_OBJECT
private slots:
    // A rack dropped on a free table: the players sit down, the clock starts, the rack goes
    // and the next waiting match is hot.
    void rackOntoAFreeTable() {
        Field f(64, 2);
        TableModel& tb = f.c().play.tables;
        TableOn(2, true);
        QCOMPARE(f.chart().hotRack(), 1);
        QVERIFY(drop(1, 2));
        QCOMPARE(tb.player1(2), f.at(1));
        QCOMPARE(tb.player2(2), f.at(2));
        QVERIFY(tb.playersShown(2) && tb.clockShown(2) && tb.isRunning(2));
        QCOMPARE(tb.raceText(2), u"2"_qs);
        QVERIFY(!f.chart().rackShown(1));
        QCOMPARE(f.state(1), S::PosReady);
        QCOMPARE(f.chart().hotRack(), 3);
        QCOMPARE(f.c().play.status.inProgress, 1);
        QVERIFY(f.t.messages.texts().isEmpty());
        // Untitled, so no auto-save: no beep, no file asked for.
        QCOMPARE(f.t.sound.beeps(), 0);
        QVERIFY(f.t.fileDialog.shown().isEmpty());
    }

    // Every refusal leaves the table and the rack as they were; the rack can go elsewhere.
    void refusedDrops_data() {
        using Setup = std::function<void(Field&)>;
        QTest::addColumn<Setup>("setup");
        QTest::addColumn<int>("dragged"); // Dragged
        QTest::addColumn<QString>("message");
        QTest::newRow("table off") << Setup([](Field&) {}) << int(Dragged::Rack) << off;
        QTest::newRow("table busy") << Setup([](Field&) {
            TableOn(5, true);
            drop(3, 5);
        }) << int(Dragged::Rack) << taken;
        // A starting player dragged for a swap is refused on any table, for that alone.
        QTest::newRow("a player on a free table")
            << Setup([](Field&) { TableOn(5, true); }) << int(Dragged::Player) << notThePlayer;
        QTest::newRow("a player on a table that is off")
            << Setup([](Field&) {}) << int(Dragged::Player) << notThePlayer;
        QTest::newRow("a player on a busy table") << Setup([](Field&) {
            TableOn(5, true);
            drop(3, 5);
        }) << int(Dragged::Player) << notThePlayer;
    }
    void refusedDrops() {
        QFETCH(std::function<void(Field&)>, setup);
        QFETCH(int, dragged);
        QFETCH(QString, message);
        Field f(64, 2);
        setup(f);
        f.c().records.autoSave = true;
        TableModel& tb = f.c().play.tables;
        const QString seated = tb.player1(5);
        const bool busy = tb.clockShown(5);
        const QString first = f.at(1);
        f.t.messages.clear();
        f.t.fileDialog.clear();
        QVERIFY(drop(1, 5, Dragged(dragged)));
        QCOMPARE(f.t.messages.texts(), QStringList{message});
        QCOMPARE(tb.player1(5), seated);
        QCOMPARE(tb.clockShown(5), busy);
        QCOMPARE(f.at(1), first);
        QVERIFY(f.chart().rackShown(1));
        QVERIFY(f.t.fileDialog.shown().isEmpty()); // nothing saved
        TableOn(9, true);
        QVERIFY(drop(1, 9));
        QCOMPARE(tb.player1(9), f.at(1));
        QVERIFY(!f.chart().rackShown(1));
    }

    // Both finals take their players off rack 127.
    void bothFinalsUseRack127() {
        Field f(2, 2); // they meet in the winners' final, the loser carried to 253
        f.win(125);
        QCOMPARE(f.at(253), u"P2"_qs);
        QVERIFY(f.chart().rackShown(127));
        TableOn(0, true);
        QVERIFY(drop(127, 0));
        TableModel& tb = f.c().play.tables;
        QCOMPARE(tb.player1(0), u"P1"_qs);
        QCOMPARE(tb.player2(0), f.at(253));
        f.lose(127); // the losers' side champion wins the first final
        QVERIFY(!tb.clockShown(0));
        QVERIFY(f.chart().rackShown(127));
        QVERIFY(drop(127, 0));
        QCOMPARE(tb.player1(0), f.at(127));
        QCOMPARE(tb.player2(0), f.at(253));
        QCOMPARE(f.at(128), f.at(127));
        QCOMPARE(f.at(254), f.at(253));
    }

    void closedTournamentStartsNoDrag() {
        Field f(64, 2);
        f.c().mytour.Closed = -1;
        f.c().play.DragRack = 0;
        QVERIFY(!play::rackPressed(1));
        QCOMPARE(f.t.messages.texts(), QStringList{QString::fromUtf16(ClosedText)});
        QCOMPARE(f.c().play.DragRack, 0);
    }

    void simulatorHoldsTheRacks() {
        Field f(64, 2);
        f.c().play.tables.SimPlaying = true;
        QVERIFY(!play::rackPressed(1));
        f.c().play.tables.SimPlaying = false;
        f.c().play.sim.setOpen(true);
        f.c().play.sim.setShowRacesEnabled(false); // the races are painted on the chart
        QVERIFY(!play::rackPressed(1));
        f.c().play.sim.setShowRacesEnabled(true);
        // In the simulator a drop never saves, and locks its two lists.
        f.c().records.autoSave = true;
        TableOn(0, true);
        QVERIFY(drop(1, 0));
        QVERIFY(!f.c().play.sim.listsEnabled());
        QCOMPARE(f.t.sound.beeps(), 0);
        QVERIFY(f.t.fileDialog.shown().isEmpty());
        QVERIFY(f.t.messages.texts().isEmpty());
    }

    // With auto-save on a drop beeps and saves the tournament, the table as placed.
    void autoSaveAfterADrop() {
        Field f(64, 2);
        f.t.fileDialog.answerNext(f.t.dir() + u"/Data/Friday.tor"_qs);
        QVERIFY(SaveTour());
        QVERIFY(f.c().records.autoSave);
        TableOn(1, true);
        QVERIFY(drop(5, 1));
        QCOMPARE(f.t.sound.beeps(), 1);
        TourRecord saved;
        QVERIFY(tourfile::read(f.t.dir() + u"/Data/Friday.tor"_qs, saved, nullptr));
        QCOMPARE(saved.TableP1(1).text(), f.at(5));
        QCOMPARE(saved.RackShown(5), qint16(0));
        // Opened again, the match is at its table, though its clock had not run a second.
        QCOMPARE(saved.TableElapsed(1), 0);
        f.t.fileDialog.answerNext(f.t.dir() + u"/Data/Friday.tor"_qs);
        mnuOpen_Click();
        const TableModel& tb = f.c().play.tables;
        QCOMPARE(tb.player1(1), f.at(5));
        QVERIFY(tb.clockShown(1) && tb.playersShown(1) && tb.isRunning(1));
        QCOMPARE(tb.TableAllowed(1), 3 * 15 * 60);
        TableOn(2, true);
        QVERIFY(drop(7, 1) &&
                f.t.messages.texts() == QStringList{u"This table is already taken."_qs});
    }

    // A chart read from a damaged file may show a rack beside nobody: the drop is refused with
    // the position named, and the table stays free.
    void rackWithoutPlayersIsRefused() {
        Field f(64, 2);
        f.chart().setCaption(8, QString());
        TableOn(4, true);
        QVERIFY(drop(7, 4));
        QVERIFY(!f.c().play.tables.clockShown(4));
        QVERIFY(f.c().play.tables.player1(4).isEmpty());
        QVERIFY(f.chart().rackShown(7));
        QCOMPARE(f.t.messages.texts(), QStringList{inconsistentChartText(ChartUse::Table, 7)});
        QVERIFY(f.t.errors.reports.isEmpty());
        // A rack that is not out is no drop either.
        f.c().play.DragRack = 9;
        f.chart().setRackShown(9, false);
        play::droppedOnTable(4, Dragged::Rack);
        QVERIFY(!f.c().play.tables.clockShown(4));
        QCOMPARE(f.t.errors.reports.size(), 1);
        QCOMPARE(f.t.errors.reports[0].tag, u"PicTableDG"_qs);
    }
};

QTEST_GUILESS_MAIN(TestRacks)
#include "tst_racks.moc"
