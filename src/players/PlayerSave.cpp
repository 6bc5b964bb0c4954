/*
 * Saves a player card to the database file and tells the user when that fails. savePlayer starts
 * with the card's own checks; an added player then passes the file's checks on the way to
 * addPlayer, while an existing one goes through rewritePlayer, whose callback fills the record and
 * settles an alias change between the read and the write. The outcome travels back in SavedPlayer,
 * whose status starts as Failed, so an early return after a failure needs no marking. followCard
 * and renameOnChart carry a saved record into a tournament and its chart.
 */
#include "players/PlayerSave.h"

#include "chart/ChartModel.h"
#include "context/AppContext.h"
#include "platform/OpenRecordFile.h"
#include "players/PlayerCard.h"
#include "players/PlayerDatabase.h"
#include "records/PlayerFile.h"
#include "records/TourRecord.h"

namespace {

QString aliasTaken(const QString& alias) {
    return QStringLiteral("-") + alias + QStringLiteral("- is already taken, please pick a different alias.");
}

// The user is told that the player could not be saved.
void notSaved(const OpenRecordFile& file, const QString& what) {
    ctx().msgBox(playerdb::notAbleToSave(file, what), Msg::OkOnly);
}

// An alias change of an existing player: true when it is to be stored, with the record marked;
// false when the old alias stays (refused, or not confirmed).
bool aliasChangeAccepted(OpenRecordFile& file, PlayerRecord& r, const QString& from,
                         const QString& to) {
    AppContext& c = ctx();
    // -1 means the one permitted change is used up. Tested first, so the user is not asked to
    // confirm a change that cannot be made.
    if (r.AliasChanged == -1) {
        c.msgBox(QStringLiteral("The Alias for this player has already been changed once.  To "
                                "ensure Tournament data integrity, the Alias can no longer be "
                                "changed."),
                 Msg::OkOnly);
        return false;
    }
    // The new alias is still only in memory here, so a hit comes from a record already in the
    // file.
    if (playerdb::activeWithAlias(file, playerdb::readHeader(file), to) != 0) {
        c.msgBox(aliasTaken(to), Msg::OkOnly);
        return false;
    }
    const QString question =
        QStringLiteral("Note: The Alias change from ") + from + QStringLiteral(" to ") + to +
        QStringLiteral(" will affect all tournaments to which old ") + from +
        QStringLiteral(" may be currently registered.  To ensure data integrity, A PLAYER'S "
                       "ALIAS CAN BE CHANGE ONLY ONCE.  Continue with Alias update?");
    if (c.msgBox(question, Msg::YesNo) != Msg::Yes) return false;
    // Set in memory only; rewritePlayer then writes the mark in the same record as the new alias.
    r.AliasChanged = -1;
    return true;
}

} // namespace

bool rewritePlayer(OpenRecordFile& file, int id, PlayerRecord& record,
                   const std::function<void(PlayerRecord&)>& change, const QString& what) {
    if (!playerfile::read(file, id, record)) {
        // Two kinds of failed read: with the file closed the user is told here and false is
        // returned; an open file that cannot give the record throws, which leaves savePlayer's
        // status at Failed.
        if (!file.isOpen()) {
            notSaved(file, what);
            return false;
        }
        throw playerfile::unreadable(id);
    }
    // Runs between read and write, so whatever the callback decides, after a question to the user
    // too, goes into this one write.
    change(record);
    if (playerfile::write(file, id, record)) return true;
    notSaved(file, what);
    return false;
}

