/*
 * Takes a tournament from setup into play in a fixed order: matches are resolved first, the state
 * is marked before the status pass and the save, and the menus change last. A simulation runs
 * through the same steps but is never saved here.
 */
#include "play/StartPlay.h"

#include "chart/StartOfPlay.h"
#include "context/AppContext.h"
#include "play/Status.h"
#include "records/TourCommands.h"
#include "records/TourName.h"
#include "setup/Validation.h"

void play::startPlay() {
    AppContext& c = ctx();
    FrameState& w = c.app.frame;
    const QString tag = QStringLiteral("AssignBye");

    c.setup.setEliminationEnabled(false);
    const bool championKnown = resolveAllMatches();
    // A true result ends the start here, so the state, the locks and the save below are left
    // alone.
    if (championKnown) return;

    guard(tag, [&] {
        c.mytour.TourState = 1;
        SetPubStat();
    });
    w.setText(FrameText::StatusLine, c.simulation() ? QStringLiteral("Simulation in progress")
                                                    : QStringLiteral("Tournament in progress"));
    guard(tag, [&] {
        setup::setLocked(true);
        c.players.setRemoveEnabled(false);
        c.players.setRegisterEnabled(false);
        c.setup.setReloadTableEnabled(false);
    });
    guard(tag, [&] { UpdateStatus(); });
    c.setup.setShown(false);
    guard(tag, [&] {
        if (!c.simulation()) SaveTour();
    });
    w.setEnabled(MenuItem::mnuSaveAs, false);
    w.setEnabled(MenuItem::mnuRank, true);
}
