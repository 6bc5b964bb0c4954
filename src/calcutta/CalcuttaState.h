#pragma once

#include "platform/Arr.h"

// The Calcutta subsystem's state: the last settlement's amount and table percentage of each
// Calcutta place (1..8; element 0 unused). They live for the whole run, start at 0 and keep
// their values until a settlement finds a player range again.
struct CalcuttaState {
    Arr<double, 8> CalcPlacePrize;
    Arr<double, 8> CalcPlacePct;
};
