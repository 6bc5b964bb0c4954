#include "play/Racks.h"

#include "chart/ChartTables.h"
#include "context/AppContext.h"
#include "platform/SoundService.h"
#include "play/Results.h"
#include "play/Status.h"
#include "play/Tables.h"
#include "records/TourCommands.h"

bool play::rackPressed(int p) {
    AppContext& c = ctx();
    if (c.mytour.closed()) {
        c.msgBox(QString::fromUtf16(ClosedText));
        return false;
    }
    // Nothing moves while the simulator plays or paints the races on the chart.
    if (c.play.tables.SimPlaying) return false;
    if (c.simulation() && !c.play.sim.showRacesEnabled()) return false;
    c.play.DragRack = p;
    return true;
}

void play::droppedOnTable(int t, Dragged what) {
    AppContext& c = ctx();
    TableModel& tables = c.play.tables;
    ChartModel& chart = c.chart.model;
    const QString tag = QStringLiteral("PicTableDG");
    int rack = 0;
    bool placed = false;
    guard(tag, [&] {
        if (what == Dragged::Player) {
            c.msgBox(QStringLiteral("Please drag the rack, not the player."));
            return;
        }
        if (tables.clockShown(t)) {
            c.msgBox(QStringLiteral("This table is already taken."));
            return;
        }
        if (!tables.isOn(t)) {
            c.msgBox(QStringLiteral("This table is not available.  Click the table to switch "
                                    "the light on and make it available to the tournament."));
            return;
        }
        rack = c.play.DragRack;
        // Only a match waiting for a table has its rack out.
        if (!chart.rackShown(rack))
            throw RunError(5, QStringLiteral("Rack %1 is not waiting for a table").arg(rack));
        const int partner = rack == chart::WinnersChampPos ? chart::LosersChampPos : rack + 1;
        if (!chart.hasName(rack) || !chart.hasName(partner)) {
            // A chart read from a file may show a rack beside a pair that holds nobody.
            c.msgBox(inconsistentChartText(ChartUse::Table, rack), Msg::OkOnly | Msg::Exclamation);
            return;
        }
        tables.setPlayers(t, chart.caption(rack), chart.caption(partner));
        placed = true;
    });
    if (!placed) return;
    if (c.simulation()) c.play.sim.setListsEnabled(false);
    // The rack's picture changes: a missing one fails here.
    guard(tag, [&] { chart.setRackShown(rack, false); });
    TableTime(t, true);
    UpdateStatus();
    guard(tag, [&] {
        if (c.simulation() || !c.records.autoSave) return;
        c.sound->beep();
        SaveTour();
    });
}
