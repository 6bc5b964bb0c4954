#include "play/FinalResults.h"

#include "context/AppContext.h"
#include "platform/Format.h"
#include "platform/OpenRecordFile.h"
#include "play/PlayerNames.h"
#include "players/PlayerList.h"
#include "printing/PlaceGroups.h"
#include "printing/ResultsPage.h"
#include "records/SetTour.h"
#include "records/PlayerFile.h"
#include "records/PlayerRecord.h"
#include "records/TourCommands.h"

#include <QDir>
#include <array>

namespace {

QString historyTour(const QString& tourName) {
    const QString name = tourName.trimmed();
    return name.size() > 12 ? name.left(9) + QStringLiteral("...") : name;
}

HistoryEntry entryOf(AppContext& c, const QString& place, double prize) {
    HistoryEntry e;
    e.Used = -1;
    e.Date = c.records.tourDateText;
    e.Prize = prize;
    e.Place = place.trimmed();
    e.Tour = historyTour(c.mytour.TourName.text());
    return e;
}

bool holds(const PlayerRecord& p, const HistoryEntry& e) {
    for (int k = 1; k <= PlayerRecord::historySize; ++k)
        if (p.History(k) == e) return true;
    return false;
}

enum class Appended { Written, Held, Absent, Failed };

// One read and one write of the player's record, at once. A record that cannot be read again
// is not written: the buffer would still hold the player read before. A player beyond the end
// of the file is not in it: writing him would add a record the header does not count. With
// `missingOnly`, a record already holding this very result keeps it as it is.
Appended appendResult(AppContext& c, int id, const HistoryEntry& e, bool missingOnly) {
    PlayerRecord& p = c.myplayer;
    OpenRecordFile& file = c.players.playerFile;
    if (id > file.count()) return Appended::Absent;
    if (!playerfile::read(file, id, p)) {
        c.errors->report(playerfile::unreadable(id), QStringLiteral("GetResult"));
        // A number no record can have is not worth a retry.
        return id < 1 ? Appended::Absent : Appended::Failed;
    }
    if (missingOnly && holds(p, e)) return Appended::Held;
    p.appendHistory(e);
    if (!playerfile::write(file, id, p)) {
        c.msgBox(notAbleToSave(QStringLiteral("player tournament date"),
                               playerfile::path(c.dataPath)),
                 Msg::OkOnly);
        return Appended::Failed;
    }
    // The card shows this player: his history follows at once.
    if (id == c.players.curPlayerId) c.players.setHistory(playerlist::historyLines(p));
    return Appended::Written;
}

// Why the player database cannot take the history, or an empty text when it can: it must be
// open (start-up leaves a damaged file, a folder or a pipe closed), still the file at its path
// and a whole number of records, readable, and writable: record 1 is written back as it is
// read, so a file that takes no write says so once, before any player.
QString unusableDatabase(AppContext& c) {
    using K = playerfile::Problem::Kind;
    OpenRecordFile& file = c.players.playerFile;
    const playerfile::Problem problem = playerfile::problem(playerfile::path(c.dataPath));
    if (!file.isOpen()) return problem ? problem.text : QStringLiteral("cannot be opened");
    if (problem.kind == K::Missing || problem.kind == K::NotAFile || problem.kind == K::Damaged)
        return problem.text;
    const std::optional<QByteArray> first =
        file.length() == PlayerRecLen ? file.read(1) : std::nullopt;
    if (!first) return QStringLiteral("cannot be read");
    if (!file.isWritable()) return QStringLiteral("cannot be written (it is read-only)");
    if (file.count() > 0 && !file.write(1, *first)) return QStringLiteral("cannot be written");
    return {};
}

QString notRecordedText(const QString& path, const QString& why) {
    return QStringLiteral("The final results of this tournament were not recorded in the "
                          "players' history: the player database ") +
           QDir::toNativeSeparators(path) + QLatin1Char(' ') + why +
           QStringLiteral(".  Nothing was recorded.  Mend the file (put back a good copy of "
                          "Player.plr from a backup, or make it writable) and open this "
                          "tournament again: its results will be recorded then.  Until then "
                          "they stay in the tournament's file and can still be printed.");
}

struct Recorded {
    bool whole = false; // every result is in the file, on the disk
    int written = 0;
};

// The results of `groups` appended to the players' history, each registered player's once.
// Once every one is in the file and on the disk, the tournament drops its mark.
Recorded recordHistory(AppContext& c, const QList<PlaceGroup>& groups, bool missingOnly) {
    const QString tag = QStringLiteral("GetResult");
    Recorded out;
    bool failed = false;
    for (const PlaceGroup& g : groups) {
        for (const PlaceGroup::Player& p : g.players) {
            // Only a player found on a registration line has a record to extend.
            if (!p.id.playerId) continue;
            Appended a = Appended::Failed;
            guard(tag, [&] {
                a = appendResult(c, *p.id.playerId, entryOf(c, g.place, g.prizeValue),
                                 missingOnly);
            });
            if (a == Appended::Written) ++out.written;
            if (a == Appended::Failed) failed = true;
        }
    }
    if (out.written > 0 && !c.players.playerFile.sync()) {
        c.msgBox(notAbleToSave(QStringLiteral("player tournament date"),
                               playerfile::path(c.dataPath)),
                 Msg::OkOnly);
        failed = true;
    }
    out.whole = !failed;
    if (out.whole) c.mytour.markHistoryPending(false);
    return out;
}

// The database is looked at once: when it cannot take the history, one message says so and
// no player is looked up or written. False then.
bool databaseTakesHistory(AppContext& c) {
    QString why;
    guard(QStringLiteral("GetResult"), [&] { why = unusableDatabase(c); });
    if (why.isEmpty()) return true;
    c.msgBox(notRecordedText(playerfile::path(c.dataPath), why), Msg::OkOnly | Msg::Exclamation);
    return false;
}

} // namespace

