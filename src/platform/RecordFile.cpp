#include "platform/RecordFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

std::optional<QByteArray> RecordFile::read(int n) const {
    if (n < 1) return std::nullopt;
    QFile f(m_path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    QByteArray out(m_length, '\0');
    const qint64 at = qint64(n - 1) * m_length;
    if (at < f.size()) {
        if (!f.seek(at)) return std::nullopt;
        const qint64 got = f.read(out.data(), m_length);
        if (got < 0) return std::nullopt;
    }
    return out;
}

bool RecordFile::write(int n, const QByteArray& bytes) const {
    if (n < 1 || bytes.size() != m_length) return false;
    QFile f(m_path);
    if (!f.open(QIODevice::ReadWrite)) return false;
    const qint64 at = qint64(n - 1) * m_length;
    if (f.size() < at && !f.resize(at)) return false; // the gap reads as zero bytes
    return f.seek(at) && f.write(bytes) == bytes.size() && f.flush();
}

int RecordFile::count() const {
    const qint64 size = QFileInfo(m_path).size();
    return int((size + m_length - 1) / m_length);
}

RecordFile::WholeRead RecordFile::readWhole() const {
    WholeRead r;
    QFileInfo info(m_path);
    if (!info.exists()) return r;
    QFile f(m_path);
    if (info.isDir() || !f.open(QIODevice::ReadOnly)) {
        r.status = Whole::Unreadable;
        return r;
    }
    r.size = f.size();
    if (r.size != m_length) {
        r.status = Whole::WrongLength;
        return r;
    }
    r.bytes = f.read(m_length);
    r.status = r.bytes.size() == m_length ? Whole::Ok : Whole::Unreadable;
    if (r.status != Whole::Ok) r.bytes.clear();
    return r;
}

RecordFile::Save RecordFile::saveWhole(const QByteArray& bytes) const {
    const QFileInfo info(m_path);
    // The temporary file would replace a read-only target without asking; refuse as a plain
    // write would. A file without its owner's write permission counts as read-only even for
    // a user who could write it anyway.
    if (info.exists() &&
        (!info.isFile() || !info.isWritable() || !(info.permissions() & QFileDevice::WriteOwner)))
        return Save::ReadOnly;
    QSaveFile f(m_path);
    if (!f.open(QIODevice::WriteOnly)) return Save::Failed;
    if (!writeAll(f, bytes)) {
        f.cancelWriting();
        return Save::Failed;
    }
    return f.commit() ? Save::Ok : Save::Failed;
}

bool RecordFile::writeAll(QIODevice& device, const QByteArray& bytes) {
    return device.write(bytes) == bytes.size();
}
