/*
 * Saves and loads a single HallRecord through OneRecordFile, and reduces the status of a load to
 * the three outcomes LoadHall and InitHall act on.
 */
#include "records/HallFile.h"

#include "platform/OneRecordFile.h"

#include <QDir>

namespace hallfile {

RecordFile::Save write(const QString& path, const HallRecord& record) {
    return OneRecordFile<HallRecord>(path).save(record);
}

Read read(const QString& path, HallRecord& into, QString* message) {
    const RecordFile::WholeRead r = OneRecordFile<HallRecord>(path).load(into);
    const QString shown = QDir::toNativeSeparators(path);
    QString why;
    switch (r.status) {
    // Ok and Missing return at once and leave message as it was; the other cases fall out of the
    // switch with their text in why.
    case RecordFile::Whole::Ok: return Read::Ok;
    case RecordFile::Whole::Missing: return Read::Missing;
    case RecordFile::Whole::Unreadable:
        why = QStringLiteral("The hall file %1 could not be read.").arg(shown);
        break;
    case RecordFile::Whole::WrongLength:
        // An empty file is what a first start leaves when its save did not get through.
        if (r.size == 0) return Read::Missing;
        why = QStringLiteral("The hall file %1 is damaged: it holds %2 bytes, where a hall "
                             "file holds %3.")
                  .arg(shown)
                  .arg(r.size)
                  .arg(HallRecLen);
        break;
    }
    // message may be null, as when InitHall only needs to know whether a record can be read.
    if (message) *message = why;
    return Read::Damaged;
}

} // namespace hallfile
