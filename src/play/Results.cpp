#include "play/Results.h"

#include "app/FrameAnimations.h"
#include "app/Sounds.h"
#include "chart/Bracket.h"
#include "chart/ChartTables.h"
#include "context/AppContext.h"
#include "platform/WindowService.h"
#include "play/Status.h"
#include "play/Tables.h"
#include "play/WinConf.h"
#include "records/TourName.h"

namespace {
using S = PosState;

const QString tag = QStringLiteral("mnuWin");

// The losers' side is walked from a drop cell over the cells that face a bye; a damaged chart
// cannot make the walk run off the map or for ever.
constexpr int WalkLimit = 16;
bool onMap(int p) {
    return p >= 1 && p < chart::ChampionPos;
}

// Whether p's match can take p as its winner. A chart read from a file may hold states that do
// not fit together (a state the loader clamped, or one impossible beside its neighbours); the
// steps below index and walk the chart by them, so such a match is refused before anything
// changes.
bool fitsTogether(const ChartModel& chart, int p, bool dbl, bool correction) {
    // The champion's cell (127 in single elimination) is no match.
    if (p < 1 || p > (dbl ? 254 : 126)) return false;
    const int q = Opponent(p);
    const auto player = [&](int r) { return chart.hasName(r) && chart.caption(r) != u"N/A"; };
    if (!player(p) || !player(q)) return false;
    const S played = correction ? S::PosDone : S::PosReady;
    if (chart.state(p) != played || chart.state(q) != played) return false;
    if (!dbl || q >= chart::FirstLosersPos || chart::championByWin(p, 2) != chart::NoChampion ||
        p == chart::LosersChampPos)
        return true; // the loser is out, or the final ends or continues the tournament
    // The loser's drop, past the cells facing a bye, as step 12 walks it: in a sound chart it
    // stops on the losers' side or at the losers' side champion's cell.
    int d = chart::loserTarget(q);
    for (int i = 0; chart.state(Opponent(d)) == S::PosBye; ++i) {
        if (i == WalkLimit || d < 129 || d > 252) return false;
        d = chart::winnerTarget(d);
    }
    return true;
}

// Shows the confirmation window for p beating q; true when it was confirmed.
bool confirmed(AppContext& c, int p, int q, const QString& heading, const char16_t* opening) {
    bool ok = false;
    guard(tag, [&] {
        const ChartModel& chart = c.chart.model;
        WinConfModel& m = c.play.winConf;
        m.heading = heading;
        m.message = QString::fromUtf16(opening) + QStringLiteral("\r\n\r\n") + chart.caption(p) +
                    QStringLiteral(" is the WINNER of this match, and ") + chart.caption(q) +
                    QStringLiteral(" has LOST.");
        PrepareWinConf(p, false);
        ok = c.windows->confirmWin();
    });
    return ok;
}

// The first correction rule that refuses p winning against q, or an empty text.
QString correctionRefusal(const ChartModel& chart, int p, int q, bool dbl) {
    const QString name = chart.caption(p);
    const QString ofTournament =
        name + QStringLiteral(" was already labelled as the winner of the tournament, no change "
                              "required");
    const QString ofMatch =
        name +
        QStringLiteral(" was already labelled as the winner of this match, no change required");
    const auto alreadyThere = [&](int at) { return chart.caption(at) == name; };
    if (dbl) {
        if (p == chart::WinnersChampPos && alreadyThere(chart::ChampionPos) &&
            chart.caption(chart::SecondFinalWinnersPos) == u"N/A")
            return ofTournament;
        if (p == chart::LosersChampPos && alreadyThere(chart::SecondFinalLosersPos)) return ofMatch;
        if ((p == chart::SecondFinalWinnersPos || p == chart::SecondFinalLosersPos) &&
            alreadyThere(chart::ChampionPos))
            return ofTournament;
        if (p != chart::WinnersChampPos && alreadyThere(WinNext(p, DryRun::Yes))) return ofMatch;
    } else {
        if ((p == 125 || p == 126) && alreadyThere(127)) return ofTournament;
        if (p != chart::WinnersChampPos && alreadyThere(WinNext(p, DryRun::Yes))) return ofMatch;
    }
    const QString reset = QStringLiteral(
        "You must first reset any subsequent game completed by these players using 'Return "
        "match to In Progress status'.");
    if ((dbl && p != chart::WinnersChampPos && p != chart::SecondFinalWinnersPos &&
         p != chart::SecondFinalLosersPos && p != chart::ChampionPos) ||
        (!dbl && p < 125)) {
        const int n = WinNext(p, DryRun::Yes);
        if (chart.state(n) == S::PosDone)
            return chart.caption(n) +
                   QStringLiteral(" has already completed a subsequent game.  ") + reset;
    }
    if (dbl && p < chart::WinnersChampPos) {
        // Where the loser would land, past the cells facing a bye, as the drop itself goes.
        int d = LoserNext(q, DryRun::Yes);
        for (int i = 0; i < WalkLimit && onMap(d) && chart.state(Opponent(d)) == S::PosBye; ++i)
            d = WinNext(d, DryRun::Yes);
        if (chart.state(d) == S::PosDone)
            return chart.caption(d) +
                   QStringLiteral(" has already completed a subsequent game.    ") + reset;
    }
    return QString();
}

// A corrected final opens the tournament again.
void reopenFinal(AppContext& c, int p, bool dbl) {
    ChartModel& chart = c.chart.model;
    const auto reopen = [&] {
        c.chart.EndPos = 0;
        c.mytour.TourState = 1;
        SetPubStat();
    };
    if (dbl && (p == chart::SecondFinalWinnersPos || p == chart::SecondFinalLosersPos)) {
        reopen();
        chart.setState(128, S::PosDone);
        chart.setState(254, S::PosDone);
        chart.setCaption(255, QString());
    } else if (dbl && p == chart::WinnersChampPos) {
        reopen();
        for (int f : {128, 254}) {
            chart.setState(f, S::PosEmpty);
            chart.setCaption(f, QString());
        }
        chart.setCaption(255, QString());
    } else if (dbl && p == chart::LosersChampPos) {
        reopen();
        chart.setCaption(255, QString());
        for (int f : {128, 254}) {
            chart.setState(f, S::PosReady);
            chart.setCaption(f, QString());
        }
    } else if (!dbl && (p == 125 || p == 126)) {
        chart.setState(127, S::PosEmpty);
        chart.setCaption(127, QString());
        reopen();
    }
}

// A player arrived at cell w: the pair waits for the other player, or is ready.
void arrive(ChartModel& chart, int w) {
    switch (chart.state(Opponent(w))) {
    case S::PosEmpty: chart.setState(w, S::PosWaiting); break;
    case S::PosWaiting:
        chart.setRackShown(chart::rackOf(w), true);
        chart.setState(Opponent(w), S::PosReady);
        chart.setState(w, S::PosReady);
        break;
    default: break; // the cell keeps its colour
    }
}

// The new winner takes the old winner's seats at the tables, and the other way round.
void reseat(AppContext& c, const QString& w, const QString& l) {
    TableModel& tables = c.play.tables;
    for (int t = 0; t < TableModel::Count; ++t) {
        const QString p1 = tables.player1(t);
        const QString p2 = tables.player2(t);
        const QString number = QString::number(t + 1);
        auto replace = [&](const QString& from, const QString& to, bool first) {
            c.msgBox(from + QStringLiteral(" currently at table #") + number +
                     QStringLiteral(" will now be replaced by ") + to);
            tables.setPlayers(t, first ? to : p1, first ? p2 : to);
        };
        if (!l.isEmpty() && p1 == l)
            replace(l, w, true);
        else if (!l.isEmpty() && p2 == l)
            replace(l, w, false);
        else if (!w.isEmpty() && p1 == w)
            replace(w, l, true);
        else if (!w.isEmpty() && p2 == w)
            replace(w, l, false);
    }
}

// Whether p's match can take a result as the chart stands; the user is told when not.
bool resultFits(AppContext& c, int p, int pressed, bool dbl, bool correction) {
    ChartModel& chart = c.chart.model;
    bool fits = false;
    guard(tag, [&] { fits = fitsTogether(chart, p, dbl, correction); });
    if (!fits) {
        c.msgBox(inconsistentChartText(ChartUse::Result, pressed), Msg::OkOnly | Msg::Exclamation);
        return false;
    }
    return true;
}

// A correction of p's win over q: refused with its reason, or confirmed and the final reopened.
// False when it does not go ahead; the players' names as they were are kept for the tables.
bool acceptCorrection(AppContext& c, int p, int q, bool dbl, QString& newWinner,
                      QString& newLoser) {
    ChartModel& chart = c.chart.model;
    bool refused = true;
    guard(tag, [&] {
        newWinner = chart.caption(p);
        newLoser = chart.caption(q);
        const QString why = correctionRefusal(chart, p, q, dbl);
        if (!why.isEmpty()) {
            c.msgBox(why);
            return;
        }
        refused = false;
    });
    if (refused) return false;
    // A correction is always confirmed.
    if (!confirmed(c, p, q, QStringLiteral("Correcting winner/loser entry"),
                   ConfirmCorrectionText))
        return false;
    guard(tag, [&] { reopenFinal(c, p, dbl); });
    return true;
}

// The match of p and q over: the win's sound, the simulator's fake results off, the rack put
// away, both cells done, and the clock of its table stopped.
void closeMatch(AppContext& c, int p, int q, bool correction, bool sim) {
    PlayState& play = c.play;
    ChartModel& chart = c.chart.model;
    if (!sim) PlaySound(Sound::Win);
    if (c.simulation())
        for (int i = 0; i <= 2; ++i) play.sim.setRunEnabled(i, false);
    // The rack shown again loads its picture, which may be missing.
    guard(tag, [&] {
        if (p == chart::LosersChampPos)
            chart.setRackShown(127, true); // the same rack serves the second final
        else
            chart.setRackShown(chart::rackOf(p), false);
    });
    chart.setState(p, S::PosDone);
    chart.setState(q, S::PosDone);
    if (correction) return;
    // The table the match was played at; a match registered from the chart had none.
    const QString a = chart.caption(p), b = chart.caption(q);
    for (int t = 0; t < TableModel::Count; ++t) {
        const QString& seated = play.tables.player1(t);
        if (seated.isEmpty() || (seated != a && seated != b)) continue;
        TableTime(t, false);
        break;
    }
}

// The winner p on the cell his win leads to, which the chart shows next; that cell.
int advanceWinner(AppContext& c, int p) {
    ChartModel& chart = c.chart.model;
    int w = 0;
    guard(tag, [&] {
        w = WinNext(p, DryRun::No);
        chart.setCaption(w, chart.caption(p));
        c.chart.blink.AdvanceTo = w;
    });
    return w;
}

// The winner p arrived at w, or after the first final the second one made ready.
void seatWinner(ChartModel& chart, int p, int w) {
    guard(tag, [&] {
        if (p == chart::LosersChampPos) {
            // The losers' side champion won the first final: the second final is ready.
            chart.setState(128, S::PosReady);
            chart.setState(254, S::PosReady);
            chart.setRackShown(127, true);
        } else {
            arrive(chart, w);
        }
    });
}

// The loser q out, or on to the losers' side past the byes he faces there. The loser's last
// cell, or p when he is out.
int advanceLoser(AppContext& c, int p, int q, bool dbl, bool sim) {
    ChartModel& chart = c.chart.model;
    int landed = p;
    guard(tag, [&] {
        if (q >= chart::FirstLosersPos || !dbl) {
            if (!sim) FlashMessage(chart.caption(q) + QStringLiteral(" is out."));
            return;
        }
        int d = LoserNext(q, DryRun::No);
        chart.setCaption(d, chart.caption(q));
        // A cell facing a bye only passes the player on.
        for (int i = 0; i < WalkLimit && chart.state(Opponent(d)) == S::PosBye; ++i) {
            chart.setState(d, S::PosPlaced);
            const int e = WinNext(d, DryRun::No);
            chart.setCaption(e, chart.caption(d));
            d = e;
        }
        landed = d;
        arrive(chart, d);
    });
    return landed;
}

// Register WIN for p; `pressed` is the position the operator chose the item on.
void registerWin(int p, int pressed) {
    AppContext& c = ctx();
    PlayState& play = c.play;
    ChartModel& chart = c.chart.model;
    const bool correction = play.CorrectionMode;
    const bool dbl = c.doubleElimination();
    if (!resultFits(c, p, pressed, dbl, correction)) return;
    const int q = Opponent(p);
    const bool sim = play.tables.SimPlaying;

    if (!correction && c.mytour.ConfirmResults == -1 && !sim &&
        !confirmed(c, p, q, QStringLiteral("Match results and scores"), ConfirmNewText))
        return;
    QString newWinner, newLoser;
    if (correction && !acceptCorrection(c, p, q, dbl, newWinner, newLoser)) return;

    closeMatch(c, p, q, correction, sim);
    const int w = advanceWinner(c, p);
    if (c.chart.EndPos > 0) return; // the champion is known
    seatWinner(chart, p, w);
    const int landed = advanceLoser(c, p, q, dbl, sim);
    if (correction) reseat(c, newWinner, newLoser);

    if (dbl && !sim) c.chart.blink.startAdvance(landed, c.chart.blink.AdvanceTo);
    UpdateStatus();
}
} // namespace

void play::playerWon() {
    const PlayState& play = ctx().play;
    const int p = play.resultPosition;
    // 0: the menu was built on a position that holds no match.
    registerWin(p, p != 0 ? p : play.popPosition);
}

void play::playerLost() {
    PlayState& play = ctx().play;
    const int pressed = play.resultPosition;
    if (onMap(pressed)) play.resultPosition = Opponent(pressed);
    registerWin(play.resultPosition, pressed != 0 ? pressed : play.popPosition);
}

QString inconsistentChartText(ChartUse use, int position) {
    return (use == ChartUse::Result
                ? QStringLiteral("No result can be registered at position %1")
                : QStringLiteral("The rack of position %1 cannot go to a table"))
               .arg(position) +
           QStringLiteral(": this tournament file holds an inconsistent chart there (the players "
                          "and states of the match do not fit together).  Nothing was changed.");
}
