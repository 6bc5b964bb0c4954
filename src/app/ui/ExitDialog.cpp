/*
 * Closing the main window runs in two steps: the exit dialogue decides, and only its consent leads
 * to unloading the other windows. A refusal returns before anything is unloaded.
 */
#include "app/ui/ExitDialog.h"

#include "context/AppContext.h"
#include "app/FrameCommands.h"
#include "app/ui/Pool.h"
#include "app/ui/Forms.h"
#include "play/Simulator.h"
#include "records/TourCommands.h"
#include "play/ui/SimulatorPanel.h"

ExitDialog::ExitDialog(Pool& pool)
    : QObject(&pool)
    , m_pool(pool) {}

bool ExitDialog::closeRequested() {
    if (!Form_QueryUnload()) return false;
    Form_Unload();
    return true;
}

bool ExitDialog::Form_QueryUnload() {
    frame::ExitRequest request;
    SimulatorModel& sim = ctx().play.sim;
    request.simulatorVisible = sim.isOpen();
    request.racesChanged = sim.RacesChanged;
    // Saving is handed over as callbacks, so building the request saves nothing by itself.
    request.saveMatchDefinitions = [] { SaveMatchDefinitions(); };
    request.saveTour = [] { return SaveTour(); };
    return frame::exitDialogue(request);
}

void ExitDialog::Form_Unload() {
    m_pool.forms().Form_Unload();
}
