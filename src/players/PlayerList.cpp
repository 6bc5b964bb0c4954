#include "players/PlayerList.h"

#include "platform/Format.h"
#include "records/PlayerRecord.h"

#include <algorithm>
#include <cmath>

namespace {

// A field as stored, its width kept; a part never written (NULs) shows as blanks.
template <int N>
QString stored(const FixedText<N>& t) {
    QString s = t.raw();
    s.replace(QChar(0), QLatin1Char(' '));
    return s;
}

// "@@@": right-aligned in n columns; a longer text is kept whole.
QString alignRight(const QString& s, int n) {
    return s.rightJustified(n, u' ');
}

} // namespace

namespace playerlist {

QString listHeader() {
    return QStringLiteral("  Alias                Player ID                         Full name   ");
}

QString historyTitle() {
    return QStringLiteral("Selected player's last 25 tournament positions:");
}

QString historyHeader() {
    return QStringLiteral(
        "      Date                             Prize                    Position            "
        "Tournament");
}

QString playerLine(int id, const QString& alias, const QString& fullName) {
    return alias.leftJustified(8, u' ') + QLatin1Char(' ') + format::mask(id, u"0000") +
           QLatin1Char(' ') + fullName;
}

QString playerLine(int id, const PlayerRecord& r) {
    return playerLine(id, r.Alias.text(), r.FullName.text());
}

QString historyLine(const HistoryEntry& e) {
    const bool prize = std::isfinite(e.Prize) && e.Prize > 0;
    return alignRight(stored(e.Date), 9) +
           alignRight(prize ? format::mask(e.Prize, u"####0.00") : QStringLiteral("   -----"), 8) +
           QLatin1Char(' ') + alignRight(e.Place.text().left(10), 10) + QLatin1Char(' ') +
           alignRight(stored(e.Tour), 11);
}

QStringList historyLines(const PlayerRecord& r) {
    QStringList lines;
    for (int k = PlayerRecord::historySize; k >= 1; --k)
        if (r.History(k).Used == -1) lines << historyLine(r.History(k));
    return lines;
}

Line lineOf(int id, const QString& alias, const QString& fullName) {
    Line l;
    l.id = id;
    l.text = playerLine(id, alias, fullName);
    l.key = l.text.toCaseFolded();
    return l;
}

int insertPosition(const QList<Line>& lines, const Line& line) {
    // A binary search, as a sorted list box makes it; a line rewritten in place may have put
    // the list out of order, which only moves where the new line lands.
    qsizetype lo = 0, hi = lines.size();
    while (lo < hi) {
        const qsizetype mid = lo + (hi - lo) / 2;
        if (before(line, lines[mid]))
            hi = mid;
        else
            lo = mid + 1;
    }
    return int(lo);
}

int lineOfPlayer(const QList<Line>& lines, int id) {
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].id == id) return i;
    return -1;
}

} // namespace playerlist
