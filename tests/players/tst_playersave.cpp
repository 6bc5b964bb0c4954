/*
 * Saves player cards to a real Player.plr in a test context and checks the result in three places:
 * the SavedPlayer that savePlayer returns, the messages shown, and the bytes read back from disk.
 * Additions are held against fixture files, while edits are compared with the record as it stood
 * before. Each test or row builds its own database, so no row sees what another wrote. A save that
 * asks about an alias needs its answer queued beforehand. The last test carries a saved card on
 * into a tournament record and a chart.
 */
#include "chart/ChartModel.h"
#include "players/PlayerCard.h"
#include "players/PlayerFiles.h"
#include "players/PlayerSave.h"
#include "records/TourRecord.h"
#include "support/TestContext.h"

#include <QDir>
#include <QTest>
#include <functional>

using namespace players;
using Status = SavedPlayer::Status;

namespace {

// Handed to savePlayer as its id maker. The result is constant so that a file written with it can
// be compared byte for byte.
QString makeId() {
    return u"TST00001"_qs;
}

// Kim as the card holds her after each box was left.
PlayerCardValues kim() {
    PlayerCardValues v;
    // The texts stand in the order of the cardbox numbers, because the loop below uses one index
    // for both. A new box needs its text here at the same place, or the loop reads past the end of
    // the list.
    const QStringList boxes = {u"Kim"_qs,         u"Kim Lee"_qs,  u"4 Elm St"_qs,
                               u"Springfield"_qs, u"Il"_qs,       u"H0H 0H0"_qs,
                               u"555-0100"_qs,    u"12"_qs,       u"555-0111"_qs,
                               u"kim@example.com"_qs, u"B"_qs, u"Left-handed"_qs};
    for (int b = 0; b < cardbox::Count; ++b) v.boxes(b) = boxes[b];
    v.emailMark = true;
    // A choice has to be made for the card to pass: with -1 here the save is refused, as
    // checksRefuseBeforeAnyWrite shows.
    v.sex = 1;
    return v;
}

// A new player has no record number and no loaded alias yet. An edit passes false, the record
// number and the alias the card was loaded with, as Six::save does.
const CardSubject adding{true, 0, {}};

// The alias stands between dashes, so Bob gives "-Bob- is already taken, ...".
QString taken(const QString& alias) {
    return u"-"_qs + alias + u"- is already taken, please pick a different alias."_qs;
}
const QString changedOnce =
    u"The Alias for this player has already been changed once.  To ensure Tournament data "
    "integrity, the Alias can no longer be changed."_qs;
// The old alias goes in twice and the new one once. Message lists are compared whole, so the
// double spaces count too.
QString changeQuestion(const QString& from, const QString& to) {
    return u"Note: The Alias change from "_qs + from + u" to "_qs + to +
           u" will affect all tournaments to which old "_qs + from +
           u" may be currently registered.  To ensure data integrity, A PLAYER'S ALIAS CAN BE "
           "CHANGE ONLY ONCE.  Continue with Alias update?"_qs;
}

// six.plr opened as the player database of a fresh context.
struct Six {
    // The context must be declared before the file: members are built in this order, and the
    // constructor asks the context for the path. The file is also destroyed first.
    TestContext t;
    OpenRecordFile file{PlayerRecLen};
    Six() { openWith(file, path(), readAll(fixture("six.plr"))); }
    QString path() { return t.app().dataPath + u"Player.plr"_qs; }
    // Reads the disk and not the open file object, so a test sees what was really written.
    PlayerRecord at(int id) { return recordOf(readAll(path()), id); }
    PlayerCardValues card(int id) { return playercard::cardOf(at(id)); }
    SavedPlayer save(int id, const PlayerCardValues& v) {
        // The alias now on disk is passed as the one the card was loaded with, so a change of
        // alias is measured against the stored record.
        return savePlayer(file, {false, id, at(id).Alias.text()}, v, makeId);
    }
};

} // namespace

