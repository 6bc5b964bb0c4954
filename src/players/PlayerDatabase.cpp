/*
 * Reads, scans and extends the player file, whose record 1 is both the header and player 1.
 * readHeader comes first: its result bounds the scans through lastRecord and decides in addPlayer
 * which record is written. Scans pick a few fields straight out of the raw bytes, at offsets
 * worked out at compile time, instead of decoding whole records. Since addPlayer relies on the
 * header passed in, a header read before an earlier add would point at a record already taken.
 */
#include "players/PlayerDatabase.h"

#include "platform/OpenRecordFile.h"
#include "records/PlayerFile.h"
#include "records/TourCommands.h"

#include <QDir>
#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

// Where a field lies in the record's image, from the record's own field list.
struct OffsetOf {
    // The visitor is called once per field in the record's order; `at` is the sum of the sizes of
    // the fields already passed.
    std::string_view name;
    int at = 0;
    int found = -1;
    template <class T>
    constexpr void operator()(const char* field, const T&) {
        // The offset is noted before this field's own size is added, and only for the first match.
        // A name that never matches leaves -1.
        if (found < 0 && name == field) found = at;
        at += record::Wire<T>::size;
    }
};

template <class R>
constexpr int offsetOf(std::string_view name) {
    // The record serves only to walk its fields; their values are not looked at.
    R r{};
    OffsetOf o{name};
    R::visitFields(r, o);
    return o.found;
}

constexpr int ActiveAt = offsetOf<PlayerRecord>("Active");
constexpr int AliasAt = offsetOf<PlayerRecord>("Alias");
constexpr int FullNameAt = offsetOf<PlayerRecord>("FullName");
constexpr int PhoneEvgAt = offsetOf<PlayerRecord>("PhoneEvg");
// Alias at 18 with its 8 bytes ends where FullName begins, at 26. A field added, resized or moved
// ahead of these stops the build instead of making scans read the wrong bytes.
static_assert(ActiveAt == 8 && AliasAt == 18 && FullNameAt == 26 && PhoneEvgAt == 151,
              "the scanned fields lie where the player file's layout puts them");

// A run of records per read: few calls, little memory.
constexpr int RunLength = 64;

// Copies exactly N raw bytes, so N must be the field's width in the file.
template <int N>
void take(FixedText<N>& into, const char* record, int at) {
    std::memcpy(into.data(), record + at, N);
}

} // namespace

