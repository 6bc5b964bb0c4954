#pragma once

#include "platform/FixedText.h"
#include "players/PlayerList.h"
#include "records/PlayerRecord.h"

#include <QString>
#include <functional>

class OpenRecordFile;

// The player database Player.plr as a whole: record 1 as its header (the database's id and the
// count of player records), the scans over the players, and adding a player. Every record is
// read and written whole through records/PlayerFile; players are never removed and ids never
// reused.
namespace playerdb {

// A player's number is shown and read back with four digits.
inline constexpr int MaxPlayers = 9999;

struct Header {
    bool open = false;    // the file is open as a player database
    int count = 0;        // RecordCount: the highest player id, as stored (a damaged file may
                          // hold any number here)
    QString dbId;         // the database's id; empty when not set (blanks or NULs)
    PlayerRecord record1; // record 1 as read: the header and player 1
};

// Record 1 of the open file. A file that is not open reads as a closed, empty database; a read
// that fails throws the record's RunError.
Header readHeader(OpenRecordFile& file);

// The last record a scan of the players visits: the header's count, but never beyond the end of
// the file (what lies there reads as absent players).
int lastRecord(const OpenRecordFile& file, const Header& header);

// The fields a scan looks at, of one record.
struct Scanned {
    int id = 0;
    bool active = false; // Active is -1: the record holds a player
    FixedText<8> Alias;
    FixedText<25> FullName;
    FixedText<13> PhoneEvg;
};

// Calls visit(const Scanned&) for the records first..last in order, a run of records per read,
// until it returns false. Records beyond the end of the file are not visited. A read that
// fails throws.
void scan(OpenRecordFile& file, int first, int last,
          const std::function<bool(const Scanned&)>& visit);

// The first active record of 1..lastRecord whose trimmed alias is `alias` exactly (case
// included); 0 when there is none.
int activeWithAlias(OpenRecordFile& file, const Header& header, const QString& alias);

// The player list as the file holds it (LoadBook): every active record of 1..RecordCount of
// record 1, in the list's order, and that count (playerCount; a negative one counts 0).
struct Book {
    int playerCount = 0;
    QList<playerlist::Line> lines;
};
Book readBook(OpenRecordFile& file);

// Why no player can be added to the database as it stands, for the user; empty when one can.
// Refused, with the file left as it is: a full database, and a header that is not the file's
// (a negative count, records beyond the next id that adding would overwrite, or players
// counted without the database id their first one made).
QString addRefusal(const OpenRecordFile& file, const Header& header);

// An id as the first player's add makes one: three capital letters and five digits.
bool isDatabaseId(const QString& id);

struct Added {
    enum class Status {
        Ok,
        Refused,     // addRefusal() said why; nothing was written
        WriteFailed, // the player's record or the header could not be written
    };
    Status status = Status::WriteFailed;
    int id = 0;        // the new player's id (RecordCount of the header written)
    QString dbId;      // the database's id after the add
    bool dbIdMade = false; // the id was made by this add (the first player)
    PlayerRecord record;   // with Ok: the player's record as written
    QString refusal;       // with Refused
};

// Adds `player` (its card fields filled, Active -1) as player count + 1 of the header just read:
// first the player's record, then the header with the new count, so that a failure leaves no
// count the file does not back. The first player's record is record 1 itself, written once with
// the header: its id comes from makeDbId unless record 1 already carries one. The player's own
// header fields and what it holds beyond the card start as zeros.
Added addPlayer(OpenRecordFile& file, const Header& header, PlayerRecord player,
                const std::function<QString()>& makeDbId);

// The message of a failed write of a player's record ("player", "player info", ...).
QString notAbleToSave(const OpenRecordFile& file, const QString& what);

} // namespace playerdb
