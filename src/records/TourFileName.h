#pragma once

#include <QString>

struct TourRecord;

// The open tournament's file: its full path and title, of which the record keeps only the first
// 100 and 30 characters, and the path known to hold this very tournament. Saves go to the full
// path, whatever the record's fields can hold.
class TourFileName {
public:
    // Names the tournament's file: the full names here, their cut copies in the record.
    void name(TourRecord& r, const QString& path, const QString& title);
    // The full title and path while the record's copies are still those of the names given
    // here; the record's own once it holds another name (a tournament read or made anew).
    QString title(const TourRecord& r) const;
    QString path(const TourRecord& r) const;
    // From now on the tournament is saved in the data folder under its full title.
    void moveToDataFolder(TourRecord& r, const QString& dataPath);

    // The file at `path` was read or written with this very tournament.
    void own(const QString& path) { m_owned = path; }
    bool owns(const QString& path) const { return !m_owned.isEmpty() && path == m_owned; }

private:
    QString m_path;
    QString m_title;
    QString m_owned;
};
