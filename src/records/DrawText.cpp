/*
 * Builds the texts of the draw's date from the fixed-width fields of the tournament record, the
 * longer forms being put together from day, year and time.
 */
#include "records/DrawText.h"

namespace {
template <int N>
QString stored(const FixedText<N>& field) {
    QString s = field.raw();
    // One blank replaces one NUL, so the text keeps its length.
    s.replace(QChar(u'\0'), QLatin1Char(' '));
    return s;
}
} // namespace

QString drawtext::day(const TourRecord& r) {
    return stored(r.DrawDay);
}

QString drawtext::year(const TourRecord& r) {
    return stored(r.DrawYear);
}

QString drawtext::time(const TourRecord& r) {
    return stored(r.DrawTime);
}

QString drawtext::dateAndTime(const TourRecord& r, QStringView between) {
    QString text = day(r) + QLatin1Char(' ') + r.DrawMonth.text() + QLatin1Char(' ') + year(r);
    return text.append(between).append(time(r));
}

QString drawtext::orNotSet(const TourRecord& r, QStringView label) {
    // setNewTourValues writes "xx" as the day of a new tournament, so the day alone decides.
    if (day(r) == u"xx") return QStringLiteral("Draw time: Not set");
    return label.toString() + dateAndTime(r, u" / ");
}

QString drawtext::shortDate(const TourRecord& r) {
    return r.DrawMonth.text().left(3) + QLatin1Char(' ') + day(r) + QLatin1Char('/') +
           year(r).right(2);
}
