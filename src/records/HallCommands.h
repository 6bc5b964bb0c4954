#pragma once

#include "records/HallFile.h"

#include <QString>

// The hall record myhall and its file LocHall.hal in the data folder. What loads or initialises
// the record gives the hall model its identity.

QString hallFilePath();

// Reads LocHall.hal into myhall. A missing (or empty) file leaves myhall as it is: at start-up
// that is the blank record, whose Marker calls for InitHall. A damaged file leaves it as well;
// the user is told once, and hallFileKept is set so that the file stays as it is until the
// hall is saved on purpose. After a save the file could not take, myhall gets the record of
// that save instead of the file's.
hallfile::Read LoadHall();

// Writes myhall whole to LocHall.hal. On failure shows "Not able to save Hall, ..." (or, when
// the path is not a file, what it is) and returns false; myhall keeps its values, and this run
// reads them as the hall's.
bool SaveHall();

// The first-run values of myhall (Marker 99 first), with the built-in payouts and a copy of
// TovikCalcD and TovikCalcS, which must be filled; then the save, unless LocHall.hal holds a
// record this run could not read. A record on file that was never initialised is copied
// aside first, and the user told where; when it cannot be, the file is kept as a damaged one.
// Returns true when the values reached the file. Setting the hall model's firstRun is the
// caller's.
bool InitHall();

// The built-in payouts into myhall.dbltable: kind 0 the single elimination half, 1 the double
// elimination half, any other kind both. Saving is the caller's.
void SetDefaultPayouts(int kind);

// Fills the built-in Calcutta tables TovikCalcD and TovikCalcS.
void SetDefaultCalcutta();
