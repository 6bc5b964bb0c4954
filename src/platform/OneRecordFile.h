#pragma once

#include "platform/RecordCodec.h"
#include "platform/RecordFile.h"

#include <QString>

// A file that holds one record of R and nothing else: a tournament, the hall, the web keys. It
// is saved whole, so a failure never leaves it half written, and read only when it is exactly
// one record long.
template <class R>
class OneRecordFile {
public:
    explicit OneRecordFile(QString path)
        : m_file(std::move(path), R::length) {}

    const QString& path() const { return m_file.path(); }

    RecordFile::Save save(const R& record,
                          RecordFile::Mode mode = RecordFile::Mode::Kept) const {
        return m_file.saveWhole(record::toBytes(record), mode);
    }

    // Reads the record into `into`, replacing every field, when the file holds exactly one;
    // otherwise `into` stays as it was. The read tells why and the file's length.
    RecordFile::WholeRead load(R& into) const {
        RecordFile::WholeRead r = m_file.readWhole();
        if (r.bytes.size() == R::length) {
            R loaded;
            record::fromBytes(loaded, r.bytes);
            into = loaded;
        }
        return r;
    }

private:
    RecordFile m_file;
};
