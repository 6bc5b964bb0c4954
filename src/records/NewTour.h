#pragma once

#include "records/TourRecord.h"

#include <QString>

// The values of a blank new tournament that do not come from the hall: "Untitled.tor" in the
// data folder, every option not set, every slot free, a reset chart, no results. The fields
// a new tournament keeps (UploadTime, BreakTicket and the never-assigned reserved fields) are
// left as they are.
void setNewTourValues(TourRecord& r, const QString& dataPath);
