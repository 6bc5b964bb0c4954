#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <optional>

// A file of fixed-length records held open from its opening to its closing, read and written
// record by record in place: record n (from 1) at byte (n - 1) x length, no header. Nothing is
// buffered, so a record written is in the file before the next read through any other handle.
class OpenRecordFile {
public:
    explicit OpenRecordFile(int length)
        : m_length(length) {}

    enum class Opened {
        Ok,          // open for reading and writing
        Created,     // it was not there: created empty and open
        ReadOnly,    // open for reading only; every write fails
        WrongLength, // not a whole number of records: not one of ours, left closed and untouched
        NotAFile,    // a folder, a pipe or a device: left closed
        Unreadable,  // it could not be opened (or created)
    };

    // Closes the file if it is open, then opens `path`. A file that is not there is created
    // empty; one that is there is never truncated.
    Opened open(const QString& path);
    void close();

    bool isOpen() const { return m_file.isOpen(); }
    bool isWritable() const { return m_file.isOpen() && m_file.isWritable(); }
    int length() const { return m_length; }
    QString path() const { return m_file.fileName(); }
    // Why the last opening failed, in the system's words.
    const QString& openError() const { return m_error; }

    // How many whole or partial records the file holds now (0 when it is not open).
    int count() const;
    // Record n; the part of it beyond the end of the file reads as zero bytes. None when the
    // file is not open or the read fails.
    std::optional<QByteArray> read(int n);
    // Records first..first + n - 1 in one read, as read() gives each: a scan reads a run at a
    // time instead of one record per call. None when the file is not open or the read fails.
    std::optional<QByteArray> readRun(int first, int n);
    // Writes record n in place; a gap before it reads as zero bytes. False when the file is not
    // open for writing or the write fails; a failed write that would have made the file longer
    // leaves it at its former length, so a full disk never leaves part of a record behind.
    bool write(int n, const QByteArray& bytes);
    // What was written reaches the disk, so that a power cut cannot take it back. False when
    // the file is not open or the system refuses.
    bool sync();

private:
    int m_length;
    QFile m_file;
    QString m_error;
};
