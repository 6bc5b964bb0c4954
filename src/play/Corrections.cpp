/*
 * Takes match play back a step or amends its scores. The chart's captions and states are the
 * record of who won, so the winner, and the cells he and the loser moved on to, are found by
 * asking WinNext and LoserNext for a dry run and comparing captions. Undoing a result or a table
 * assignment ends with UpdateStatus, after the chart, racks and tables have changed.
 */
#include "play/Corrections.h"

#include "chart/Bracket.h"
#include "chart/ChartTables.h"
#include "context/AppContext.h"
#include "platform/WindowService.h"
#include "play/Status.h"
#include "play/Tables.h"
#include "play/WinConf.h"
#include "records/TourCommands.h"

namespace {
using S = PosState;

// A damaged chart cannot make the walk past the byes run off the map or for ever.
constexpr int WalkLimit = 16;

void refuse(AppContext& c, const QString& who, int cell) {
    c.chart.blink.StopFlash();
    c.msgBox(QStringLiteral("Cannot return to 'In progress' status. ") + who +
             c.chart.model.caption(cell) +
             QStringLiteral(" has already completed a subsequent game which must first be "
                            "returned to 'In progress' status."));
    c.chart.blink.startBlocking(cell);
}

// An emptied cell: its partner, when it still holds a player, waits again.
void empty(ChartModel& chart, int cell) {
    chart.setState(cell, S::PosEmpty);
    chart.setCaption(cell, QString());
    if (!chart.caption(Opponent(cell)).isEmpty()) chart.setState(Opponent(cell), S::PosWaiting);
}

// Frees the first table where `name` plays, after telling so.
void withdraw(AppContext& c, const QString& name) {
    // The message names both players before the table is freed. Here t counts from 0, while the
    // operator reads table numbers from 1.
    TableModel& tables = c.play.tables;
    for (int t = 0; t < TableModel::Count; ++t) {
        if (tables.player1(t) != name && tables.player2(t) != name) continue;
        c.msgBox(QStringLiteral("Note that ") + tables.player1(t) + QStringLiteral(" and ") +
                 tables.player2(t) + QStringLiteral(" will be withdrawn from table # ") +
                 QString::number(t + 1));
        TableTime(t, false);
        return;
    }
}
} // namespace

// Works from captions alone, so the match must be completed: in an ordinary match whose winner's
// cell is still empty, the comparison fails and the other side is returned. In the first
// double-elimination final, N/A in the second final's winners cell means that no second match was
// needed, so the winners' side won; any other caption there gives the losers' side.
int completedWinner(const ChartModel& chart, int r, bool dbl) {
    if (dbl && (r == chart::WinnersChampPos || r == chart::LosersChampPos))
        return chart.caption(chart::SecondFinalWinnersPos) == u"N/A" ? chart::WinnersChampPos
                                                                     : chart::LosersChampPos;
    if (dbl && (r == chart::SecondFinalWinnersPos || r == chart::SecondFinalLosersPos))
        return chart.caption(chart::SecondFinalWinnersPos) == chart.caption(chart::ChampionPos)
                   ? chart::SecondFinalWinnersPos
                   : chart::SecondFinalLosersPos;
    if (!dbl && (r == 125 || r == 126)) return chart.caption(127) == chart.caption(125) ? 125 : 126;
    return chart.caption(WinNext(r, DryRun::Yes)) == chart.caption(r) ? r : Opponent(r);
}

