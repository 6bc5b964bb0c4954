#pragma once

#include <QString>

// The id of a player database: the first 8 characters of record 1 of its file. "DBNOTSET"
// when they are all blanks or all NULs, or when the file is missing, unreadable or too short
// to hold them.
QString playerDbIdOf(const QString& path);

// Sets localDbId from Player.plr in the data folder.
void ReadPlayerDbId();
