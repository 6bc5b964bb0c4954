/*
 * Checks what recording a tournament's final results does to the players' file, and how an alias
 * becomes a full name. A recording test builds a Database of a few player records, puts aliases on
 * chart positions with at, calls record, then compares the records read back or the raw bytes of
 * the file. The fixture gathers the messages shown and the errors reported, so a failure told to
 * the user can be told from a silent one. Tests that lower the process's file size limit restore
 * it before the first comparison, because a failed comparison leaves the test at once.
 */
#include "app/Startup.h"
#include "play/FinalResults.h"
#include "play/PlayerDatabase.h"
#include "play/PlayerNames.h"
#include "players/PlayerList.h"
#include "records/PlayerFile.h"
#include "support/NamedPipe.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

namespace {
// The one message expected when dbLinked is false; it is compared word for word.
const QString missing = u"Original database missing, cannot record player's history."_qs;
} // namespace

// QTest keeps column values through Qt's meta-type system, which this makes known to Cell. The
// macro has to stand outside any namespace.
Q_DECLARE_METATYPE(purse::Cell)

// The history is recorded with no screen, as closing a tournament does in any program.
class TestFinalResults : public QObject {
    Q_OBJECT
private slots:
    void historyEntryHoldsTheResult_data() {
        QTest::addColumn<QString>("tourName");
        QTest::addColumn<purse::Cell>("amount"); // the first place's amount in the payout grid
        QTest::addColumn<QString>("tour");
        QTest::addColumn<double>("prize");
        QTest::newRow("paid") << u"Spring Open"_qs << purse::Cell::of(150) << u"Spring Open"_qs
                              << 150.0;
        QTest::newRow("12 characters whole")
            << u"Twelve chars"_qs << purse::Cell::of(80.5) << u"Twelve chars"_qs << 80.5;
        // The thirteenth character forces the cut: nine characters are kept and three dots added,
        // so the stored name is again 12 long.
        QTest::newRow("13 characters cut")
            << u"Thirteen char"_qs << purse::Cell::of(80.5) << u"Thirteen ..."_qs << 80.5;
        // An amount that is not available and an amount of zero both end up as a prize of 0.0 in
        // the entry.
        QTest::newRow("N/A pays nothing")
            << u"Open"_qs << purse::Cell::notAvailable() << u"Open"_qs << 0.0;
        QTest::newRow("0.00 pays nothing") << u"Open"_qs << purse::Cell::of(0) << u"Open"_qs << 0.0;
    }
    void historyEntryHoldsTheResult() {
        QFETCH(QString, tourName);
        QFETCH(purse::Cell, amount);
        QFETCH(QString, tour);
        QFETCH(double, prize);
        // Only player 2 starts with a history, in entries 1 to 3, so his result must land in entry
        // 4 while players 1 and 3 get theirs in entry 1.
        Database db(3, [](PlayerRecord& r, int k) {
            for (int e = 1; e <= 3 && k == 2; ++e) r.History(e).Used = -1; // three results already
        });
        db.c().mytour.TourName = tourName;
        {
            // The grid is changed in a local copy, so it takes effect only once setPayoutGrid
            // hands it back. Row 0 pays the first place and row 1 the second, which is where
            // player 1's prize of 40 comes from.
            purse::Grid grid = db.c().setup.payoutGrid();
            grid.amount(0) = amount;
            grid.amount(1) = purse::Cell::of(40);
            db.c().setup.setPayoutGrid(grid);
        }
        // The aliases are out of step with the record numbers on purpose: the winner is record 2,
        // so a result written by finishing order instead of by player would show.
        db.at(255, u"P2"_qs);
        db.at(254, u"P1"_qs);
        db.at(1, u"P3"_qs);
        db.record();
        const HistoryEntry e = db.player(2).History(4); // the first free entry
        QCOMPARE(e.Used, qint16(-1));
        QCOMPARE(e.Date.raw(), u"Mar 5/08 "_qs);
        QCOMPARE(e.Prize, prize);
        QCOMPARE(e.Place.raw(), u"1st place    "_qs); // trimmed, then padded by the field
        QCOMPARE(e.Tour.text(), tour);
        QCOMPARE(db.used(2), 4);
        QCOMPARE(db.player(1).History(1).Place.text(), u"2nd place"_qs);
        QCOMPARE(db.player(1).History(1).Prize, 40.0);
        QCOMPARE(db.player(3).History(1).Place.text(), u"49th to 64th"_qs);
        QCOMPARE(db.player(3).History(1).Prize, 0.0);
        QCOMPARE(db.player(1).FullName.text(), u"Full name 1"_qs); // the rest kept as read
        QVERIFY(db.t.messages.texts().isEmpty());
        QVERIFY(db.t.errors.reports.isEmpty());
    }

