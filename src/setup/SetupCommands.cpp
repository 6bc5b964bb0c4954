#include "setup/SetupCommands.h"

#include "context/AppContext.h"
#include "platform/RunError.h"
#include "platform/WindowService.h"
#include "printing/PrintRun.h"
#include "setup/Validation.h"

namespace frmtour {

void lblLocation_Click() {
    try {
        ctx().windows->showHall();
    } catch (const RunError& e) {
        qWarning("The hall setup window did not open: %s", qUtf8Printable(e.description()));
    }
}

void Command3_Click() {
    lblLocation_Click();
}

void Command4_Click() {
    printReport(Report::PlayerList);
}

void cmdManager_Click() {
    if (ValidTour()) ctx().windows->showCalcutta();
}

void cmdFlyer_Click() {
    AppContext& c = ctx();
    const QString tag = QStringLiteral("cmdFlyerC");
    if (c.mytour.WebLink.isEmpty() &&
        c.msgBox(QStringLiteral("If you upload this tournament prior to printing the flyer, the "
                                "Web link will appear on your flyer.  Continue printing?"),
                 Msg::YesNo) != Msg::Yes)
        return;
    if (!c.mytour.locked()) guard(tag, [] { setChkLock(true); });
    if (!c.setup.chkLock) return;
    printReport(Report::Flyer);
}

} // namespace frmtour
