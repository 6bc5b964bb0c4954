#include "platform/InputFile.h"

#include <QFile>
#include <QFileInfo>

namespace inputfile {

Kind kindOf(const QString& path) {
    const QFileInfo info(path); // follows links
    if (!info.exists()) return Kind::Missing;
    return info.isFile() ? Kind::Regular : Kind::Other;
}

bool open(QFile& file) {
    return kindOf(file.fileName()) == Kind::Regular && file.open(QIODevice::ReadOnly);
}

} // namespace inputfile
