#include "play/Simulator.h"

#include "chart/ChartTables.h"
#include "play/StartPlay.h"
#include "context/AppContext.h"
#include "platform/Format.h"
#include "platform/WindowService.h"
#include "play/PlaceTexts.h"
#include "records/HallCommands.h"
#include "records/LoadTour.h"
#include "records/TourCommands.h"
#include "records/TourName.h"
#include "setup/SetupOptions.h"

namespace {
constexpr MenuItem lockedOut[] = {MenuItem::mnuHall, MenuItem::mnuTourSet, MenuItem::mnuRank,
                                  MenuItem::mnuSave, MenuItem::mnuSaveAs,  MenuItem::mnuSim};

// The three run buttons, and Stp off, once tables are open; all four off otherwise.
void runButtons(SimulatorModel& sim, bool on) {
    for (int i = 0; i <= 2; ++i) sim.setRunEnabled(i, on);
    sim.setStepEnabled(false);
}

// A tournament whose entries or results would be lost: one with a file of its own, and an
// untitled one that already holds registrations or results.
bool worthSaving(const AppContext& c) {
    if (c.mytour.closed()) return false;
    if (!isUntitled(c.mytour.FileTitle.text())) return true;
    return c.players.registrationCount() > 0 || c.mytour.started();
}

// The open tournament before it gives way to the simulated one: false when it must stay.
bool savedFirst(AppContext& c) {
    if (!worthSaving(c)) return true;
    // Auto-save keeps a tournament with a file without asking; an untitled one has no file
    // yet, so the user is asked whether to pick one.
    if (c.records.autoSave && !isUntitled(c.mytour.FileTitle.text())) return SaveTour();
    const int a = c.msgBox(QStringLiteral("Save ") + c.mytour.FileTitle.text() + QLatin1Char('?'),
                           Msg::YesNoCancel);
    if (a == Msg::Cancel) return false;
    return a != Msg::Yes || SaveTour();
}

// While the panel shows, nothing saves the simulated tournament and the hall and setup windows
// stay closed; the ranking waits for Assign.
void lockMenus(FrameState& w) {
    for (MenuItem m : lockedOut) w.setEnabled(m, false);
    w.setCaption(MenuItem::mnuSave, QStringLiteral("Save tournament"));
}

QString raceNumber(double v) {
    return QString::number(v, 'g', 15);
}
} // namespace

void play::enterSimulation() {
    AppContext& c = ctx();
    SimulatorModel& sim = c.play.sim;
    FrameState& w = c.app.frame;
    bool go = false;
    guard(QStringLiteral("mnuSimC"), [&] { go = savedFirst(c); });
    if (!go) return;
    sim.setOpen(true);
    for (int i = 0; i <= 5; ++i) sim.setRaceText(i, QString::number(c.myhall.Race(i + 1)));
    sim.RacesChanged = false;
    LoadTour(TourLoad::NewBlank);
    w.setText(FrameText::TourLabel, QStringLiteral("Tournament Simulation"));
    c.setup.setWindowCaption(QStringLiteral("Marovex / Tournament: Set-up simulation"));
    w.setText(FrameText::StatusLine, QStringLiteral("Simulation currently in setup"));
    lockMenus(w);
    sim.setAssignEnabled(true);
}

void play::chooseSimulatedType(int index) {
    AppContext& c = ctx();
    guard(QStringLiteral("OptSimC"), [&] {
        if (index < 0 || index > 1) RunError::subscript(index);
        setup::setOption(SetupOption::Elimination, index);
        c.play.sim.setSimulatedType(index);
    });
}

