#pragma once

#include "players/PlayerCardValues.h"
#include "records/PlayerRecord.h"

#include <QString>
#include <functional>

class ChartModel;
class OpenRecordFile;
struct TourRecord;

// Who is on the card: a player being added, or player `id` as he was loaded. The alias he was
// loaded with is the card's own, so no later read of another record can change what an alias
// change is compared with.
struct CardSubject {
    bool adding = false;
    int id = 0;
    QString loadedAlias; // trimmed
};

struct SavedPlayer {
    enum class Status {
        Saved,
        Refused, // a check refused the card, with its message: nothing was written
        Failed,  // the record could not be read or written: the user was told; nothing changed
    };
    Status status = Status::Failed;
    int focusBox = -1;     // Refused: the box that takes the focus, its text selected (-1 none)
    PlayerCardValues card; // the card after the save: full name filled in, alias put back
    int id = 0;            // Saved: the player's id (a new one for a player added)
    bool added = false;
    PlayerRecord record;   // Saved: the record as written (the buffer myplayer takes it)
    QString dbId;          // Saved, added: the database's id; made by this save when dbIdMade
    bool dbIdMade = false;
    // Saved with an accepted alias change: the old and the new alias (trimmed); empty else.
    QString renamedFrom, renamedTo;
};

// The Save of the player card (cmdBank 4), as far as the file goes: the checks of the card,
// the alias unique among active players and changed at most once (with the question before a
// change), then the player's record written, or for a new player his record and the header.
// Messages and the question go through the message box; an unexpected failure is reported
// under the card's tag. Nothing outside the file is changed: on Saved the caller takes the
// result into memory (the list, the card, myplayer, the ids, and what followCard and
// renameOnChart do).
SavedPlayer savePlayer(OpenRecordFile& file, const CardSubject& subject, PlayerCardValues card,
                       const std::function<QString()>& makeDbId);

// Player `id`'s record read afresh into `record`, changed by `change` and written back in
// place, so what the change leaves alone stays as stored. False when the file cannot be read or
// written: the user is told that `what` could not be saved. A record that an open file cannot
// give is a run-time failure, for the caller's guard.
bool rewritePlayer(OpenRecordFile& file, int id, PlayerRecord& record,
                   const std::function<void(PlayerRecord&)>& change, const QString& what);

// The registration of the player saved follows the card: the first slot 1..listCount holding
// player `id` takes the alias and the sex. Returns that slot, 0 when none holds him. Only for
// a tournament of this database (dbLinked).
int followCard(TourRecord& tour, int listCount, int id, const PlayerRecord& r);

// An accepted alias change during a tournament in progress or completed: every chart position
// showing the old alias shows the new one.
void renameOnChart(ChartModel& chart, const QString& from, const QString& to);

