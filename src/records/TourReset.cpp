/*
 * Brings the windows and live counters back to their empty state, and can then fill mytour with a
 * blank tournament or show the present one. Each step runs in a guard of its own, so that one
 * failing does not keep the next from running.
 */
#include "records/TourReset.h"

#include "app/AppContext.h"
#include "app/Windows.h"
#include "records/ApplyTour.h"
#include "records/NewTour.h"
#include "records/TourName.h"

void ResetOperatingVariable() {
    AppContext& c = ctx();
    Windows& w = *c.windows;
    const QString tag = QStringLiteral("ResetOperatingVariable");
    guard(tag, [&] { c.blink.StopFlash(); });
    guard(tag, [&] {
        c.regSlot = 0;
        // This changes the open record itself, so a record read from a file has to be copied in
        // after the reset to keep its own state.
        c.mytour.TourState = 0;
    });
    // The setup window: totals emptied, the lock unticked by code, the register, remove and
    // reload buttons enabled, the list cleared, every option cleared and enabled again.
    guard(tag, [&] {
        c.inCode = true;
        c.frmTour.reset();
        c.inCode = false;
    });
    guard(tag, [&] { w.setPopupMessage(QStringLiteral("Tournament in setup")); });
    guard(tag, [&] { c.chart.reset(); });
    guard(tag, [&] { w.resetSimulatorOptions(); });
    guard(tag, [&] {
        c.numPlayers = 0;
        c.EndPos = 0;
    });
    guard(tag, [&] { w.UpdateStatus(); });
    for (int t = 0; t < TableModel::Count; ++t) guard(tag, [&] { c.tables.idle(t); });
    guard(tag, [&] { c.HotRack = 0; });
    guard(tag, [&] { w.resetRackPictures(); });
}

void LoadTour(int blank) {
    AppContext& c = ctx();
    const QString tag = QStringLiteral("LoadTour");
    guard(tag, [&] { ResetOperatingVariable(); });
    if (blank == 0) {
        guard(tag, [&] { SetTour(); });
        return;
    }
    if (blank != -1) return;
    guard(tag, [&] { c.windows->setCalcuttaManagerVisible(false); });
    guard(tag, [&] {
        setNewTourValues(c.mytour, c.myhall, c.dataPath, c.simulation,
                         c.windows->simulatorMinutes());
        c.EndPos = 0;
    });
    guard(tag, [&] { c.windows->setMenuEnabled(QStringLiteral("mnuRank"), false); });
    // UpdateTourName reads the record's title and elimination type, so the new values must be in
    // place first.
    guard(tag, [&] { UpdateTourName(); });
    guard(tag, [&] { SetTour(); });
}
