#include "app/Startup.h"
#include "chart/BracketMath.h"
#include "chart/ChartTables.h"
#include "play/Racks.h"
#include "play/Results.h"
#include "play/SimulationRun.h"
#include "play/Simulator.h"
#include "play/Status.h"
#include "play/Tables.h"
#include "records/HallCommands.h"
#include "records/HallFile.h"
#include "records/LoadTour.h"
#include "support/TestContext.h"

#include <QTest>
#include <functional>

namespace {
using S = PosState;

// The program as start-up leaves it, the hall's races all 3, before the simulator is entered.
struct Sim {
    TestContext t;
    Sim() {
        AppContext& c = t.app();
        t.completeHall();
        for (int i = 1; i <= 7; ++i) c.myhall.Race(i) = 3;
        startup::fillSimNames(c.app.startup.simNames);
        LoadTour(TourLoad::NewBlank);
        t.messages.clear();
    }
    AppContext& c() { return t.app(); }
    SimulatorModel& sim() { return t.app().play.sim; }
    ChartModel& chart() { return t.app().chart.model; }
    const QString& name(int slot) { return t.app().app.startup.simNames(slot); }

    // Entered, every race `race`, `minutes` a game, the type and field chosen, Assign pressed,
    // the first `tables` tables open.
    void assign(int type, int players, int tables, int race, int minutes = 15) {
        play::enterSimulation();
        for (int i = 0; i <= 5; ++i) play::raceTyped(i, QString::number(race));
        play::chooseSimulatedMinutes(minutes / 5 - 1);
        play::chooseSimulatedType(type);
        sim().setPlayersIndex(players - 2);
        play::assignSimulatedPlayers();
        play::chooseOpenTables(tables);
        t.messages.clear();
    }
    // Tables holding a match.
    int busy() {
        int n = 0;
        for (int i = 0; i < TableModel::Count; ++i) n += c().play.tables.clockShown(i);
        return n;
    }
    // Plays by hand (no confirmation) the lowest ready match, its first player winning or,
    // with `losersSide`, the losers' side player of the first final. False when none is ready.
    bool playOne(bool losersSide = false) {
        c().mytour.ConfirmResults = 0;
        for (int p = 1; p <= 253; p += 2) {
            if (chart().state(p) != S::PosReady || chart().state(Opponent(p)) != S::PosReady)
                continue;
            c().play.resultPosition = p == 127 && losersSide ? 253 : p;
            c().play.CorrectionMode = false;
            play::playerWon();
            return true;
        }
        return false;
    }
};
} // namespace

