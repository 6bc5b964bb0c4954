#pragma once

// The setup window's load, on its first reference: fills the main window's minutes-per-game
// list with 05 .. 120 minutes and selects 15.
void LoadSetupWindow();
