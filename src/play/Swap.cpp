/*
 * Checks a drop, then carries out the exchange in stages: the two starting cells, the registration
 * slots, the other chart cells, the tables and finally the save. SwapFromPos and SwapFromName must
 * describe the dragged player before the call. After the first stage players are found by name,
 * not by position, so both names are held fixed throughout.
 */
#include "play/Swap.h"

#include "chart/ChartTables.h"
#include "context/AppContext.h"
#include "platform/SoundService.h"
#include "players/SlotFields.h"
#include "records/TourCommands.h"

namespace {
using S = PosState;
const QString tag = QStringLiteral("PlayRootDG");
} // namespace

// Names are compared exactly, and the first finished cell bearing the name settles the answer.
bool play::completedMatch(const ChartModel& chart, const QString& name) {
    for (int q = 1; q <= 252; ++q)
        if (q != chart::WinnersChampPos && q != chart::SecondFinalWinnersPos &&
            chart.caption(q) == name && chart.state(q) == S::PosDone)
            return true;
    return false;
}

void play::droppedOnPosition(int target, bool rackDragged) {
    AppContext& c = ctx();
    ChartModel& chart = c.chart.model;
    PlayState& play = c.play;
    if (rackDragged) {
        c.msgBox(QStringLiteral("The rack must be dragged on a table."));
        return;
    }
    if (target == play.SwapFromPos) return;
    // The range is tested before the caption is read; a target outside the chart gets an empty
    // name and is refused further down.
    const QString targetName =
        target >= 1 && target <= chart::LastPos ? chart.caption(target) : QString();
    // Tested before the range of starting positions, so a player who has finished a match gets
    // this specific message even when the drop was on a later round.
    if (!targetName.isEmpty() && play::completedMatch(chart, targetName)) {
        c.msgBox(targetName +
                 QStringLiteral(" has already completed a match, cannot be switched."));
        return;
    }
    if (targetName.isEmpty() || chart.isBye(target) || target < 1 || target > 64) {
        c.msgBox(QStringLiteral("Cannot be dropped here."));
        return;
    }
    // Both names are kept before the captions are overwritten, since every later stage searches
    // for them.
    const QString d = play.SwapFromName;
    const QString t = targetName;
    const int from = play.SwapFromPos;
    guard(tag, [&] {
        chart.setCaption(target, d);
        chart.setCaption(from, t);
    });
    if (!c.simulation()) {
        guard(tag, [&] {
            PlayersModel& players = c.players;
            const int sd = players.slotOfAlias(d);
            const int st = players.slotOfAlias(t);
            // This leaves only the registration step; the chart and the tables still trade the
            // names.
            if (!sd || !st || sd == st || sd > 64 || st > 64) return;
            slotfields::exchange(c.mytour, sd, st);
            for (int k : {sd, st}) players.readRegistration(c.mytour, k);
        });
    }
    // The two starting cells have already traded and must be skipped, or they would trade back.
    // The else keeps a cell just changed from d to t from being changed again.
    for (int p = 1; p < chart::ChampionPos; ++p) {
        if (p == target || p == from) continue;
        if (chart.caption(p) == d)
            chart.setCaption(p, t);
        else if (chart.caption(p) == t)
            chart.setCaption(p, d);
    }
    TableModel& tables = play.tables;
    int atD = -1, atT = -1;
    for (int i = 0; i < TableModel::Count; ++i) {
        for (const QString& n : {tables.player1(i).trimmed(), tables.player2(i).trimmed()}) {
            if (n == d.trimmed() && atD < 0) atD = i;
            if (n == t.trimmed() && atT < 0) atT = i;
        }
    }
    // Two players facing each other at one table need no note, as the table keeps the same pair.
    if ((atD >= 0 || atT >= 0) && atD != atT) {
        if (atD >= 0 && atT >= 0)
            c.msgBox(QStringLiteral("Note that a player swap will also occur at table # ") +
                     QString::number(atD + 1) + QStringLiteral(" and table # ") +
                     QString::number(atT + 1));
        else
            c.msgBox(QStringLiteral("Note that a swap will also occur at table # ") +
                     QString::number((atD >= 0 ? atD : atT) + 1));
    }
    // When both sit at the same table one pass already trades them; the break prevents a second
    // pass from undoing it.
    for (int i : {atD, atT}) {
        if (i < 0) continue;
        // Maps d to t and t to d, and hands any other name back untouched, so an opponent not
        // involved in the swap stays seated.
        const auto other = [&](const QString& n) {
            return n.trimmed() == d.trimmed() ? t : n.trimmed() == t.trimmed() ? d : n;
        };
        tables.setPlayers(i, other(tables.player1(i)), other(tables.player2(i)));
        if (atD == atT) break;
    }
    guard(tag, [&] {
        if (c.simulation() || !c.records.autoSave) return;
        c.sound->beep();
        SaveTour();
    });
}
