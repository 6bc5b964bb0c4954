#include "play/FinalResults.h"

#include "context/AppContext.h"
#include "platform/Format.h"
#include "platform/InputFile.h"
#include "platform/OpenRecordFile.h"
#include "play/PlayerNames.h"
#include "printing/PlaceGroups.h"
#include "printing/ResultsPage.h"
#include "records/SetTour.h"
#include "records/PlayerFile.h"
#include "records/PlayerRecord.h"
#include "records/TourCommands.h"

#include <QDir>
#include <QFileInfo>
#include <array>

namespace {

QString historyTour(const QString& tourName) {
    const QString name = tourName.trimmed();
    return name.size() > 12 ? name.left(9) + QStringLiteral("...") : name;
}

// One read and one write of the player's record, at once. A record that cannot be read again
// is not written: the buffer would still hold the player read before.
void appendResult(AppContext& c, int id, const QString& place, double prize) {
    PlayerRecord& p = c.myplayer;
    if (!playerfile::read(c.players.playerFile, id, p)) {
        c.errors->report(playerfile::unreadable(id), QStringLiteral("GetResult"));
        return;
    }
    HistoryEntry e;
    e.Used = -1;
    e.Date = c.records.tourDateText;
    e.Prize = prize;
    e.Place = place.trimmed();
    e.Tour = historyTour(c.mytour.TourName.text());
    p.appendHistory(e);
    if (!playerfile::write(c.players.playerFile, id, p))
        c.msgBox(notAbleToSave(QStringLiteral("player tournament date"),
                               playerfile::path(c.dataPath)),
                 Msg::OkOnly);
}

// Why the player database cannot take the history, or an empty text when it can: it must be
// open (start-up leaves a damaged file, a folder or a pipe closed), still a whole number of
// records, and readable.
QString unusableDatabase(AppContext& c) {
    OpenRecordFile& file = c.players.playerFile;
    const QString path = playerfile::path(c.dataPath);
    const qint64 size = QFileInfo(path).size();
    const auto damaged = [&] {
        return QStringLiteral("is damaged (its %1 bytes are not a whole number of player "
                              "records of %2 bytes)")
            .arg(size)
            .arg(PlayerRecLen);
    };
    if (!file.isOpen()) {
        switch (inputfile::kindOf(path)) {
        case inputfile::Kind::Missing: return QStringLiteral("is missing");
        case inputfile::Kind::Other: return QStringLiteral("is not a file");
        case inputfile::Kind::Regular: break;
        }
        if (size % PlayerRecLen != 0) return damaged();
        return QStringLiteral("cannot be opened");
    }
    if (inputfile::kindOf(path) == inputfile::Kind::Regular && size % PlayerRecLen != 0)
        return damaged();
    if (file.length() != PlayerRecLen || !file.read(1)) return QStringLiteral("cannot be read");
    return {};
}

QString notRecordedText(const QString& path, const QString& why) {
    return QStringLiteral("The final results of this tournament were not recorded in the "
                          "players' history: the player database ") +
           QDir::toNativeSeparators(path) + QLatin1Char(' ') + why +
           QStringLiteral(".  Nothing was recorded.  Put a good copy of Player.plr (from a "
                          "backup) in the data folder and start Marovex again before the next "
                          "tournament is closed; the results of this one stay in its file and "
                          "can still be printed.");
}

} // namespace

int GetResult(int& y, bool record) {
    AppContext& c = ctx();
    const QString tag = QStringLiteral("GetResult");
    // The database is looked at once: when it cannot take the history, one message says so
    // and no player is looked up or written.
    if (record && c.records.dbLinked) {
        QString why;
        guard(tag, [&] { why = unusableDatabase(c); });
        if (!why.isEmpty()) {
            c.msgBox(notRecordedText(playerfile::path(c.dataPath), why),
                     Msg::OkOnly | Msg::Exclamation);
            record = false;
            if (y == 0) return 0;
        }
    }
    const QList<PlaceGroup> groups = placeGroups(tag);
    if (record && c.records.dbLinked) {
        for (const PlaceGroup& g : groups)
            for (const PlaceGroup::Player& p : g.players)
                // Only a player found on a registration line has a record to extend.
                if (p.id.playerId)
                    guard(tag, [&] { appendResult(c, *p.id.playerId, g.place, g.prizeValue); });
    }
    if (record && !c.records.dbLinked)
        c.msgBox(QStringLiteral("Original database missing, cannot record player's history."),
                 Msg::OkOnly);
    if (y == 0) return 0;
    const int off = c.printing.reportTop;
    for (const PlaceGroup& g : groups) {
        if (g.place.isEmpty()) continue;
        std::array<QString, NameLinesKept> names;
        guard(tag, [&] {
            names = nameLines(g, ResultsNameLineWidth,
                              [](const QString& t) { return resultsTextWidth(t, 8, false); });
        });
        PFR(g.prize, 1, 8, true, y + off);
        PFR(g.place, 4, 8, true, y + off);
        PFR(names[0], 5, 8, false, y + off);
        y += 200;
        for (size_t i = 1; i < PrintedNameLines; ++i) {
            if (names[i].isEmpty()) continue;
            PFR(names[i], 5, 8, false, y + off);
            y += 200;
        }
        y += 100;
    }
    return 0;
}
