/*
 * Builds a small player database on disk together with a tournament linked to it, so a test can
 * record final results and read back what reached each player's record. The constructor writes the
 * records, opens them, then fills and registers the matching tournament slots. A test then puts
 * names into chart cells with at(), calls record(), and inspects the file through player() and
 * used(). These two read the file itself, so they show what was stored and not what the program
 * holds in memory.
 */
#pragma once

#include "context/AppContext.h"
#include "play/FinalResults.h"
#include "play/PlaceTexts.h"
#include "support/Bytes.h"
#include "support/TestContext.h"

#include <functional>

// Player.plr in the data folder with players 1..n (alias Pk, full name "Full name k"), opened
// as the setup window's player file, and slots 1..n registered with them in a tournament of
// this database.
struct Database {
    TestContext t;
    // The callback runs after the defaults are set and before the record becomes bytes, so it can
    // override any of them.
    explicit Database(int n, const std::function<void(PlayerRecord&, int)>& each = {}) {
        AppContext& c = t.app();
        QByteArray bytes;
        for (int k = 1; k <= n; ++k) {
            PlayerRecord r;
            r.Active = -1;
            r.Alias = QStringLiteral("P%1").arg(k);
            r.FullName = QStringLiteral("Full name %1").arg(k);
            if (each) each(r, k);
            bytes += record::toBytes(r);
        }
        writeFile(path(), bytes);
        c.players.playerFile.open(path());
        c.mytour.Elimination = 2;
        c.setup.setOptionSelected(SetupOption::Elimination, 1);
        c.mytour.TourName = QStringLiteral("Spring Open");
        c.records.tourDateText = QStringLiteral("Mar 5/08");
        c.records.dbLinked = true;
        for (int k = 1; k <= n; ++k) {
            c.mytour.Alias(k) = QStringLiteral("P%1").arg(k);
            c.mytour.PlayerId(k) = qint16(k);
            c.mytour.Sex(k) = 1;
            c.players.addRegistration(RegisteredPlayer::of(c.mytour, k));
        }
        {
            purse::Grid grid = c.setup.payoutGrid();
            // The grid is edited as a local and takes effect through setPayoutGrid.
            for (int row = 0; row <= 7; ++row) grid.amount(row) = purse::Cell::notAvailable();
            c.setup.setPayoutGrid(grid);
        }
        SetPositionLabels(64);
    }
    AppContext& c() { return t.app(); }
    QString path() { return t.app().dataPath + QStringLiteral("Player.plr"); }
    void at(int p, const QString& alias) { c().chart.model.setCaption(p, alias); }
    PlayerRecord player(int id) {
        PlayerRecord r;
        // Ids start at 1 and records have a fixed length, so id 3 starts at 2 * PlayerRecLen.
        record::fromBytes(r, readAll(path()).mid((id - 1) * PlayerRecLen, PlayerRecLen));
        return r;
    }
    int used(int id) {
        int n = 0;
        // Slot 0 is counted too, and the file is read anew for each slot.
        for (int k = 0; k <= 25; ++k) n += player(id).History(k).Used != 0;
        return n;
    }
    // The final results recorded, nothing printed.
    void record() {
        int y = 0;
        GetResult(y, true);
        QCOMPARE(y, 0);
    }
};
