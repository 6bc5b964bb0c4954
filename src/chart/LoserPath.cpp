#include "chart/LoserPath.h"
#include "chart/ChartTables.h"

#include "chart/BracketMath.h"
#include "chart/ChartModel.h"
#include "context/AppContext.h"

#include <algorithm>

namespace {
// A losers'-side position where a loser from the winners' side arrives; every other position
// receives the winner of a match.
bool isDropIn(int t) {
    return t >= chart::FirstLosersPos && chart::isLoserDrop(t);
}

// The first position k (from `from` on, below t) whose match sends its loser (dropIn) or its
// winner to t; 0 when none does, as for a first-round position.
int firstFeeder(int t, bool dropIn, int from = 1) {
    const int last = std::min(t - 1, 254);
    for (int k = from; k <= last; ++k)
        if ((dropIn ? chart::loserTarget(k) : chart::winnerTarget(k)) == t) return k;
    return 0;
}

bool isBye(const ChartModel& chart, int p) {
    return chart.state(p) == PosState::PosBye;
}
} // namespace

QList<int> loserPath(int p) {
    if (p < 1) RunError::subscript(p);
    if (p == chart::WinnersChampPos) return {chart::WinnersChampPos, chart::SecondFinalWinnersPos};
    if (p > chart::WinnersChampPos) return {};
    QList<int> path{p};
    int q = chart::loserTarget(p);
    path.append(q);
    // Bounded by BlinkList's room, so a step off the map can never run on.
    while (q != chart::SecondFinalLosersPos && q != chart::NoTarget &&
           path.size() < ChartBlink::ListMax) {
        q = chart::winnerTarget(q);
        path.append(q);
    }
    return path;
}

void DrillAllWay(int position) {
    AppContext& c = ctx();
    const QString tag = QStringLiteral("DrillAllWay");
    const int p = position;
    c.chart.blink.StopFlash();
    c.chart.blink.clearList();
    c.chart.blink.addToList(p);
    guard(tag, [&] {
        if (p > chart::WinnersChampPos) {
            c.msgBox(QStringLiteral("At the Bar"));
            return;
        }
        const QList<int> path = loserPath(p);
        for (qsizetype i = 1; i < path.size(); ++i) c.chart.blink.addToList(path[i]);
        c.chart.blink.startList();
    });
}

WaitHint waitHint(const ChartModel& chart, int p, Waiting flag) {
    const QString name = chart.caption(p);
    // The position whose arrival is explained; its kind words the whole hint.
    int t = flag == Waiting::Player ? Opponent(p) : p;
    const bool dropIn = isDropIn(t);
    const QString between = dropIn ? QStringLiteral(" will challenge defeated of match between ")
                                   : QStringLiteral(" is waiting for winner of match between ");
    WaitHint hint;
    for (int k = firstFeeder(t, dropIn); k != 0; k = firstFeeder(t, dropIn, k + 1)) {
        int a = k;
        int b = Opponent(k);
        // A bye in the feeding match: the arrival really comes from whatever feeds its other
        // position. A first-round position has nothing feeding it, and there the search ends.
        bool nowhere = false;
        while (isBye(chart, a) || isBye(chart, b)) {
            const int other = isBye(chart, a) ? b : a;
            const int feeder = other < t ? firstFeeder(other, isDropIn(other)) : 0;
            if (feeder == 0) {
                nowhere = true;
                break;
            }
            t = other;
            a = feeder;
            b = Opponent(feeder);
        }
        hint.contenderA = a;
        hint.contenderB = b;
        if (nowhere) break;

        const PosState sa = chart.state(a);
        const PosState sb = chart.state(b);
        if (sa == PosState::PosReady && sb == PosState::PosReady) {
            hint.text =
                name + between + chart.caption(a) + QStringLiteral(" and ") + chart.caption(b);
            return hint;
        }
        if (sa == PosState::PosWaiting || sb == PosState::PosWaiting) {
            const QString known = chart.caption(sa == PosState::PosWaiting ? a : b);
            hint.text = name + between + known +
                        (dropIn ? QStringLiteral(" and still undertermined opponent.")
                                : QStringLiteral(" and still undertermined."));
            return hint;
        }
        // Not started: the only further hit is this match seen from its other side.
    }
    hint.text =
        name + (dropIn ? QStringLiteral(" will challenge defeated of match not started yet.")
                       : QStringLiteral(" is waiting for winner of match not started yet."));
    return hint;
}

void WaitLog(int position, Waiting flag) {
    AppContext& c = ctx();
    const QString tag = QStringLiteral("WaitLog");
    WaitHint hint;
    const bool found = guard(tag, [&] { hint = waitHint(c.chart.model, position, flag); });
    c.chart.blink.ContenderA = hint.contenderA;
    c.chart.blink.ContenderB = hint.contenderB;
    if (found) c.app.frame.setCaption(MenuItem::mnuMess, hint.text);
}
