/*
 * Draws the player list by building one padded string per slot and placing it at a height worked
 * out from the slot number. The line builders read the tournament from the application context and
 * share one ending, so the kinds of list differ mainly in where the name and history come from. A
 * simulation is tested for first, then a missing database link, and only after both is a player
 * record read. The columns line up only in a fixed-pitch face.
 */
#include "printing/PlayerListReport.h"

#include "context/AppContext.h"
#include "platform/Format.h"
#include "printing/PageHelpers.h"
#include "printing/PrintSurface.h"
#include "records/DrawText.h"
#include "records/PlayerFile.h"
#include "records/PlayerRecord.h"

namespace playerlist {
namespace {

// Pads but does not cut: a text longer than w keeps its length and pushes the rest of its line to
// the right.
QString left(const QString& t, int w) {
    return t.leftJustified(w, u' ');
}
QString right(const QString& t, int w) {
    return t.rightJustified(w, u' ');
}

// Pieces 9 to 15: the tickets, the balance, the wager and its owner; `amountWidth` and its mask
// are narrower in a simulation.
QString tail(int k, QStringView amountMask, int amountWidth) {
    const TourRecord& r = ctx().mytour;
    // With amounts 9 wide the pieces come to 2 + 4 + 9 + 5 + 9 + 2 + 25 = 56 characters; with 6
    // wide, to 50.
    return right(format::mask(r.Tickets(k), u"#0"), 2) + QString(4, u' ') +
           right(format::mask(r.BalanceDue(k), amountMask), amountWidth) + QString(5, u' ') +
           right(format::mask(r.Wager(k), amountMask), amountWidth) + QString(2, u' ') +
           left(r.CalcOwner(k).raw(), 25);
}

QString slot(int k) {
    return format::mask(k, u"00") + QString(3, u' ');
}

} // namespace

QString header() {
    return QStringLiteral("Pos. Alias        Full name               Tour & Gain    BP    Bal. due"
                          "   Calcutta auction & owner ");
}

QString databaseLine(int k, const PlayerRecord* player) {
    if (!player) {
        // What could not be read is not passed off as another player's: the alias the
        // tournament holds, and "N/A" for the name and the history.
        return slot(k) + left(ctx().mytour.Alias(k).raw(), 8) + QString(2, u' ') +
               left(QStringLiteral("N/A"), 25) + right(QStringLiteral("N/A"), 4) +
               right(QStringLiteral("N/A"), 9) + QString(4, u' ') + tail(k, u"#####0.00", 9);
    }
    int count = 0;
    double gain = 0;
    // The history is filled from entry 1, and the first unused entry ends it. Prizes of 100, 0 and
    // 250 before that entry give a count of 3 and a gain of 350.00: a tournament without a prize
    // still counts.
    for (int i = 1; i <= 25 && player->History(i).Used != 0; ++i) {
        ++count;
        gain += player->History(i).Prize;
    }
    return slot(k) + left(player->Alias.raw(), 8) + QString(2, u' ') +
           left(player->FullName.raw(), 25) + right(format::mask(count, u"##0"), 4) +
           right(format::mask(gain, u"#####0.00"), 9) + QString(4, u' ') +
           tail(k, u"#####0.00", 9);
}

QString noDatabaseLine(int k) {
    return slot(k) + left(ctx().mytour.Alias(k).raw(), 8) + QString(2, u' ') + QString(25, u'-') +
           QString(3, u' ') + right(QStringLiteral("N/A"), 4) + QStringLiteral("   N/A   ") +
           tail(k, u"#####0.00", 9);
}

QString simulationLine(int k) {
    // A simulated player has no record, so the alias doubles as the first name and the history is
    // a fixed zero.
    const QString name = ctx().app.startup.simNames(k);
    return slot(k) + left(name, 8) + QString(2, u' ') +
           left(name.trimmed() + QStringLiteral(" Smith"), 25) + right(QStringLiteral("0"), 4) +
           right(QStringLiteral("0.00"), 9) + QString(4, u' ') + tail(k, u"###0.00", 6);
}

} // namespace playerlist

void PrintPlayerList(PrintSurface& out) {
    AppContext& c = ctx();
    const TourRecord& r = c.mytour;
    const QString tag = QStringLiteral("PrintPlayerList");
    PrintHeader(out, Letterhead::Full);
    const bool simulation = c.simulation();
    if (simulation) {
        PF(out, QStringLiteral("Tournament simulation"), Across::Margin, 8, true, 1600);
    } else {
        PF(out, r.TourName.text() + QLatin1Char(' ') + gameName(r) + QStringLiteral(" Tournament"),
           Across::Margin, 8, true, 1600);
        PF(out,
           c.records.dbLinked ? QStringLiteral("Player's list")
                              : QStringLiteral("Player's list (No database)"),
           Across::Centred, 12, true, 1600);
        PF(out, drawtext::orNotSet(r), Across::Margin, 8, true, 1800);
    }
    PF(out, playerlist::header(), Across::Margin, 8, false, 2100);
    // At most the 64 slots a tournament has, whatever the list holds.
    const int lines = qMin(64, simulation ? c.play.sim.players()
                                          : c.players.registrationCount());
    OpenRecordFile& file = c.players.playerFile;
    for (int k = 1; k <= lines; ++k) {
        // Guarded line by line: a slot that fails leaves its own row blank and the next ones still
        // print. The height comes from k and not from the surface's position, so slot 64 stands at
        // 2400 + 200 * 63 = 15000 twips, still on the letter sheet.
        guard(tag, [&] {
            QString line;
            if (simulation) {
                line = playerlist::simulationLine(k);
            } else if (!c.records.dbLinked) {
                line = playerlist::noDatabaseLine(k);
            } else {
                const int id = r.PlayerId(k);
                // The number is checked against the file before anything is read. The read fills
                // the shared c.myplayer, which may still hold the previous slot's player after a
                // failure, so the record is passed on only when the read succeeded.
                const bool known = id >= 1 && id <= file.count() &&
                                   playerfile::read(file, id, c.myplayer);
                line = playerlist::databaseLine(k, known ? &c.myplayer : nullptr);
            }
            PF(out, line, Across::Margin, 8, false, 2400 + 200 * (k - 1));
        });
    }
}
