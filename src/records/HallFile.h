#pragma once

#include "platform/RecordFile.h"
#include "records/HallRecord.h"

#include <QString>

// A hall file: one HallRecord as record 1, nothing else.
namespace hallfile {

// Writes the record whole; a failure leaves any earlier file as it was.
RecordFile::Save write(const QString& path, const HallRecord& record);

enum class Read {
    Ok,      // the record was read
    Missing, // no file, or an empty one: nothing was ever stored there
    Damaged, // a file that is not one hall record, or cannot be read
};
// Reads the file into `into`, replacing every field. Otherwise `into` is left untouched and,
// for a damaged file, `message` says what is wrong with it.
Read read(const QString& path, HallRecord& into, QString* message);

} // namespace hallfile