SavedPlayer savePlayer(OpenRecordFile& file, const CardSubject& subject, PlayerCardValues card,
                       const std::function<QString()>& makeDbId) {
    AppContext& c = ctx();
    const QString what = QStringLiteral("player");
    SavedPlayer out;
    out.card = card;
    guard(QStringLiteral("cmdBankC"), [&] {
        if (const auto refused = playercard::ValidEntry(card)) {
            c.msgBox(refused->message, Msg::OkOnly);
            out.status = SavedPlayer::Status::Refused;
            out.focusBox = refused->focusBox;
            return;
        }
        const QString alias = card.boxes(cardbox::Alias).trimmed();
        if (subject.adding) {
            // One header read serves the refusal check, the alias search and the add, so all three
            // work from the same state.
            const playerdb::Header header = playerdb::readHeader(file);
            if (!header.open) return notSaved(file, what);
            if (const QString refusal = playerdb::addRefusal(file, header); !refusal.isEmpty()) {
                c.msgBox(refusal, Msg::OkOnly);
                out.status = SavedPlayer::Status::Refused;
                return;
            }
            if (playerdb::activeWithAlias(file, header, alias) != 0) {
                c.msgBox(aliasTaken(card.boxes(cardbox::Alias)), Msg::OkOnly);
                out.status = SavedPlayer::Status::Refused;
                out.focusBox = cardbox::Alias;
                return;
            }
            PlayerRecord r;
            playercard::fillRecord(r, card);
            const playerdb::Added added = playerdb::addPlayer(file, header, r, makeDbId);
            if (added.status == playerdb::Added::Status::Refused) {
                c.msgBox(added.refusal, Msg::OkOnly);
                out.status = SavedPlayer::Status::Refused;
                return;
            }
            // Refused brought its own message above; any other result but Ok is a failed save, and
            // the status stays Failed.
            if (added.status != playerdb::Added::Status::Ok) return notSaved(file, what);
            out.record = added.record;
            out.id = added.id;
            out.added = true;
            out.dbId = added.dbId;
            out.dbIdMade = added.dbIdMade;
        } else {
            PlayerRecord r;
            const QString from = subject.loadedAlias.trimmed();
            const bool written = rewritePlayer(file, subject.id, r, [&](PlayerRecord& stored) {
                playercard::fillRecord(stored, card);
                // Both sides are trimmed, so " ABE " against a loaded "ABE" is no change and asks
                // nothing.
                if (alias == from) return;
                if (aliasChangeAccepted(file, stored, from, alias)) {
                    out.renamedFrom = from;
                    out.renamedTo = alias;
                } else {
                    // fillRecord has already run, so the old alias is put back in the record and
                    // in the card. The other edits are still written, and the save ends as Saved.
                    stored.Alias = from;
                    card.boxes(cardbox::Alias) = from;
                }
            }, what);
            if (!written) {
                // The names were noted before the write; after a failed write they must go, or the
                // caller could rename chart positions for a change the file does not hold.
                out.renamedFrom.clear();
                out.renamedTo.clear();
                return;
            }
            out.id = subject.id;
            out.record = r;
        }
        out.status = SavedPlayer::Status::Saved;
    });
    // A saved or refused card shows what the save made of it (the full name filled in, an
    // alias put back); one that could not be saved stays as the user left it.
    if (out.status != SavedPlayer::Status::Failed) out.card = card;
    return out;
}

int followCard(TourRecord& tour, int listCount, int id, const PlayerRecord& r) {
    // Slots end at 64 even if the list is longer; a list count of 0 skips the loop and gives 0.
    for (int k = 1; k <= std::min(listCount, 64); ++k) {
        if (tour.PlayerId(k) != id) continue;
        tour.Alias(k) = r.Alias.text();
        // The record marks a male with -1, the tournament with 1; any other record value becomes
        // 2.
        tour.Sex(k) = r.Male == -1 ? 1 : 2;
        return k;
    }
    return 0;
}

void renameOnChart(ChartModel& chart, const QString& from, const QString& to) {
    // Only the caption is trimmed, so `from` must come trimmed, as renamedFrom does. The match is
    // case-sensitive, and an empty `from` would match every blank position.
    for (int p = 1; p <= 255; ++p)
        if (chart.caption(p).trimmed() == from) chart.setCaption(p, to);
}
