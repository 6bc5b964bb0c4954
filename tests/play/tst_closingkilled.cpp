// The closing killed at each of its writes, and the program started again on the files the kill
// left: the tournament ends closed, and every player's history holds his result once, exactly
// as a closing that was never interrupted leaves Player.plr.
#include "../players/PlayerFiles.h"
#include "BuildSettings.h"
#include "records/CalcuttaTable.h"
#include "records/HallFile.h"
#include "records/HallRecord.h"
#include "records/NewTour.h"
#include "records/TourFile.h"
#include "support/TestContext.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {
const QString playtour = QStringLiteral(MAROVEX_PLAYTOUR);

struct Run {
    bool killed = false;
    int exitCode = -1;
    QString out;
};

// playtour on the program folder `dir`, the script on its standard input; under `tracer`
// (a command line) when one is given.
Run play(const QString& dir, const QByteArray& script, const QStringList& tracer = {}) {
    QProcess p;
    p.setWorkingDirectory(dir);
    QStringList args = tracer;
    args << playtour << u"--dir"_qs << dir;
    p.start(args.takeFirst(), args);
    p.write(script);
    p.closeWriteChannel();
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::CrashExit, p.exitCode(),
            QString::fromUtf8(p.readAllStandardOutput())};
}

// The evening of five registered players, drawn and played up to its first final, saved.
void playToTheFinal(TestContext& t) {
    const QString dir = t.dir();
    QCOMPARE(writeHallWithIdentity(dir), RecordFile::Save::Ok);
    QList<PlayerRecord> records;
    for (const char* alias : {"Ann", "Bob", "Cy", "Dee", "Ed", "Flo"})
        records.append(players::player(QLatin1String(alias)));
    // Bob has a full history: his result pushes the oldest one out.
    for (int e = 1; e <= 25; ++e) {
        records[1].History(e).Used = -1;
        records[1].History(e).Tour = QStringLiteral("Old %1").arg(e);
    }
    writeFile(dir + u"/Data/Player.plr"_qs,
              players::fileOf(records, int(records.size()), u"ABC12345"_qs));
    AppContext& c = t.app();
    QCOMPARE(hallfile::read(dir + u"/Data/LocHall.hal"_qs, c.myhall, nullptr), hallfile::Read::Ok);
    setNewTourValues(c.mytour, c.myhall, c.dataPath, false, 0);
    t.completeSetup();
    TourRecord& r = c.mytour;
    r.FileTitle = QStringLiteral("Evening.tor");
    r.TourName = QStringLiteral("Evening");
    r.MaxEntries = 8;
    r.OpenWomen = -1;
    QCOMPARE(tourfile::write(dir + u"/Data/Evening.tor"_qs, r), RecordFile::Save::Ok);
    const Run setup = play(dir, "open Evening.tor\nregister Ann\nregister Bob\nregister Cy\n"
                                "register Dee\nregister Ed\nrandomize\ndraw\nconfirm off\n"
                                "win 115\nwin 123\nwin 121\nwin 248\nwin 125\nwin 249\n"
                                "win 251\nsave Evening.tor\nchampion\n");
    QCOMPARE(setup.exitCode, 0);
    QCOMPARE(setup.out, u"EndPos=0|\n"_qs);
}

// The final won: the champion is confirmed and the tournament closes.
const QByteArray closing = "open Evening.tor\nwin 127\n";

QByteArray fileOf(const QString& dir, const char* name) {
    return readAll(dir + u"/Data/"_qs + QLatin1String(name));
}

void copyFolder(const QString& from, const QString& to) {
    QDir().mkpath(to + u"/Data"_qs);
    for (const QString& f : QDir(from + u"/Data"_qs).entryList(QDir::Files))
        QVERIFY(QFile::copy(from + u"/Data/"_qs + f, to + u"/Data/"_qs + f));
}

TourRecord tourOf(const QString& dir) {
    TourRecord r;
    tourfile::read(dir + u"/Data/Evening.tor"_qs, r, nullptr);
    return r;
}

const QString finished = u"tournament stopped before every player's result was recorded"_qs;

} // namespace

