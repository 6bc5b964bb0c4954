#pragma once

#include <QString>

class QFile;

// Files read from disk are outside input, and their name may stand for something that is not a
// file at all. Only a regular file (or a link to one) is ever opened for reading: opening a
// named pipe waits for a writer for ever, and a device may never end. Every reader of the
// program's files and pictures opens them here.
namespace inputfile {

enum class Kind {
    Missing, // nothing there (or a link to nothing)
    Regular, // a regular file, or a link to one
    Other,   // a folder, a named pipe, a device or a socket
};
Kind kindOf(const QString& path);

// What stands at a path whose kind is Other, so that a message can say it.
enum class Other { Folder, Pipe, DeviceOrSocket };
Other otherKindOf(const QString& path);

// Opens `file` (whose name is set) read-only when it is a regular file. Anything else is left
// unopened, as a file that cannot be read.
bool open(QFile& file);

} // namespace inputfile
