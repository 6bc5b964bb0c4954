#include "platform/RecordFile.h"

#include "platform/InputFile.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

// The new file of a save takes the place of the old one: it keeps the old one's permission
// bits, and its owner and group where this process may give them.
void keepModeAndOwner(QSaveFile& f, const QString& oldPath) {
#ifdef Q_OS_UNIX
    struct stat old {};
    if (::stat(QFile::encodeName(oldPath).constData(), &old) != 0) return;
    const int fd = f.handle();
    if (fd < 0) return;
    // Root may give the file back to its owner; anyone may keep a group of their own.
    if (::fchown(fd, old.st_uid, old.st_gid) != 0) (void)::fchown(fd, uid_t(-1), old.st_gid);
    // After the owner: a change of owner clears the set-id bits.
    (void)::fchmod(fd, old.st_mode & 07777);
#else
    Q_UNUSED(f);
    Q_UNUSED(oldPath);
#endif
}

// A rename is durable only once its folder is: sync it. A failure is logged; the file itself
// is saved.
void syncFolder(const QString& folder) {
#ifdef Q_OS_UNIX
    const int fd =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    const bool synced = fd >= 0 && ::fsync(fd) == 0;
    const int error = errno;
    if (fd >= 0) ::close(fd);
    if (!synced)
        qWarning().noquote() << QStringLiteral("The folder %1 could not be synced after a save: %2")
                                    .arg(QDir::toNativeSeparators(folder),
                                         QString::fromLocal8Bit(std::strerror(error)));
#else
    Q_UNUSED(folder);
#endif
}

} // namespace

std::optional<QByteArray> RecordFile::read(int n) const {
    if (n < 1) return std::nullopt;
    QFile f(m_path);
    if (!inputfile::open(f)) return std::nullopt;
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
    if (inputfile::kindOf(m_path) == inputfile::Kind::Other) return false;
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
    removeLeftoverCopies();
    WholeRead r;
    if (inputfile::kindOf(m_path) == inputfile::Kind::Missing) return r;
    QFile f(m_path);
    if (!inputfile::open(f)) {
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

RecordFile::Save RecordFile::saveWhole(const QByteArray& bytes, Mode mode) const {
    const QFileInfo info(m_path);
    // The temporary file would replace a read-only target without asking; refuse as a plain
    // write would. A file without its owner's write permission counts as read-only even for
    // a user who could write it anyway (that bit alone: the mode, no question to the system
    // per kind of permission, on every save).
    if (info.exists() && !info.isFile()) return Save::NotAFile;
    if (info.exists() && (!info.isWritable() || !info.permission(QFileDevice::WriteOwner)))
        return Save::ReadOnly;
    removeLeftoverCopies();
    QSaveFile f(m_path);
    // Unbuffered: a buffered write that the disk cuts short is only seen by the commit's flush,
    // which does not fail the commit, and the short file would replace the old one.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return Save::Failed;
    const QString target = saveTarget();
    if (info.exists()) keepModeAndOwner(f, target);
    if (mode == Mode::OwnerOnly &&
        !f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        f.cancelWriting();
        return Save::Failed;
    }
    if (!writeAll(f, bytes)) {
        f.cancelWriting();
        return Save::Failed;
    }
    if (!f.commit()) return Save::Failed;
    syncFolder(QFileInfo(target).absolutePath());
    return Save::Ok;
}

QString RecordFile::saveTarget() const {
    // A link is followed: the file it names is replaced, in its own folder.
    const QFileInfo info(m_path);
    return info.exists() && info.isSymLink() ? info.canonicalFilePath() : info.absoluteFilePath();
}

bool RecordFile::isSaveCopyName(const QString& name, const QString& fileName) {
    // QSaveFile writes beside the file under its name followed by ".XXXXXX", each X a random
    // ASCII letter, and renames that over the file.
    constexpr int Letters = 6;
    if (name.size() != fileName.size() + 1 + Letters || !name.startsWith(fileName) ||
        name.at(fileName.size()) != u'.')
        return false;
    bool lower = false, upperAfterFirst = false;
    for (qsizetype i = name.size() - Letters; i < name.size(); ++i) {
        const char16_t ch = name.at(i).unicode();
        if (ch >= u'a' && ch <= u'z')
            lower = true;
        else if (ch >= u'A' && ch <= u'Z')
            upperAfterFirst = upperAfterFirst || i > name.size() - Letters;
        else
            return false;
    }
    // A word someone may have named a copy with ("backup", "Backup", "BACKUP") is never taken
    // for a leftover; the few random names of that form are left behind.
    return lower && upperAfterFirst;
}

void RecordFile::removeLeftoverCopies() const {
    // Only a killed process leaves a copy behind, so a file's folder is looked at once a run.
    static QSet<QString> cleared;
    const QString target = saveTarget();
    if (cleared.contains(target)) return;
    cleared.insert(target);
    const QFileInfo file(target);
    const QDir folder = file.absoluteDir();
    const QString name = file.fileName();
    // The names are compared as they are: a wildcard filter would read a bracket in a
    // tournament's name as a pattern and ignore case.
    const QStringList entries = folder.entryList(QDir::Files | QDir::Hidden);
    for (const QString& candidate : entries) {
        const QFileInfo copy(folder.filePath(candidate));
        if (copy.isSymLink() || !copy.isFile() || !isSaveCopyName(candidate, name)) continue;
        if (QFile::remove(copy.filePath()))
            qInfo().noquote() << QStringLiteral("Removed %1, left by a save that was interrupted.")
                                     .arg(QDir::toNativeSeparators(copy.filePath()));
    }
}

bool RecordFile::writeAll(QIODevice& device, const QByteArray& bytes) {
    return device.write(bytes) == bytes.size();
}
