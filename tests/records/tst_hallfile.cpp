/*
 * Tests how the hall record is loaded, set up, checked and saved, byte for byte against a known
 * first-run file of 3157 bytes. Most tests make a TestContext, put a prepared image at
 * hallFilePath(), run LoadHall or the whole startUp sequence, and then compare the record, the
 * file on disk and the messages shown. Offsets into the image are written out as numbers, so a
 * change to the record's layout must be followed here. The last test runs the separate recdump
 * program on the same images.
 */
#include "BuildSettings.h"
#include "records/HallCommands.h"
#include "support/NamedPipe.h"
#include "support/Bytes.h"
#include "support/TestContext.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRandomGenerator>
#include <QTest>
#include <QtEndian>
#include <cstring>
#include <limits>
#include <optional>

namespace {
const QString fixture = QStringLiteral(MAROVEX_FIXTURES "/firstrun.hal");
const QString recdump = QStringLiteral(MAROVEX_RECDUMP);


// The known first-run file with this build's publishing address in place of the one it holds.
QByteArray firstRunFile() {
    QByteArray b = readAll(fixture);
    // Padded with blanks or cut to exactly 50 bytes, so the replacement keeps the length and every
    // later field stays at its offset.
    QByteArray url = QByteArray(MAROVEX_INFO_URL).leftJustified(50, ' ', true);
    b.replace(244, 50, url);
    return b;
}

// What start-up does with the hall: the built-in tables, the read, the first run when the
// record is not initialised, and the second read.
void startUp() {
    SetDefaultCalcutta();
    LoadHall();
    if (ctx().myhall.Marker != HallRecord::initialised) InitHall();
    LoadHall();
}


// The whole message is compared, so wording, spacing and native path separators must match
// exactly.
QString saveMessage(const QString& path) {
    return QStringLiteral("Not able to save Hall, please verify that the file ") +
           QDir::toNativeSeparators(path) + QStringLiteral(" is not read-only and retry.");
}

struct Run {
    int exitCode = -1;
    QStringList lines;
    QString err;
};
// Runs recdump to its end, waiting up to 30 seconds. A crash gives -1, which can't pass for
// success. Empty lines are dropped, so the newline that ends the output doesn't become the last
// line.
Run run(const QStringList& args) {
    QProcess p;
    p.start(recdump, args);
    p.waitForFinished(30000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts),
            QString::fromUtf8(p.readAllStandardError())};
}
} // namespace

class TestHallFile : public QObject {
    Q_OBJECT
private slots:
    void firstStartWritesTheFirstRunFile() {
        TestContext t;
        // With no file, the load leaves Marker at 0, which startUp takes as the sign for a first
        // run.
        QCOMPARE(LoadHall(), hallfile::Read::Missing);
        QCOMPARE(ctx().myhall.Marker, qint16(0));
        SetDefaultCalcutta();
        QVERIFY(InitHall());
        const QByteArray written = readAll(hallFilePath());
        QCOMPARE(written.size(), 3157);
        QCOMPARE(written, firstRunFile());
        // Reading back what InitHall wrote must give the same bytes again, so neither direction
        // loses or changes a field.
        QCOMPARE(LoadHall(), hallfile::Read::Ok);
        QCOMPARE(record::toBytes(ctx().myhall), written);
        QVERIFY(t.messages.shown().isEmpty());
    }

