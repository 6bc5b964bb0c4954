#include "BuildSettings.h"
#include "records/CalcuttaTable.h"
#include "records/HallFile.h"
#include "records/HallRecord.h"
#include "support/TestContext.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

namespace {
const QString playtour = QStringLiteral(MAROVEX_PLAYTOUR);
const QString scriptFolder = QStringLiteral(MAROVEX_FIXTURES "/playtour/");

struct Run {
    int exitCode = -1;
    QString out;
    QString err;
};

// playtour in `folder`, the script on its command line or, with `input`, on its standard input.
Run run(const QString& folder, const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.setWorkingDirectory(folder);
    p.start(playtour, args);
    if (!input.isNull()) {
        p.write(input);
        p.closeWriteChannel();
    }
    p.waitForFinished(60000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1,
            QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

QString readText(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// A program folder whose hall has its identity, so that tournaments can be saved.
void hallWithIdentity(const QString& folder) {
    QDir().mkpath(folder + u"/Data"_qs);
    HallRecord h;
    h.setFirstRunValues(QStringLiteral(MAROVEX_INFO_URL), calcutta::builtinDouble(),
                        calcutta::builtinSingle());
    fillHallIdentity(h);
    QCOMPARE(hallfile::write(folder + u"/Data/LocHall.hal"_qs, h), RecordFile::Save::Ok);
}
} // namespace

class TestPlaytour : public QObject {
    Q_OBJECT
private slots:
    // Each script with the output written for it: the board, the chart, the tables and the
    // messages as match play leaves them. Scripts named hall-* run where the hall has its
    // identity, started from another folder: the files they name are in the data folder.
    void everyScript_data() {
        QTest::addColumn<QString>("name");
        const QStringList all =
            QDir(scriptFolder).entryList({u"*.txt"_qs}, QDir::Files, QDir::Name);
        QVERIFY(!all.isEmpty());
        for (const QString& s : all) QTest::newRow(qPrintable(s)) << s.chopped(4);
    }
    void everyScript() {
        QFETCH(QString, name);
        TestContext t;
        const bool hall = name.startsWith(u"hall-"_qs);
        if (hall) hallWithIdentity(t.dir());
        QStringList args;
        if (hall) args << u"--dir"_qs << t.dir();
        args << scriptFolder + name + u".txt"_qs;
        QTemporaryDir elsewhere;
        QVERIFY(elsewhere.isValid());
        const Run r = run(hall ? elsewhere.path() : t.dir(), args);
        QCOMPARE(r.err, QString());
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(r.out.split(u'\n'), readText(scriptFolder + name + u".out"_qs).split(u'\n'));
        QVERIFY(QDir(elsewhere.path()).isEmpty());
        if (name == u"hall-saveopen") QVERIFY(QFile::exists(t.dir() + u"/Data/tour.tor"_qs));
    }

    // The same script read from standard input, in a fresh folder each time.
    void readsStandardInput() {
        TestContext t;
        const QByteArray script = readText(scriptFolder + u"start64.txt"_qs).toUtf8();
        const Run a = run(t.dir(), {}, script);
        const Run b = run(t.dir(), {}, script);
        QCOMPARE(a.exitCode, 0);
        QCOMPARE(a.out, readText(scriptFolder + u"start64.out"_qs));
        QCOMPARE(b.out, a.out);
        // Its own program folder each time: nothing lands where it was started.
        QCOMPARE(QDir(t.dir()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
                 QStringList{u"Data"_qs});
        QVERIFY(QDir(t.dir() + u"/Data"_qs).isEmpty());
    }

    // What it cannot use ends the run with 2 and a message, after what came before.
    void refusesWhatItCannotRead_data() {
        QTest::addColumn<QByteArray>("script");
        QTest::addColumn<QString>("out");
        QTest::newRow("unknown command") << QByteArray("board\nfrobnicate\nboard\n") << u"1"_qs;
        QTest::newRow("players out of range") << QByteArray("field double 65\n") << QString();
        QTest::newRow("one player") << QByteArray("field single 1\n") << QString();
        QTest::newRow("table out of range")
            << QByteArray("field double 64\nrack 1 33\n") << QString();
        QTest::newRow("position out of range") << QByteArray("win 255\n") << QString();
        QTest::newRow("not a number") << QByteArray("tables four\n") << QString();
        QTest::newRow("a word too many") << QByteArray("win 1 2 3\n") << QString();
        QTest::newRow("an unknown answer") << QByteArray("answer 3\n") << QString();
        QTest::newRow("round group out of range") << QByteArray("race 7 3\n") << QString();
        QTest::newRow("minutes between entries") << QByteArray("minutes 7\n") << QString();
        QTest::newRow("saved under another name")
            << QByteArray("field double 4\nsave a.tor\nsave b.tor\n") << QString();
    }
    void refusesWhatItCannotRead() {
        QFETCH(QByteArray, script);
        QFETCH(QString, out);
        TestContext t;
        hallWithIdentity(t.dir());
        const Run r = run(t.dir(), {u"--dir"_qs, t.dir()}, script);
        QCOMPARE(r.exitCode, 2);
        QVERIFY(!r.err.isEmpty());
        // The board printed before the bad line is there, nothing after it.
        QCOMPARE(r.out.count(u" in progress"_qs), out.isEmpty() ? 0 : out.toInt());
    }

    void refusesAMissingScriptOrFolder() {
        TestContext t;
        QCOMPARE(run(t.dir(), {t.dir() + u"/none.txt"_qs}).exitCode, 2);
        QCOMPARE(
            run(t.dir(), {u"--dir"_qs, t.dir() + u"/none"_qs, scriptFolder + u"start64.txt"_qs})
                .exitCode,
            2);
    }
};

QTEST_GUILESS_MAIN(TestPlaytour)
#include "tst_playtour.moc"
