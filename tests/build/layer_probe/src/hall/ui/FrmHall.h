#pragma once

// A window that reaches into another subsystem's windows without hosting them: refused.
#include "players/ui/PlayerInfoPanel.h"
