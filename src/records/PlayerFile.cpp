/*
 * Moves whole player records between an already opened record file and PlayerRecord, with the
 * record codec turning bytes into fields and back. Separately, problem judges a path by its kind,
 * whether it opens and its size, without decoding a record.
 */
#include "records/PlayerFile.h"

#include "platform/OpenRecordFile.h"
#include "platform/InputFile.h"
#include "records/PlayerRecord.h"

#include <QFile>

namespace playerfile {

QString path(const QString& dataPath) {
    return dataPath + QString::fromUtf16(FileName);
}

bool read(OpenRecordFile& file, int id, PlayerRecord& into) {
    // With another record length, id would select the wrong bytes, so the call fails before into
    // is touched.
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

Problem problem(const QString& path) {
    using K = Problem::Kind;
    switch (inputfile::kindOf(path)) {
    case inputfile::Kind::Missing: return {K::Missing, QStringLiteral("is missing")};
    case inputfile::Kind::Other: return {K::NotAFile, QStringLiteral("is not a file")};
    case inputfile::Kind::Regular: break;
    }
    QFile f(path);
    if (!inputfile::open(f))
        return {K::Unreadable, QStringLiteral("cannot be read (%1)").arg(f.errorString())};
    const qint64 size = f.size();
    // Tested before the remainder, because 0 % PlayerRecLen is 0 and an empty file would pass as
    // whole.
    if (size == 0) return {K::Empty, QStringLiteral("is empty")};
    // For example, 3482 bytes pass as two records of 1741, while 3500 leave 18 over.
    if (size % PlayerRecLen != 0)
        return {K::Damaged, QStringLiteral("is damaged (its %1 bytes are not a whole number of "
                                           "player records of %2 bytes)")
                                .arg(size)
                                .arg(PlayerRecLen)};
    return {};
}

} // namespace playerfile
