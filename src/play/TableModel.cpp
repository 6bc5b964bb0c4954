/*
 * Keeps each table's match and derives what its clock shows. The start reading and the allowance
 * are the source; showClock works out caption, overdue mark and tooltip from them, both when a
 * clock starts and on later ticks. All readings passed as now must come from the same running
 * count, or the elapsed times mean nothing. Setters that find no difference stay silent, so
 * listeners hear of real changes only.
 */
#include "play/TableModel.h"

#include "platform/Format.h"
#include "records/TourRecord.h"

#include <cmath>
#include <limits>
#include <utility>

TableModel::TableModel(TourRecord& record, QObject* parent)
    : QObject(parent)
    , m_record(record) {}

// Raises a subscript error outside 0..31, before a flag or label is touched.
int TableModel::check(int t) {
    if (t < 0 || t >= Count) RunError::subscript(t);
    return t;
}

bool TableModel::isOn(int t) const {
    // A file may hold any nonzero value for true.
    return m_record.TableOpen(check(t)) != 0;
}

void TableModel::setOn(int t, bool on) {
    m_record.TableOpen(check(t)) = on ? -1 : 0;
    // Compares with the last switch signalled, not with the record's flag. If a loaded record
    // already has the flag set for a table last switched off, switching it on still signals.
    if (std::exchange(m_switched(t), on) != on) emit tableChanged(t);
}

int TableModel::countOn() const {
    int n = 0;
    for (int t = 0; t < Count; ++t) n += isOn(t) ? 1 : 0;
    return n;
}

// A start of 0 means not running: elapsedAt then gives 0 and tick passes the table over.
void TableModel::resetClock(int t) {
    TableStart(check(t)) = 0;
    TableAllowed(t) = 0;
}

QString TableModel::raceText(int t) const {
    const int r = race(t);
    return r > 0 ? QString::number(r) : QString();
}

void TableModel::setPlayers(int t, const QString& p1, const QString& p2) {
    Table& tb = m_tables(check(t));
    if (tb.p1 == p1 && tb.p2 == p2) return;
    tb.p1 = p1;
    tb.p2 = p2;
    emit matchChanged(t);
}

void TableModel::setPlayersShown(int t, bool shown) {
    Table& tb = m_tables(check(t));
    if (tb.playersShown == shown) return;
    tb.playersShown = shown;
    emit matchChanged(t);
}

void TableModel::setRace(int t, int race) {
    Table& tb = m_tables(check(t));
    const int r = race > 0 ? race : 0;
    if (tb.race == r) return;
    tb.race = r;
    emit matchChanged(t);
}

void TableModel::switchOff(int t) {
    // Goes first because it also checks t for the unchecked access below. Its signal goes out
    // while the old match is still in place; the match signal follows once that is cleared.
    setOn(t, false);
    Table& tb = m_tables(t);
    tb.clockShown = false;
    tb.p1.clear();
    tb.p2.clear();
    tb.playersShown = false;
    tb.race = 0;
    emit matchChanged(t);
}

void TableModel::idle(int t) {
    Table& tb = m_tables(check(t));
    tb.clock = QStringLiteral("00:00");
    tb.p1.clear();
    tb.p2.clear();
    tb.playersShown = false;
    tb.race = 0;
    tb.clockShown = false;
    if (!SimPlaying) {
        resetClock(t);
        tb.overdue = false;
        tb.tip = QStringLiteral("Time allowed: N/A");
    }
    emit matchChanged(t);
}

// Race 3 gives 4 games. Race 0 gives -1, hence a negative allowance, which hhmm shows as 00:00 and
// showClock treats as no limit.
int TableModel::gamesForRace(int race) {
    return race <= 2 ? 2 * race - 1 : 2 * race - 2;
}

qint32 TableModel::allowedSeconds(int race, int gameMinutes) {
    // Worked out in 64 bits so that the range test sees the true product. Race 9 at 15 minutes is
    // 16 * 15 * 60 = 14400 seconds, shown as 04:00.
    const qint64 s = qint64(gamesForRace(race)) * gameMinutes * 60;
    if (s > std::numeric_limits<qint32>::max() || s < std::numeric_limits<qint32>::min())
        throw RunError(6, QStringLiteral("Overflow"));
    return qint32(s);
}

