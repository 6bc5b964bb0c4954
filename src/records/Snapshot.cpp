#include "records/Snapshot.h"

#include "context/AppContext.h"

#include <limits>

namespace {
qint32 toElapsed(qint64 seconds) {
    if (seconds > std::numeric_limits<qint32>::max() ||
        seconds < std::numeric_limits<qint32>::min())
        throw RunError(6, QStringLiteral("Overflow"));
    return qint32(seconds);
}
} // namespace

void SaveData() {
    AppContext& c = ctx();
    TourRecord& r = c.mytour;
    const QString tag = QStringLiteral("SaveData");
    for (int p = 1; p <= 255; ++p) {
        // The chart only ever shows one of the seven states.
        r.ChartState(p) = qint16(c.chart.model.state(p));
        r.ChartName(p) = c.chart.model.caption(p);
    }
    // One reading for every table, so that all clocks are stored at the same moment.
    const double now = c.clock->seconds();
    for (int t = 0; t < TableModel::Count; ++t) {
        r.TableOpen(t) = c.play.tables.isOn(t) ? -1 : 0;
        r.TableP1(t) = c.play.tables.player1(t);
        r.TableP2(t) = c.play.tables.player2(t);
        // A clock too far off to store is reported and the copy goes on with the next value.
        guard(tag, [&] { r.TableElapsed(t) = toElapsed(c.play.tables.elapsedAt(t, now)); });
        r.TableRace(t) = qint16(qBound(0, c.play.tables.race(t), 32767));
    }
    for (int k = 1; k <= 251; k += 2) r.RackShown(k) = c.chart.model.rackShown(k) ? -1 : 0;
}

void LoadData() {
    AppContext& c = ctx();
    const TourRecord& r = c.mytour;
    TableModel& tables = c.play.tables;
    const QString tag = QStringLiteral("LoadData");
    for (int p = 1; p <= 255; ++p) {
        // A code this program does not know leaves the position's colour as it is.
        const int code = r.ChartState(p);
        if (isStateCode(code)) c.chart.model.setState(p, PosState(code));
        c.chart.model.setCaption(p, r.ChartName(p).text());
    }
    const double now = c.clock->seconds();
    for (int t = 0; t < TableModel::Count; ++t) {
        if (r.TableOpen(t) != 0)
            tables.setOn(t, true);
        else
            tables.switchOff(t);
        tables.setPlayers(t, r.TableP1(t).text(), r.TableP2(t).text());
        tables.setRace(t, r.TableRace(t));
        const qint32 elapsed = r.TableElapsed(t);
        // A match saved as it sat down (auto-save after the drop) has run no second yet;
        // its players still make the table busy.
        if (elapsed <= 0 && r.TableP1(t).isEmpty()) {
            tables.resetClock(t);
            continue;
        }
        // The clock goes on from where it stood; the time the file lay unread is not
        // counted. An allowance too large to hold is reported and none is set.
        qint32 allowed = 0;
        guard(tag, [&] { allowed = TableModel::allowedSeconds(r.TableRace(t), r.GameMinutes); });
        tables.resumeClock(t, elapsed, now, allowed);
    }
    for (int k = 1; k <= 251; k += 2) c.chart.model.setRackShown(k, r.RackShown(k) != 0);
}
