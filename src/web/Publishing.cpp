/*
 * Takes the open setup through locking, a status check and a save before the publishing window
 * opens; the first step that fails or is declined ends it.
 */
#include "web/Publishing.h"

#include "context/AppContext.h"
#include "platform/WindowService.h"
#include "records/TourCommands.h"
#include "setup/Validation.h"
#include "web/UploadMode.h"

namespace publish {

void startUpload() {
    AppContext& c = ctx();
    const SetupModel& f = c.setup;
    if (!f.locked()) setup::setLocked(true);
    // f refers to the live setup, so this second look shows whether the locking took effect.
    if (!f.locked()) return;
    if (f.webStatus() < 0) {
        c.msgBox(QStringLiteral("You must indicate the 'Tournament & Registration' status using "
                                "one of the 5 options in section 9 (Finalize)."),
                 Msg::OkOnly);
        return;
    }
    if (!SaveTour()) return;
    if (c.msgBox(QStringLiteral("You must be connected to the Internet...  Continue?"),
                 Msg::YesNo) != Msg::Yes)
        return;
    c.windows->showPublish(UploadMode::Tournament);
}

} // namespace publish
