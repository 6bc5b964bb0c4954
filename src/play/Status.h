#pragma once

// The status pass: recounts the chart into the status board's counts, shows the hot rack and,
// in simulation mode, the tables on in the simulator's list.
void UpdateStatus();