namespace playerdb {

Header readHeader(OpenRecordFile& file) {
    Header h;
    // A file opened with another record length is treated like a closed one, since its record
    // numbers would not match this layout.
    if (!file.isOpen() || file.length() != PlayerRecLen) return h;
    if (!playerfile::read(file, 1, h.record1)) throw playerfile::unreadable(1);
    h.open = true;
    // Taken as stored, even when negative or too large; lastRecord and addRefusal deal with that.
    h.count = h.record1.RecordCount;
    h.dbId = h.record1.DbId.text();
    return h;
}

int lastRecord(const OpenRecordFile& file, const Header& header) {
    if (!header.open) return 0;
    // A count of 10 over 7 records gives 7. A negative count stays negative, and scan then visits
    // nothing.
    return std::min(header.count, file.count());
}

void scan(OpenRecordFile& file, int first, int last,
          const std::function<bool(const Scanned&)>& visit) {
    first = std::max(first, 1);
    last = std::min(last, file.count());
    // With first 1 and last 150 the runs start at 1, 65 and 129 and hold 64, 64 and 22 records.
    for (int run = first; run <= last; run += RunLength) {
        const int n = std::min(RunLength, last - run + 1);
        const std::optional<QByteArray> bytes = file.readRun(run, n);
        if (!bytes) throw playerfile::unreadable(run);
        for (int i = 0; i < n; ++i) {
            const char* r = bytes->constData() + qsizetype(i) * PlayerRecLen;
            Scanned s;
            s.id = run + i;
            qint16 active;
            // Copied bytewise because the field need not be aligned in the buffer, then converted
            // from the file's little-endian order.
            std::memcpy(&active, r + ActiveAt, 2);
            s.active = qFromLittleEndian(active) == -1;
            take(s.Alias, r, AliasAt);
            take(s.FullName, r, FullNameAt);
            take(s.PhoneEvg, r, PhoneEvgAt);
            // Ends the whole scan, not just this run.
            if (!visit(s)) return;
        }
    }
}

int activeWithAlias(OpenRecordFile& file, const Header& header, const QString& alias) {
    int found = 0;
    scan(file, 1, lastRecord(file, header), [&](const Scanned& s) {
        if (s.active && s.Alias.text() == alias) found = s.id;
        // False after the first match, so the lowest id wins and the rest is not read.
        return found == 0;
    });
    return found;
}

Book readBook(OpenRecordFile& file) {
    Book b;
    const Header h = readHeader(file);
    b.playerCount = std::max(h.count, 0);
    scan(file, 1, lastRecord(file, h), [&](const Scanned& s) {
        if (s.active) b.lines.append(playerlist::lineOf(s.id, s.Alias.text(), s.FullName.text()));
        return true;
    });
    // Lines that `before` ranks equal stay in id order, because the scan appended them that way.
    std::stable_sort(b.lines.begin(), b.lines.end(), playerlist::before);
    return b;
}

QString addRefusal(const OpenRecordFile& file, const Header& header) {
    if (!header.open) return {}; // the write will say it cannot be saved
    if (header.count >= MaxPlayers)
        return QStringLiteral("The player database is full: player numbers have four digits, "
                              "and all %1 are taken.  No player can be added.")
            .arg(MaxPlayers);
    const QString path = QDir::toNativeSeparators(file.path());
    const QString leftAlone = QStringLiteral(
        "  It is left as it is, and no player can be added until it is replaced.");
    // Our own adds leave at most the record of a player whose header write failed beyond the
    // count: the next add takes its place. More than that is not ours to overwrite.
    if (header.count < 0 || file.count() > header.count + 1)
        return QStringLiteral("The player database %1 is damaged: its first record counts %2 "
                              "players, but the file holds %3 records.")
                   .arg(path)
                   .arg(header.count)
                   .arg(file.count()) +
               leftAlone;
    // The first player made the id; a count without one is not a count of ours.
    if (header.count > 0 && !isDatabaseId(header.dbId))
        return QStringLiteral("The player database %1 is damaged or is not a player database: "
                              "its first record counts %2 players but holds no database id.")
                   .arg(path)
                   .arg(header.count) +
               leftAlone;
    return {};
}

bool isDatabaseId(const QString& id) {
    // The length is settled before any indexing. "ABC12345" passes, "abc12345" does not.
    if (id.size() != 8) return false;
    for (int i = 0; i < 8; ++i) {
        const QChar c = id[i];
        if (i < 3 ? (c < u'A' || c > u'Z') : (c < u'0' || c > u'9')) return false;
    }
    return true;
}

Added addPlayer(OpenRecordFile& file, const Header& header, PlayerRecord player,
                const std::function<QString()>& makeDbId) {
    Added a;
    a.refusal = addRefusal(file, header);
    if (!a.refusal.isEmpty()) {
        a.status = Added::Status::Refused;
        return a;
    }
    // addRefusal has ruled out negative and full counts, so the id lies between 1 and 9999 and
    // fits the qint16 stored below.
    const int id = header.count + 1;
    // Cleared because only record 1 carries the id and count; the branch for player 1 sets them
    // again.
    player.DbId = FixedText<8>();
    player.RecordCount = 0;
    QString dbId = header.dbId;
    bool made = false;
    if (id == 1) {
        // Player 1 is the header: one record, one write.
        if (!isDatabaseId(dbId)) {
            dbId = makeDbId();
            made = true;
        }
        player.DbId = dbId;
        player.RecordCount = 1;
        // The status starts as WriteFailed, so returning `a` untouched reports the failure.
        if (!playerfile::write(file, 1, player)) return a;
    } else {
        // A copy of the whole of record 1, so that player 1's own data survives the new count.
        PlayerRecord head = header.record1;
        head.RecordCount = qint16(id);
        // The || keeps the order: if the player's record fails, the header is not touched. With
        // count 5, a header failure leaves 6 records and count 5, which addRefusal still accepts,
        // and the next add writes record 6 again.
        if (!playerfile::write(file, id, player) || !playerfile::write(file, 1, head)) return a;
    }
    a.status = Added::Status::Ok;
    a.id = id;
    a.dbId = dbId;
    a.dbIdMade = made;
    a.record = player;
    return a;
}

QString notAbleToSave(const OpenRecordFile& file, const QString& what) {
    // The leading :: selects the global function, which this one would otherwise hide.
    return ::notAbleToSave(what, file.path());
}

} // namespace playerdb
