/*
 * Keeps one file handle open and turns record numbers into byte offsets on it. Opening settles
 * whether the handle is writable, read-only or closed; later calls test that state and report
 * failure instead of opening again. Writes go straight to the system, but only a sync asks for
 * them to reach the disk.
 */
#include "platform/OpenRecordFile.h"

#include "platform/InputFile.h"

#include <QFileInfo>
#include <limits>

#ifdef Q_OS_WIN
#include <io.h>
#else
#include <unistd.h>
#endif

OpenRecordFile::Opened OpenRecordFile::open(const QString& path) {
    close();
    m_error.clear();
    m_file.setFileName(path);
    const inputfile::Kind kind = inputfile::kindOf(path);
    if (kind == inputfile::Kind::Other) return Opened::NotAFile;
    if (kind == inputfile::Kind::Regular && QFileInfo(path).size() % m_length != 0)
        return Opened::WrongLength;
    // Opening for writing creates a missing file and keeps an existing one as it is.
    if (m_file.open(QIODevice::Unbuffered | QIODevice::ReadWrite))
        return kind == inputfile::Kind::Missing ? Opened::Created : Opened::Ok;
    // Taken before the second attempt, which resets the file's error, so a read-only opening still
    // tells why writing was refused.
    m_error = m_file.errorString();
    if (kind == inputfile::Kind::Regular &&
        m_file.open(QIODevice::Unbuffered | QIODevice::ReadOnly))
        return Opened::ReadOnly;
    return Opened::Unreadable;
}

void OpenRecordFile::close() {
    if (m_file.isOpen()) m_file.close();
}

int OpenRecordFile::count() const {
    if (!m_file.isOpen()) return 0;
    // Rounds up: 250 bytes of 100-byte records count as 3.
    return int((m_file.size() + m_length - 1) / m_length);
}

std::optional<QByteArray> OpenRecordFile::read(int n) {
    return readRun(n, 1);
}

std::optional<QByteArray> OpenRecordFile::readRun(int first, int n) {
    if (first < 1 || n < 0 || !m_file.isOpen()) return std::nullopt;
    const qint64 bytes = qint64(n) * m_length;
    if (bytes > std::numeric_limits<int>::max()) return std::nullopt;
    QByteArray out(qsizetype(bytes), '\0');
    const qint64 at = qint64(first - 1) * m_length;
    // Bytes the file lacks keep their zeros: record 3 of that 250-byte file is 50 bytes read and
    // 50 zeros.
    if (n > 0 && at < m_file.size()) {
        if (!m_file.seek(at)) return std::nullopt;
        if (m_file.read(out.data(), bytes) < 0) return std::nullopt;
    }
    return out;
}

bool OpenRecordFile::write(int n, const QByteArray& bytes) {
    if (n < 1 || bytes.size() != m_length || !isWritable()) return false;
    const qint64 at = qint64(n - 1) * m_length;
    const qint64 before = m_file.size();
    if ((before >= at || m_file.resize(at)) && m_file.seek(at) &&
        m_file.write(bytes) == bytes.size() && m_file.flush())
        return true;
    // Takes back the gap too: record 5 failing on a 200-byte file had first stretched it to 400.
    if (m_file.size() > before) m_file.resize(before);
    return false;
}

bool OpenRecordFile::sync() {
    if (!m_file.isOpen() || !m_file.flush()) return false;
#ifdef Q_OS_WIN
    return _commit(m_file.handle()) == 0;
#else
    return ::fsync(m_file.handle()) == 0;
#endif
}
