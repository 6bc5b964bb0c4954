#pragma once

#include "platform/RecordFile.h"
#include "records/TourRecord.h"

#include <QString>

// A tournament file: one TourRecord as record 1, nothing else.
namespace tourfile {

// Writes the record whole; a failure leaves any earlier file as it was.
RecordFile::Save write(const QString& path, const TourRecord& record);

// Reads the file into `into`, replacing every field. A file that is missing, unreadable or not
// exactly one record long leaves `into` untouched and gives the reason in `message`.
bool read(const QString& path, TourRecord& into, QString* message);

} // namespace tourfile
