/*
 * Runs the playerdb functions against files in a temporary directory and checks both what they
 * return and the bytes left on disk. The common path is to put a prepared byte image at one shared
 * path, open it as records of PlayerRecLen bytes, read the header, hand that header to an add and
 * compare the file with what it was. The slots share the path, so a slot or row that needs content
 * writes its own first and does not build on what the one before it left there.
 */
#include "players/PlayerDatabase.h"
#include "players/PlayerFiles.h"
#include "records/PlayerFile.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace players;

namespace {

// Fixed, so that a test can tell an id made during the add from one already in record 1: dbIdMade
// is expected exactly when the resulting id equals this text. No row may start with this id in its
// file.
const QString newId = QStringLiteral("TST00001");
QString makeId() {
    return newId;
}

QStringList texts(const QList<playerlist::Line>& lines) {
    QStringList t;
    for (const playerlist::Line& l : lines) t << l.text;
    return t;
}

// A record as the file holds it beyond the header fields, for comparing player 1 across adds.
PlayerRecord withoutHeader(PlayerRecord r) {
    // Only the count is cleared, so a comparison still covers DbId: an add behind player 1 must
    // leave the database id as it was.
    r.RecordCount = 0;
    return r;
}

} // namespace

class TestPlayerDatabase : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString path() const { return m_dir.filePath(u"Player.plr"_qs); }

