/*
 * Carries out the setup commands that lead to another window or to a printed report. The Calcutta
 * manager depends on ValidTour, and the flyer on the lock held in the setup model.
 */
#include "setup/SetupCommands.h"

#include "context/AppContext.h"
#include "platform/RunError.h"
#include "platform/WindowService.h"
#include "printing/PrintRun.h"
#include "setup/Validation.h"

namespace frmtour {

void openHallFromCaption() {
    try {
        ctx().windows->showHall();
    } catch (const RunError& e) {
        qWarning("The hall setup window did not open: %s", qUtf8Printable(e.description()));
    }
}

void openLocalSetup() {
    openHallFromCaption();
}

void printPlayerList() {
    printReport(Report::PlayerList);
}

void openCalcuttaManager() {
    if (ValidTour()) ctx().windows->showCalcutta();
}

void printFlyer() {
    AppContext& c = ctx();
    const QString tag = QStringLiteral("cmdFlyerC");
    // Any answer but Yes ends the command before the setup is locked.
    if (c.mytour.WebLink.isEmpty() &&
        c.msgBox(QStringLiteral("If you upload this tournament prior to printing the flyer, the "
                                "Web link will appear on your flyer.  Continue printing?"),
                 Msg::YesNo) != Msg::Yes)
        return;
    if (!c.mytour.locked()) guard(tag, [] { setup::setLocked(true); });
    // The lock is read back from the model, so a setup that is still unlocked prints nothing.
    if (!c.setup.locked()) return;
    printReport(Report::Flyer);
}

} // namespace frmtour
