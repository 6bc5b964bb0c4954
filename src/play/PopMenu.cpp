/*
 * Turns a mouse press on a chart cell or a table's player into a swap drag (left button) or the
 * player menu (right button). Both press handlers first deal with a closed tournament and a busy
 * simulator, then hand over to PopMenu, whose build step sorts the cell by its state. That step
 * fills the menu items and also leaves popPosition, resultPosition, CorrectionMode and
 * LoserPathPos in the play state, where the item handlers and the result code read them later. So
 * build has to run before the popup opens, and the save comes after it closes.
 */
#include "play/PopMenu.h"
#include "chart/ChartTables.h"

#include "app/FrameState.h"
#include "chart/Bracket.h"
#include "chart/LoserPath.h"
#include "context/AppContext.h"
#include "platform/WindowService.h"
#include "play/AnnWinner.h"
#include "play/Corrections.h"
#include "play/PlaceTexts.h"
#include "play/Results.h"
#include "play/Swap.h"
#include "play/Tables.h"
#include "records/TourCommands.h"

namespace {
using S = PosState;
using M = MenuItem;

// Nothing reacts while the simulator plays or paints its races on the chart.
bool simulatorHolds(const AppContext& c) {
    return c.play.tables.SimPlaying || (c.simulation() && !c.play.sim.showRacesEnabled());
}

bool doubleOption(const AppContext& c) {
    return c.doubleElimination();
}

// With no elimination format the answer is 0, which matches no cell because positions start at 1.
int championPosition(const AppContext& c) {
    if (c.doubleElimination()) return 255;
    if (c.singleElimination()) return 127;
    return 0;
}

void item(M m, const QString& caption, bool enabled) {
    FrameState& f = ctx().app.frame;
    f.setCaption(m, caption);
    f.setEnabled(m, enabled);
}

// The left button: a starting player may be dragged onto another to swap their places.
bool startSwap(AppContext& c, int p) {
    const ChartModel& chart = c.chart.model;
    const QString name = chart.caption(p);
    if (name.isEmpty() || chart.isBye(p)) return false;
    // Cells 1 to 64 are the starting line-up. Empty cells and byes have already been turned away
    // without a message, so the hint appears just for a named player further on.
    if (p > 64) {
        c.msgBox(QStringLiteral(
            "To declare winner/defeated please right click.  You may switch a player's "
            "starting position (if no subsequent matchs are complete) by dragging its name "
            "from the starting line-up (1st level) over another player.  You may also 'Right "
            "click' a name at any level for more game options..."));
        return false;
    }
    // The check goes by name over the chart, not by this cell's state.
    if (play::completedMatch(chart, name)) {
        c.msgBox(name + QStringLiteral(" has already completed a match, cannot be switched."));
        return false;
    }
    c.play.SwapFromName = name;
    c.play.SwapFromPos = p;
    return true;
}

// The champion's position once a champion is known: offers closing. True when p is it.
bool championAsked(AppContext& c, int p) {
    // EndPos stays at 0 until there is a champion, and correcting a final sets it back to 0.
    // Whatever the answer below, true is returned so that build shows no menu.
    if (c.chart.EndPos <= 0 || p != championPosition(c)) return false;
    if (c.simulation()) return true;
    const int answer = c.msgBox(
        c.chart.model.caption(p) +
            QStringLiteral(" is currently holding the champion's position.  Would you like to "
                           "confirm the final results and close the tournament?"),
        Msg::YesNo);
    if (answer == Msg::Yes)
        CloseTour();
    else
        c.msgBox(QStringLiteral(
            "Please make necessary corrections and return here to close the tournament."));
    return true;
}

// Builds the right-button menu for p; false when no menu is to be shown.
bool build(AppContext& c, int p, bool fromSimulation) {
    ChartModel& chart = c.chart.model;
    ChartBlink& blink = c.chart.blink;
    PlayState& play = c.play;
    FrameState& f = c.app.frame;
    const QString name = chart.caption(p);
    if (chart.isBye(p) || name == u"N/A") return false;
    // A press by the user during a simulation disables the run and step controls; the simulation's
    // own request must leave them alone.
    if (c.simulation() && !fromSimulation) {
        for (int i = 0; i < 3; ++i) play.sim.setRunEnabled(i, false);
        play.sim.setStepEnabled(false);
    }
    if (championAsked(c, p)) return false;

    // Whatever the previous menu left is cleared before the state branches fill it in. With
    // resultPosition at 0 a registration is refused, and popPosition then supplies the cell named
    // in the message: a waiting cell 10 gives registerWin(0, 10).
    play.popPosition = p;
    blink.ContenderBlink = false;
    blink.StopFlash();
    play.resultPosition = 0;
    play.CorrectionMode = false;
    f.setEnabled(M::mnuRT, false);

    const bool dbl = doubleOption(c);
    // A player who passed on a bye beat nobody, so there is no loser to follow from that cell.
    // LoserPathPos is 0 whenever the item is disabled.
    const bool loserPath = dbl && p <= chart::WinnersChampPos && chart.state(p) != S::PosPlaced;
    play.LoserPathPos = loserPath ? p : 0;
    f.setEnabled(M::mnuDefeat, loserPath);

    const bool noCard = name.isEmpty() || c.simulation();
    // This must come before the state branches: in a simulation a ready match switches these three
    // items back on.
    if (noCard) {
        for (M m : {M::mnuMess, M::mnuWin, M::mnuLose}) f.setEnabled(m, false);
        item(M::mnuInfo, QStringLiteral("View player's info..."), false);
    } else {
        item(M::mnuInfo, QStringLiteral("View ") + name + QStringLiteral("'s info..."),
             c.records.dbLinked);
    }

    if (c.mytour.Elimination == 0)
        item(M::mnuPosi, QStringLiteral("Format not specified"), false);
    else
        item(M::mnuPosi, GetRank(p), true);

    const S s = chart.state(p);
    if (s == S::PosReady) {
        // stateLineChosen recognises this line by its first word, "Race". Reword the caption and
        // choosing it would start UpdateScore.
        item(M::mnuMess,
             QStringLiteral("Race to ") + QString::number(TellGame(p, Tell::Race)) +
                 QStringLiteral(" moving ahead (info)"),
             true);
        item(M::mnuWin, name + QStringLiteral(" has WON"), true);
        item(M::mnuLose, name + QStringLiteral(" has LOST"), true);
        // CorrectionMode is still false here, so the match is registered as a new result, which
        // requires both cells to be ready.
        play.resultPosition = p;
    } else if (name.isEmpty() && (s == S::PosEmpty || s == S::PosPlaced)) {
        // The second final is made ready by the outcome of the first, so its empty cells have no
        // contender match to flash.
        if (p == chart::SecondFinalWinnersPos || p == chart::SecondFinalLosersPos) return false;
        WaitLog(p, Waiting::Empty);
        item(M::mnuMess, QStringLiteral("Flash contender match"), true);
        item(M::mnuWin, QStringLiteral("Register WIN"), false);
        item(M::mnuLose, QStringLiteral("Register LOST"), false);
        blink.ContenderBlink = true;
    } else if (s == S::PosWaiting) {
        WaitLog(p, Waiting::Player);
        f.setEnabled(M::mnuMess, true);
        item(M::mnuWin, name + QStringLiteral(" has WON"), false);
        item(M::mnuLose, name + QStringLiteral(" has LOST"), false);
        blink.ContenderBlink = true;
        f.setEnabled(M::mnuRT, false);
    } else if (s == S::PosPlaced) {
        item(M::mnuMess, name + QStringLiteral(" had a BYE at this position"), true);
        item(M::mnuWin, QStringLiteral("Register WIN"), false);
        item(M::mnuLose, QStringLiteral("Register LOST"), false);
    } else if (s == S::PosDone) {
        item(M::mnuMess, completedMatchText(chart, p, dbl, c.chart.EndPos), true);
        item(M::mnuWin, QStringLiteral("Correction...  ") + name + QStringLiteral(" has WON"),
             true);
        item(M::mnuLose, QStringLiteral("Correction...  ") + name + QStringLiteral(" has LOST"),
             true);
        f.setEnabled(M::mnuRT,
                     p != chart::WinnersChampPos && p != chart::SecondFinalWinnersPos && p <= 252);
        // In this mode the registration expects both cells of the match to be done instead of
        // ready, and asks for confirmation regardless of the ConfirmResults setting.
        play.CorrectionMode = true;
        play.resultPosition = p;
    }
    return true;
}
} // namespace

