#pragma once

#include "records/HallRecord.h"
#include "records/TourRecord.h"

#include <QString>

// Writes a blank new tournament into r: "Untitled.tor" in the data folder, every option not
// set, every slot free, a reset chart, no results, and the hall's payout and Calcutta tables,
// prize percentage, races and feature lines. What a new tournament keeps (element 0 of the
// arrays, Race(7), table 32, UploadTime, BreakTicket, the never-assigned reserved fields)
// is left as it was. In simulation the tables keep their on/off state and the minutes per
// game come from the simulator.
void setNewTourValues(TourRecord& r, const HallRecord& hall, const QString& dataPath,
                      bool simulation, int simulatorMinutes);
