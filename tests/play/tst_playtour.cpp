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
    QCOMPARE(writeHallWithIdentity(folder), RecordFile::Save::Ok);
}
// The players of an evening's Player.plr: alias, male.
struct Entrant {
    const char* alias;
    bool male;
};
constexpr Entrant entrants[] = {{"Ann", false}, {"Bob", true}, {"Cy", true},
                                {"Dee", false}, {"Ed", true},  {"Flo", false}};

// A hall with its identity, Player.plr with the entrants (ids 1..6) and Evening.tor: a
// tournament whose setup is complete (double elimination, entry 10.00, break pool tickets at
// 2.50 from a starting pot of 0, 2 tickets drawn, men and women, at most 8 entries), nobody
// registered.
void evening(TestContext& t) {
    hallWithIdentity(t.dir());
    QList<PlayerRecord> records;
    for (const Entrant& e : entrants)
        records.append(players::player(QLatin1String(e.alias), QString(), e.male));
    writeFile(t.dir() + u"/Data/Player.plr"_qs,
              players::fileOf(records, int(records.size()), u"ABC12345"_qs));
    AppContext& c = t.app();
    c.myhall.setFirstRunValues(QStringLiteral(MAROVEX_INFO_URL), calcutta::builtinDouble(),
                               calcutta::builtinSingle());
    fillHallIdentity(c.myhall);
    setNewTourValues(c.mytour, c.myhall, c.dataPath, false, 0);
    t.completeSetup();
    TourRecord& r = c.mytour;
    r.FileTitle = QStringLiteral("Evening.tor");
    r.TourName = QStringLiteral("Evening");
    r.EntryFee = 10;
    r.BreakOption = 1;
    r.TicketCost = 2.5;
    r.BreakPot = 0;
    r.TicketsToDraw = 2;
    r.MaxEntries = 8;
    r.OpenWomen = -1;
    QCOMPARE(tourfile::write(t.dir() + u"/Data/Evening.tor"_qs, r), RecordFile::Save::Ok);
}

// Twelve players, and two Calcutta tournaments for them: CalcSingle.tor pays 40, 30, 15 and 0
// to up to 16 competitors, CalcDouble.tor 30, 20, 15, 10, 7.5 and 5.
void calcuttaEvenings(TestContext& t) {
    evening(t);
    QList<PlayerRecord> records;
    for (const char* alias :
         {"Ann", "Bob", "Cy", "Dee", "Ed", "Flo", "Gus", "Hal", "Ivy", "Jo", "Kim", "Lou"})
        records.append(players::player(QLatin1String(alias), QString(), records.size() % 2 == 0));
    writeFile(t.dir() + u"/Data/Player.plr"_qs,
              players::fileOf(records, int(records.size()), u"ABC12345"_qs));
    TourRecord r = t.app().mytour;
    r.MaxEntries = 16;
    r.CalcOption = 1;
    for (const bool single : {true, false}) {
        r.Elimination = single ? 1 : 2;
        r.FileTitle = single ? u"CalcSingle.tor"_qs : u"CalcDouble.tor"_qs;
        r.TourName = single ? u"CalcSingle"_qs : u"CalcDouble"_qs;
        const QList<double> pcts =
            single ? QList<double>{40, 30, 15, 0} : QList<double>{30, 20, 15, 10, 7.5, 5};
        for (auto* table : {&r.CalcS, &r.CalcD}) {
            table->fill(0);
            (*table)(1, 2) = 16;
            for (int j = 0; j < pcts.size(); ++j) (*table)(2 + j, 2) = pcts[j];
        }
        QCOMPARE(tourfile::write(t.dir() + u"/Data/"_qs + r.FileTitle.text(), r),
                 RecordFile::Save::Ok);
    }
}

// The closing of the evening wrote one result into each player's history, the player who
// stayed home none.
void eveningHistory(const QString& dir) {
    struct Expected {
        const char* place;
        double prize;
    };
    const Expected expected[] = {{"1st place", 17}, {"5th - 6th", 0}, {"2nd place", 8},
                                 {"3rd place", 0},  {"4th place", 0}, {nullptr, 0}};
    const QByteArray plr = readAll(dir + u"/Data/Player.plr"_qs);
    for (int id = 1; id <= 6; ++id) {
        const PlayerRecord p = players::recordOf(plr, id);
        const HistoryEntry& h = p.History(1);
        const Expected& e = expected[id - 1];
        QCOMPARE(p.History(2).Used, qint16(0));
        if (!e.place) {
            QCOMPARE(h.Used, qint16(0));
            continue;
        }
        QCOMPARE(h.Used, qint16(-1));
        QCOMPARE(h.Place.text(), QLatin1String(e.place));
        QCOMPARE(h.Prize, e.prize);
        QCOMPARE(h.Tour.text(), u"Evening"_qs);
        QCOMPARE(h.Date.text(), u"Mar 05/08"_qs);
    }
}

} // namespace

class TestPlaytour : public QObject {
    Q_OBJECT
private slots:
    // Each script with the output written for it: the board, the chart, the tables and the
    // messages as match play leaves them. Scripts named hall-* run where the hall has its
    // identity, started from another folder: the files they name are in the data folder; reg-*
    // have the evening's players and calc-* the twelve of the Calcutta tournaments besides.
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
        const bool calc = name.startsWith(u"calc-"_qs);
        const bool reg = name.startsWith(u"reg-"_qs);
        const bool hall = reg || calc || name.startsWith(u"hall-"_qs);
        if (calc)
            calcuttaEvenings(t);
        else if (reg)
            evening(t);
        else if (hall)
            hallWithIdentity(t.dir());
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
        if (name == u"reg-evening") eveningHistory(t.dir());
    }

    // --seed N: one seed gives one shuffle, another seed another.
    void seedGivesTheShuffle() {
        const QByteArray script = "open Evening.tor\nregister Ann\nregister Bob\nregister Cy\n"
                                  "register Dee\nregister Ed\nregister Flo\nrandomize\nregs\n";
        const auto shuffled = [&](const char* seed) {
            TestContext t;
            evening(t);
            return run(t.dir(), {u"--dir"_qs, t.dir(), u"--seed"_qs, QLatin1String(seed)}, script);
        };
        const Run a = shuffled("7"), b = shuffled("7"), other = shuffled("8");
        QCOMPARE(a.exitCode, 0);
        QCOMPARE(a.err, QString());
        QCOMPARE(a.out.count(u'\n'), 7);
        QCOMPARE(b.out, a.out);
        QVERIFY(other.out != a.out);
        TestContext t;
        QCOMPARE(run(t.dir(), {u"--seed"_qs, u"x"_qs}, script).exitCode, 2);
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
