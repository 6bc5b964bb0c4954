#pragma once

#include "calcutta/Auction.h"
#include "context/AppContext.h"
#include "players/PlayersModel.h"
#include "records/CalcuttaTable.h"
#include "records/TourCommands.h"
#include "support/TestContext.h"
#include "../players/PlayerFiles.h"

#include <QStringList>

// An open tournament of `aliases.size()` registrations (slot k holds player k, men and women
// in turn, randomised once) with a complete hall and setup, Spring.tor in the data folder, and
// Player.plr holding the players. The Calcutta tables are the built-in ones.
struct Registered {
    TestContext t;
    AppContext& c = t.app();

    explicit Registered(const QStringList& aliases = {u"Ann"_qs, u"Bob"_qs, u"Cy"_qs, u"Dee"_qs},
                        bool writeDatabase = true) {
        t.completeHall();
        t.completeSetup();
        setTourFile(c.dataPath + u"Spring.tor"_qs, u"Spring.tor"_qs);
        TourRecord& r = c.mytour;
        r.CalcOption = 1;
        r.CalcPrizePct = 100;
        r.MixCount = 1;
        calcutta::copy(r.CalcD, calcutta::builtinDouble(), 7);
        calcutta::copy(r.CalcS, calcutta::builtinSingle(), 5);
        QList<PlayerRecord> records;
        for (int k = 1; k <= aliases.size(); ++k) {
            records << players::player(aliases[k - 1], u"Full Name %1"_qs.arg(k), k % 2 == 1);
            r.Alias(k) = aliases[k - 1];
            r.PlayerId(k) = qint16(k);
            r.Sex(k) = qint16(k % 2 == 1 ? 1 : 2);
        }
        if (writeDatabase)
            writeFile(c.dataPath + u"Player.plr"_qs,
                      players::fileOf(records, int(records.size()), u"ABC12345"_qs));
        relist();
    }
    // List2 as the registrations stand.
    void relist() {
        c.players.clearRegistrations();
        for (int k = 1; k <= 64 && c.mytour.Sex(k) > 0; ++k)
            c.players.addRegistration(RegisteredPlayer::of(c.mytour, k));
    }
};

// The payout table editor as the manager asks it, set by the test.
struct StubTable : Auction::Table {
    bool isEditing = false;
    bool isBalanced = true;
    int stored = 0;
    int left = 0;
    bool editing() const override { return isEditing; }
    bool balanced() const override { return isBalanced; }
    void storeInto(TourRecord&) const override { ++const_cast<StubTable*>(this)->stored; }
    void leaveEditMode() override { ++left; }
};

// The manager opened on the open tournament.
inline void open(Auction& a) {
    a.load();
    a.finishLoad();
}

// A buyer and a wager typed into the card of the competitor on the block, each box left.
inline void fillCard(Auction& a, const QString& buyer, const QString& wager) {
    a.typeBox(Auction::NameBox, buyer);
    a.boxLeft(Auction::NameBox);
    a.typeBox(Auction::WagerBox, wager);
    a.boxLeft(Auction::WagerBox);
}
