#include "play/SimulationRun.h"
#include "chart/ChartTables.h"

#include "context/AppContext.h"
#include "platform/Format.h"
#include "platform/WindowService.h"
#include "play/PopMenu.h"
#include "play/Racks.h"
#include "play/Status.h"
#include "play/Tables.h"

namespace {

SimulatorModel& model() {
    return ctx().play.sim;
}

void wireTimers(SimulatorModel& sim) {
    if (sim.timersWired) return;
    QObject::connect(&sim.autoRunTimer, &QTimer::timeout, &sim, &play::autoRunTick);
    QObject::connect(&sim.runEndTimer, &QTimer::timeout, &sim, &play::runEndTick);
    sim.timersWired = true;
}

// The lowest ready position that holds `name`: the match a table's first player plays.
int readyPositionOf(const ChartModel& chart, const QString& name) {
    for (int p = 1; p < chart::ChampionPos; ++p)
        if (chart.state(p) == PosState::PosReady && chart.caption(p) == name) return p;
    return 0;
}

// The proposed match onto the table of row i, as a drop of its rack does it. True when the
// table took it.
bool place(AppContext& c, int i) {
    SimulatorModel& sim = c.play.sim;
    const int t = sim.SimTables(i, 1);
    const int rack = c.chart.model.hotRack();
    c.play.DragRack = rack;
    play::droppedOnTable(t, Dragged::Rack);
    if (!c.play.tables.clockShown(t)) return false;
    sim.SimTables(i, 2) = TellGame(rack, Tell::Games) - 1;
    return true;
}

// The table of row i already holds a match (seated by hand before the run): it plays on and
// the finishing pass ends it, as if it had just been seated.
void keepSeated(AppContext& c, int i) {
    SimulatorModel& sim = c.play.sim;
    const int p = readyPositionOf(c.chart.model, c.play.tables.player1(sim.SimTables(i, 1)));
    sim.SimTables(i, 2) = p ? TellGame(p, Tell::Games) - 1 : 0;
}

// Whatever ends a run: the results confirmed again as before, no more steps.
void stopRun(AppContext& c) {
    SimulatorModel& sim = c.play.sim;
    c.mytour.ConfirmResults = qint16(sim.SimSavedConfirm);
    sim.autoRunTimer.stop();
    c.play.tables.SimPlaying = false;
}

// The champion is known: the clock turns red and large for a second.
void endOfRun(AppContext& c) {
    SimulatorModel& sim = c.play.sim;
    stopRun(c);
    sim.setClockSize(14);
    sim.setClockColour(SimulatorModel::ClockRed);
    wireTimers(sim);
    sim.runEndTimer.start();
    sim.setStepEnabled(false);
    c.windows->setWaitCursor(false);
}

// A step that changed nothing: every later one would do the same.
void stalled(AppContext& c) {
    stopRun(c);
    c.play.sim.setStepEnabled(false);
    c.windows->setWaitCursor(false);
    c.msgBox(QString::fromUtf16(SimStalledText));
}
} // namespace

QString simClockText(long long minutes) {
    return format::mask(double(minutes / 60), u"00") + QLatin1Char(':') +
           format::mask(double(minutes % 60), u"00") + QStringLiteral(" hrs");
}

void play::startRun(int index) {
    AppContext& c = ctx();
    SimulatorModel& sim = c.play.sim;
    if (index < 0 || index > 2) return;
    if (sim.assignEnabled()) {
        c.msgBox(QStringLiteral("You must assign players to the chart first."));
        return;
    }
    StatusBoard& board = c.play.board;
    if (index == 0) {
        const QString words[] = {QString(),         u"Running Auto"_qs, u"tournament"_qs,
                                 u"simulation."_qs, QString(),          QString()};
        for (int i = 0; i <= 5; ++i) board.setLine(i, words[i]);
    } else if (index == 1) {
        const QString words[] = {QString(),        u"Generating"_qs, u"tournament"_qs,
                                 u"simulation"_qs, u"results."_qs,   QString()};
        for (int i = 0; i <= 5; ++i) board.setLine(i, words[i]);
    }
    sim.setListsEnabled(false);
    FakeStart(index == 0 ? SimRun::Auto : index == 1 ? SimRun::Result : SimRun::Step);
}