void play::returnToReady() {
    AppContext& c = ctx();
    ChartModel& chart = c.chart.model;
    const QString tag = QStringLiteral("mnuRTC");
    const int p = c.play.popPosition;
    int w = 0, d = 0, loser = 0;
    // Cleared only as the last act of the first guarded step, so leaving that step early leaves
    // the chart unchanged.
    bool refused = true;
    guard(tag, [&] {
        w = WinNext(p, DryRun::Yes);
        d = c.doubleElimination() ? LoserNext(p, DryRun::Yes) : 0;
        if (d > 0) {
            // Byes may have carried the loser further than his first cell d. The walk moves on
            // while the neighbouring cell is a bye, and loser ends as the cell where he meets a
            // real opponent or waits for one.
            loser = d;
            for (int i = 0; i < WalkLimit && chart.caption(Opponent(loser)) == chart.byeCaption();
                 ++i)
                loser = WinNext(loser, DryRun::Yes);
        }
        // Both onward matches are checked before any cell is touched, so a refusal cannot leave
        // the result half undone.
        if (loser > 0 && chart.state(loser) == S::PosDone) {
            refuse(c, QStringLiteral("Defeated "), loser);
            return;
        }
        if (chart.state(w) == S::PosDone) {
            refuse(c, QStringLiteral("Winner "), w);
            return;
        }
        refused = false;
    });
    if (refused) return;
    QString winner, loserName;
    guard(tag, [&] {
        // The name is read before the cell is emptied, because the tables are searched by it
        // further down.
        winner = chart.caption(w);
        empty(chart, w);
    });
    if (loser > 0) {
        guard(tag, [&] {
            // The cells passed on the way through byes still carry his name; they are cleared up
            // to loser, which empty() then handles with its state.
            for (int cell = d; cell != loser && cell > 0; cell = WinNext(cell, DryRun::Yes))
                chart.setCaption(cell, QString());
            loserName = chart.caption(loser);
            empty(chart, loser);
        });
    }
    // p held a match whose winner's cell was read above, so it lies on the chart.
    chart.setState(p, S::PosReady);
    chart.setState(Opponent(p), S::PosReady);
    // The champion's cell has no rack, and a rack shown loads its picture.
    guard(tag, [&] {
        chart.setRackShown(chart::rackOf(w), false);
        chart.setRackShown(chart::rackOf(p), true);
        if (loser > 0) chart.setRackShown(chart::rackOf(loser), false);
    });
    if (!winner.trimmed().isEmpty() || !loserName.trimmed().isEmpty()) {
        withdraw(c, winner);
        if (!loserName.isEmpty()) withdraw(c, loserName);
    }
    UpdateStatus();
}

void play::takeOffTable() {
    AppContext& c = ctx();
    ChartModel& chart = c.chart.model;
    const QString tag = QStringLiteral("mnuReturn");
    guard(tag, [&] {
        const int last = c.doubleElimination() ? 254 : 126;
        // The position found serves only to recognise a final, as both finals share rack 127.
        // Otherwise, or when no ready cell carries the name, the rack comes from resultPosition.
        int found = 0;
        for (int p = 1; p <= last && !found; ++p)
            if (chart.state(p) == S::PosReady && chart.caption(p) == c.play.TablePlayerName)
                found = p;
        const bool final = found == chart::WinnersChampPos ||
                           found == chart::SecondFinalWinnersPos ||
                           found == chart::LosersChampPos || found == chart::SecondFinalLosersPos;
        chart.setRackShown(final ? 127 : chart::rackOf(c.play.resultPosition), true);
    });
    TableTime(c.play.TableClicked, false);
    UpdateStatus();
}

void UpdateScore() {
    AppContext& c = ctx();
    const ChartModel& chart = c.chart.model;
    const QString tag = QStringLiteral("UpdateScore");
    c.chart.blink.StopFlash();
    c.chart.blink.flashContender();
    if (!c.app.frame.caption(MenuItem::mnuMess).startsWith(u"Match completed")) return;
    // Stays false unless the window is confirmed, so a step that ends early counts as Cancel and
    // saves nothing.
    bool ok = false;
    guard(tag, [&] {
        const int x = completedWinner(chart, c.play.resultPosition, c.doubleElimination());
        WinConfModel& m = c.play.winConf;
        m.heading = QStringLiteral("Updating match results and scores");
        m.message = QStringLiteral("Update results and score... \r\n\r\n") + chart.caption(x) +
                    QStringLiteral(" is the WINNER of this match, and ") +
                    chart.caption(Opponent(x)) + QStringLiteral(" has LOST.");
        PrepareWinConf(x, true);
        ok = c.windows->confirmWin();
    });
    c.play.winConfOk = ok ? -1 : 0;
    if (ok) guard(tag, [&] { SaveTour(); });
}