    // With all 25 entries used there is no free one: entries 2 to 25 move down by one, the first
    // is lost and the new result takes entry 25.
    void fullHistoryDropsTheOldest() {
        Database db(1, [](PlayerRecord& r, int) {
            r.History(0).Tour = u"kept"_qs; // entry 0 is not the history's
            for (int e = 1; e <= 25; ++e) {
                r.History(e).Used = -1;
                r.History(e).Tour = QStringLiteral("T%1").arg(e);
                r.History(e).Prize = e;
            }
        });
        db.at(255, u"P1"_qs);
        db.record();
        const PlayerRecord r = db.player(1);
        QCOMPARE(r.History(0).Tour.text(), u"kept"_qs);
        // T2 with prize 2 is now in entry 1 and T25 with prize 25 in entry 24. Checking both
        // fields shows that whole entries move, not just the tournament names.
        for (int e = 1; e <= 24; ++e) {
            QCOMPARE(r.History(e).Tour.text(), QStringLiteral("T%1").arg(e + 1));
            QCOMPARE(r.History(e).Prize, double(e + 1));
        }
        QCOMPARE(r.History(25).Tour.text(), u"Spring Open"_qs);
        QCOMPARE(r.History(25).Place.text(), u"1st place"_qs);
    }

    void onlyRegisteredPlayersGetAnEntry() {
        // Ghost stands on the chart without a registration line; the lookup before it found
        // P1, whose record must not get Ghost's result as well.
        Database db(2);
        db.at(255, u"P1"_qs);
        db.at(254, u"Ghost"_qs);
        db.at(1, u"P2"_qs);
        const QByteArray before = readAll(db.path());
        db.record();
        QCOMPARE(db.used(1), 1);
        QCOMPARE(db.player(1).History(1).Place.text(), u"1st place"_qs);
        QCOMPARE(db.used(2), 1);
        QCOMPARE(readAll(db.path()).size(), before.size()); // no record added
        // Position 1 is handled last, so the lookup ends on P2. Ghost, in between, has no record
        // to look up.
        QCOMPARE(db.c().play.LookupPlayerId, 2);
    }

    // Four players stand on the chart, yet the warning comes once for the whole run and not once
    // per player.
    void anotherDatabaseWritesNoHistory() {
        Database db(4);
        db.c().records.dbLinked = false;
        db.at(255, u"P1"_qs);
        db.at(254, u"P2"_qs);
        db.at(250, u"P3"_qs);
        db.at(1, u"P4"_qs);
        const QByteArray before = readAll(db.path());
        db.record();
        QCOMPARE(db.t.messages.texts(), QStringList{missing});
        QCOMPARE(db.t.messages.shown().first().style, int(Msg::OkOnly));
        QCOMPARE(readAll(db.path()), before);
        // Neither printing nor recording: nothing at all.
        int y = 0;
        // The count stays at the one message that record left, so this call did not warn again.
        GetResult(y, false);
        QCOMPARE(db.t.messages.texts().size(), 1);
    }

    // A file that takes the first record's write but refuses those beyond, as a full disk does:
    // each player whose write fails is told, and the run goes on.
    void aFailedWriteIsToldAndTheRunGoesOn() {
        Database db(3);
        db.c().mytour.Closed = -1;
        // The flag is raised before the run, so the last check shows that a run with failed writes
        // leaves it raised.
        db.c().mytour.markHistoryPending(true);
        // The winner's record lies beyond the limit, so the first write fails and the second, for
        // P1, must still be made. P3 then fails again.
        db.at(255, u"P2"_qs);
        db.at(254, u"P1"_qs);
        db.at(253, u"P3"_qs);
        rlimit before{};
        // Writing past the limit raises SIGXFSZ, which ends the process by default. With the
        // signal ignored the write returns an error instead, which is what the code under test has
        // to handle.
        std::signal(SIGXFSZ, SIG_IGN);
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit lim = before;
        // Record 1 fills the bytes from 0 up to PlayerRecLen and still fits. Records 2 and 3 start
        // at or beyond the limit. Only the soft limit is lowered, so it can be raised again.
        lim.rlim_cur = PlayerRecLen;
        setrlimit(RLIMIT_FSIZE, &lim);
        db.record();
        setrlimit(RLIMIT_FSIZE, &before);
        const QString message = u"Not able to save player tournament date, please verify that "
                                "the file "_qs +
                                QDir::toNativeSeparators(db.path()) +
                                u" is not read-only and retry."_qs;
        QCOMPARE(db.t.messages.texts(), QStringList(2, message));
        QCOMPARE(db.used(1), 1); // P1 (record 1) could still be written
        QCOMPARE(db.used(2), 0);
        QCOMPARE(db.used(3), 0);
        QVERIFY(db.c().mytour.historyPending()); // what failed is written at the next opening
    }