private slots:
    void theListIsEveryActivePlayerInAliasOrder() {
        OpenRecordFile file(PlayerRecLen);
        openWith(file, path(), readAll(fixture("six.plr")));
        const playerdb::Book book = playerdb::readBook(file);
        QCOMPARE(book.playerCount, 6);
        // Bobcat (3) is not active; each number starts in column 10.
        QCOMPARE(texts(book.lines), (QStringList{u"Amy      0002 Amy Brûlé"_qs,
                                                 u"Bob      0004 Bob Smith"_qs,
                                                 u"Jobber   0005 Joe Jobber"_qs,
                                                 u"Tia      0006 Tia Bobson"_qs,
                                                 u"Zed      0001 Zed Zimmer"_qs}));
        // The ids follow the sorted lines, not the records: Zed is record 1 but comes last. This
        // shows that an id stays with its text through the sort.
        QList<int> ids;
        for (const playerlist::Line& l : book.lines) ids << l.id;
        QCOMPARE(ids, (QList<int>{2, 4, 5, 6, 1}));
        const playerdb::Header h = playerdb::readHeader(file);
        QCOMPARE(h.dbId, u"QRS04711"_qs);
        QCOMPARE(h.count, 6);
    }

    // Adding takes the count from record 1 as it stands: the next id is always count + 1, and
    // what does not fit the file is refused with the file left as it was.
    void headerAndNewIds_data() {
        // A row with id 0 takes the refusal branch, where dbId is not looked at; the other rows
        // leave refusal empty.
        QTest::addColumn<QByteArray>("before");
        QTest::addColumn<int>("id");         // 0: refused
        QTest::addColumn<QString>("refusal"); // how the refusal starts
        QTest::addColumn<QString>("dbId");    // after the add
        const PlayerRecord zed = player(u"Zed"_qs);
        const PlayerRecord amy = player(u"Amy"_qs, {}, false);
        PlayerRecord ghost = player(u"Ghost"_qs);
        ghost.Active = 0;
        PlayerRecord idOnly;
        idOnly.DbId = u"OLD00001"_qs;
        QTest::newRow("empty file") << QByteArray() << 1 << QString() << newId;
        QTest::newRow("a zero record 1")
            << fileOf({PlayerRecord()}, 0) << 1 << QString() << newId;
        PlayerRecord oddId;
        // Eight characters long, like the ids the other rows keep, so the right length alone must
        // not be enough to keep an id.
        oddId.DbId = u"Lorem ip"_qs;
        QTest::newRow("an id not of ours is made anew")
            << fileOf({oddId}, 0) << 1 << QString() << newId;
        QTest::newRow("an id made before is kept") << fileOf({idOnly}, 0) << 1 << QString()
                                                   << u"OLD00001"_qs;
        QTest::newRow("one player") << fileOf({zed}, 1, u"QRS04711"_qs) << 2 << QString()
                                    << u"QRS04711"_qs;
        // Records 2 and 3 hold no active player, yet the new one gets 3 + 1 = 4: free records
        // below the count are not used again.
        QTest::newRow("a gap of inactive records")
            << fileOf({zed, PlayerRecord(), ghost}, 3, u"QRS04711"_qs) << 4 << QString()
            << u"QRS04711"_qs;
        // One record but a count of 5: the new player goes to record 6, and the file must grow
        // from one record to six.
        QTest::newRow("a count beyond the end of the file")
            << fileOf({zed}, 5, u"QRS04711"_qs) << 6 << QString() << u"QRS04711"_qs;
        // Count 1 gives id 2, where Amy's record already lies. It is overwritten in place, so the
        // file keeps its length of two records.
        QTest::newRow("a record whose header write failed is taken over")
            << fileOf({zed, amy}, 1, u"QRS04711"_qs) << 2 << QString() << u"QRS04711"_qs;
        QTest::newRow("player 9999 is the last")
            << fileOf({zed}, 9998, u"QRS04711"_qs) << 9999 << QString() << u"QRS04711"_qs;
        QTest::newRow("full at 9999") << fileOf({zed}, 9999, u"QRS04711"_qs) << 0
                                      << u"The player database is full"_qs << QString();
        QTest::newRow("a count beyond 9999") << fileOf({zed}, 30000, u"QRS04711"_qs) << 0
                                             << u"The player database is full"_qs << QString();
        QTest::newRow("a negative count") << fileOf({zed}, -2, u"QRS04711"_qs) << 0
                                          << u"The player database "_qs << QString();
        // The next id would be 2, but record 3 already lies behind it. Compare the row above where
        // the one surplus record is exactly the next id and the add goes through.
        QTest::newRow("records beyond the next id") << fileOf({zed, amy, ghost}, 1) << 0
                                                    << u"The player database "_qs << QString();
        QTest::newRow("players but a count of 0") << fileOf({zed, amy}, 0) << 0
                                                  << u"The player database "_qs << QString();
        QTest::newRow("players counted without an id") << fileOf({zed, amy}, 2) << 0
                                                       << u"The player database "_qs << QString();
    }
    void headerAndNewIds() {
        QFETCH(QByteArray, before);
        QFETCH(int, id);
        QFETCH(QString, refusal);
        QFETCH(QString, dbId);
        OpenRecordFile file(PlayerRecLen);
        openWith(file, path(), before);
        // One header serves both the add and the later addRefusal call, so the two judge the same
        // count and id.
        const playerdb::Header h = playerdb::readHeader(file);
        const PlayerRecord kim = player(u"Kim"_qs, u"Kim Lee"_qs, false);
        const playerdb::Added a = playerdb::addPlayer(file, h, kim, makeId);
        // Read through the path while file is still open, so the add must have brought its bytes
        // to the file by the time it returns.
        const QByteArray after = readAll(path());
        if (id == 0) {
            QCOMPARE(a.status, playerdb::Added::Status::Refused);
            QVERIFY2(a.refusal.startsWith(refusal), qPrintable(a.refusal));
            // The refusal can also be asked for without adding, and must be word for word the one
            // the add gives. The file has not changed in between, so the header still fits it.
            QCOMPARE(a.refusal, playerdb::addRefusal(file, h));
            QCOMPARE(after, before);
            return;
        }
        QCOMPARE(a.status, playerdb::Added::Status::Ok);
        QCOMPARE(a.id, id);
        QCOMPARE(a.dbId, dbId);
        QCOMPARE(a.dbIdMade, dbId == newId);
        // Records are numbered from 1, so the last one ends at id * PlayerRecLen. Nothing may
        // follow it, and a gap before it must have been filled.
        QCOMPARE(after.size(), qsizetype(id) * PlayerRecLen);
        const PlayerRecord head = recordOf(after, 1);
        QCOMPARE(int(head.RecordCount), id);
        QCOMPARE(head.DbId.text(), dbId);
        QCOMPARE(playerdb::readHeader(file).count, id);
        PlayerRecord written = recordOf(after, id);
        QCOMPARE(written.Alias.text(), u"Kim"_qs);
        QCOMPARE(written.Active, qint16(-1));
        QVERIFY(written == a.record);
        // Player 1 shares its record with the header, so it cannot equal kim, and an empty file
        // has no earlier record 1 to compare with.
        if (id == 1) return;
        // Player 1 and everything between are as they were; the new record has no header.
        QVERIFY(withoutHeader(head) == withoutHeader(recordOf(before, 1)));
        // The second condition stops at the old end of the file. With one record and a count of 5,
        // k = 2 is already past it, so the filled gap is not compared. Record id itself is left
        // out because it may have been overwritten.
        for (int k = 2; k < id && k * PlayerRecLen <= before.size(); ++k)
            QCOMPARE(after.mid((k - 1) * PlayerRecLen, PlayerRecLen),
                     before.mid((k - 1) * PlayerRecLen, PlayerRecLen));
        QVERIFY(written.DbId == FixedText<8>());
        QCOMPARE(written.RecordCount, qint16(0));
        QVERIFY(written == kim);
    }

    // Files the database cannot take stay exactly as they were; none of them crashes a reader.
    void damagedFilesStayAsTheyWere_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("shorter than a record") << QByteArray(1000, 'x') << false << QStringList();
        // 0x2020 is 8224, which is below 9999, so it is not the upper limit that keeps this file
        // from taking a player.
        QTest::newRow("a byte over whole records")
            << fileOf({player(u"Zed"_qs)}, 1) + QByteArray(1, '\0') << false << QStringList();
        // Record 1 of blanks counts 0x2020 players and holds none.
        QTest::newRow("a text file of whole records")
            << QByteArray(2 * PlayerRecLen, ' ') << true << QStringList();
        // Every field -1: an active record, a count of -1 and so nothing listed.
        QTest::newRow("all bits set") << QByteArray(3 * PlayerRecLen, '\xff') << true
                                      << QStringList();
        // Control bytes and the five bytes the code page leaves undefined show as their own.
        PlayerRecord odd = player(u"Odd"_qs);
        // Emptied first so that nothing of the name set by player() remains behind the seven
        // bytes. They are copied in raw because the test is about stored bytes, not about
        // converting text.
        odd.FullName = QString();
        std::memcpy(odd.FullName.data(), "\x01\x81\x8d\x8f\x90\x9d\xff", 7);
        // The count of 30000 is far beyond the two records, so the listing has to end with the
        // file. The same count is over 9999, which rules out the add.
        QTest::newRow("unprintable bytes in a name")
            << fileOf({odd, player(u"Amy"_qs)}, 30000) << true
            << QStringList{u"Amy      0002 Amy (Alias)"_qs,
                           u"Odd      0001 \u0001\u0081\u008d\u008f\u0090\u009d\u00ff"_qs};
    }
    void damagedFilesStayAsTheyWere() {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, opens);
        QFETCH(QStringList, lines);
        writeFile(path(), bytes);
        OpenRecordFile file(PlayerRecLen);
        // A failed open does not end the test: the calls below then run on a file that is not open
        // and must give an empty list and no successful add.
        QCOMPARE(file.open(path()) == OpenRecordFile::Opened::Ok, opens);
        QCOMPARE(texts(playerdb::readBook(file).lines), lines);
        const playerdb::Header h = playerdb::readHeader(file);
        const playerdb::Added a = playerdb::addPlayer(file, h, player(u"Kim"_qs), makeId);
        // Refused and WriteFailed are both accepted, since the rows include files that open and
        // files that do not.
        QVERIFY(a.status != playerdb::Added::Status::Ok);
        QCOMPARE(readAll(path()), bytes);
    }

    // A write that fails leaves the file as it was, header and length included, and says so.
    void aFailedAddChangesNothing_data() {
        QTest::addColumn<bool>("readOnly"); // else the disk fills up half-way through the record
        QTest::addColumn<int>("players");
        QTest::newRow("read-only, first player") << true << 0;
        QTest::newRow("read-only, third player") << true << 2;
        QTest::newRow("full disk, first player") << false << 0;
        QTest::newRow("full disk, third player") << false << 2;
    }
    void aFailedAddChangesNothing() {
        QFETCH(bool, readOnly);
        QFETCH(int, players);
        QList<PlayerRecord> records;
        for (int k = 1; k <= players; ++k) records << player(u"P%1"_qs.arg(k));
        // Two counted players need an id, or the add would be refused before it tried to write and
        // WriteFailed would not be reached. The empty database has none yet.
        const QByteArray before = fileOf(records, players, players ? u"QRS04711"_qs : QString());
        writeFile(path(), before);
        if (readOnly && !makeReadOnly(path())) QSKIP("this user writes read-only files");
        OpenRecordFile file(PlayerRecLen);
        file.open(path());
        const playerdb::Header h = playerdb::readHeader(file);
        playerdb::Added a;
        {
            // Held in an optional inside its own block, so the limit covers the add but not the
            // reads and the retry after it. The 1000 spare bytes are less than one record, so the
            // write can begin but not finish.
            std::optional<FileSizeLimit> full;
            if (!readOnly) full.emplace(before.size() + 1000);
            a = playerdb::addPlayer(file, h, player(u"Kim"_qs), makeId);
        }
        QCOMPARE(a.status, playerdb::Added::Status::WriteFailed);
        QCOMPARE(a.id, 0);
        QCOMPARE(readAll(path()), before);
        // Asked through the same open file, so a raised count may not linger there either.
        QCOMPARE(playerdb::readHeader(file).count, players);
        // Still a file of whole records: it opens again.
        QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // With write permission back, the retry below can succeed, and so can the next row, which
        // writes to the same path.
        QCOMPARE(file.open(path()), OpenRecordFile::Opened::Ok);
        // The failed add used up no number: with two players the retry still gets 3.
        QCOMPARE(playerdb::addPlayer(file, playerdb::readHeader(file), player(u"Kim"_qs), makeId)
                     .id,
                 players + 1);
        QCOMPARE(playerdb::notAbleToSave(file, u"player"_qs),
                 u"Not able to save player, please verify that the file "_qs +
                     QDir::toNativeSeparators(path()) + u" is not read-only and retry."_qs);
    }

    // A scan reads runs of records, visits each record once in order, and stops when told or
    // at the end of the file.
    void scansVisitEachRecordOnce() {
        QList<PlayerRecord> records;
        for (int k = 1; k <= 150; ++k) {
            PlayerRecord r = player(u"P%1"_qs.arg(k), u"Full %1"_qs.arg(k));
            r.PhoneEvg = u"555-%1"_qs.arg(k, 4, 10, QChar(u'0'));
            // The 1 shows that non-zero is not enough to be active. Among 1 to 150 this hits 140
            // (7 * 20) but not 13 or 149, which the alias lookups below rely on.
            if (k % 7 == 0) r.Active = 1; // any value but -1 holds no player
            records << r;
        }
        OpenRecordFile file(PlayerRecLen);
        openWith(file, path(), fileOf(records, 150));
        QList<int> seen, wrong;
        // Mismatches are collected and compared after the scan, because a failing QCOMPARE returns
        // only from the function it stands in. The range runs to 400 but the file ends at 150, so
        // 150 - 3 + 1 = 148 visits are due, inactive records included.
        playerdb::scan(file, 3, 400, [&](const playerdb::Scanned& s) {
            seen << s.id;
            const PlayerRecord& r = records[s.id - 1];
            if (s.active != (r.Active == -1) || !(s.Alias == r.Alias) ||
                !(s.FullName == r.FullName) || !(s.PhoneEvg == r.PhoneEvg))
                wrong << s.id;
            return true;
        });
        QCOMPARE(wrong, QList<int>());
        QCOMPARE(seen.size(), 148);
        QCOMPARE(seen.first(), 3);
        QCOMPARE(seen.last(), 150);
        seen.clear();
        // The record for which the callback answers false has already been visited, so 70 is in
        // the list and 71 is not.
        playerdb::scan(file, 60, 140, [&](const playerdb::Scanned& s) {
            seen << s.id;
            return s.id < 70;
        });
        QCOMPARE(seen, (QList<int>{60, 61, 62, 63, 64, 65, 66, 67, 68, 69, 70}));
        const playerdb::Header h = playerdb::readHeader(file);
        QCOMPARE(playerdb::activeWithAlias(file, h, u"P149"_qs), 149);
        QCOMPARE(playerdb::activeWithAlias(file, h, u"p149"_qs), 0); // case counts
        QCOMPARE(playerdb::activeWithAlias(file, h, u"P140"_qs), 0); // not active
        QCOMPARE(playerdb::activeWithAlias(file, h, u"P13"_qs), 13); // the whole alias, not P139
    }

    // The header read from a file that was not opened passes for that of an empty database, so the
    // add is not refused; it fails at the write.
    void aClosedFileIsAnEmptyDatabase() {
        OpenRecordFile file(PlayerRecLen);
        const playerdb::Book book = playerdb::readBook(file);
        QCOMPARE(book.playerCount, 0);
        QVERIFY(book.lines.isEmpty());
        const playerdb::Added a =
            playerdb::addPlayer(file, playerdb::readHeader(file), player(u"Kim"_qs), makeId);
        QCOMPARE(a.status, playerdb::Added::Status::WriteFailed);
    }
};

// No window is needed, so the main function comes without a GUI application. The .moc include has
// to follow because the Q_OBJECT class is defined in this source file.
QTEST_GUILESS_MAIN(TestPlayerDatabase)
#include "tst_playerdatabase.moc"
