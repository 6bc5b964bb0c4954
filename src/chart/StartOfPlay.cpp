#include "chart/StartOfPlay.h"
#include "chart/ChartTables.h"

#include "chart/Bracket.h"
#include "context/AppContext.h"

void DrillDown(int p) {
    AppContext& c = ctx();
    ChartModel& chart = c.chart.model;
    const QString tag = QStringLiteral("DrillDown");
    const int q = Opponent(p);
    const bool dbl = c.doubleElimination();

    // A bye passes its partner on, and in double elimination drops a "Bye" to the losers'
    // side (a losers'-side loser is out, so nothing drops from there).
    auto passOn = [&](int bye, int other) {
        if (dbl) {
            const int drop = LoserNext(bye, DryRun::No);
            if (drop) chart.setCaption(drop, ChartModel::byeCaption());
        }
        const int next = WinNext(other, DryRun::No);
        if (next) chart.setCaption(next, chart.caption(other));
    };
    // A final's win announces the champion, and a rack shown loads its picture: either can fail.
    guard(tag, [&] {
        if (chart.isBye(p)) {
            passOn(p, q);
        } else if (chart.isBye(q)) {
            passOn(q, p);
        } else if (chart.hasName(p) && chart.hasName(q)) {
            chart.setRackShown(chart::rackOf(p), true);
            chart.setState(p, PosState::PosReady);
            chart.setState(q, PosState::PosReady);
        } else {
            chart.setState(p, PosState::PosEmpty);
            chart.setState(q, PosState::PosEmpty);
        }
    });
    if (chart.isBye(p) && !chart.isBye(q)) {
        chart.setState(q, PosState::PosPlaced);
    } else if (chart.isBye(q) && !chart.isBye(p)) {
        chart.setState(p, PosState::PosPlaced);
    } else if (chart.hasName(p)) {
        if (chart.isBlank(q)) chart.setState(p, PosState::PosWaiting);
    } else if (chart.hasName(q)) {
        if (chart.isBlank(p)) chart.setState(q, PosState::PosWaiting);
    }
    for (int x : {p, q})
        if (chart.isBye(x)) chart.setState(x, PosState::PosBye);
}

bool resolveAllMatches() {
    AppContext& c = ctx();
    // Each match is resolved after every match that feeds it: winners move up their half,
    // and the losers' side comes after the whole winners' side.
    // Each DrillDown reports its own failure and the pass goes on.
    if (c.doubleElimination()) {
        for (int p = 1; p <= chart::WinnersChampPos; p += 2) DrillDown(p);
        for (int p = 129; p <= chart::LosersChampPos; p += 2) DrillDown(p);
        if (c.chart.EndPos > 0) return true;
        DrillDown(128);
        return false;
    }
    for (int p = 1; p <= 125; p += 2) DrillDown(p);
    return c.chart.EndPos > 0;
}
