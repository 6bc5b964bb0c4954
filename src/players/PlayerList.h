#pragma once

#include <QList>
#include <QString>
#include <QStringList>

struct HistoryEntry;
struct PlayerRecord;

// The player list List1 and the history list List3 as lines of fixed columns (the lists show
// them in a fixed-pitch font), and the order of the player list.
namespace playerlist {

// Above List1.
QString listHeader();
// Above List3: its title and its column header.
QString historyTitle();
QString historyHeader();

// A player's line: the alias left-aligned in 8 columns, a blank, the player number with four
// digits, a blank, the full name.
QString playerLine(int id, const QString& alias, const QString& fullName);
QString playerLine(int id, const PlayerRecord& r);

// A result's line: the date as stored, the prize right-aligned in 8 columns ("   -----" for
// none), a blank, the first 10 characters of the place right-aligned in 10, a blank, the
// tournament as stored.
QString historyLine(const HistoryEntry& e);
// The lines of the used results, the newest (entry 25) first.
QStringList historyLines(const PlayerRecord& r);

// One line of the player list and the player it stands for. The list keeps the id beside the
// line, so a line always leads to its record, whatever its number column shows.
struct Line {
    int id = 0;
    QString text;
    QString key; // the order: the whole line, not case-sensitive
};
Line lineOf(int id, const QString& alias, const QString& fullName);

// The order of a sorted list box: ascending over the whole line, not case-sensitive.
inline bool before(const Line& a, const Line& b) {
    return a.key < b.key;
}
// Where a sorted list inserts `line`: after every line that does not come after it.
int insertPosition(const QList<Line>& lines, const Line& line);
// The first line from the top that stands for player `id`; -1 when none does.
int lineOfPlayer(const QList<Line>& lines, int id);

} // namespace playerlist