class TestPlayerSave : public QObject {
    Q_OBJECT
private slots:
    // The first player of an empty database, and a player added to six: byte for byte the
    // files written by hand from the layout.
    void addingKnownAnswers_data() {
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<QString>("after");
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("dbId");
        QTest::newRow("the first player") << QByteArray() << u"first.plr"_qs << 1 << makeId();
        // The database id expected here comes with six.plr. Only the empty database gets one from
        // makeId, which is why dbIdMade is compared with id == 1.
        QTest::newRow("player 7") << readAll(fixture("six.plr")) << u"six_added.plr"_qs << 7
                                  << u"QRS04711"_qs;
    }
    void addingKnownAnswers() {
        QFETCH(QByteArray, before);
        QFETCH(QString, after);
        QFETCH(int, id);
        QFETCH(QString, dbId);
        TestContext t;
        OpenRecordFile file(PlayerRecLen);
        const QString path = t.app().dataPath + u"Player.plr"_qs;
        openWith(file, path, before);
        const SavedPlayer s = savePlayer(file, adding, kim(), makeId);
        QCOMPARE(s.status, Status::Saved);
        QCOMPARE(readAll(path), readAll(fixture(qPrintable(after))));
        QCOMPARE(s.id, id);
        QVERIFY(s.added);
        QCOMPARE(s.dbId, dbId);
        QCOMPARE(s.dbIdMade, id == 1);
        QVERIFY(s.record == recordOf(readAll(path), id));
        // The card comes back unchanged because kim() fills every box. An empty full name would
        // come back filled in, as the rewrite test shows.
        QVERIFY(s.card == kim());
        QVERIFY(t.messages.texts().isEmpty());
    }

    // Only active players hold their alias; a new player whose alias is taken is refused
    // before anything is written.
    void aNewAliasMustBeFree_data() {
        QTest::addColumn<QString>("alias");
        QTest::addColumn<bool>("free");
        QTest::newRow("an active player's") << u"Bob"_qs << false;
        QTest::newRow("the first player's") << u"Zed"_qs << false;
        QTest::newRow("an inactive record's") << u"Bobcat"_qs << true;
        QTest::newRow("case counts") << u"BOB"_qs << true;
    }
    void aNewAliasMustBeFree() {
        QFETCH(QString, alias);
        QFETCH(bool, free);
        Six db;
        const QByteArray before = readAll(db.path());
        PlayerCardValues v = kim();
        v.boxes(cardbox::Alias) = alias;
        const SavedPlayer s = savePlayer(db.file, adding, v, makeId);
        if (free) {
            QCOMPARE(s.status, Status::Saved);
            // Both free aliases get number 7, the next after six: the inactive Bobcat record is
            // neither reused nor overwritten.
            QCOMPARE(s.id, 7);
            return;
        }
        QCOMPARE(s.status, Status::Refused);
        QCOMPARE(s.focusBox, int(cardbox::Alias));
        QCOMPARE(db.t.messages.texts(), QStringList{taken(alias)});
        QCOMPARE(readAll(db.path()), before);
    }

    // A rewrite changes the card's fields only: record 1's header and the parts nothing uses
    // stay as read.
    void aRewriteKeepsWhatTheCardDoesNotHold() {
        Six db;
        const PlayerRecord before = db.at(1);
        PlayerCardValues v = db.card(1);
        v.boxes(cardbox::City) = u"Québec"_qs;
        // An emptied full name is made from the alias: Zed becomes "Zed (Alias)", both in the
        // returned card and in the stored record.
        v.boxes(cardbox::FullName) = QString();
        const SavedPlayer s = db.save(1, v);
        QCOMPARE(s.status, Status::Saved);
        QVERIFY(!s.added);
        QCOMPARE(s.card.boxes(cardbox::FullName), u"Zed (Alias)"_qs);
        PlayerRecord expected = before;
        expected.City = u"Québec"_qs;
        expected.FullName = u"Zed (Alias)"_qs;
        QVERIFY(db.at(1) == expected);
        QVERIFY(s.record == expected);
        const QByteArray six = readAll(fixture("six.plr"));
        // Skipping one record length leaves records 2 to 6, which must be the fixture's bytes
        // exactly.
        QCOMPARE(readAll(db.path()).mid(PlayerRecLen), six.mid(PlayerRecLen));
        QVERIFY(db.t.messages.texts().isEmpty());
    }

