/*
 * Runs the recdump program as a separate process and checks its exit code, standard output and
 * standard error. Fixtures or freshly written files go in; the listing is split into name=value
 * lines, and files it writes are read back byte for byte or dumped by a second run. The
 * data-driven tests cover the forms that write a record and the arguments that must be refused.
 * Helpers from the test support set up folders and a named pipe, and PlayerRecord is used to build
 * and decode player files directly.
 */
#include "support/Bytes.h"
#include "support/NamedPipe.h"
#include "support/TestContext.h"
#include "platform/RecordCodec.h"
#include "players/PlayerCard.h"
#include "players/PlayerDatabase.h"
#include "records/PlayerRecord.h"

#include <QSet>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString recdump = QStringLiteral(MAROVEX_RECDUMP);
// The macro must expand to a string literal, since the file name is joined to it at compile time.
const QString fixture = QStringLiteral(MAROVEX_FIXTURES "/fields.tor");

struct Run {
    // -1 stands for a run that did not exit normally, so a crash can't be mistaken for exit code 0
    // or 1.
    int exitCode = -1;
    QString out;
    QString err;
};

// Starts recdump, waits for it and collects what it printed. A folder becomes the working
// directory of the process, so relative names in the arguments are looked up there; with no folder
// given it inherits that of the test.
Run run(const QStringList& args, const QString& folder = QString()) {
    QProcess p;
    if (!folder.isEmpty()) p.setWorkingDirectory(folder);
    p.start(recdump, args);
    // Allows thirty seconds, so a hung program doesn't block the whole test run for good.
    p.waitForFinished(30000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

} // namespace

class TestRecdump : public QObject {
    Q_OBJECT
private slots:
    void printsEveryFieldOfATournament() {
        const Run r = run({fixture});
        QCOMPARE(r.exitCode, 0);
        // The listing ends with a newline, which would otherwise add an empty last element and
        // upset both the count and the check of the last line.
        const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
        // 49 single fields and 4336 array elements, element 0 included.
        QCOMPARE(lines.size(), 4385);
        QCOMPARE(lines.first(), u"DbId=DB123456"_qs);
        QCOMPARE(lines.last(), u"Comment=Last field"_qs);
        // These samples cover text outside ASCII, an empty text, a name that fills its eight
        // characters, amounts with six decimals, negative numbers and both ends of several arrays.
        for (const QString& expected :
             {u"Alias(1)=Zo\u00e9 \u20ac"_qs, u"Alias(2)="_qs, u"Alias(64)=Maximili"_qs,
              u"EntryFee=20.000000"_qs, u"PayTable(16,8)=37.500000"_qs,
              u"SlotReserve(2,64)=4660"_qs, u"ConfirmResults=-1"_qs, u"TableElapsed(32)=123456"_qs,
              u"Score(127,2)=5"_qs, u"Score(5,1)=7"_qs, u"BreakPot=-1.000000"_qs,
              u"UploadTime=12-21-2026 14:30"_qs})
            QVERIFY2(lines.contains(expected), qPrintable(expected));
        // Two-dimensional arrays in file order: the first index fastest.
        QVERIFY(lines.indexOf(u"Score(127,0)=0"_qs) < lines.indexOf(u"Score(0,1)=0"_qs));
    }

    // Every field of a hall record, in file order, with the value listed beside the fixture
    // (numbers compared as numbers: the listing writes them shortest).
    void printsEveryFieldOfAHall() {
        const Run r = run({QStringLiteral(MAROVEX_FIXTURES "/distinct.hal")});
        QCOMPARE(r.exitCode, 0);
        const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
        QFile f(QStringLiteral(MAROVEX_FIXTURES "/distinct.hal.txt"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QStringList listed = QString::fromUtf8(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
        // The counts must agree first, because the loop uses one index for both lists.
        QCOMPARE(lines.size(), listed.size());
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString name = lines[i].section(u'=', 0, 0);
            QCOMPARE(name, listed[i].section(u'=', 0, 0));
            // Takes everything after the first equals sign, so a value that contains one itself
            // stays whole.
            const QString got = lines[i].section(u'=', 1), want = listed[i].section(u'=', 1);
            bool a = false, b = false;
            const double x = got.toDouble(&a), y = want.toDouble(&b);
            // When both sides parse as numbers they are compared by value: 150.500000 in the
            // output matches 150.5 in the listing. Anything else must match as text.
            if (a && b)
                QVERIFY2(x == y, qPrintable(lines[i] + u" / "_qs + listed[i]));
            else
                QCOMPARE(got, want);
        }
    }

    // The forms that write a record: each in a folder of its own, its file then dumped.
    void writesRecords_data() {
        QTest::addColumn<QStringList>("args"); // OUT stands for the file written
        QTest::addColumn<bool>("dataFolder");  // the folder holds a Data folder
        QTest::addColumn<QString>("sameAs");   // a fixture the output equals byte for byte
        QTest::addColumn<int>("length");
        QTest::addColumn<QStringList>("lines"); // lines of its dump
        QTest::addColumn<QString>("told");      // on standard error
        const QString fixtures = QStringLiteral(MAROVEX_FIXTURES "/");
        // Shared by two rows, so a missing data folder is shown to change the message but not the
        // tournament written.
        const QStringList newTor{u"DbId=DBNOTSET"_qs,     u"FileTitle=Untitled.tor"_qs,
                                 u"Tid=XXXXXXXX"_qs,      u"EntryFee=-1.000000"_qs,
                                 u"LoserGames(1)=-1"_qs,  u"Score(127,2)=-1"_qs,
                                 u"ChartState(255)=1"_qs, u"WebStatus=-1"_qs};
        QTest::newRow("round trip, tournament")
            << QStringList{u"--roundtrip"_qs, fixture, u"OUT.tor"_qs} << true << fixture << 25423
            << QStringList{u"DbId=DB123456"_qs} << QString();
        QTest::newRow("round trip, hall")
            << QStringList{u"--roundtrip"_qs, fixtures + u"distinct.hal"_qs, u"OUT.hal"_qs} << true
            << fixtures + u"distinct.hal"_qs << 3157
            << QStringList{u"Marker=9"_qs, u"Hall=T1-Hall"_qs} << QString();
        QTest::newRow("new tournament") << QStringList{u"--new-tor"_qs, u"OUT.tor"_qs} << true
                                        << QString() << 25423 << newTor << QString();
        // The program would say the player database cannot be opened; recdump says it on
        // standard error and still writes the tournament.
        QTest::newRow("new tournament, no data folder")
            << QStringList{u"--new-tor"_qs, u"OUT.tor"_qs} << false << QString() << 25423 << newTor
            << u"Player.plr cannot be opened"_qs;
        QTest::newRow("new hall") << QStringList{u"--new-hal"_qs, u"OUT.hal"_qs} << true
                                  << QString() << 3157 << QStringList{u"Marker=99"_qs, u"Hall="_qs}
                                  << QString();
    }
    void writesRecords() {
        QFETCH(QStringList, args);
        QFETCH(bool, dataFolder);
        QFETCH(QString, sameAs);
        QFETCH(int, length);
        QFETCH(QStringList, lines);
        QFETCH(QString, told);
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        if (dataFolder) QVERIFY(QDir(folder.path()).mkpath(u"Data"_qs));
        // The output name is the last argument in each row. It is made absolute here, so the dump
        // further down finds the file although that run gets no working directory.
        const QString out = folder.path() + u'/' + args.last();
        args.last() = out;
        const Run r = run(args, folder.path());
        QCOMPARE(r.exitCode, 0);
        // The writing forms leave standard output empty; what they have to tell goes to standard
        // error.
        QVERIFY(r.out.isEmpty());
        if (!told.isEmpty()) QVERIFY2(r.err.contains(told), qPrintable(r.err));
        QCOMPARE(readAll(out).size(), length);
        if (!sameAs.isEmpty()) QCOMPARE(readAll(out), readAll(sameAs));
        // Dumps the file just written, so the row's expected lines check its content and not just
        // its length.
        const QStringList dumped = run({out}).out.split(u'\n');
        for (const QString& expected : lines)
            QVERIFY2(dumped.contains(expected), qPrintable(expected));
    }

    void playerDatabaseRecordByRecord() {
        TestContext t;
        const QString plr = t.dir() + QStringLiteral("/Player.plr");
        PlayerRecord first, second;
        first.DbId = u"DB123456"_qs;
        first.Alias = u"Tony"_qs;
        second.Alias = u"Jinny"_qs;
        second.History(25).Tour = u"Last"_qs;
        second.History(1).Prize = 150.5;
        // A player file is its records end to end with no header of its own, so joining two
        // encoded records makes a valid one of 3482 bytes.
        writeFile(plr, record::toBytes(first) + record::toBytes(second));
        const Run r = run({plr});
        QCOMPARE(r.exitCode, 0);
        // That makes 195 lines for a record and 390 for the two. The 44 spare elements are four
        // arrays of 11, and the history runs from entry 0 to entry 25.
        const QStringList lines = r.out.split(u'\n', Qt::SkipEmptyParts);
        // Per record: its number, 20 single fields, 44 spare elements, 26 entries of 5 parts.
        QCOMPARE(lines.size(), 2 * (1 + 20 + 44 + 26 * 5));
        QCOMPARE(lines.first(), u"Record=1"_qs);
        QCOMPARE(lines[1], u"DbId=DB123456"_qs);
        for (const QString& expected :
             {u"Alias=Tony"_qs, u"Record=2"_qs, u"Alias=Jinny"_qs, u"History(0).Used=0"_qs,
              u"History(1).Prize=150.500000"_qs, u"History(25).Tour=Last"_qs,
              u"Spare3(10)="_qs})
            QVERIFY2(lines.contains(expected), qPrintable(expected));
        QCOMPARE(lines.last(), u"AliasChanged=0"_qs);

        const QString copy = t.dir() + QStringLiteral("/copy.plr");
        QCOMPARE(run({QStringLiteral("--roundtrip"), plr, copy}).exitCode, 0);
        QCOMPARE(readAll(copy), readAll(plr));
        // One byte short of a single record. The program must notice before it prints anything, so
        // that a damaged file gives no partial listing.
        writeFile(plr, QByteArray(1740, '\0'));
        const Run damaged = run({plr});
        QCOMPARE(damaged.exitCode, 1);
        QVERIFY(damaged.out.isEmpty());
    }

    // A made-up database: the header counts its players, and every player is active, with an
    // alias, full name and evening phone of his own and a card that every check accepts as it is.
    void makesAPlayerDatabase() {
        TestContext t;
        const QString plr = t.dir() + QStringLiteral("/Player.plr");
        QCOMPARE(run({QStringLiteral("--new-plr"), QStringLiteral("300"), plr}).exitCode, 0);
        const QByteArray bytes = readAll(plr);
        QCOMPARE(bytes.size(), 300 * PlayerRecLen);
        QSet<QString> aliases, names, phones;
        // Player numbers start at 1, so player id lies at (id - 1) * 1741: player 3 starts at byte
        // 3482.
        for (int id = 1; id <= 300; ++id) {
            PlayerRecord r;
            record::fromBytes(r, QByteArrayView(bytes.constData() + (id - 1) * PlayerRecLen,
                                                PlayerRecLen));
            // Record 1 doubles as the header and carries the player count and the database id; the
            // count stays 0 in the others.
            if (id == 1) {
                QCOMPARE(r.RecordCount, 300);
                QVERIFY(playerdb::isDatabaseId(r.DbId.text()));
            } else {
                QCOMPARE(r.RecordCount, 0);
            }
            QCOMPARE(r.Active, -1);
            // Upper case makes two aliases that differ only in case collide in the set, so such a
            // pair would show up in the count below.
            aliases << r.Alias.text().toUpper();
            names << r.FullName.text();
            phones << r.PhoneEvg.text();
            const PlayerCardValues card = playercard::cardOf(r);
            // ValidEntry gives something that tests as false when it has no objection, hence the
            // negation.
            QVERIFY2(!playercard::ValidEntry(card), qPrintable(r.Alias.text()));
            // Takes each box of the card through what a user's typing would meet: the length
            // limit, the check of the text, and leaving the box, which must neither rewrite the
            // text nor raise a message.
            for (int b = 0; b < cardbox::Count; ++b) {
                const QString text = card.boxes(b);
                QVERIFY2(text.size() <= playercard::boxLimit(b), qPrintable(text));
                QVERIFY2(playercard::textRefusal(b, text).isEmpty(), qPrintable(text));
                const playercard::Left left = playercard::leaveBox(b, text);
                QCOMPARE(left.text, text);
                QVERIFY(left.message.isEmpty());
            }
        }
        // A set drops duplicates, so 300 entries from 300 players means that no two share a value.
        QCOMPARE(aliases.size(), 300);
        QCOMPARE(names.size(), 300);
        QCOMPARE(phones.size(), 300);
        // The listing reads it back.
        QCOMPARE(run({plr}).exitCode, 0);
    }

    void refusesWhatItCannotTake_data() {
        QTest::addColumn<QStringList>("args");
        QTest::newRow("no arguments") << QStringList();
        QTest::newRow("unknown option") << QStringList{u"--frobnicate"_qs};
        QTest::newRow("missing file") << QStringList{u"/nonexistent/x.tor"_qs};
        QTest::newRow("unknown kind") << QStringList{fixture + u".txt"_qs};
        QTest::newRow("wrong length") << QStringList{u"short.tor"_qs};
        QTest::newRow("a named pipe") << QStringList{u"pipe.tor"_qs};
        QTest::newRow("a named pipe, round trip")
            << QStringList{u"--roundtrip"_qs, u"pipe.tor"_qs, u"copy.tor"_qs};
        // The two numeric rows lie just outside the accepted range: 0 is too few and 10000 one too
        // many.
        QTest::newRow("no players") << QStringList{u"--new-plr"_qs, u"0"_qs, u"x.plr"_qs};
        QTest::newRow("more than the list numbers")
            << QStringList{u"--new-plr"_qs, u"10000"_qs, u"x.plr"_qs};
        QTest::newRow("not a number") << QStringList{u"--new-plr"_qs, u"many"_qs, u"x.plr"_qs};
    }
    void refusesWhatItCannotTake() {
        QFETCH(QStringList, args);
        TestContext t;
        QFile shortFile(t.dir() + QStringLiteral("/short.tor"));
        QVERIFY(shortFile.open(QIODevice::WriteOnly));
        shortFile.write("abc");
        // Closing flushes the three bytes to disk before the other process looks at the file.
        shortFile.close();
        NamedPipe pipe(t.dir() + QStringLiteral("/pipe.tor"));
        QVERIFY(pipe.made());
        // Runs in the folder that holds short.tor and pipe.tor, which the rows name without a
        // path.
        const Run r = run(args, t.dir());
        QVERIFY(r.exitCode != 0);
        // A refusal must give its reason on standard error and print nothing that could be taken
        // for a listing.
        QVERIFY(!r.err.isEmpty());
        QVERIFY(r.out.isEmpty());
        QCOMPARE(pipe.readers(), 0); // refused before it was opened
    }
};

QTEST_GUILESS_MAIN(TestRecdump)
#include "tst_recdump.moc"
