#pragma once

// The entry card of the selected registration.

// Its total due (its tickets and the entry fee) and its tickets; nothing while no registration
// is selected.
void UpdateTotalDue();