    void aliasChanges_data() {
        QTest::addColumn<QString>("to");
        QTest::addColumn<std::function<void(Six&)>>("arrange");
        QTest::addColumn<int>("answer"); // to the question, when it comes
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<QString>("stored");
        using F = std::function<void(Six&)>;
        const F none = [](Six&) {};
        QTest::newRow("accepted") << u"Bobby"_qs << none << int(Msg::Yes)
                                  << QStringList{changeQuestion(u"Bob"_qs, u"Bobby"_qs)}
                                  << u"Bobby"_qs;
        QTest::newRow("not confirmed") << u"Bobby"_qs << none << int(Msg::No)
                                       << QStringList{changeQuestion(u"Bob"_qs, u"Bobby"_qs)}
                                       << u"Bob"_qs;
        QTest::newRow("to an inactive record's alias")
            << u"Bobcat"_qs << none << int(Msg::Yes)
            << QStringList{changeQuestion(u"Bob"_qs, u"Bobcat"_qs)} << u"Bobcat"_qs;
        // The taken check comes before the question, so this row sees one message and queues no
        // answer.
        QTest::newRow("to another player's alias") << u"Jobber"_qs << none << 0
                                                   << QStringList{taken(u"Jobber"_qs)}
                                                   << u"Bob"_qs;
        // The flag is written to disk before the test reads the record, so the save finds an alias
        // already changed once and refuses the new one without asking. QVERIFY returns from the
        // lambda only; after a failure here the test body still runs on.
        QTest::newRow("a second change") << u"Bobby"_qs << F([](Six& db) {
            PlayerRecord r = db.at(4);
            r.AliasChanged = -1;
            QVERIFY(db.file.write(4, record::toBytes(r)));
        }) << 0 << QStringList{changedOnce} << u"Bob"_qs;
        // The card keeps the alias it was loaded with: what the shared buffer read since does
        // not make a change out of an unchanged alias.
        QTest::newRow("the buffer read another player since")
            << u"Bob"_qs << F([](Six& db) { db.t.app().myplayer = db.at(2); }) << 0
            << QStringList() << u"Bob"_qs;
    }
    void aliasChanges() {
        QFETCH(QString, to);
        QFETCH(std::function<void(Six&)>, arrange);
        QFETCH(int, answer);
        QFETCH(QStringList, messages);
        QFETCH(QString, stored);
        Six db;
        arrange(db);
        const PlayerRecord before = db.at(4);
        // 0 queues nothing, for the rows where no question is expected.
        if (answer) db.t.messages.answerNext(answer);
        PlayerCardValues v = db.card(4);
        v.boxes(cardbox::Alias) = to;
        v.boxes(cardbox::Note) = u"Plays Tuesdays"_qs;
        const SavedPlayer s = db.save(4, v);
        // A refused alias does not refuse the save of an existing player; the old alias is kept
        // and the rest is written. A new player with a taken alias is refused as a whole.
        QCOMPARE(s.status, Status::Saved);
        QCOMPARE(db.t.messages.texts(), messages);
        const PlayerRecord after = db.at(4);
        QCOMPARE(after.Alias.text(), stored);
        QCOMPARE(s.card.boxes(cardbox::Alias), stored);
        // The other changes are saved whatever became of the alias.
        QCOMPARE(after.Note.text(), u"Plays Tuesdays"_qs);
        const bool renamed = stored != u"Bob"_qs;
        // The flag is -1 once an alias was changed, now or earlier. In the second-change row
        // nothing is renamed, yet the -1 that was there must survive.
        QCOMPARE(after.AliasChanged, qint16(renamed || before.AliasChanged ? -1 : 0));
        QCOMPARE(s.renamedFrom, renamed ? u"Bob"_qs : QString());
        QCOMPARE(s.renamedTo, renamed ? to : QString());
    }

    void checksRefuseBeforeAnyWrite() {
        Six db;
        const QByteArray before = readAll(db.path());
        PlayerCardValues v = kim();
        v.sex = -1;
        const SavedPlayer s = savePlayer(db.file, adding, v, makeId);
        QCOMPARE(s.status, Status::Refused);
        QCOMPARE(db.t.messages.texts(), QStringList{u"You must select Male or Female."_qs});
        QCOMPARE(readAll(db.path()), before);
        v = db.card(4);
        // This alias refuses the whole save, even for an existing player, whereas a taken alias is
        // merely dropped.
        v.boxes(cardbox::Alias) = u"Bye"_qs;
        QCOMPARE(db.save(4, v).status, Status::Refused);
        QCOMPARE(readAll(db.path()), before);
    }