void FakeStart(SimRun mode) {
    AppContext& c = ctx();
    SimulatorModel& sim = c.play.sim;
    TableModel& tables = c.play.tables;
    for (int i = 0; i <= 31; ++i) sim.SimTables(i, 1) = sim.SimTables(i, 2) = 0;
    sim.SimTableCount = 0;
    for (int t = 0; t < TableModel::Count; ++t)
        if (tables.isOn(t)) sim.SimTables(sim.SimTableCount++, 1) = t;
    if (sim.SimTableCount == 0) {
        c.msgBox(QStringLiteral("You must have at least 1 table ON to run an automated "
                                "simulation."));
        return;
    }
    sim.runStarted = true;
    // The first matches sit down as simulated ones in every mode: a clock started for real
    // here would run on (and sound when late) after its simulated match was over.
    tables.SimPlaying = true;
    // Seating a match runs the drop of its rack, which reports its own failures.
    for (int i = 0; i < sim.SimTableCount; ++i) {
        if (tables.clockShown(sim.SimTables(i, 1)))
            keepSeated(c, i);
        else if (c.chart.model.hotRack() > 0)
            place(c, i);
    }
    if (mode == SimRun::Step) tables.SimPlaying = false; // a Step run plays only inside its steps
    sim.SimSavedConfirm = c.mytour.ConfirmResults;
    c.mytour.ConfirmResults = 0;
    sim.SimSteps = 0;
    for (int i = 0; i <= 2; ++i) sim.setRunEnabled(i, false);
    sim.setClockColour(SimulatorModel::ClockGrey);
    switch (mode) {
    case SimRun::Auto:
        c.windows->setWaitCursor(true);
        wireTimers(sim);
        sim.autoRunTimer.start();
        break;
    case SimRun::Result:
        c.windows->setWaitCursor(true);
        while (c.chart.EndPos == 0 && Compile()) {
        }
        tables.SimPlaying = false;
        c.windows->setWaitCursor(false);
        break;
    case SimRun::Step:
        sim.setStepEnabled(true);
        // The board counts the matches just seated, as it would have while they sat down.
        UpdateStatus();
        break;
    }
}

bool Compile() {
    AppContext& c = ctx();
    SimulatorModel& sim = c.play.sim;
    TableModel& tables = c.play.tables;
    const FlagScope step(sim.stepping);

    ++sim.SimSteps;
    sim.setClock(simClockText(qint64(sim.SimSteps) * c.mytour.GameMinutes));
    bool moved = false; // a match played on, finished or sat down
    // A result goes through the player pop-up, and a seat through a rack's drop: both report
    // their own failures.
    for (int i = 0; i < sim.SimTableCount; ++i) {
        const int t = sim.SimTables(i, 1);
        if (sim.SimTables(i, 2) >= 1) {
            --sim.SimTables(i, 2);
            moved = true;
        }
        if (sim.SimTables(i, 2) == 0 && !tables.player1(t).isEmpty()) {
            const int p = readyPositionOf(c.chart.model, tables.player1(t));
            if (p != 0) {
                PopMenu(p, PopButton::Right, true);
                if (tables.player1(t).isEmpty() || c.chart.EndPos > 0) moved = true;
            }
        }
        if (c.chart.EndPos > 0) {
            c.app.frame.setText(FrameText::StatusLine,
                                QStringLiteral("Tournament simulation completed"));
            endOfRun(c);
            return false;
        }
    }
    for (int i = 0; i < sim.SimTableCount && c.chart.model.hotRack() > 0; ++i) {
        if (sim.SimTables(i, 2) != 0 || tables.clockShown(sim.SimTables(i, 1))) continue;
        if (place(c, i)) moved = true;
    }
    if (sim.stepEnabled()) UpdateStatus();
    if (!moved) {
        stalled(c);
        return false;
    }
    return true;
}

void play::stepRun() {
    AppContext& c = ctx();
    if (!c.play.sim.stepEnabled()) return;
    c.play.tables.SimPlaying = true;
    Compile();
    c.play.tables.SimPlaying = false;
}

void play::autoRunTick() {
    AppContext& c = ctx();
    if (c.play.sim.stepping) return;
    if (c.chart.EndPos <= 0) {
        Compile();
        return;
    }
    stopRun(c);
    c.windows->setWaitCursor(false);
}

void play::runEndTick() {
    SimulatorModel& sim = model();
    sim.setClockSize(8);
    sim.runEndTimer.stop();
}
