// A player database opened as the setup window opens it, listed, searched, its first listed
// player saved again from his card and a new player added, each write checked against the
// file. (Each record decoded in memory, the list and the search checked player by player:
// fuzz_playerrecord.)
#include "fuzz/FuzzCheck.h"
#include "platform/OpenRecordFile.h"
#include "players/PlayerCard.h"
#include "players/PlayerDatabase.h"
#include "players/PlayerSave.h"
#include "players/SearchEngine.h"
#include "records/PlayerFile.h"
#include "records/PlayerRecord.h"

#include <QtEndian>

namespace {

QString makeId() {
    return QStringLiteral("FUZ00001");
}

// The file's bytes without record `id`.
QByteArray outside(QByteArray file, int id) {
    const qsizetype at = qsizetype(id - 1) * PlayerRecLen;
    if (at < file.size()) file.remove(at, std::min<qsizetype>(PlayerRecLen, file.size() - at));
    return file;
}

void openListSaveAdd(const QByteArray& input) {
    TestContext t;
    AppContext& c = t.app();
    const QString path = c.dataPath + QStringLiteral("Player.plr");
    fuzz::writeFile(path, input);
    OpenRecordFile file(PlayerRecLen);
    const OpenRecordFile::Opened opened = file.open(path);
    if (opened != OpenRecordFile::Opened::Ok) {
        fuzz::check(fuzz::readFile(path) == input, "a file the database refused was changed");
        return;
    }

    const playerdb::Book book = playerdb::readBook(file);
    fuzz::noReports(t, "listing");
    for (const playerlist::Line& l : book.lines)
        fuzz::check(l.id >= 1 && l.id <= book.playerCount, "a listed player beyond the count");

    DatabaseSearch search;
    for (int i = 0; i < 4; ++i) {
        const SearchStep s = Engine(search, file, book.playerCount, SearchField::Name,
                                    QStringLiteral("an"), i == 0);
        if (s.kind != SearchStep::Kind::Hit) break;
        fuzz::check(playerlist::lineOfPlayer(book.lines, s.id) >= 0, "a hit that is not listed");
    }
    fuzz::noReports(t, "searching");

    // The first listed player saved again from his card: only his record may change.
    if (!book.lines.isEmpty()) {
        const int id = book.lines.first().id;
        PlayerRecord r;
        fuzz::check(playerfile::read(file, id, r), "a listed player cannot be read");
        const QByteArray before = fuzz::readFile(path);
        const SavedPlayer s =
            savePlayer(file, {false, id, r.Alias.text()}, playercard::cardOf(r), makeId);
        fuzz::check(s.status != SavedPlayer::Status::Failed, "an edited player was not saved");
        const QByteArray after = fuzz::readFile(path);
        if (s.status == SavedPlayer::Status::Saved) {
            // Bytes, not fields: a prize that is not a number equals no other.
            fuzz::check(*file.read(id) == record::toBytes(s.record),
                        "the player saved is not the record written");
            fuzz::check(outside(after, id) == outside(before, id),
                        "saving a player changed another record");
        } else {
            fuzz::check(after == before, "a refused save wrote to the file");
        }
        fuzz::noReports(t, "saving a player");
    }

    // A new player: the file grows by his record and record 1 counts him, or nothing changes.
    PlayerCardValues kim;
    kim.boxes(cardbox::Alias) = QStringLiteral("Kim");
    kim.boxes(cardbox::FullName) = QStringLiteral("Kim Lee");
    kim.sex = 1;
    const QByteArray before = fuzz::readFile(path);
    const SavedPlayer s = savePlayer(file, {true, 0, {}}, kim, makeId);
    fuzz::check(s.status != SavedPlayer::Status::Failed, "a new player was not saved");
    if (s.status != SavedPlayer::Status::Saved) {
        fuzz::check(fuzz::readFile(path) == before, "a refused player was written");
        return;
    }
    const playerdb::Header h = playerdb::readHeader(file);
    fuzz::check(s.id == book.playerCount + 1 && h.count == s.id,
                "the new id is not the count's next");
    fuzz::check(s.id <= playerdb::MaxPlayers, "a player number beyond four digits");
    fuzz::check(playerdb::isDatabaseId(h.dbId), "the database has no id after an add");
    fuzz::check(file.count() == s.id, "the file does not end with the new player");
    fuzz::check(*file.read(s.id) == record::toBytes(s.record),
                "the new player is not the record written");
    // The records before it are as they were, but for record 1's count. (What lies between
    // them and the new one is a gap of zeros the file system keeps sparse: not read here.)
    const int kept = std::min(int(before.size() / PlayerRecLen), s.id - 1);
    for (int k = 1; k <= kept; ++k) {
        QByteArray was = before.mid(qsizetype(k - 1) * PlayerRecLen, PlayerRecLen);
        if (k == 1) {
            char count[2];
            qToLittleEndian(qint16(s.id), count);
            was.replace(14, 2, QByteArray(count, 2));
        }
        fuzz::check(*file.read(k) == was, "adding a player changed another record");
    }
    fuzz::noReports(t, "adding a player");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = fuzz::bytesOf(data, size);
    // Most inputs are no whole number of records: made one, they get past the length check.
    const QByteArray whole =
        fuzz::fitted(input, int((input.size() + PlayerRecLen - 1) / PlayerRecLen) * PlayerRecLen);
    openListSaveAdd(input);
    if (whole.size() != input.size()) openListSaveAdd(whole);
    return 0;
}
