/*
 * Prepares a hidden hall link and a list of match times for the main window, and runs the pass
 * that brings its status display up to date. That pass first makes sure the time list is filled,
 * then recounts the chart and carries the result to the simulator's table list and the hot rack's
 * picture. The hot rack's number is kept in the shared context, which lets one pass compare itself
 * with the one before.
 */
#include "app/ui/PoolStandIns.h"

#include "app/AppContext.h"
#include "chart/ui/ChartView.h"
#include "platform/Format.h"
#include "platform/Twips.h"
#include "platform/ui/ListCombo.h"
#include "play/StatusStandIn.h"
#include "play/ui/SimulatorPanel.h"
#include "play/ui/TablesPanel.h"

#include <QLabel>

namespace poolstandins {

void loadWinConf() {}
QLabel* makeHallLink(QWidget* chartPicture) {
    auto* image4 = new QLabel(chartPicture);
    image4->setObjectName(QStringLiteral("Image4"));
    image4->setGeometry(twips::rect(120, 120, 480, 480));
    image4->hide();
    return image4;
}

void showHallLink(QLabel* image4) {
    const HallRecord& hall = ctx().myhall;
    if (hall.Published != -1) return;
    image4->setToolTip(hall.Hall.text() + QStringLiteral(" on the Web"));
    image4->show();
}
void placeInfoPanel() {}

void loadSetupWindow(TablesPanel& tables) {
    ListCombo* list = tables.cmbTimeA();
    // A filled list is left alone, so a time chosen by the user survives later status passes.
    if (list->count() > 0) return; // already loaded
    for (int m = 5; m <= 120; m += 5)
        list->addEntry(format::mask(m, u"00") + QStringLiteral(" min."));
    list->setListIndex(2); // 15 minutes
}

StatusCounts UpdateStatus(ChartView& chart, TablesPanel& tables, SimulatorPanel& sim) {
    int& hotRack = ctx().HotRack;
    StatusCounts counts;
    const QString tag = QStringLiteral("UpdateStatus");
    // Its first look at the setup window loads it.
    guard(tag, [&] { loadSetupWindow(tables); });
    guard(tag, [&] { counts = recountStatus(ctx().chart, ctx().doubleElimination()); });
    guard(tag, [&] {
        if (!sim.isHidden()) {
            ctx().inCode = true;
            // The number of tables on serves directly as the list index, so entry 0 stands for
            // none.
            sim.cmbTable()->setListIndex(ctx().tables.countOn());
            ctx().inCode = false;
        }
    });
    guard(tag, [&] {
        // When the hot rack moves from 12 to 14, rack 12 first gets its side picture back and then
        // 14 gets picture 105. Zero means no hot rack. The old number must be used before the next
        // line overwrites it, as hotRack refers to the context's own value.
        if (hotRack != 0 && hotRack != counts.hotRack)
            chart.setRackPicture(hotRack, ChartView::sidePicture(hotRack));
        hotRack = counts.hotRack;
        if (hotRack != 0 && chart.rackPicture(hotRack) != 105) chart.setRackPicture(hotRack, 105);
    });
    return counts;
}

} // namespace poolstandins