    void anInitialisedRecordIsLoadedUnchanged() {
        // Marker 99 with every text blank, even those the first run fills: not initialised
        // again.
        TestContext t;
        QByteArray image = firstRunFile();
        // Two neighbouring texts of 50 bytes each, from 194 to 293. Start-up must go by the Marker
        // alone and not fill them in again.
        image.replace(194, 100, QByteArray(100, ' ')); // Web and InfoUrl
        writeFile(hallFilePath(), image);
        startUp();
        QCOMPARE(record::toBytes(ctx().myhall), image);
        QCOMPARE(readAll(hallFilePath()), image);
        QVERIFY(t.messages.shown().isEmpty());

        // Whatever the texts and the reserved blocks hold, and numbers within their ranges,
        // come back through a save byte for byte.
        QRandomGenerator rng(7);
        // The fixed seed gives the same bytes on each run, so a failure can be repeated. The
        // fields whose values are checked on load get valid values again below; the rest stay
        // random.
        for (char& c : image) c = char(rng.bounded(256));
        const QByteArray valid = firstRunFile();
        image.replace(0, 2, valid.mid(0, 2));            // Marker 99
        // The table has 17 by 9 doubles: 153 * 8 = 1224 bytes, which ends at 1704 where PrizePct
        // begins.
        image.replace(480, 1224, valid.mid(480, 1224));  // dbltable
        image.replace(1704, 8, f64(rng.bounded(100.0))); // PrizePct
        // Race(i) lies at 1712 + 2 * i, and 1 + bounded(25) gives 1 to 25. Race(0) and Race(7)
        // keep their random bytes, since the load does not check them.
        for (int i = 1; i <= 6; ++i)
            image.replace(1712 + 2 * i, 2, i16(qint16(1 + rng.bounded(25)))); // Race(1..6)
        image.replace(1728, 2, i16(1));                                       // EmailReg
        // CalcD takes 8 * 7 doubles (448 bytes) and CalcS 6 * 7 (336 bytes). Together they are 784
        // bytes and reach the end of the file at 3157.
        image.replace(2373, 784, valid.mid(2373, 784));                       // CalcD, CalcS
        writeFile(hallFilePath(), image);
        QCOMPARE(LoadHall(), hallfile::Read::Ok);
        // Without the file in place, the bytes compared next can only come from SaveHall.
        QVERIFY(QFile::remove(hallFilePath()));
        QVERIFY(SaveHall());
        QCOMPARE(readAll(hallFilePath()), image);
    }

    void outOfRangeValuesTakeTheirFirstRunValue_data() {
        // The value put at its offset in an initialised hall file, and what the hall holds
        // there once loaded.
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("put");
        QTest::addColumn<QByteArray>("taken");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        const auto row = [](const char* name, int offset, const QByteArray& put,
                            const QByteArray& taken) {
            QTest::newRow(name) << offset << put << taken;
        };
        // 1712 + 2 * 1 = 1714. The value is outside 1 to 25, so the first-run value 2 takes its
        // place. Each Race has its own: Race(6) goes back to 4 and Race(3) to 3.
        row("Race(1) -3150", 1714, i16(-3150), i16(2));
        row("Race(6) 32767", 1724, i16(32767), i16(4));
        row("Race(3) 0", 1718, i16(0), i16(3));
        // The upper limit itself is valid, as is 100 for PrizePct below.
        row("Race(4) 25 kept", 1720, i16(25), i16(25));
        // Outside the checked indexes 1 to 6, so even a negative number is carried through.
        row("Race(7) carried", 1726, i16(-9), i16(-9));
        row("PrizePct NaN", 1704, f64(nan), f64(50));
        row("PrizePct 1e300", 1704, f64(1e300), f64(50));
        row("PrizePct -inf", 1704, f64(-inf), f64(50));
        row("PrizePct 100 kept", 1704, f64(100), f64(100));
        row("EmailReg 7", 1728, i16(7), i16(0));
        // The first index runs fastest, with 17 cells to a row: (1,8) is cell 8 * 17 + 1 = 137, at
        // byte 480 + 1096 = 1576.
        row("dbltable(1,8) 100", 480 + (8 * 17 + 1) * 8, f64(100), f64(64));
        row("dbltable(2,8) NaN", 480 + (8 * 17 + 2) * 8, f64(nan), f64(0));
        row("dbltable(12,6) 250", 480 + (6 * 17 + 12) * 8, f64(250), f64(0));
        row("dbltable(0,0) unread, kept", 480, f64(nan), f64(nan));
        row("CalcD(1,6) -1", 2373 + (6 * 8 + 1) * 8, f64(-1), f64(0));
        // CalcS has 6 cells to a row: (5,6) is cell 41, at 2821 + 328 = 3149. It is the last
        // double of the file, so this row also checks that the range test reaches the end.
        row("CalcS(5,6) infinite", 2821 + (6 * 6 + 5) * 8, f64(inf), f64(0));
    }
    void outOfRangeValuesTakeTheirFirstRunValue() {
        QFETCH(int, offset);
        QFETCH(QByteArray, put);
        QFETCH(QByteArray, taken);
        TestContext t;
        QByteArray image = firstRunFile();
        image.replace(offset, put.size(), put);
        writeFile(hallFilePath(), image);
        QCOMPARE(LoadHall(), hallfile::Read::Ok);
        // Bytes are compared and not numbers, because NaN never equals itself. Hex keeps a failure
        // readable.
        QCOMPARE(record::toBytes(ctx().myhall).mid(offset, taken.size()).toHex(), taken.toHex());
        QVERIFY(t.messages.shown().isEmpty());
    }

