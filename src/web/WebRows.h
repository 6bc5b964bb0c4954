#pragma once

#include "platform/Arr.h"

#include <QList>
#include <QString>
#include <QStringList>

struct HallRecord;
struct TourRecord;

// The rows of the publishing database, built as lists of column and value; the statements
// that write them carry every value as a bound parameter and every column name quoted.
namespace webrow {

struct Column {
    QString name;
    QString value;
    friend bool operator==(const Column&, const Column&) = default;
};
using Columns = QList<Column>;

// One statement with its `?` marks and their values in order.
struct Statement {
    QString text;
    QStringList parameters;
};

// A table or column name as the server reads it: in backticks, a backtick inside doubled.
QString quoted(const QString& name);
Statement insert(const QString& table, const Columns& row);
// Sets every column but `key` where `key` equals `keyValue` (and, when `owner` is given, where
// that column equals `ownerValue`).
Statement update(const QString& table, const Columns& row, const QString& key,
                 const QString& keyValue, const QString& owner = QString(),
                 const QString& ownerValue = QString());
// A select of `columns` from `table` where each of `where` equals its value.
Statement select(const QString& table, const QStringList& columns, const Columns& where);

// The hall row (18 columns) of `hall` for the account `user`.
Columns hallRow(const HallRecord& hall, const QString& user);

// The payout grids of the tournament row, cell (R, C) for rows 1..9 and columns 1..8.
using WebGrid = Arr2<QString, 9, 8>;
WebGrid LoadPG(const TourRecord& tour);
WebGrid LoadEG(const TourRecord& tour);

// The twelve final places of the tournament row: prize, name and holders, 1..12.
struct FinalPlaces {
    Arr<QString, 12> webPrize, webPlace, webPlayer;
};
// From the chart and the setup window's paid places, at any stage of the tournament.
FinalPlaces VarResult();

// "01".."12" for an English month name (exact capitals, blanks around ignored); else empty.
QString MonthNumber(const QString& monthName);

// The tournament row (223 columns) of the open tournament for the account `user`, uploaded at
// `uploadTime`. Records the chosen web status in mytour.Race(7).
Columns tournamentRow(const QString& user, const QString& udate);
// `Udate`: "December 26/2026 @ 23:31" for the moment given.
QString uploadDateText(int day, int month, int year, int hour, int minute);

} // namespace webrow

// The statement that writes the hall row: an insert (upd 0) or an update of the account's row.
webrow::Statement Hquery(const QString& user, int upd);
// The statement that writes the tournament row: an insert (upd 0) or an update of the row with
// the tournament's id that this account owns. The upload time is read from the clock.
webrow::Statement Mquery(const QString& user, int upd);
