#pragma once

#include "app/Startup.h"

class Pool;

// Lays the main window out for the screen: the wide layout of the design, or the compact one
// with a scrolling chart and the tables panel behind the "Show tables" button (imaTool(8)).
void applyPoolLayout(Pool& pool, startup::Layout layout);
