#pragma once

#include "platform/RunError.h"

#include <QString>

class OpenRecordFile;
struct PlayerRecord;

// The player database: its file in the data folder, records of PlayerRecord::length bytes,
// one whole record per read or write, in place.
namespace playerfile {

inline constexpr char16_t FileName[] = u"Player.plr";
// The file in the data folder `dataPath` (which ends in "/").
QString path(const QString& dataPath);

// Record `id` into `into`, every field replaced; a record beyond the end reads as zeros. False,
// with `into` as it was, when the file is not open or the read fails.
bool read(OpenRecordFile& file, int id, PlayerRecord& into);

// Writes `r` as record `id` at once. False when the file is not open for writing or the write
// fails.
bool write(OpenRecordFile& file, int id, const PlayerRecord& r);

// The failure to report when record `id` could not be read.
RunError unreadable(int id);

// What keeps the file at `path` from serving as a player database that holds players, and the
// words that follow its path in a sentence saying so ("is missing", "is empty", ...).
struct Problem {
    enum class Kind { None, Missing, NotAFile, Unreadable, Empty, Damaged };
    Kind kind = Kind::None;
    QString text;
    explicit operator bool() const { return kind != Kind::None; }
};
Problem problem(const QString& path);

} // namespace playerfile