// The winner's name is read from the cell the win leads to, looked up as a dry run because just
// the text is wanted. In single elimination p = 125 with EndPos above 0 takes the caption of 127
// and ends in "has won the Tournament."
QString completedMatchText(const ChartModel& chart, int p, bool dbl, int EndPos) {
    // The champion's cell leads nowhere; a chart read from a file may show it completed.
    const auto WinNext = [](int at, DryRun dryRun) {
        return at == chart::ChampionPos ? at : ::WinNext(at, dryRun);
    };
    QString winner;
    if (dbl) {
        // With EndPos at 0, a completed first final was won from the losers' side and a second
        // final is still to come; that winner's name stands at 253.
        if ((p == chart::WinnersChampPos || p == chart::LosersChampPos) && EndPos > 0)
            winner = chart.caption(255) + QStringLiteral(" has won the Tournament.");
        else if (p == chart::WinnersChampPos || p == chart::LosersChampPos)
            winner = chart.caption(253) + QStringLiteral(" has won. ");
        else
            winner = chart.caption(WinNext(p, DryRun::Yes)) + QStringLiteral(" has won.");
    } else {
        if ((p == 125 || p == 126) && EndPos > 0)
            winner = chart.caption(127) + QStringLiteral(" has won the Tournament.");
        else if (p == 125 || p == 126)
            winner = chart.caption(127) + QStringLiteral(" has won.");
        else
            winner = chart.caption(WinNext(p, DryRun::Yes)) + QStringLiteral(" has won.");
    }
    return QStringLiteral("Match completed.  ") + winner;
}

