/*
 * Sorts paths by what they lead to, so that only regular files are opened for reading.
 */
#include "platform/InputFile.h"

#include <QFile>
#include <QFileInfo>
#include <filesystem>

namespace inputfile {

Kind kindOf(const QString& path) {
    const QFileInfo info(path); // follows links
    // A link whose target is gone counts as missing too.
    if (!info.exists()) return Kind::Missing;
    return info.isFile() ? Kind::Regular : Kind::Other;
}

Other otherKindOf(const QString& path) {
    std::error_code error;
    const auto type = std::filesystem::status(QFile::encodeName(path).toStdString(), error).type();
    if (type == std::filesystem::file_type::directory) return Other::Folder;
    if (type == std::filesystem::file_type::fifo) return Other::Pipe;
    // Also the answer when status fails or finds nothing, so ask only once kindOf has said Other.
    return Other::DeviceOrSocket;
}

bool open(QFile& file) {
    // The kind is tested first because opening a pipe can block until something writes to it.
    return kindOf(file.fileName()) == Kind::Regular && file.open(QIODevice::ReadOnly);
}

} // namespace inputfile
