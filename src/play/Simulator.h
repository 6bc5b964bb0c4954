#pragma once

// Until the simulator's runs are built: opening the simulator panel (the menus it locks out
// disabled) and closing it again (the races kept as the hall's on request, the menus back).
void OpenSim();
void CloseSim();