    void damagedFilesAreKeptAndTheHallRunsOnFirstRunValues_data() {
        QTest::addColumn<QString>("kind"); // "file", "folder", "pipe" or "none"
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("damaged");
        QTest::addColumn<QString>("standing"); // what a save says stands in the file's place
        QTest::newRow("missing") << u"none"_qs << QByteArray() << false << QString();
        // An empty file counts like a missing one: no message, and the first-run file is written
        // over it.
        QTest::newRow("empty") << u"file"_qs << QByteArray() << false << QString();
        // The right length is 3157, so this row and the next lie one byte to either side of it.
        QTest::newRow("one byte short") << u"file"_qs << QByteArray(3156, 'x') << true << QString();
        QTest::newRow("one byte long") << u"file"_qs << QByteArray(3158, 'x') << true << QString();
        QTest::newRow("a tournament") << u"file"_qs << QByteArray(25423, '\0') << true << QString();
        QTest::newRow("a folder") << u"folder"_qs << QByteArray() << true << u"a folder"_qs;
        QTest::newRow("a named pipe") << u"pipe"_qs << QByteArray() << true << u"a named pipe"_qs;
    }
    void damagedFilesAreKeptAndTheHallRunsOnFirstRunValues() {
        QFETCH(QString, kind);
        QFETCH(QByteArray, content);
        QFETCH(bool, damaged);
        TestContext t;
        const QString path = hallFilePath();
        if (kind == u"file"_qs) writeFile(path, content);
        if (kind == u"folder"_qs) QVERIFY(QDir().mkpath(path));
        // Filled only for the pipe row; it lives to the end of the test, so the pipe still stands
        // there during the save below.
        std::optional<NamedPipe> pipe;
        if (kind == u"pipe"_qs) QVERIFY(pipe.emplace(path).made());

        startUp();
        // Start-up must turn the pipe away without reading from it, as such a read could wait for
        // a writer.
        if (pipe) QCOMPARE(pipe->readers(), 0);
        QCOMPARE(record::toBytes(ctx().myhall), firstRunFile());
        // The flag marks a file that start-up left in place while the hall runs on first-run
        // values. A save that succeeds clears it, as checked at the end.
        QCOMPARE(ctx().records.hallFileKept, damaged);
        if (damaged) {
            // Told once, with the file named, though the hall was read twice.
            QCOMPARE(t.messages.shown().size(), 1);
            const QString text = t.messages.shown().first().text;
            QVERIFY2(text.contains(QDir::toNativeSeparators(path)), qPrintable(text));
            // Start-up must not even try to save over a damaged file, so the one message is about
            // the read.
            QVERIFY2(!text.contains(u"Not able to save"_qs), qPrintable(text));
            QVERIFY2(kind == u"file"_qs || text.contains(u"could not be read"_qs),
                     qPrintable(text));
            if (kind == u"file"_qs) {
                QVERIFY2(text.contains(QString::number(content.size())), qPrintable(text));
                QCOMPARE(readAll(path), content);
            } else {
                QVERIFY(QFileInfo::exists(path) && !QFileInfo(path).isFile());
            }
        } else {
            QVERIFY(t.messages.shown().isEmpty());
            QCOMPARE(readAll(path), firstRunFile());
        }

        // Saving the hall on purpose replaces what it can, and names what it cannot.
        t.messages.clear();
        QFETCH(QString, standing);
        const bool notAFile = !standing.isEmpty();
        // A damaged ordinary file is replaced when the hall is saved on purpose. A folder or a
        // pipe can't be, and the caller gets false.
        QCOMPARE(SaveHall(), !notAFile);
        if (notAFile) {
            QCOMPARE(t.messages.texts(),
                     QStringList{u"Not able to save Hall: %1 is %2, not a file.  Please move it "
                                 "out of the way and retry."_qs.arg(QDir::toNativeSeparators(path),
                                                                   standing)});
        } else {
            QVERIFY(t.messages.shown().isEmpty());
            QCOMPARE(readAll(path), firstRunFile());
            QVERIFY(!ctx().records.hallFileKept);
            QCOMPARE(LoadHall(), hallfile::Read::Ok);
        }
    }

