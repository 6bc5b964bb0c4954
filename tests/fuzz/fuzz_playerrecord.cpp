// A player database decoded record by record in memory, then listed and searched from a file in
// the run's folder opened once per input: the list holds exactly the active players the count
// reaches, in the list's order, and a search finds exactly the active players whose field holds
// the key, in order.
#include "fuzz/FuzzCheck.h"
#include "platform/OpenRecordFile.h"
#include "players/DatabaseSearch.h"
#include "players/PlayerCard.h"
#include "players/PlayerDatabase.h"
#include "players/PlayerList.h"
#include "players/SearchEngine.h"
#include "records/PlayerRecord.h"

#include <QList>
#include <QtEndian>
#include <algorithm>

namespace {

// Every record of the input comes back from its record as the same bytes; its lines and its
// card are made without a failure.
QList<PlayerRecord> recordsRoundTrip(const QByteArray& file) {
    QList<PlayerRecord> records;
    records.reserve(file.size() / PlayerRecLen);
    for (qsizetype at = 0; at + PlayerRecLen <= file.size(); at += PlayerRecLen) {
        const QByteArrayView bytes(file.constData() + at, PlayerRecLen);
        PlayerRecord r;
        record::fromBytes(r, bytes);
        fuzz::check(record::toBytes(r) == bytes, "a record did not come back as its bytes");
        playerlist::playerLine(int(at / PlayerRecLen) + 1, r);
        playerlist::historyLines(r);
        PlayerCardValues card = playercard::cardOf(r);
        playercard::ValidEntry(card);
        PlayerRecord filled = r;
        playercard::fillRecord(filled, card);
        records.append(r);
    }
    return records;
}

// The players a scan reaches: records 1 to the count of record 1, within the file.
int reached(const QList<PlayerRecord>& records) {
    return records.isEmpty() ? 0
                             : std::clamp(int(records.first().RecordCount), 0, int(records.size()));
}

void checkList(const playerdb::Book& book, const QList<PlayerRecord>& records) {
    QList<playerlist::Line> expected;
    for (int id = 1; id <= reached(records); ++id) {
        const PlayerRecord& r = records[id - 1];
        if (r.Active == -1)
            expected.append(playerlist::lineOf(id, r.Alias.text(), r.FullName.text()));
    }
    std::stable_sort(expected.begin(), expected.end(), playerlist::before);
    fuzz::check(book.playerCount == std::max(0, int(records.value(0).RecordCount)),
                "the list's count is not record 1's");
    fuzz::check(book.lines.size() == expected.size(), "the list does not hold every active player");
    for (qsizetype i = 0; i < expected.size(); ++i)
        fuzz::check(book.lines[i].id == expected[i].id && book.lines[i].text == expected[i].text,
                    "a line of the list is not its player's");
}

// A search over `field` for `boxText`, continued until nothing more is found.
void checkSearch(OpenRecordFile& file, const playerdb::Book& book,
                 const QList<PlayerRecord>& records, SearchField field, const QString& boxText) {
    const QString key = DatabaseSearch::keyOf(boxText);
    QList<int> expected;
    const int last = std::min(book.playerCount, int(records.size()));
    for (int id = 1; id <= last; ++id) {
        const PlayerRecord& r = records[id - 1];
        const QString text = field == SearchField::Alias  ? r.Alias.text()
                             : field == SearchField::Name ? r.FullName.text()
                                                          : r.PhoneEvg.text();
        if (r.Active == -1 && DatabaseSearch::matches(text, key)) expected.append(id);
    }
    DatabaseSearch search;
    QList<int> found;
    for (bool first = true;; first = false) {
        const SearchStep s = Engine(search, file, book.playerCount, field, boxText, first);
        if (s.kind == SearchStep::Kind::Refused) {
            fuzz::check(first && key.size() < 2, "a search refused with a key to look for");
            return;
        }
        if (s.kind == SearchStep::Kind::NotFound) break;
        found.append(s.id);
        if (found.size() > expected.size()) break;
    }
    fuzz::check(found == expected, "a search did not find exactly the players holding the key");
}

// A player number: found when it is an active player the list counts and the file holds.
void checkNumber(OpenRecordFile& file, const playerdb::Book& book,
                 const QList<PlayerRecord>& records, int id) {
    DatabaseSearch search;
    const SearchStep s = Engine(search, file, book.playerCount, SearchField::PlayerNumber,
                                QString::number(id), true);
    if (id < 1 || id > book.playerCount) {
        fuzz::check(s.kind == SearchStep::Kind::Refused,
                    "a number beyond the count was looked for");
        return;
    }
    const bool active = id <= records.size() && records[id - 1].Active == -1;
    fuzz::check((s.kind == SearchStep::Kind::Hit) == active && (!active || s.id == id),
                "a player number found the wrong player");
}

// A key of two to four characters from the input, so that keys that are there come up often.
QString keyFrom(const QList<PlayerRecord>& records, int which) {
    if (records.isEmpty()) return QStringLiteral("an");
    const PlayerRecord& r = records[which % records.size()];
    const QString text = which % 3 == 0   ? r.Alias.text()
                         : which % 3 == 1 ? r.FullName.text()
                                          : r.PhoneEvg.text();
    return text.mid(which % 5, 2 + which % 3);
}

void listAndSearch(TestContext& t, const QByteArray& whole, const QList<PlayerRecord>& records) {
    static const QString path = t.app().dataPath + QStringLiteral("Player.plr");
    fuzz::writeFile(path, whole);
    OpenRecordFile file(PlayerRecLen);
    fuzz::check(file.open(path) == OpenRecordFile::Opened::Ok, "a whole file was not opened");

    const playerdb::Book book = playerdb::readBook(file);
    fuzz::noReports(t, "listing");
    checkList(book, records);

    const int seed = records.isEmpty() ? 0 : records.first().Reserved1;
    checkSearch(file, book, records, SearchField::Alias, keyFrom(records, seed & 0xff));
    checkSearch(file, book, records, SearchField::Name, keyFrom(records, (seed >> 4) & 0xff));
    checkSearch(file, book, records, SearchField::EvgPhone, keyFrom(records, (seed >> 8) & 0xff));
    checkNumber(file, book, records, records.isEmpty() ? 1 : records.last().Reserved1);
    fuzz::noReports(t, "searching");
}

// The same database with `absent` empty records after the first and its count raised by as
// many, so that its players lie beyond the first run of records a scan reads at once.
constexpr int absent = 62;
qint16 movedCount(qint16 count) {
    return count > 0 && count <= 32767 - absent ? qint16(count + absent) : count;
}
QByteArray movedUp(const QByteArray& whole) {
    QByteArray moved = whole.left(PlayerRecLen) + QByteArray(absent * PlayerRecLen, '\0') +
                       whole.mid(PlayerRecLen);
    qToLittleEndian(movedCount(qFromLittleEndian<qint16>(moved.constData() + 14)),
                    moved.data() + 14);
    return moved;
}
QList<PlayerRecord> movedUp(const QList<PlayerRecord>& records) {
    QList<PlayerRecord> moved;
    moved.reserve(records.size() + absent);
    moved.append(records.first());
    moved.first().RecordCount = movedCount(moved.first().RecordCount);
    for (int k = 0; k < absent; ++k) moved.append(PlayerRecord());
    moved.append(records.mid(1));
    return moved;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = fuzz::bytesOf(data, size);
    TestContext& t = fuzz::runContext();
    // Made a whole number of records, as the database opens only such a file.
    const QByteArray whole =
        fuzz::fitted(input, int((input.size() + PlayerRecLen - 1) / PlayerRecLen) * PlayerRecLen);
    const QList<PlayerRecord> records = recordsRoundTrip(whole);
    listAndSearch(t, whole, records);
    if (records.size() >= 2) listAndSearch(t, movedUp(whole), movedUp(records));
    return 0;
}
