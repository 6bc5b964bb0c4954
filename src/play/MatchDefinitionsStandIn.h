#pragma once

// Until the simulator is built: its offer, when the window closes with race values changed in
// the simulator panel, to keep those races as the hall's defaults. Yes stores the tournament's
// races 1..7 in the hall record and saves it; No reloads the hall record. Either way the races
// count as unchanged afterwards.
void SaveMatchDefinitions(bool& racesChanged);