// Leftover seconds are dropped, not rounded: 3725 reads 01:02.
QString TableModel::hhmm(qint64 seconds) {
    if (seconds < 0) seconds = 0;
    return format::mask(double(seconds / 3600), u"00") + u':' +
           format::mask(double((seconds % 3600) / 60), u"00");
}

qint64 TableModel::elapsedAt(int t, double now) const {
    const qint64 start = TableStart(check(t));
    if (start == 0) return 0;
    return qint64(std::nearbyint(now - double(start)));
}

void TableModel::showClock(int t, double now) {
    Table& tb = m_tables(t);
    const qint64 e = elapsedAt(t, now);
    tb.clock = hhmm(e);
    // A match exactly at its allowance is not yet overdue; it takes one second more.
    tb.overdue = TableAllowed(t) > 0 && e > TableAllowed(t);
    tb.tip = QStringLiteral("Time allowed: ") + hhmm(TableAllowed(t));
    tb.clockShown = true;
}

void TableModel::startClock(int t, double now, int race, int gameMinutes) {
    // Computed before anything is stored, so an overflow error leaves the table's clock as it was.
    const qint32 allowed = allowedSeconds(race, gameMinutes);
    TableStart(check(t)) = qint64(std::nearbyint(now));
    TableAllowed(t) = allowed;
    showClock(t, now);
    emit matchChanged(t);
}

void TableModel::resumeClock(int t, qint64 elapsed, double now, qint32 allowed) {
    // The start is dated back: with 300 seconds elapsed at reading 1000 it becomes 700, and
    // elapsedAt gives 300 again.
    TableStart(check(t)) = qint64(std::nearbyint(now - double(elapsed)));
    TableAllowed(t) = allowed;
    m_tables(t).playersShown = true;
    showClock(t, now);
    emit matchChanged(t);
}

void TableModel::startMatch(int t, int race, int gameMinutes, double now) {
    Table& tb = m_tables(check(t));
    tb.clock = QStringLiteral("00:00");
    tb.playersShown = true;
    tb.race = race > 0 ? race : 0;
    tb.clockShown = true;
    if (!SimPlaying) {
        TableStart(t) = qint64(std::nearbyint(now));
        TableAllowed(t) = allowedSeconds(race, gameMinutes);
        showClock(t, now);
    }
    emit matchChanged(t);
}

void TableModel::reallow(int gameMinutes) {
    for (int t = 0; t < Count; ++t) {
        Table& tb = m_tables(t);
        if (!tb.clockShown) continue;
        TableAllowed(t) = allowedSeconds(tb.race, gameMinutes);
        tb.tip = QStringLiteral("Time allowed: ") + hhmm(TableAllowed(t));
        emit matchChanged(t);
    }
}

QList<int> TableModel::tick(double now) {
    QList<int> late;
    for (int t = 0; t < Count; ++t) {
        // A simulated match may show a clock without a start, and a table switched off may keep a
        // start without a shown clock; both are passed over.
        if (!isRunning(t) || !m_tables(t).clockShown) continue;
        const bool was = m_tables(t).overdue;
        const QString before = m_tables(t).clock;
        showClock(t, now);
        // Only the change to overdue is reported, so a table that stays late is not returned again
        // on later ticks.
        if (m_tables(t).overdue && !was) late.append(t);
        if (m_tables(t).clock != before || m_tables(t).overdue != was) emit matchChanged(t);
    }
    return late;
}

void TableModel::setMinuteEntries(const QStringList& entries) {
    m_minuteEntries = entries;
    // An index into the old entries could point at other minutes in the new list, so the selection
    // is dropped.
    m_minuteIndex = -1;
    emit minutesListChanged();
}

void TableModel::setMinuteIndex(int index) {
    if (index < -1 || index >= m_minuteEntries.size() || index == m_minuteIndex) return;
    m_minuteIndex = index;
    emit minutesListChanged();
}

void TableModel::selectMinutes(int minutes) {
    const int i = minutesIndexIn(m_minuteEntries, minutes);
    if (i >= 0) setMinuteIndex(i);
}

// The first match wins, and an entry without a leading number matches nothing.
int TableModel::minutesIndexIn(const QStringList& items, int minutes) {
    for (int i = 0; i < items.size(); ++i) {
        const QString& text = items[i];
        if (format::leadingWhole(text) == minutes) return i;
    }
    return -1;
}
