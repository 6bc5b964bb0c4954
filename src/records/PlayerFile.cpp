#include "records/PlayerFile.h"

#include "platform/OpenRecordFile.h"
#include "records/PlayerRecord.h"

namespace playerfile {

QString path(const QString& dataPath) {
    return dataPath + QString::fromUtf16(FileName);
}

bool read(OpenRecordFile& file, int id, PlayerRecord& into) {
    if (file.length() != PlayerRecLen) return false;
    const std::optional<QByteArray> bytes = file.read(id);
    if (!bytes) return false;
    record::fromBytes(into, *bytes);
    return true;
}

bool write(OpenRecordFile& file, int id, const PlayerRecord& r) {
    if (file.length() != PlayerRecLen) return false;
    return file.write(id, record::toBytes(r));
}

RunError unreadable(int id) {
    return RunError(57, QStringLiteral("Player record %1 cannot be read from %2")
                            .arg(id)
                            .arg(QString::fromUtf16(FileName)));
}

} // namespace playerfile
