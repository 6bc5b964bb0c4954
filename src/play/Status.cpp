#include "play/Status.h"

#include "context/AppContext.h"
#include "setup/SetupLoad.h"

void UpdateStatus() {
    AppContext& c = ctx();
    const QString tag = QStringLiteral("UpdateStatus");
    // Its first look at the setup window loads it.
    guard(tag, [&] { LoadSetupWindow(); });
    guard(tag, [&] { c.play.status = recountStatus(c.chart.model, c.doubleElimination()); });
    guard(tag, [&] {
        if (!c.simulation()) return;
        const FlagScope code(c.inCode);
        c.play.sim.setTablesIndex(c.play.tables.countOn());
    });
    guard(tag, [&] { c.chart.model.setHotRack(c.play.status.hotRack); });
}