void play::assignSimulatedPlayers() {
    AppContext& c = ctx();
    SimulatorModel& sim = c.play.sim;
    const int elimination = c.setup.eliminationChoice().selected;
    if (elimination != 0 && elimination != 1) {
        c.msgBox(QStringLiteral("You must first select either single or double elimination."));
        return;
    }
    sim.setTypeEnabled(false);
    sim.setPlayerCountEnabled(false);
    sim.setAssignEnabled(false);
    SimLoadPlayer();
    c.app.frame.setEnabled(MenuItem::mnuRank, true);
    guard(QStringLiteral("cmdSimAssign"), [&] { SetPositionLabels(sim.players()); });
}

void SimLoadPlayer() {
    AppContext& c = ctx();
    ChartModel& chart = c.chart.model;
    const QString tag = QStringLiteral("SimLoadPlayer");
    const int n = c.play.sim.players();
    c.players.numPlayers = n;
    for (int k = 1; k <= chart::Slots; ++k) {
        guard(tag, [&] {
            const int p = chart::drawOrder[size_t(k)];
            if (k <= n) {
                chart.setState(p, PosState::PosPlaced);
                chart.setCaption(p, c.app.startup.simNames(k));
                c.mytour.Alias(k) = chart.caption(p);
            } else {
                chart.setState(p, PosState::PosBye);
                chart.setCaption(p, ChartModel::byeCaption());
            }
        });
    }
    guard(tag, [&] { play::startPlay(); });
}

void play::chooseOpenTables(int index) {
    AppContext& c = ctx();
    SimulatorModel& sim = c.play.sim;
    TableModel& tables = c.play.tables;
    guard(QStringLiteral("cmbTable"), [&] {
        sim.setTablesIndex(index);
        const int n = sim.tables();
        // Once a run started, its buttons stay as the run left them until Reset or Close: a
        // second run would seat new matches at tables that still hold one.
        if (!sim.runStarted) runButtons(sim, n > 0 && sim.showRacesEnabled() && !sim.stepEnabled());
        // Moved by the status board's recount: the tables are already as the list says.
        if (c.inCode) return;
        for (int t = 0; t < TableModel::Count; ++t) tables.setOn(t, t < n);
    });
}

void play::chooseSimulatedMinutes(int index) {
    AppContext& c = ctx();
    SimulatorModel& sim = c.play.sim;
    sim.setMinutesIndex(index);
    const int m = sim.minutes();
    if (m < 5 || m > 120) return;
    c.mytour.GameMinutes = qint16(m);
    c.play.tables.setMinuteIndex(index); // the two lists hold the same minutes in order
}

void play::raceTyped(int index, const QString& text) {
    AppContext& c = ctx();
    SimulatorModel& sim = c.play.sim;
    guard(QStringLiteral("txtOF"), [&] {
        const double v = format::leadingNumber(text);
        if (v == c.mytour.Race(index + 1)) {
            sim.setRaceText(index, text);
            return;
        }
        sim.RacesChanged = true;
        double race = v;
        if (v < 1) {
            race = 1;
            sim.setRaceText(index, QStringLiteral("1"), true);
        } else if (v > 25) {
            c.msgBox(QString::fromUtf16(RaceLimitText));
            race = 25;
            sim.setRaceText(index, QStringLiteral("25"), true);
        } else {
            sim.setRaceText(index, raceNumber(v));
        }
        c.mytour.Race(index + 1) = qint16(format::roundHalfEven(race));
        if (!c.play.tables.SimPlaying && !sim.showRacesEnabled()) ShowRaces();
    });
}

void play::showRacesClicked() {
    SimulatorModel& sim = ctx().play.sim;
    play::resetSimulation();
    sim.setAssignEnabled(false);
    runButtons(sim, false);
    sim.setShowRacesEnabled(false);
    ShowRaces();
}

void ShowRaces() {
    AppContext& c = ctx();
    ChartModel& chart = c.chart.model;
    guard(QStringLiteral("ShowRaces"), [&] {
        for (int p = chart::FirstPos; p <= chart::LastPos; ++p) {
            const int g = chart::RoundGroup(p);
            chart.setPaint(p, chart::RoundColour[size_t(g)]);
            chart.setCaption(p, QStringLiteral("Race->") + QString::number(c.mytour.Race(g)));
        }
    });
}