    // The player on the card gets his result: the card's history shows it at once.
    void theCardShowsTheNewResult() {
        Database db(3);
        db.c().players.curPlayerId = 2;
        // A stale line is put on the card first. It also counts as one line, so the comparison
        // with historyLines, not the size, proves that the card was refreshed.
        db.c().players.setHistory({u"before"_qs});
        db.at(255, u"P2"_qs);
        db.at(254, u"P1"_qs);
        db.record();
        QCOMPARE(db.c().players.history(), playerlist::historyLines(db.player(2)));
        QCOMPARE(db.c().players.history().size(), 1);
    }

    void aRecordThatCannotBeReadAgainIsSkipped() {
        // Slot 2 of a damaged tournament names player 0: its record cannot be read. The buffer
        // still holds P1's record; it must not be written for slot 2.
        Database db(3);
        db.c().mytour.PlayerId(2) = 0;
        db.at(255, u"P1"_qs);
        db.at(254, u"P2"_qs);
        db.at(253, u"P3"_qs);
        db.record();
        QCOMPARE(db.used(1), 1);
        QCOMPARE(db.used(3), 1);
        // P3 at 253 shares the second place with 254, where the unreadable P2 stands, so skipping
        // P2 does not change P3's place.
        QCOMPARE(db.player(3).History(1).Place.text(), u"2nd place"_qs);
        QStringList tags;
        for (const RecordingErrors::Report& r : db.t.errors.reports) tags << r.tag;
        // Slot 2 alone is reported, first by the name lookup and then by the recording step that
        // skips it.
        QCOMPARE(tags, (QStringList{u"GetMainID"_qs, u"GetResult"_qs}));
        QVERIFY(db.t.messages.texts().isEmpty()); // no write was tried
        QCOMPARE(readAll(db.path()).size(), 3 * PlayerRecLen);
    }

    // A player database that cannot be used is looked at once before the history is written:
    // one message says why, and nothing is recorded, looked up or reported per player.
    void unusableDatabaseRecordsNothing_data() {
        // Player.plr damaged; false when this user cannot damage it so.
        QTest::addColumn<std::function<bool(Database&)>>("damage");
        QTest::addColumn<QString>("why");
        using Damage = std::function<bool(Database&)>;
        // Three records of 1741 bytes make 5223; taking off 100 leaves the 5123 bytes named in the
        // message. No whole number of records has that size.
        const auto shorten = [](Database& db) {
            writeFile(db.path(), readAll(db.path()).chopped(100));
            return true;
        };
        const QString shortWhy = u"is damaged (its 5123 bytes are not a whole number of player "
                                 "records of 1741 bytes)"_qs;
        // The file is opened again after the damage, so the fault is already known before
        // recording starts. The row after this one leaves that out, and the damage has to be
        // noticed at recording time.
        QTest::newRow("short, as start-up found it") << Damage([=](Database& db) {
            shorten(db);
            db.c().players.playerFile.open(db.path());
            return true;
        }) << shortWhy;
        QTest::newRow("cut short since start-up") << Damage(shorten) << shortWhy;
        QTest::newRow("a folder") << Damage([](Database& db) {
            QFile::remove(db.path());
            QDir().mkpath(db.path());
            db.c().players.playerFile.open(db.path());
            return true;
        }) << u"is not a file"_qs;
        // Permission bits do not stop a superuser from writing. The file then still counts as
        // writable, the row returns false and the test is skipped.
        QTest::newRow("read-only") << Damage([](Database& db) {
            QFile::setPermissions(db.path(), QFileDevice::ReadOwner);
            db.c().players.playerFile.open(db.path());
            return !db.c().players.playerFile.isWritable();
        }) << u"cannot be written (it is read-only)"_qs;
        // A limit of 0 refuses writes although the file's size and permissions are in order, so
        // the message gives no reason in brackets.
        QTest::newRow("every write refused") << Damage([](Database&) {
            std::signal(SIGXFSZ, SIG_IGN);
            rlimit lim{};
            getrlimit(RLIMIT_FSIZE, &lim);
            lim.rlim_cur = 0;
            setrlimit(RLIMIT_FSIZE, &lim);
            return true;
        }) << u"cannot be written"_qs;
    }
    void unusableDatabaseRecordsNothing() {
        QFETCH(std::function<bool(Database&)>, damage);
        QFETCH(QString, why);
        Database db(3);
        rlimit limit{};
        // Saved before the damage is done, because one of the rows lowers this limit for the whole
        // process.
        getrlimit(RLIMIT_FSIZE, &limit);
        if (!damage(db)) QSKIP("this user writes read-only files");
        db.at(255, u"P1"_qs);
        db.at(254, u"P2"_qs);
        db.at(1, u"P3"_qs);
        // Taken after the damage, so the comparison at the end shows that recording left the
        // damaged file as it found it.
        const QByteArray before = readAll(db.path());
        db.record();
        setrlimit(RLIMIT_FSIZE, &limit);
        QCOMPARE(db.t.messages.texts(),
                 QStringList{u"The final results of this tournament were not recorded in the "
                             "players' history: the player database "_qs +
                             QDir::toNativeSeparators(db.path()) + u' ' + why +
                             u".  Nothing was recorded.  Mend the file (put back a good copy "
                             "of Player.plr from a backup, or make it writable) and open this "
                             "tournament again: its results will be recorded then.  Until then "
                             "they stay in the tournament's file and can still be printed."_qs});
        QVERIFY(db.t.errors.reports.isEmpty());
        QCOMPARE(readAll(db.path()), before);
    }

