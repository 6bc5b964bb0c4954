/*
 * Turns a finished match into the next position of its winner or loser, declaring the champion on
 * the way when the step crowns one and it is no dry run.
 */
#include "chart/Bracket.h"

#include "context/AppContext.h"
#include "play/AnnWinner.h"

namespace {
void announce(int champion, DryRun dryRun) {
    if (dryRun == DryRun::No && champion != chart::NoChampion) AnnWinner(champion);
}
} // namespace

int WinNext(int p, DryRun dryRun) {
    int next = chart::NoTarget;
    guard(QStringLiteral("WinNext"), [&] {
        next = chart::winnerTarget(p);
        if (next == chart::NoTarget) {
            ctx().msgBox(QStringLiteral("No catch."));
            return;
        }
        // Positions off the map have already returned above, so they crown nobody.
        announce(chart::championByWin(p, ctx().mytour.Elimination), dryRun);
    });
    return next;
}

int LoserNext(int p, DryRun dryRun) {
    announce(chart::championByLoss(p), dryRun);
    return chart::loserTarget(p);
}
