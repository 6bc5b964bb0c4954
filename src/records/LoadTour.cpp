#include "records/LoadTour.h"

#include "context/AppContext.h"
#include "platform/RecordCodec.h"
#include "play/Status.h"
#include "records/SetTour.h"
#include "records/NewTour.h"
#include "records/TourName.h"

void ResetOperatingVariable() {
    AppContext& c = ctx();
    const QString tag = QStringLiteral("ResetOperatingVariable");
    c.chart.blink.StopFlash();
    c.players.setRegSlot(0);
    c.mytour.TourState = 0;
    // The setup window: totals emptied, the lock unticked by code, the register, remove and
    // reload buttons enabled, the list cleared, every option cleared and enabled again.
    {
        const FlagScope code(c.inCode);
        c.setup.reset();
        c.players.resetRegistrations();
    }
    c.app.frame.setCaption(MenuItem::mnuMess, QStringLiteral("Tournament in setup"));
    c.chart.model.reset(); // no hot rack either
    c.play.sim.resetOptions();
    c.players.numPlayers = 0;
    c.chart.EndPos = 0;
    // The status pass and each table go on past a failure of their own.
    guard(tag, [&] { UpdateStatus(); });
    for (int t = 0; t < TableModel::Count; ++t) guard(tag, [&] { c.play.tables.idle(t); });
}

void LoadTour(TourLoad what) {
    AppContext& c = ctx();
    const QString tag = QStringLiteral("LoadTour");
    guard(tag, [&] { ResetOperatingVariable(); });
    if (what == TourLoad::ShowAgain) {
        guard(tag, [&] { SetTour(); });
        return;
    }
    if (what != TourLoad::NewBlank) return;
    c.setup.setCalcuttaManagerVisible(false);
    guard(tag, [&] {
        setNewTourValues(c.mytour, c.myhall, c.dataPath, c.simulation(),
                         c.play.sim.minutes());
        c.chart.EndPos = 0;
    });
    c.app.frame.setEnabled(MenuItem::mnuRank, false);
    guard(tag, [&] { UpdateTourName(); });
    guard(tag, [&] { SetTour(); });
}

QByteArray tourImage() {
    return record::toBytes(ctx().mytour);
}

bool renewUntouchedBlankTour(const QByteArray& blank) {
    const AppContext& c = ctx();
    if (!isUntitled(c.mytour.FileTitle.text()) || tourImage() != blank) return false;
    LoadTour(TourLoad::NewBlank);
    return true;
}
