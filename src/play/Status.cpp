#include "play/Status.h"

#include "context/AppContext.h"
#include "play/Simulator.h"
#include "setup/SetupLoad.h"

void UpdateStatus() {
    AppContext& c = ctx();
    PlayState& play = c.play;
    const QString tag = QStringLiteral("UpdateStatus");
    // Its first look at the setup window loads it.
    guard(tag, [&] { LoadSetupWindow(); });
    play.status = recountStatus(c.chart.model, c.doubleElimination());
    // A running automatic simulation writes its own words on the board.
    if (!play.tables.SimPlaying || play.sim.stepEnabled()) play.board.show(play.status);
    // The simulator's list follows the tables on; its handler then only minds its buttons and
    // reports its own failures.
    if (c.simulation()) {
        const int on = play.tables.countOn();
        if (on != play.sim.tablesIndex()) {
            const FlagScope code(c.inCode);
            play::chooseOpenTables(on);
        }
    }
    // The hot rack's picture follows the chart model: the old one takes its side's back, and
    // a picture that is missing fails here.
    guard(tag, [&] { c.chart.model.setHotRack(play.status.hotRack); });
}
