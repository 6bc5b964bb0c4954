/*
 * Moves one TourRecord between memory and disk through OneRecordFile, and turns each way a load
 * can fail into a sentence the user can be shown.
 */
#include "records/TourFile.h"

#include "platform/OneRecordFile.h"

#include <QDir>

namespace tourfile {

RecordFile::Save write(const QString& path, const TourRecord& record) {
    return OneRecordFile<TourRecord>(path).save(record);
}

bool read(const QString& path, TourRecord& into, QString* message) {
    const RecordFile::WholeRead r = OneRecordFile<TourRecord>(path).load(into);
    const QString shown = QDir::toNativeSeparators(path);
    QString why;
    switch (r.status) {
    case RecordFile::Whole::Ok: return true;
    case RecordFile::Whole::Missing:
        why = QStringLiteral("The file %1 could not be found.").arg(shown);
        break;
    case RecordFile::Whole::Unreadable:
        why = QStringLiteral("The file %1 could not be read.").arg(shown);
        break;
    case RecordFile::Whole::WrongLength:
        why = QStringLiteral("The file %1 is not a tournament file: it holds %2 bytes, where a "
                             "tournament file holds %3.")
                  .arg(shown)
                  .arg(r.size)
                  .arg(TourRecLen);
        break;
    }
    // Ok has returned above, so only failures arrive here. A null message is allowed:
    // holdsThisTournament passes one, since it needs just the yes or no.
    if (message) *message = why + QStringLiteral("  The tournament in use was kept.");
    return false;
}

} // namespace tourfile