class TestClosingKilled : public QObject {
    Q_OBJECT
    TestContext m_base;   // the evening up to its final
    QByteArray m_history; // Player.plr as the closing leaves it
    QString m_strace;

private slots:
    void initTestCase() {
        m_strace = QStandardPaths::findExecutable(u"strace"_qs);
        if (m_strace.isEmpty()) QSKIP("strace is not installed (scripts/dev installs it)");
        playToTheFinal(m_base);
        TestContext whole;
        copyFolder(m_base.dir(), whole.dir());
        const Run r = play(whole.dir(), closing + "champion\n");
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out, u"EndPos=127|Ann\n"_qs);
        m_history = fileOf(whole.dir(), "Player.plr");
        QVERIFY(m_history != fileOf(m_base.dir(), "Player.plr"));
        QVERIFY(!tourOf(whole.dir()).historyPending());
        QCOMPARE(tourOf(whole.dir()).Closed, qint16(-1));
    }

    // A Player.plr that refuses every write: one message at the closing and nothing recorded;
    // the tournament still knows its history is owed, and opened again once the file takes
    // writes, it writes that history.
    void refusedHistoryIsWrittenWhenOpenedAgain() {
        TestContext t;
        copyFolder(m_base.dir(), t.dir());
        const QString plr = t.dir() + u"/Data/Player.plr"_qs;
        const QByteArray before = readAll(plr);
        const Run refused =
            play(t.dir(), closing + "messages\n",
                 {m_strace, u"-f"_qs, u"-qq"_qs, u"-o"_qs, u"/dev/null"_qs, u"-P"_qs, plr, u"-e"_qs,
                  u"trace=write,pwrite64"_qs, u"-e"_qs, u"inject=write,pwrite64:error=EROFS"_qs});
        QCOMPARE(refused.exitCode, 0);
        QCOMPARE(refused.out.count(u"cannot be written"_qs), 1);
        QVERIFY(!refused.out.contains(u"Not able to save player"_qs));
        QCOMPARE(readAll(plr), before);
        QVERIFY(tourOf(t.dir()).historyPending());
        const Run again = play(t.dir(), "open Evening.tor\nmessages\n");
        QVERIFY2(again.out.contains(finished), qPrintable(again.out));
        QVERIFY(again.out.contains(u"The 5 results that were missing"_qs));
        QCOMPARE(readAll(plr), m_history);
        QVERIFY(!tourOf(t.dir()).historyPending());
    }

    void killedAtEveryWrite_data() {
        QTest::addColumn<QString>("call");
        // The calls that change what the files hold: every write, the syncs, and the link and
        // rename that put a saved tournament in place.
        for (const char* call : {"write", "fsync", "fdatasync", "linkat", "rename"})
            QTest::newRow(call) << QString::fromLatin1(call);
    }
    // The n-th call of one kind kills the closing, for every n until the closing gets through.
    void killedAtEveryWrite() {
        QFETCH(QString, call);
        for (int n = 1;; ++n) {
            TestContext t;
            copyFolder(m_base.dir(), t.dir());
            const Run killed = play(t.dir(), closing,
                                    {m_strace, u"-f"_qs, u"-qq"_qs, u"-o"_qs, u"/dev/null"_qs,
                                     u"-e"_qs, u"trace=%1"_qs.arg(call), u"-e"_qs,
                                     u"inject=%1:signal=KILL:when=%2"_qs.arg(call).arg(n)});
            if (!killed.killed) {
                QCOMPARE(killed.exitCode, 0);
                QCOMPARE(fileOf(t.dir(), "Player.plr"), m_history);
                QVERIFY2(n > 1, "the closing was never killed: the kills prove nothing");
                break;
            }
            const QByteArray left = fileOf(t.dir(), "Player.plr");
            const QString at = u"killed at %1 #%2"_qs.arg(call).arg(n);
            // Started again: the tournament opened finishes its history, or its closing is
            // done again when the file never knew it closed.
            const Run again = play(t.dir(), "open Evening.tor\nchampion\nmessages\n");
            QVERIFY2(again.exitCode == 0, qPrintable(at));
            const bool closedOnDisk = again.out.startsWith(u"EndPos=999|"_qs);
            QVERIFY2(again.out.contains(finished) ==
                         (closedOnDisk && left != m_history && tourOf(t.dir()).Closed == -1),
                     qPrintable(at + u": "_qs + again.out));
            if (!closedOnDisk) {
                const QByteArray rest = again.out.startsWith(u"EndPos=127|"_qs)
                                            ? QByteArray("open Evening.tor\nclose\n")
                                            : closing;
                QVERIFY2(play(t.dir(), rest).exitCode == 0, qPrintable(at));
            }
            QVERIFY2(fileOf(t.dir(), "Player.plr") == m_history, qPrintable(at));
            const TourRecord r = tourOf(t.dir());
            QVERIFY2(r.Closed == -1 && !r.historyPending(), qPrintable(at));
            // Once: opened again, nothing is said or written.
            const QByteArray tour = fileOf(t.dir(), "Evening.tor");
            const Run third = play(t.dir(), "open Evening.tor\nmessages\n");
            QVERIFY2(!third.out.contains(finished), qPrintable(at));
            QVERIFY2(fileOf(t.dir(), "Player.plr") == m_history, qPrintable(at));
            QVERIFY2(fileOf(t.dir(), "Evening.tor") == tour, qPrintable(at));
        }
    }
};

QTEST_GUILESS_MAIN(TestClosingKilled)
#include "tst_closingkilled.moc"
