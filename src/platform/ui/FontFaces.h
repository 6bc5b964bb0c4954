#pragma once

// The faces live with the platform, so reports drawn by model code measure text as the windows
// show it.
#include "platform/FontFaces.h"
