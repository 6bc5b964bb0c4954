#pragma once

#include "platform/RunError.h"

class OpenRecordFile;
struct PlayerRecord;

// Player records of the open player database, one whole record per read or write, in place.
namespace playerfile {

// Record `id` into `into`, every field replaced; a record beyond the end reads as zeros. False,
// with `into` as it was, when the file is not open or the read fails.
bool read(OpenRecordFile& file, int id, PlayerRecord& into);

// Writes `r` as record `id` at once. False when the file is not open for writing or the write
// fails.
bool write(OpenRecordFile& file, int id, const PlayerRecord& r);

// The failure to report when record `id` could not be read.
RunError unreadable(int id);

} // namespace playerfile