void play::resetSimulation() {
    AppContext& c = ctx();
    SimulatorModel& sim = c.play.sim;
    const QString tag = QStringLiteral("command3C");
    c.windows->setWaitCursor(true);
    sim.setPlayerCountEnabled(true);
    sim.setSimulatedType(-1);
    c.setup.setOptionSelected(SetupOption::Elimination, -1);
    sim.setClock(QStringLiteral("00:00 hrs"));
    sim.setShowRacesEnabled(true);
    sim.setAssignEnabled(true);
    sim.setListsEnabled(true);
    sim.runStarted = false;
    if (sim.tables() >= 1) runButtons(sim, true);
    sim.autoRunTimer.stop();
    c.play.tables.SimPlaying = false;
    sim.setClockColour(SimulatorModel::ClockGrey);
    c.windows->setWaitCursor(false);
    guard(tag, [&] { ResetOperatingVariable(); });
    LoadTour(TourLoad::NewBlank);
    // The new tournament's load offers saving as for any new one: not in simulation.
    lockMenus(c.app.frame);
    guard(tag, [&] {
        for (int i = 1; i <= 6; ++i)
            c.mytour.Race(i) =
                qint16(format::roundHalfEven(format::leadingNumber(sim.raceText(i - 1))));
    });
    c.windows->setWaitCursor(false);
}

void play::closeSimulator() {
    AppContext& c = ctx();
    if (c.msgBox(QStringLiteral("Exit simulation?"), Msg::YesNo) != Msg::Yes) return;
    CloseSim();
    LoadTour(TourLoad::NewBlank);
}

void CloseSim() {
    AppContext& c = ctx();
    SimulatorModel& sim = c.play.sim;
    FrameState& w = c.app.frame;
    if (c.simulation()) {
        emit sim.guardFocusRequested();
        if (sim.RacesChanged) SaveMatchDefinitions();
        sim.setOpen(false);
    }
    if (sim.tables() >= 1) runButtons(sim, true);
    sim.setListsEnabled(true);
    sim.setPlayerCountEnabled(true);
    sim.setShowRacesEnabled(true);
    sim.setAssignEnabled(true);
    for (MenuItem m : lockedOut) w.setEnabled(m, true);
    w.setCaption(MenuItem::mnuSave, QStringLiteral("Save tournament"));
    sim.autoRunTimer.stop();
    c.play.tables.SimPlaying = false;
    sim.setClockColour(SimulatorModel::ClockGrey);
    sim.setClock(QStringLiteral("00:00 hrs"));
    c.windows->setWaitCursor(false);
}

void SaveMatchDefinitions() {
    AppContext& c = ctx();
    guard(QStringLiteral("SaveMatchDefinitions"), [&] {
        if (c.msgBox(QStringLiteral("Save new match definitions in Local standard?"), Msg::YesNo) ==
            Msg::Yes) {
            for (int i = 1; i <= 7; ++i) c.myhall.Race(i) = c.mytour.Race(i);
            SaveHall();
        } else {
            LoadHall();
        }
    });
    c.play.sim.RacesChanged = false;
}

void play::simulatorPanelPressed(int x, int y) {
    PlayState& play = ctx().play;
    play.PanelDragging = true;
    play.PanelGrabX = x;
    play.PanelGrabY = y;
}

void play::simulatorPanelDragged(int x, int y) {
    PlayState& play = ctx().play;
    if (!play.PanelDragging) return;
    const QPoint at = play.sim.panelPos();
    // Not kept inside the window: the operator may park it anywhere.
    play.sim.setPanelPos({at.x() - (play.PanelGrabX - x), at.y() - (play.PanelGrabY - y)});
}

void play::simulatorPanelReleased() {
    ctx().play.PanelDragging = false;
}
