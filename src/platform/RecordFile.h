#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

class QIODevice;

// A file of fixed-length records: record n (from 1) at byte (n - 1) x length, no header.
class RecordFile {
public:
    RecordFile(QString path, int length)
        : m_path(std::move(path))
        , m_length(length) {}

    const QString& path() const { return m_path; }
    int length() const { return m_length; }

    // Record n; the part of it beyond the end of the file reads as zero bytes. Empty when the
    // file cannot be opened for reading.
    std::optional<QByteArray> read(int n) const;

    // Writes record n in place, creating the file when it does not exist.
    bool write(int n, const QByteArray& bytes) const;

    // How many whole or partial records the file holds (0 when it is missing).
    int count() const;

    enum class Whole { Ok, Missing, Unreadable, WrongLength };
    struct WholeRead {
        Whole status = Whole::Missing;
        qint64 size = 0; // the file's length in bytes, when it could be opened
        QByteArray bytes;
    };
    // A one-record file: exactly one record of the length, nothing more or less.
    WholeRead readWhole() const;

    enum class Save { Ok, ReadOnly, NotAFile, Failed };
    // The permissions of a saved file: those of the file it replaces (a new one gets the
    // default), or readable and writable by its owner alone before a byte is written.
    enum class Mode { Kept, OwnerOnly };
    // Replaces the whole file by one record through a temporary file, so a failure never
    // leaves it half written. An existing file without write permission is refused, and so is
    // a folder, a pipe or a device in its place (NotAFile).
    Save saveWhole(const QByteArray& bytes, Mode mode = Mode::Kept) const;

    // The name of a save's temporary copy of `fileName`: the name, a dot and six letters.
    static bool isSaveCopyName(const QString& name, const QString& fileName);

    // The write step of saveWhole, on any device: true when every byte was taken.
    static bool writeAll(QIODevice& device, const QByteArray& bytes);

private:
    // The file a save replaces: the one a link names, in its own folder.
    QString saveTarget() const;
    // Removes, once a run, the copies a save killed between writing and renaming left beside
    // the file.
    void removeLeftoverCopies() const;

    QString m_path;
    int m_length;
};