class TestSimulator : public QObject {
    Q_OBJECT
private slots:
    // Whole runs with a known outcome: the clock, and the first starting player as champion.
    void resultRuns_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("tables");
        QTest::addColumn<int>("race");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("clock");
        QTest::addColumn<int>("endPos");
        // 15 matches of 3 steps on one table.
        QTest::newRow("16 single, 1 table, race 3") << 0 << 16 << 1 << 3 << 15 << "11:15 hrs" << 125;
        // Race 25 takes 47 steps a match: past 99 hours.
        QTest::newRow("16 single, race 25, 120 min")
            << 0 << 16 << 1 << 25 << 120 << "1410:00 hrs" << 125;
        // 8 + 4 steps in the first rounds, then 2, 1: one step a round.
        QTest::newRow("16 single, race 1, 4 tables") << 0 << 16 << 4 << 1 << 15 << "01:15 hrs" << 125;
        QTest::newRow("2 single") << 0 << 2 << 1 << 1 << 5 << "00:05 hrs" << 125;
        // One match a step: 2 x 4 - 2 and 2 x 64 - 2 matches, no second final.
        QTest::newRow("4 double, race 1") << 1 << 4 << 1 << 1 << 5 << "00:30 hrs" << 127;
        QTest::newRow("64 double, race 1") << 1 << 64 << 1 << 1 << 5 << "10:30 hrs" << 127;
    }
    void resultRuns() {
        QFETCH(int, type);
        QFETCH(int, players);
        QFETCH(int, tables);
        QFETCH(int, race);
        QFETCH(int, minutes);
        QFETCH(QString, clock);
        QFETCH(int, endPos);
        Sim s;
        s.assign(type, players, tables, race, minutes);
        s.c().mytour.ConfirmResults = -1;
        play::startRun(1);
        QCOMPARE(s.t.messages.texts(), QStringList());
        QCOMPARE(s.sim().clockText(), clock);
        QCOMPARE(s.c().chart.EndPos, endPos);
        QCOMPARE(s.chart().caption(type == 0 ? 127 : 255), s.name(1));
        QCOMPARE(s.chart().caption(chart::drawOrder[1]), s.name(1));
        if (type == 1) {
            QCOMPARE(s.chart().caption(128), u"N/A"_qs);
            QCOMPARE(s.chart().caption(254), u"N/A"_qs);
        }
        // The run's end: confirmation back, no play going on, the clock red and large.
        QCOMPARE(s.c().mytour.ConfirmResults, qint16(-1));
        QVERIFY(!s.c().play.tables.SimPlaying);
        QCOMPARE(s.sim().clockColour(), SimulatorModel::ClockRed);
        QCOMPARE(s.sim().clockSize(), 14);
        QCOMPARE(s.c().app.frame.text(FrameText::StatusLine), u"Tournament simulation completed"_qs);
        QCOMPARE(s.busy(), 0);
        for (int i = 0; i <= 2; ++i) QVERIFY(!s.sim().runEnabled(i));
        QVERIFY(!s.sim().stepEnabled());
        QVERIFY(s.c().mytour.Closed != -1); // a simulated tournament never closes
    }

    // Step by step: every match at a table is in progress (none lost), and with races of 1
    // each table finishes one match a step.
    void stepsLoseNoMatch_data() {
        QTest::addColumn<int>("race");
        QTest::addColumn<int>("tables");
        QTest::newRow("race 1, 4 tables") << 1 << 4;
        QTest::newRow("race 2, 3 tables") << 2 << 3;
        QTest::newRow("race 1, 32 tables") << 1 << 32;
    }
    void stepsLoseNoMatch() {
        QFETCH(int, race);
        QFETCH(int, tables);
        Sim s;
        s.assign(1, 32, tables, race);
        play::startRun(2);
        QVERIFY(s.sim().stepEnabled());
        int steps = 0;
        while (s.c().chart.EndPos == 0 && steps < 1000) {
            const int before = s.c().play.status.terminated;
            const int seated = s.busy();
            play::stepRun();
            ++steps;
            QVERIFY(!s.c().play.tables.SimPlaying);
            if (s.c().chart.EndPos > 0) break;
            QCOMPARE(s.c().play.status.inProgress, s.busy());
            if (race == 1) QCOMPARE(s.c().play.status.terminated - before, seated);
        }
        QVERIFY(s.c().chart.EndPos > 0);
        QCOMPARE(s.sim().SimSteps, steps);
        QCOMPARE(s.c().mytour.ConfirmResults, qint16(-1));
    }

    // More tables than ready matches: the others wait, empty, until matches are ready.
    void extraTablesStayEmpty() {
        Sim s;
        s.assign(0, 4, 8, 3);
        play::startRun(2);
        QCOMPARE(s.busy(), 2);
        QVERIFY(s.c().play.tables.clockShown(0) && s.c().play.tables.clockShown(1));
        // Simulated matches run no real clock, also those a Step run seats first.
        QVERIFY(!s.c().play.tables.isRunning(0) && !s.c().play.tables.isRunning(1));
        QVERIFY(!s.c().play.tables.SimPlaying);
        QCOMPARE(s.c().play.board.line(0), u"2 in progress"_qs);
        for (int i = 0; i < 3; ++i) play::stepRun(); // the semi-finals end; the final sits down
        QCOMPARE(s.busy(), 1);
        QVERIFY(s.c().play.tables.clockShown(0));
        QCOMPARE(s.sim().clockText(), u"00:45 hrs"_qs);
    }

    // Auto: a step every 500 ms to the end; the clock's size comes back a second later.
    void autoRunAndTimer9() {
        Sim s;
        s.assign(0, 4, 2, 1);
        play::startRun(0);
        QVERIFY(s.sim().autoRunTimer.isActive());
        QVERIFY(s.c().play.tables.SimPlaying);
        QVERIFY(s.t.windows.waitCursor);
        QCOMPARE(s.c().play.board.line(1), u"Running Auto"_qs);
        // The status board moves the tables list: the run buttons stay off.
        {
            const FlagScope code(s.c().inCode);
            play::chooseOpenTables(2);
        }
        QVERIFY(!s.sim().runEnabled(0));
        QTRY_VERIFY_WITH_TIMEOUT(s.c().chart.EndPos > 0, 5000);
        QCOMPARE(s.sim().clockText(), u"00:30 hrs"_qs);
        QVERIFY(!s.sim().autoRunTimer.isActive());
        QVERIFY(!s.c().play.tables.SimPlaying);
        QCOMPARE(s.sim().clockSize(), 14);
        QTRY_COMPARE_WITH_TIMEOUT(s.sim().clockSize(), 8, 3000);
        QCOMPARE(s.sim().clockColour(), SimulatorModel::ClockRed);
        QCOMPARE(s.c().play.board.line(1), u"Running Auto"_qs);
    }

    // A match seated by hand before a run plays on at its table and ends the normal way.
    void handSeatedMatchIsKept() {
        Sim s;
        s.assign(0, 8, 2, 2);
        const int rack = s.chart().hotRack();
        QVERIFY(play::rackPressed(rack));
        play::droppedOnTable(0, Dragged::Rack);
        QCOMPARE(s.c().play.tables.player1(0), s.chart().caption(rack));
        play::startRun(1);
        QCOMPARE(s.t.messages.texts(), QStringList());
        QVERIFY(s.c().chart.EndPos > 0);
        QCOMPARE(s.chart().caption(127), s.name(1));
    }

    // A run that can make no step forward stops with a message instead of running for ever:
    // here the second final, which no rack proposes to a table.
    void stalledRunStops_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("Result") << 1;
        QTest::newRow("Step") << 2;
    }
    void stalledRunStops() {
        QFETCH(int, mode);
        Sim s;
        s.assign(1, 4, 2, 1);
        while (s.chart().state(127) != S::PosReady || s.chart().state(253) != S::PosReady)
            QVERIFY(s.playOne());
        QVERIFY(s.playOne(true)); // the losers' side champion wins the first final
        QCOMPARE(s.chart().state(128), S::PosReady);
        s.c().mytour.ConfirmResults = -1;
        play::startRun(mode);
        if (mode == 2) play::stepRun();
        QCOMPARE(s.t.messages.texts(), QStringList{QString::fromUtf16(SimStalledText)});
        QCOMPARE(s.c().chart.EndPos, 0);
        QVERIFY(!s.c().play.tables.SimPlaying);
        QVERIFY(!s.sim().stepEnabled());
        QCOMPARE(s.c().mytour.ConfirmResults, qint16(-1));
        QCOMPARE(s.sim().SimSteps, 1);
    }

    // Entering: an open tournament that holds entries is offered a save first.
    void enteringAsksToSave_data() {
        QTest::addColumn<std::function<void(AppContext&)>>("prepare");
        QTest::addColumn<int>("answer"); // 0: no question expected
        QTest::addColumn<bool>("entered");
        QTest::addColumn<int>("dialogs");
        const auto registered = [](AppContext& c) { c.players.addRegistration({}); };
        const auto started = [](AppContext& c) { c.mytour.TourState = 1; };
        const auto blank = [](AppContext&) {};
        const auto closed = [](AppContext& c) {
            c.mytour.TourState = 2;
            c.mytour.Closed = -1;
        };
        QTest::newRow("blank untitled") << std::function<void(AppContext&)>(blank) << 0 << true << 0;
        QTest::newRow("closed") << std::function<void(AppContext&)>(closed) << 0 << true << 0;
        QTest::newRow("registered, Cancel")
            << std::function<void(AppContext&)>(registered) << int(Msg::Cancel) << false << 0;
        QTest::newRow("registered, No")
            << std::function<void(AppContext&)>(registered) << int(Msg::No) << true << 0;
        // Yes: the untitled tournament needs a name; the dialog cancelled keeps it.
        QTest::newRow("registered, Yes, dialog cancelled")
            << std::function<void(AppContext&)>(registered) << int(Msg::Yes) << false << 1;
        QTest::newRow("in progress, Cancel")
            << std::function<void(AppContext&)>(started) << int(Msg::Cancel) << false << 0;
    }
    void enteringAsksToSave() {
        QFETCH(std::function<void(AppContext&)>, prepare);
        QFETCH(int, answer);
        QFETCH(bool, entered);
        QFETCH(int, dialogs);
        Sim s;
        prepare(s.c());
        if (answer) s.t.messages.answerNext(answer);
        play::enterSimulation();
        QCOMPARE(s.t.messages.texts(),
                 answer ? QStringList{u"Save Untitled.tor?"_qs} : QStringList());
        QCOMPARE(s.c().simulation(), entered);
        QCOMPARE(s.t.fileDialog.shown().size(), dialogs);
        if (!entered) QCOMPARE(s.c().players.registrationCount() + s.c().mytour.TourState, 1);
    }

    // Yes saves the untitled tournament under the name chosen, then enters.
    void enteringSavesUntitled() {
        Sim s;
        s.c().players.addRegistration({});
        const QString path = s.t.dir() + u"/Data/Kept.tor"_qs;
        s.t.fileDialog.answerNext(path);
        play::enterSimulation();
        QVERIFY(QFile::exists(path));
        QVERIFY(s.c().simulation());
    }

    // Entering shows the panel over a blank simulated tournament, menus locked; Close asks,
    // and Yes gives them back.
    void enterAndClose() {
        Sim s;
        s.c().myhall.Race(2) = 7;
        play::enterSimulation();
        FrameState& f = s.c().app.frame;
        QVERIFY(s.c().simulation());
        QCOMPARE(s.sim().raceText(1), u"7"_qs);
        QCOMPARE(f.text(FrameText::TourLabel), u"Tournament Simulation"_qs);
        QCOMPARE(f.text(FrameText::StatusLine), u"Simulation currently in setup"_qs);
        QCOMPARE(s.c().setup.windowCaption(), u"Marovex / Tournament: Set-up simulation"_qs);
        for (MenuItem m : {MenuItem::mnuSave, MenuItem::mnuSaveAs, MenuItem::mnuRank,
                           MenuItem::mnuSim, MenuItem::mnuHall, MenuItem::mnuTourSet})
            QVERIFY(!f.enabled(m));
        QVERIFY(s.sim().assignEnabled());
        s.t.messages.answerNext(Msg::No);
        play::closeSimulator();
        QVERIFY(s.c().simulation());
        play::closeSimulator();
        QCOMPARE(s.t.messages.texts(), (QStringList{u"Exit simulation?"_qs, u"Exit simulation?"_qs}));
        QVERIFY(!s.c().simulation());
        for (MenuItem m : {MenuItem::mnuSim, MenuItem::mnuHall, MenuItem::mnuTourSet})
            QVERIFY(f.enabled(m));
        QCOMPARE(s.sim().clockText(), u"00:00 hrs"_qs);
    }

    void assignNeedsAnElimination() {
        Sim s;
        play::enterSimulation();
        play::assignSimulatedPlayers();
        QCOMPARE(s.t.messages.texts(),
                 QStringList{u"You must first select either single or double elimination."_qs});
        for (int p = 1; p <= 255; ++p) QCOMPARE(s.chart().state(p), S::PosReset);
        QVERIFY(s.sim().assignEnabled());
        play::startRun(1);
        QCOMPARE(s.t.messages.texts().last(), u"You must assign players to the chart first."_qs);
    }

    // Two players face byes and meet in the final; 64 leave no bye.
    void assignPlacesTheField() {
        Sim s;
        s.assign(0, 2, 1, 3);
        QCOMPARE(s.chart().caption(1), s.name(1));
        QCOMPARE(s.chart().caption(33), s.name(2));
        QCOMPARE(s.chart().caption(125), s.name(1));
        QCOMPARE(s.chart().caption(126), s.name(2));
        QVERIFY(!s.sim().typeEnabled() && !s.sim().playerCountEnabled() && !s.sim().assignEnabled());
        QVERIFY(s.c().app.frame.enabled(MenuItem::mnuRank));
        QCOMPARE(s.c().app.frame.text(FrameText::StatusLine), u"Simulation in progress"_qs);
        Sim full;
        full.assign(1, 64, 1, 3);
        for (int p = 1; p <= 64; ++p) QVERIFY(!full.chart().isBye(p));
        QCOMPARE(full.c().players.numPlayers, 64);
    }

    // The open-tables list: its entries, the tables it switches, the run buttons it allows.
    void tablesList_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("entry");
        QTest::addColumn<bool>("run");
        QTest::newRow("none") << 0 << "0 table open" << false;
        QTest::newRow("one") << 1 << "1 table open" << true;
        QTest::newRow("two") << 2 << "2 tables open" << true;
        QTest::newRow("all") << 32 << "32 tables open" << true;
    }
    void tablesList() {
        QFETCH(int, index);
        QFETCH(QString, entry);
        QFETCH(bool, run);
        Sim s;
        play::enterSimulation();
        QCOMPARE(SimulatorModel::tableEntries().size(), 33);
        QCOMPARE(SimulatorModel::tableEntries()[index], entry);
        play::chooseOpenTables(5);
        play::chooseOpenTables(index);
        for (int t = 0; t < TableModel::Count; ++t) QCOMPARE(s.c().play.tables.isOn(t), t < index);
        for (int i = 0; i <= 2; ++i) QCOMPARE(s.sim().runEnabled(i), run);
        QVERIFY(!s.sim().stepEnabled());
        // Moved by the status board: the tables stay as they are.
        {
            const FlagScope code(s.c().inCode);
            play::chooseOpenTables(0);
        }
        for (int t = 0; t < TableModel::Count; ++t) QCOMPARE(s.c().play.tables.isOn(t), t < index);
        // A table clicked on follows into the list.
        play::tableClicked(31);
        QCOMPARE(s.sim().tablesIndex(), index == 32 ? 31 : index + 1);
    }

    void minutesList_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("minutes");
        QTest::newRow("first") << 0 << 5;
        QTest::newRow("20th") << 19 << 100;
        QTest::newRow("last") << 23 << 120;
    }
    void minutesList() {
        QFETCH(int, index);
        QFETCH(int, minutes);
        Sim s;
        play::enterSimulation();
        play::chooseSimulatedMinutes(index);
        QCOMPARE(s.c().mytour.GameMinutes, qint16(minutes));
        QCOMPARE(s.c().play.tables.minuteIndex(), index);
    }

    // What a key leaves in a race box.
    void raceBox_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<int>("race");
        QTest::addColumn<bool>("limit"); // the maximum's message
        QTest::newRow("emptied") << "" << "1" << 1 << false;
        QTest::newRow("30") << "30" << "25" << 25 << true;
        QTest::newRow("25, the limit") << "25" << "25" << 25 << false;
        QTest::newRow("07") << "07" << "7" << 7 << false;
        QTest::newRow("trailing letters") << "9x" << "9" << 9 << false;
        QTest::newRow("a half goes even") << "2.5" << "2.5" << 2 << false;
        QTest::newRow("unchanged") << "03" << "03" << 3 << false;
    }
    void raceBox() {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(int, race);
        QFETCH(bool, limit);
        Sim s;
        play::enterSimulation();
        play::raceTyped(2, typed);
        QCOMPARE(s.sim().raceText(2), shown);
        QCOMPARE(s.c().mytour.Race(3), qint16(race));
        QCOMPARE(s.t.messages.texts(),
                 limit ? QStringList{QString::fromUtf16(RaceLimitText)} : QStringList());
        QCOMPARE(s.sim().RacesChanged, typed != u"03"_qs);
    }

    // Show races paints the chart and follows the boxes; Reset brings a blank chart and keeps
    // the races typed.
    void showRacesThenReset() {
        Sim s;
        s.assign(1, 16, 2, 3);
        play::showRacesClicked();
        QVERIFY(!s.sim().showRacesEnabled() && !s.sim().assignEnabled() && !s.sim().runEnabled(1));
        QCOMPARE(s.chart().caption(1), u"Race->3"_qs);
        QCOMPARE(s.chart().colour(1), chart::RoundColour[1]);
        QCOMPARE(s.chart().colour(255), chart::RoundColour[6]);
        play::raceTyped(0, u"5"_qs);
        QCOMPARE(s.chart().caption(129), u"Race->5"_qs);
        QCOMPARE(s.chart().caption(65), u"Race->3"_qs);
        play::resetSimulation();
        QVERIFY(s.sim().showRacesEnabled() && s.sim().assignEnabled() && s.sim().runEnabled(1));
        // The new simulated tournament offers no save.
        for (MenuItem m : {MenuItem::mnuSave, MenuItem::mnuSaveAs, MenuItem::mnuRank})
            QVERIFY(!s.c().app.frame.enabled(m));
        QCOMPARE(s.chart().caption(1), QString());
        QCOMPARE(s.chart().colour(1), stateColour(S::PosReset));
        QCOMPARE(s.c().mytour.Race(1), qint16(5));
        QCOMPARE(s.sim().simulatedType(), -1);
        QCOMPARE(s.c().setup.eliminationChoice().selected, -1);
        QVERIFY(s.sim().typeEnabled());
    }

    // Closing with changed races asks once; Yes keeps them in the hall file, No reloads it.
    void closingKeepsRaces_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<int>("hallRace");
        QTest::newRow("Yes") << int(Msg::Yes) << 9;
        QTest::newRow("No") << int(Msg::No) << 3;
    }
    void closingKeepsRaces() {
        QFETCH(int, answer);
        QFETCH(int, hallRace);
        Sim s;
        QVERIFY(SaveHall());
        play::enterSimulation();
        play::raceTyped(3, u"9"_qs);
        s.t.messages.clear();
        s.t.messages.answerNext(Msg::Yes);
        s.t.messages.answerNext(answer);
        play::closeSimulator();
        QCOMPARE(s.t.messages.texts(), (QStringList{u"Exit simulation?"_qs,
                                                     u"Save new match definitions in Local standard?"_qs}));
        QCOMPARE(s.c().myhall.Race(4), qint16(hallRace));
        HallRecord onDisk;
        QCOMPARE(hallfile::read(hallFilePath(), onDisk, nullptr), hallfile::Read::Ok);
        QCOMPARE(onDisk.Race(4), qint16(hallRace));
        QVERIFY(!s.sim().RacesChanged);
    }

    void panelMovesWithTheMouse() {
        Sim s;
        const QPoint start = s.sim().panelPos();
        play::simulatorPanelPressed(10, 20);
        play::simulatorPanelDragged(30, 15);
        play::simulatorPanelDragged(40, 15);
        play::simulatorPanelReleased();
        play::simulatorPanelDragged(90, 90);
        QCOMPARE(s.sim().panelPos(), start + QPoint(50, -10));
    }

    void clockText_data() {
        QTest::addColumn<int>("minutes");
        QTest::addColumn<QString>("text");
        QTest::newRow("7 steps of 15") << 105 << "01:45 hrs";
        QTest::newRow("none") << 0 << "00:00 hrs";
        QTest::newRow("past 99 hours") << 100 * 60 + 5 << "100:05 hrs";
    }
    void clockText() {
        QFETCH(int, minutes);
        QFETCH(QString, text);
        QCOMPARE(simClockText(minutes), text);
    }
};

QTEST_GUILESS_MAIN(TestSimulator)
#include "tst_simulator.moc"