    // A named pipe in its place is refused at start-up and never opened at closing.
    void pipeDatabaseRecordsNothing() {
        Database db(3);
        // The ordinary file has to go first, as a pipe cannot be made under a name already in use.
        QFile::remove(db.path());
        NamedPipe pipe(db.path());
        QVERIFY(pipe.made());
        db.c().players.playerFile.open(db.path());
        db.at(255, u"P1"_qs);
        db.at(254, u"P2"_qs);
        db.record();
        QCOMPARE(db.t.messages.texts().size(), 1);
        QVERIFY(db.t.messages.texts().constFirst().contains(QDir::toNativeSeparators(db.path()) +
                                                            u" is not a file."_qs));
        QVERIFY(db.t.errors.reports.isEmpty());
        // Opening a pipe to read can wait without end for a writer, so the test also makes sure
        // that no reader is left on it.
        QCOMPARE(pipe.readers(), 0);
    }

    void mainIdByCase_data() {
        QTest::addColumn<std::function<void(AppContext&)>>("arrange");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("lookup"); // LookupPlayerId after; 99 kept
        // The index is captured by value because the returned function runs later, when the data
        // function has ended.
        const auto sim = [](int index) {
            return [index](AppContext& c) {
                startup::fillSimNames(c.app.startup.simNames);
                c.play.sim.setPlayersIndex(index);
                c.play.sim.setOpen(true);
            };
        };
        const auto none = [](AppContext&) {};
        QTest::newRow("simulated")
            << std::function<void(AppContext&)>(sim(1)) << u" Tommy "_qs << u"Tommy"_qs << 99;
        QTest::newRow("simulated, beyond the field")
            << std::function<void(AppContext&)>(sim(1)) << u"Alice"_qs << QString() << 99;
        // With dbLinked false the name comes from the tournament's own registration, and no player
        // record is looked up.
        QTest::newRow("another database")
            << std::function<void(AppContext&)>([](AppContext& c) { c.records.dbLinked = false; })
            << u"P2"_qs << u"P2 (alias)"_qs << 99;
        QTest::newRow("registered")
            << std::function<void(AppContext&)>(none) << u"P2 "_qs << u"Full name 2"_qs << 2;
        // Slot 3 points to record 4, past the three that were filled. The record is found, so the
        // lookup becomes 4, but its empty name makes the registered one stand in.
        QTest::newRow("blank full name") << std::function<void(AppContext&)>([](AppContext& c) {
            c.mytour.PlayerId(3) = 4; // a record never written: zero bytes
        }) << u"P3"_qs << u"P3 (alias)"_qs
                                         << 4;
        QTest::newRow("not registered")
            << std::function<void(AppContext&)>(none) << u"P9"_qs << QString() << 99;
    }
    void mainIdByCase() {
        QFETCH(std::function<void(AppContext&)>, arrange);
        QFETCH(QString, alias);
        QFETCH(QString, name);
        QFETCH(int, lookup);
        Database db(3);
        // No record has the number 99, so finding it afterwards proves that the call left the
        // lookup alone.
        db.c().play.LookupPlayerId = 99;
        arrange(db.c());
        QCOMPARE(GetMainID(alias), name);
        QCOMPARE(db.c().play.LookupPlayerId, lookup);
        // After a lookup that found a filled record, the shared buffer myplayer must hold that
        // player. Record 4 is left out because its alias is blank.
        if (lookup != 99 && lookup <= 3) QCOMPARE(db.c().myplayer.Alias.text(), alias.trimmed());
        QVERIFY(db.t.errors.reports.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFinalResults)
#include "tst_finalresults.moc"
