#pragma once

#include "app/Startup.h"

class Pool;
class QWidget;

// Lays the main window out for the screen: the wide layout of the design, or the compact one
// with a scrolling chart and the tables panel behind the "Show tables" button. `imaTool8` is that
// button (null while the toolbar has none).
void applyPoolLayout(Pool& pool, startup::Layout layout, QWidget* imaTool8);