    // A hall file of the right length whose Marker is not 99 holds a hall that was never set up
    // as far as start-up can tell, but may still hold its identity: the first-run values
    // replace it only once it is copied aside, and the user is told where it went.
    void anUninitialisedFileIsKeptAside_data() {
        QTest::addColumn<qint16>("marker");
        QTest::addColumn<QStringList>("backupsBefore");
        QTest::addColumn<QString>("backup");
        QTest::newRow("no marker") << qint16(0) << QStringList{} << u".bak"_qs;
        // 99 + 256 = 355 keeps the low byte at 99 and changes only the high one, so a check of the
        // first byte alone would take this Marker as valid.
        QTest::newRow("one damaged byte") << qint16(99 + 256) << QStringList{} << u".bak"_qs;
        // The first free name is taken: with .bak and .bak2 in place the copy goes to .bak3, and
        // the earlier ones keep their content.
        QTest::newRow("a backup already there")
            << qint16(-1) << QStringList{u".bak"_qs, u".bak2"_qs} << u".bak3"_qs;
    }
    void anUninitialisedFileIsKeptAside() {
        QFETCH(qint16, marker);
        QFETCH(QStringList, backupsBefore);
        QFETCH(QString, backup);
        TestContext t;
        const QString path = hallFilePath();
        QByteArray old = firstRunFile();
        old.replace(0, 2, i16(marker));
        // The name has 13 characters and replaces 13 bytes, so the length stays right. It also
        // makes the old file differ from the first-run file in more than its Marker.
        old.replace(4, 13, QByteArray("Corner Pocket"));
        writeFile(path, old);
        for (const QString& suffix : backupsBefore) writeFile(path + suffix, "earlier");

        startUp();
        QCOMPARE(record::toBytes(ctx().myhall), firstRunFile());
        QCOMPARE(readAll(path), firstRunFile());
        QCOMPARE(readAll(path + backup), old);
        for (const QString& suffix : backupsBefore) QCOMPARE(readAll(path + suffix), "earlier");
        QCOMPARE(t.messages.texts(),
                 QStringList{u"The hall file %1 does not hold a completed hall setup, so Marovex "
                             "starts with a new one.  The old file was kept as %2."_qs
                                 .arg(QDir::toNativeSeparators(path),
                                      QDir::toNativeSeparators(path + backup))});
        // Initialised now: the next start keeps it and copies nothing.
        t.messages.clear();
        startUp();
        QVERIFY(t.messages.shown().isEmpty());
        // The dot before the star leaves out the hall file itself. One more backup than before
        // means that the second start added none.
        const QStringList backups = QDir(ctx().dataPath).entryList({u"LocHall.hal.*"_qs});
        QCOMPARE(backups.size(), backupsBefore.size() + 1);
    }