    // A failed write shows the message and changes nothing: not the file, not the card, and
    // no id is given out.
    void aFailedWriteChangesNothing_data() {
        QTest::addColumn<bool>("add");
        QTest::newRow("a new player") << true;
        QTest::newRow("an edited player") << false;
    }
    void aFailedWriteChangesNothing() {
        QFETCH(bool, add);
        Six db;
        const QByteArray before = readAll(db.path());
        PlayerCardValues v = add ? kim() : db.card(4);
        // A save that works would fill in the empty name. Comparing s.card with v below therefore
        // shows that a failed save hands back the card as typed, without the name it made.
        v.boxes(cardbox::FullName).clear();
        if (!add) {
            v.boxes(cardbox::Alias) = u"Bobby"_qs;
            db.t.messages.answerNext(Msg::Yes);
        }
        SavedPlayer s;
        {
            // A new record is appended, so a limit at the present size stops it. Record 4 lies
            // inside the file and could still be rewritten under that limit, hence 0 for the edit.
            // The block ends the limit before the retry.
            FileSizeLimit full(add ? before.size() : 0); // no write at all gets through
            s = add ? savePlayer(db.file, adding, v, makeId) : db.save(4, v);
        }
        QCOMPARE(s.status, Status::Failed);
        // Only the last message is compared, because the edit asks its alias question first.
        QCOMPARE(db.t.messages.texts().last(),
                 u"Not able to save player, please verify that the file "_qs +
                     QDir::toNativeSeparators(db.path()) + u" is not read-only and retry."_qs);
        QCOMPARE(readAll(db.path()), before);
        QVERIFY(s.card == v);
        QCOMPARE(s.id, 0);
        // The alias change was confirmed, but nothing was written, so no rename may be reported.
        QVERIFY(s.renamedTo.isEmpty());
        // Once the disk has room the same save goes through, with the id it would have had.
        if (!add) db.t.messages.answerNext(Msg::Yes);
        s = add ? savePlayer(db.file, adding, v, makeId) : db.save(4, v);
        QCOMPARE(s.status, Status::Saved);
        QCOMPARE(s.id, add ? 7 : 4);
        QVERIFY(db.t.errors.reports.isEmpty());
    }

    void aClosedDatabaseSavesNothing() {
        TestContext t;
        OpenRecordFile file(PlayerRecLen);
        QCOMPARE(savePlayer(file, adding, kim(), makeId).status, Status::Failed);
        // This subject would change Bob to Kim, yet the two saves leave just two messages in all.
        QCOMPARE(savePlayer(file, {false, 4, u"Bob"_qs}, kim(), makeId).status, Status::Failed);
        QCOMPARE(t.messages.texts().size(), 2);
        QVERIFY(t.messages.texts().first().startsWith(u"Not able to save player, "_qs));
        QVERIFY(t.errors.reports.isEmpty());
    }

    // The registration and the chart follow a saved card.
    void registrationAndChartFollow() {
        TourRecord tour;
        tour.PlayerId(2) = 4;
        tour.Alias(2) = u"Bob"_qs;
        tour.Sex(2) = 1;
        tour.PlayerId(5) = 4; // only the first slot holding him
        tour.Alias(5) = u"Bob"_qs;
        PlayerRecord r = players::player(u"Bobby"_qs, u"Bob Smith"_qs, false);
        // The second argument is how many slots are searched. With 1 the player in slot 2 is not
        // reached, and 0 says that no slot was changed.
        QCOMPARE(followCard(tour, 1, 4, r), 0); // beyond the registrations listed
        QCOMPARE(followCard(tour, 5, 4, r), 2);
        QCOMPARE(tour.Alias(2).text(), u"Bobby"_qs);
        // Sex follows the record's Male flag: 2 while it is unset, 1 once it is -1 below.
        QCOMPARE(tour.Sex(2), qint16(2));
        QCOMPARE(tour.Alias(5).text(), u"Bob"_qs);
        r.Male = -1;
        followCard(tour, 64, 4, r);
        QCOMPARE(tour.Sex(2), qint16(1));
        QCOMPARE(followCard(tour, 99, 9, r), 0);

        ChartModel chart;
        chart.setCaption(1, u"Bob"_qs);
        chart.setCaption(33, u"Bob"_qs);
        chart.setCaption(2, u"Bobcat"_qs);
        // A caption changes only when it is the whole old alias. Both places showing Bob are
        // renamed, and Bobcat, which merely begins with it, stays.
        renameOnChart(chart, u"Bob"_qs, u"Bobby"_qs);
        QCOMPARE(chart.caption(1), u"Bobby"_qs);
        QCOMPARE(chart.caption(33), u"Bobby"_qs);
        QCOMPARE(chart.caption(2), u"Bobcat"_qs);
    }
};

QTEST_GUILESS_MAIN(TestPlayerSave)
#include "tst_playersave.moc"
