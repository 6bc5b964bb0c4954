#pragma once

#include "chart/ChartBlink.h"
#include "chart/ChartModel.h"

// The chart subsystem's state: the chart itself, its blinking, and the champion's position
// (0 while none is known, 127 or 255 once the last final is decided, 999 once the tournament
// is closed).
struct ChartState {
    ChartModel model;
    ChartBlink blink{model};
    int EndPos = 0;
};
