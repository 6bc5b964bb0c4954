#pragma once

#include "records/TourRecord.h"

#include <QString>
#include <QStringView>

// The draw's date and time as the reports, the setup summary and the web rows write them. Day,
// year and time keep their stored widths (blanks where a field was never written, so no NUL
// reaches a page or a row); the month is trimmed.
namespace drawtext {

// "05 March 2008", then `between`, then "07:30 PM".
QString dateAndTime(const TourRecord& r, QStringView between);

// "Draw time: Not set" while the day is unset ("xx"), whatever the other fields hold; else
// `label` and the date and time joined by " / ".
QString orNotSet(const TourRecord& r, QStringView label = {});

// The short draw date of the players' history, "Mar 05/08": the month's first three letters,
// the day, the year's last two digits.
QString shortDate(const TourRecord& r);

// The day, the year and the time as stored, blanks for bytes never written.
QString day(const TourRecord& r);
QString year(const TourRecord& r);
QString time(const TourRecord& r);

} // namespace drawtext