bool PopMenu(int p, PopButton button, bool fromSimulation) {
    AppContext& c = ctx();
    bool drags = false;
    bool shown = false;
    guard(QStringLiteral("PopMenu"), [&] {
        // SimPlaying is not a reason to stop here, unlike in simulatorHolds, because the
        // simulator's own run passes through this function.
        if (c.simulation() && !c.play.sim.showRacesEnabled()) return;
        if (button == PopButton::Left) {
            drags = startSwap(c, p);
            return;
        }
        if (button != PopButton::Right) return;
        if (!build(c, p, fromSimulation)) return;
        // No menu opens, so disabled items cannot hold this back; resultPosition, just set by
        // build, decides whether a win is registered.
        if (c.play.tables.SimPlaying) {
            play::playerWon();
            return;
        }
        // Set before the popup opens, so an error raised while it is up still leads on to the save
        // below.
        shown = true;
        c.windows->showPopup(WindowService::Popup::PopPlayer);
    });
    if (!shown) return drags;
    guard(QStringLiteral("PopMenu"), [&] {
        if (!c.simulation() && c.records.autoSave && !c.play.SkipAutoSave) SaveTour();
    });
    // Cleared after each menu shown, so an information item skips one save and not the next.
    c.play.SkipAutoSave = false;
    return drags;
}

bool play::positionPressed(int p, PopButton button) {
    AppContext& c = ctx();
    bool drags = false;
    guard(QStringLiteral("PlayrootMD"), [&] {
        if (c.mytour.closed()) {
            const ChartModel& chart = c.chart.model;
            // The champion's cell is left out because it is no match, even if a chart shows it as
            // done.
            if (chart.state(p) == S::PosDone && p != championPosition(c)) {
                c.play.resultPosition = p;
                c.app.frame.setCaption(
                    M::mnuMess, completedMatchText(chart, p, doubleOption(c), c.chart.EndPos));
                c.windows->showPopup(WindowService::Popup::Match);
            } else {
                c.msgBox(QString::fromUtf16(ClosedText));
            }
            return;
        }
        if (simulatorHolds(c)) return;
        // The item belongs to menus opened from a table; the table handler makes it visible again.
        c.app.frame.setVisible(M::mnuReturn, false);
        drags = PopMenu(p, button, false);
    });
    return drags;
}

void play::tablePlayerPressed(int t, int player, PopButton button) {
    AppContext& c = ctx();
    guard(player == 1 ? QStringLiteral("lblP1MD") : QStringLiteral("lblP2MD"), [&] {
        if (c.mytour.closed()) {
            c.msgBox(QString::fromUtf16(ClosedText));
            return;
        }
        if (simulatorHolds(c)) return;
        const TableModel& tables = c.play.tables;
        // Name and table are recorded for either button, before the right-button test.
        c.play.TablePlayerName = player == 1 ? tables.player1(t) : tables.player2(t);
        c.play.TableClicked = t;
        if (button != PopButton::Right || c.play.TablePlayerName.isEmpty()) return;
        const ChartModel& chart = c.chart.model;
        for (int p = 1; p < chart::ChampionPos; ++p) {
            // A winner's name is copied forward and stays on the cells already played, so the name
            // alone is ambiguous. A player who won at cell 1 is still named there as done; the
            // ready state picks out the current match. If none is ready, no menu opens.
            if (chart.caption(p) == c.play.TablePlayerName && chart.state(p) == S::PosReady) {
                c.app.frame.setVisible(M::mnuReturn, true);
                PopMenu(p, PopButton::Right, false);
                return;
            }
        }
    });
}

void play::stateLineChosen() {
    if (ctx().app.frame.caption(M::mnuMess).startsWith(u"Race")) return;
    UpdateScore();
}

void play::positionLineChosen() {
    // Read by PopMenu once the popup has closed.
    ctx().play.SkipAutoSave = true;
}

void play::showLoserPath() {
    AppContext& c = ctx();
    // LoserPathPos was set by build for the cell the menu was opened on.
    DrillAllWay(c.play.LoserPathPos); // reports its own failure
    c.play.SkipAutoSave = true;
}
