#pragma once

#include "app/FrameState.h"
#include "platform/Arr.h"

#include <QString>

namespace startup {
// The values and lists start-up sets for the rest of the run (the hall's first-setup flags
// are the hall model's).
struct StartupGlobals {
    int screenW = 0;             // screen width in pixels
    Arr<QString, 12> monthNames; // 1..12
    Arr<QString, 64> simNames;   // 1..64
    QString today;               // "ddmmyy"
};
} // namespace startup

// The state of start-up and the main window frame.
struct AppState {
    startup::StartupGlobals startup;
    FrameState frame;
    bool soundOff = true; // sound switched off ("Sound On" unchecked); off at start

    // The main window's own variables.
    bool FormLoading = false; // the main window is being built
    bool debugArmed = false;  // the hidden publishing gesture is armed, until Timer11 ticks
    bool tablesShown = true;  // the tables panel Cap shows (the compact layout hides it)
};
