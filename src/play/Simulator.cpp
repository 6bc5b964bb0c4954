#include "play/Simulator.h"

#include "context/AppContext.h"
#include "play/MatchDefinitionsStandIn.h"

#include <QtDebug>

namespace {
constexpr MenuItem lockedOut[] = {MenuItem::mnuHall, MenuItem::mnuTourSet, MenuItem::mnuRank,
                                  MenuItem::mnuSave, MenuItem::mnuSaveAs,  MenuItem::mnuSim};
} // namespace

void OpenSim() {
    AppContext& c = ctx();
    qInfo("The simulator's play is not built yet.");
    c.play.sim.setOpen(true);
    for (MenuItem m : lockedOut) c.app.frame.setEnabled(m, false);
}

void CloseSim() {
    AppContext& c = ctx();
    if (!c.simulation()) return;
    const QString tag = QStringLiteral("CloseSim");
    guard(tag, [&] {
        if (c.play.sim.RacesChanged) SaveMatchDefinitions(c.play.sim.RacesChanged);
    });
    guard(tag, [&] { c.play.sim.setOpen(false); });
    for (MenuItem m : lockedOut) guard(tag, [&] { c.app.frame.setEnabled(m, true); });
    guard(tag, [&] { c.app.frame.setCaption(MenuItem::mnuSave, u"Save tournament"_qs); });
}