    void aFailedSaveTellsTheUserAndTheCaller_data() {
        QTest::addColumn<bool>("readOnly"); // else the data folder is missing
        QTest::newRow("read-only file") << true;
        QTest::newRow("no data folder") << false;
    }
    void aFailedSaveTellsTheUserAndTheCaller() {
        QFETCH(bool, readOnly);
        TestContext t;
        const QString path = hallFilePath();
        const QByteArray before = readAll(fixture);
        if (readOnly) {
            writeFile(path, before);
            // Nobody may write, but reading still works, so the load succeeds and only the save
            // can fail.
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::ReadGroup |
                                                    QFileDevice::ReadOther));
            QCOMPARE(LoadHall(), hallfile::Read::Ok);
        } else {
            QVERIFY(QDir(ctx().dataPath).removeRecursively());
        }
        // A change that exists only in memory: a failed save must neither drop it nor let any of
        // it reach the disk.
        ctx().myhall.Hall = QStringLiteral("Changed in memory");

        QVERIFY(!SaveHall());
        QVERIFY(!SaveHall()); // every save tells it
        QCOMPARE(t.messages.texts(), QStringList(2, saveMessage(path)));
        QCOMPARE(t.messages.shown().first().style, int(Msg::OkOnly));
        QVERIFY(t.messages.shown().first().title.isEmpty());
        QCOMPARE(ctx().msgAnswer, int(Msg::Ok));
        QCOMPARE(ctx().myhall.Hall.text(), u"Changed in memory"_qs);
        // A failed save leaves the disk as it was: the old bytes in the one case, and in the other
        // no data folder made anew.
        if (readOnly)
            QCOMPARE(readAll(path), before);
        else
            QVERIFY(!QFileInfo::exists(ctx().dataPath));
        // Gives the owner write access again, since a read-only file can't be deleted on every
        // platform. Without a data folder the call fails and its result is not needed.
        QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    void recdumpPrintsAndWritesHallFiles() {
        const Run dump = run({fixture});
        QCOMPARE(dump.exitCode, 0);
        QCOMPARE(dump.lines.first(), u"Marker=99"_qs);
        QCOMPARE(dump.lines.last(), u"CalcS(5,6)=5.000000"_qs);
        // Whole lines are compared, so "Hall=" matches only when the value is empty. InfoUrl is
        // the one stored in the fixture, not this build's.
        for (const QString& expected :
             {u"Hall="_qs, u"Web=http://"_qs, u"InfoUrl=https://www.marovex.example/"_qs,
              u"Reserved2(2,7)=0"_qs, u"dbltable(9,8)=1.500000"_qs, u"dbltable(16,6)=2.000000"_qs,
              u"PrizePct=50.000000"_qs, u"Race(0)=0"_qs, u"Race(7)=5"_qs, u"Feature(5)="_qs,
              u"CalcD(7,6)=2.000000"_qs, u"CalcD(1,2)=8.000000"_qs})
            QVERIFY2(dump.lines.contains(expected), qPrintable(expected));
        // Arrays are printed in file order, first index fastest: all of CalcD(0..7,0) comes before
        // CalcD(0,1).
        QVERIFY(dump.lines.indexOf(u"CalcD(7,0)=0.000000"_qs) <
                dump.lines.indexOf(u"CalcD(0,1)=0.000000"_qs));

        TestContext t;
        const QString fresh = t.dir() + QStringLiteral("/new.hal");
        // A new file carries this build's address and is compared with firstRunFile(); the round
        // trip below must give back the fixture's own bytes.
        QCOMPARE(run({QStringLiteral("--new-hal"), fresh}).exitCode, 0);
        QCOMPARE(readAll(fresh), firstRunFile());
        const QString copy = t.dir() + QStringLiteral("/copy.hal");
        QCOMPARE(run({QStringLiteral("--roundtrip"), fixture, copy}).exitCode, 0);
        QCOMPARE(readAll(copy), readAll(fixture));

        // A file of the wrong length must fail before anything is printed: no lines on standard
        // output, and the length found on standard error.
        writeFile(t.dir() + QStringLiteral("/short.hal"), QByteArray(100, ' '));
        const Run bad = run({t.dir() + QStringLiteral("/short.hal")});
        QVERIFY(bad.exitCode != 0);
        QVERIFY(bad.lines.isEmpty());
        QVERIFY2(bad.err.contains(u"100 bytes"_qs), qPrintable(bad.err));
    }
};

QTEST_GUILESS_MAIN(TestHallFile)
#include "tst_hallfile.moc"
