/*
 * Pairs the full path and title with the record's shorter copies; a full name counts only while
 * cutting it again gives what the record holds.
 */
#include "records/TourFileName.h"

#include "records/TourRecord.h"

void TourFileName::name(TourRecord& r, const QString& path, const QString& title) {
    m_path = path;
    m_title = title;
    r.FilePath = path;
    r.FileTitle = title;
}

QString TourFileName::title(const TourRecord& r) const {
    FixedText<30> cut;
    cut = m_title;
    return !m_title.isEmpty() && cut == r.FileTitle ? m_title : r.FileTitle.text();
}

QString TourFileName::path(const TourRecord& r) const {
    FixedText<100> cut;
    cut = m_path;
    return !m_path.isEmpty() && cut == r.FilePath ? m_path : r.FilePath.text();
}

void TourFileName::moveToDataFolder(TourRecord& r, const QString& dataPath) {
    const QString full = title(r);
    name(r, dataPath + full, full);
    // name() has just changed m_path, so ownership survives only if the path stayed the same.
    if (m_owned != m_path) m_owned.clear();
}