bool finishHistory() {
    AppContext& c = ctx();
    if (!c.mytour.historyPending() || !c.records.dbLinked) return false;
    if (!databaseTakesHistory(c)) return false;
    const Recorded r = recordHistory(c, placeGroups(QStringLiteral("GetResult")), true);
    if (r.written > 0)
        c.msgBox(QStringLiteral("The closing of the ") + c.mytour.TourName.text() +
                     QStringLiteral(" tournament stopped before every player's result was "
                                    "recorded in the player database.  The %1 results that were "
                                    "missing have now been added to the players' history.")
                         .arg(r.written),
                 Msg::OkOnly);
    return r.whole;
}

int GetResult(int& y, bool record) {
    AppContext& c = ctx();
    const QString tag = QStringLiteral("GetResult");
    if (record && c.records.dbLinked && !databaseTakesHistory(c)) {
        record = false;
        if (y == 0) return 0;
    }
    const QList<PlaceGroup> groups = placeGroups(tag);
    if (record && c.records.dbLinked) recordHistory(c, groups, false);
    if (record && !c.records.dbLinked)
        c.msgBox(QStringLiteral("Original database missing, cannot record player's history."),
                 Msg::OkOnly);
    if (y == 0) return 0;
    const int off = c.printing.reportTop;
    for (const PlaceGroup& g : groups) {
        if (g.place.isEmpty()) continue;
        std::array<QString, NameLinesKept> names;
        // Measuring the names needs the screen's fonts, which a tool without one lacks.
        guard(tag, [&] {
            names = nameLines(g, ResultsNameLineWidth,
                              [](const QString& t) { return resultsTextWidth(t, 8, false); });
        });
        PFR(g.prize, Across::Margin, 8, true, y + off);
        PFR(g.place, Across::PlaceColumn, 8, true, y + off);
        PFR(names[0], Across::NamesColumn, 8, false, y + off);
        y += 200;
        for (size_t i = 1; i < PrintedNameLines; ++i) {
            if (names[i].isEmpty()) continue;
            PFR(names[i], Across::NamesColumn, 8, false, y + off);
            y += 200;
        }
        y += 100;
    }
    return 0;
}
