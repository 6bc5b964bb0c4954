#pragma once

#include "platform/OpenRecordFile.h"
#include "records/PlayerRecord.h"
#include "support/Bytes.h"

#include <QList>
#include <QString>
#include <QTest>

// Player databases for the tests: fixtures copied in, or files built from records.
namespace players {

inline QString fixture(const char* name) {
    return QStringLiteral(MAROVEX_FIXTURES "/") + QLatin1String(name);
}

// An active player as the card stores one.
inline PlayerRecord player(const QString& alias, const QString& fullName = QString(),
                           bool male = true) {
    PlayerRecord r;
    r.Active = -1;
    r.Alias = alias;
    r.FullName = fullName.isNull() ? alias + QStringLiteral(" (Alias)") : fullName;
    r.Male = male ? -1 : 0;
    r.Female = male ? 0 : -1;
    return r;
}

// The file of `records` (record 1 first), its header set to `count` and `dbId`.
inline QByteArray fileOf(QList<PlayerRecord> records, int count, const QString& dbId = {}) {
    if (!records.isEmpty()) {
        records[0].RecordCount = qint16(count);
        if (!dbId.isEmpty()) records[0].DbId = dbId;
    }
    QByteArray bytes;
    for (const PlayerRecord& r : records) bytes += record::toBytes(r);
    return bytes;
}

// Writes `bytes` as `path` and opens it as the player database.
inline void openWith(OpenRecordFile& file, const QString& path, const QByteArray& bytes) {
    writeFile(path, bytes);
    const OpenRecordFile::Opened opened = file.open(path);
    QVERIFY(opened == OpenRecordFile::Opened::Ok);
}

inline PlayerRecord recordOf(const QByteArray& file, int id) {
    PlayerRecord r;
    record::fromBytes(r, QByteArrayView(file).sliced(qsizetype(id - 1) * PlayerRecLen, PlayerRecLen));
    return r;
}

} // namespace players

#include <csignal>
#include <sys/resource.h>

namespace players {

// While it lives, no file of this process may grow beyond `bytes`, as on a full disk: a write
// past the limit fails part-way.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes) {
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &m_before);
        rlimit lim = m_before;
        lim.rlim_cur = rlim_t(bytes);
        setrlimit(RLIMIT_FSIZE, &lim);
    }
    ~FileSizeLimit() { setrlimit(RLIMIT_FSIZE, &m_before); }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit m_before{};
};

// Makes `path` read-only; false when this user writes read-only files all the same.
inline bool makeReadOnly(const QString& path) {
    QFile::setPermissions(path, QFileDevice::ReadOwner);
    return !QFile(path).open(QIODevice::ReadWrite);
}

} // namespace players
