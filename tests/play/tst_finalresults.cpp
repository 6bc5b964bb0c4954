#include "PlayFixture.h"
#include "app/Startup.h"
#include "chart/ChartTables.h"
#include "platform/Format.h"
#include "play/FinalResults.h"
#include "play/PlaceTexts.h"
#include "play/PlayerNames.h"
#include "printing/ResultsPage.h"
#include "printing/ResultsWindow.h"
#include "records/PlayerFile.h"
#include "setup/Purse.h"
#include "support/Bytes.h"
#include "support/RecordingPaintDevice.h"

#include <QDir>
#include <QFile>
#include <QFontMetricsF>
#include <QTest>
#include <csignal>
#include <functional>
#include <sys/resource.h>

namespace {

const QString missing = u"Original database missing, cannot record player's history."_qs;

// Player.plr in the data folder with players 1..n (alias Pk, full name "Full name k"), opened
// as the setup window's player file, and slots 1..n registered with them in a tournament of
// this database.
struct Database {
    TestContext t;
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
        c.setup.playerFile.open(path());
        c.mytour.Elimination = 2;
        c.setup.optSD.select(1);
        c.mytour.TourName = QStringLiteral("Spring Open");
        c.records.tourDateText = QStringLiteral("Mar 5/08");
        c.records.dbLinked = true;
        for (int k = 1; k <= n; ++k) {
            c.mytour.Alias(k) = QStringLiteral("P%1").arg(k);
            c.mytour.PlayerId(k) = qint16(k);
            c.mytour.Sex(k) = 1;
            c.setup.List2.items << SetupModel::registrationLine(c.mytour, k);
        }
        for (int row = 0; row <= 7; ++row) c.setup.txtDcent(row) = QStringLiteral("N/A");
        SetPositionLabels(64);
    }
    AppContext& c() { return t.app(); }
    QString path() { return t.app().dataPath + QStringLiteral("Player.plr"); }
    void at(int p, const QString& alias) { c().chart.model.setCaption(p, alias); }
    PlayerRecord player(int id) {
        PlayerRecord r;
        record::fromBytes(r, readAll(path()).mid((id - 1) * PlayerRecLen, PlayerRecLen));
        return r;
    }
    int used(int id) {
        int n = 0;
        for (int k = 0; k <= 25; ++k) n += player(id).History(k).Used != 0;
        return n;
    }
    void record() {
        int y = 0;
        GetResult(y, true);
        QCOMPARE(y, 0);
    }
};

// The texts drawn at x (in twips on a 1440-dpi page), in order.
QStringList column(const RecordingPaintDevice& d, int x) {
    QStringList out;
    for (const RecordingPaintDevice::Text& t : d.texts)
        if (qAbs(t.at.x() - x) < 0.5) out << t.text;
    return out;
}

// GetResult(800, false) printed on a page as the results window draws it.
struct Printed {
    RecordingPaintDevice device{QSize(ResultsPage::Width, ResultsPage::Height), 1440};
    int y = 800;
    Printed() {
        ResultsPage page(device);
        ctx().printing.frmWinner = &page;
        GetResult(y, false);
        ctx().printing.frmWinner = nullptr;
    }
    QStringList prizes() const { return column(device, 500); }
    QStringList places() const { return column(device, 1300); }
    QStringList names() const { return column(device, 2500); }
};

} // namespace

class TestFinalResults : public QObject {
    Q_OBJECT
private slots:
    void historyEntryHoldsTheResult_data() {
        QTest::addColumn<QString>("tourName");
        QTest::addColumn<QString>("amount"); // the first place's amount in the payout grid
        QTest::addColumn<QString>("tour");
        QTest::addColumn<double>("prize");
        QTest::newRow("paid") << u"Spring Open"_qs << u"  150.00"_qs << u"Spring Open"_qs << 150.0;
        QTest::newRow("12 characters whole")
            << u"Twelve chars"_qs << u"80.50"_qs << u"Twelve chars"_qs << 80.5;
        QTest::newRow("13 characters cut")
            << u"Thirteen char"_qs << u"80.50"_qs << u"Thirteen ..."_qs << 80.5;
        QTest::newRow("N/A pays nothing") << u"Open"_qs << u"N/A"_qs << u"Open"_qs << 0.0;
        QTest::newRow("0.00 pays nothing") << u"Open"_qs << u"0.00"_qs << u"Open"_qs << 0.0;
    }
    void historyEntryHoldsTheResult() {
        QFETCH(QString, tourName);
        QFETCH(QString, amount);
        QFETCH(QString, tour);
        QFETCH(double, prize);
        Database db(3, [](PlayerRecord& r, int k) {
            for (int e = 1; e <= 3 && k == 2; ++e) r.History(e).Used = -1; // three results already
        });
        db.c().mytour.TourName = tourName;
        db.c().setup.txtDcent(0) = amount;
        db.c().setup.txtDcent(1) = u"40.00"_qs;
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
        QCOMPARE(db.c().play.LookupPlayerId, 2);
    }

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
        GetResult(y, false);
        QCOMPARE(db.t.messages.texts().size(), 1);
    }

    void aFailedWriteIsToldAndTheRunGoesOn_data() {
        QTest::addColumn<bool>("readOnly"); // else the system refuses writes past record 1
        QTest::newRow("read-only file") << true;
        QTest::newRow("refused write") << false;
    }
    void aFailedWriteIsToldAndTheRunGoesOn() {
        QFETCH(bool, readOnly);
        Database db(3);
        db.at(255, u"P2"_qs);
        db.at(254, u"P1"_qs);
        db.at(253, u"P3"_qs);
        rlimit before{};
        if (readOnly) {
            QFile::setPermissions(db.path(), QFileDevice::ReadOwner);
            if (QFile(db.path()).open(QIODevice::ReadWrite))
                QSKIP("this user writes read-only files");
            db.c().setup.playerFile.open(db.path());
        } else {
            // Writes that start past the first record fail, as on a full disk.
            std::signal(SIGXFSZ, SIG_IGN);
            getrlimit(RLIMIT_FSIZE, &before);
            rlimit lim = before;
            lim.rlim_cur = PlayerRecLen;
            setrlimit(RLIMIT_FSIZE, &lim);
        }
        db.record();
        if (!readOnly) setrlimit(RLIMIT_FSIZE, &before);
        const QString message = u"Not able to save player tournament date, please verify that "
                                "the file "_qs +
                                QDir::toNativeSeparators(db.path()) +
                                u" is not read-only and retry."_qs;
        QCOMPARE(db.t.messages.texts(), QStringList(readOnly ? 3 : 2, message));
        QCOMPARE(db.used(1), readOnly ? 0 : 1); // P1 (record 1) could still be written
        QCOMPARE(db.used(2), 0);
        QCOMPARE(db.used(3), 0);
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
        QCOMPARE(db.player(3).History(1).Place.text(), u"2nd place"_qs);
        QStringList tags;
        for (const RecordingErrors::Report& r : db.t.errors.reports) tags << r.tag;
        QCOMPARE(tags, (QStringList{u"GetMainID"_qs, u"GetResult"_qs}));
        QVERIFY(db.t.messages.texts().isEmpty()); // no write was tried
        QCOMPARE(readAll(db.path()).size(), 3 * PlayerRecLen);
    }

    void standingGroupsTiesInScanOrder() {
        Database db(8);
        db.c().records.dbLinked = false;
        db.c().setup.txtDcent(0) = u"100.00"_qs;
        db.c().setup.txtDcent(4) = u"12.50"_qs;
        db.at(255, u"P1"_qs);
        db.at(127, u"P1"_qs); // ranked once, by the highest
        db.at(254, u"P2"_qs);
        db.at(121, u"P5"_qs); // 5th - 6th: two players, the higher position first
        db.at(245, u"P6"_qs);
        db.at(241, u"P7"_qs);
        db.at(1, u"Bye"_qs);
        db.at(2, u"N/A"_qs);
        db.at(3, u"P8"_qs);
        const Printed out;
        QCOMPARE(out.places().size(), 12); // every place, also without players
        QCOMPARE(out.places().first(), u"1st place    "_qs);
        QCOMPARE(out.places()[8], chart::PlaceLabelD()[9]);
        QCOMPARE(out.prizes().mid(0, 5), (QStringList{u"100.00"_qs, u"--------"_qs, u"--------"_qs,
                                                      u"--------"_qs, u"12.50"_qs}));
        // A place without players has an empty first line, which draws nothing.
        QCOMPARE(out.names(),
                 (QStringList{u"P1 (alias)"_qs, u"P2 (alias)"_qs, u"P6 (alias) - P5 (alias)"_qs,
                              u"P7 (alias)"_qs, u"P8 (alias)"_qs}));
        QCOMPARE(out.y, 800 + 12 * 300);
    }

    void finishedDoubleEliminationPrintsTwelvePlaces() {
        Field f(64, 2);
        AppContext& c = f.c();
        for (int k = 1; k <= 64; ++k) {
            c.mytour.Alias(k) = Field::player(k);
            c.setup.List2.items << SetupModel::registrationLine(c.mytour, k);
        }
        // The hall's default payouts, half the fees to the purse.
        SetDefaultPayouts(c.mytour.PayTable, 2);
        c.mytour.PrizePct = 50;
        c.mytour.EntryFee = 20;
        TourStat();
        // The first ready match's upper player wins, until there is a champion.
        while (c.chart.EndPos == 0) {
            int m = 0;
            for (int p = 1; p <= 253 && !m; p += 2)
                if (f.state(p) == PosState::PosReady && f.state(Opponent(p)) == PosState::PosReady)
                    m = p;
            if (!m && f.state(128) == PosState::PosReady && f.state(254) == PosState::PosReady &&
                !f.at(128).isEmpty())
                m = 128;
            QVERIFY(m);
            f.win(m);
        }
        f.t.messages.clear();
        const Printed out;
        QCOMPARE(out.places().size(), 12);
        QStringList amounts;
        for (int row = 0; row <= 7; ++row) {
            QVERIFY(format::leadingNumber(c.setup.txtDcent(row)) > 0);
            amounts << c.setup.txtDcent(row).trimmed();
            QCOMPARE(out.places()[row], c.setup.optDP(row).leftJustified(13));
        }
        QCOMPARE(out.prizes(), amounts + QStringList(4, u"--------"_qs));
        for (int g = 9; g <= 12; ++g)
            QCOMPARE(out.places()[g - 1], chart::PlaceLabelD()[size_t(g)]);
        QCOMPARE(out.names().first(), f.at(255) + u" (alias)"_qs);
    }

    void namesWrapAndAtMostTwelveLinesPrint() {
        // 64 players with long names in the last place: more lines than are printed.
        Database db(64, [](PlayerRecord& r, int k) {
            r.FullName = QStringLiteral("Maximilian Wolfgang %1").arg(k, 2, 10, QLatin1Char('0'));
        });
        for (int p = 1; p <= 64; ++p) db.at(p, QStringLiteral("P%1").arg(p));
        const Printed out;
        const QStringList names = out.names();
        QCOMPARE(names.size(), 12); // the other places have none
        const QStringList& last = names;
        for (const QString& line : last) {
            QVERIFY(resultsTextWidth(line, 8, false) <= ResultsNameLineWidth);
            // A line is as full as it can be: the next name would not have fitted.
            QVERIFY(line.count(u" - "_qs) >= 1);
        }
        QVERIFY(last.first().startsWith(u"Maximilian Wolfgang 64 - Maximilian Wolfgang 63"_qs));
        QVERIFY(!last.join(u" - "_qs).contains(u"Wolfgang 01"_qs)); // on a line not printed
        QCOMPARE(out.y, 800 + 11 * 300 + 12 * 200 + 100);
    }

    void mainIdByCase_data() {
        QTest::addColumn<std::function<void(AppContext&)>>("arrange");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("lookup"); // LookupPlayerId after; 99 kept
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
        QTest::newRow("another database")
            << std::function<void(AppContext&)>([](AppContext& c) { c.records.dbLinked = false; })
            << u"P2"_qs << u"P2 (alias)"_qs << 99;
        QTest::newRow("registered")
            << std::function<void(AppContext&)>(none) << u"P2 "_qs << u"Full name 2"_qs << 2;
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
        db.c().play.LookupPlayerId = 99;
        arrange(db.c());
        QCOMPARE(GetMainID(alias), name);
        QCOMPARE(db.c().play.LookupPlayerId, lookup);
        if (lookup != 99 && lookup <= 3) QCOMPARE(db.c().myplayer.Alias.text(), alias.trimmed());
        QVERIFY(db.t.errors.reports.isEmpty());
    }

    void resultsWindowLines() {
        Database db(2);
        AppContext& c = db.c();
        c.records.dbLinked = false;
        fillHallIdentity(c.myhall);
        c.myhall.Inquiry = u"Bob"_qs;
        c.myhall.Web = u"www.corner.example"_qs;
        c.mytour.TourState = 1;
        c.mytour.DrawDay = u"05"_qs;
        c.mytour.DrawMonth = u"March"_qs;
        c.mytour.DrawYear = u"2008"_qs;
        c.mytour.DrawTime = u"7:00 PM"_qs;
        db.at(255, u"P1"_qs);
        RecordingPaintDevice d(QSize(ResultsPage::Width, ResultsPage::Height), 1440);
        {
            ResultsPage page(d);
            DrawPicWin(page, QImage());
        }
        QVERIFY(!c.printing.frmWinner);
        QStringList texts;
        for (const auto& t : d.texts) texts << t.text;
        QCOMPARE(texts.first(), u"Spring Open tournament / Current ranking / Draw : 05 March "
                                "2008 / 7:00 PM "_qs); // the time as the record holds it
        QCOMPARE(texts[1], QString(200, u'-'));
        QVERIFY(texts.contains(u"P1 (alias)"_qs));
        const QStringList footer = texts.mid(texts.size() - 4);
        QCOMPARE(footer[0].left(5), u"Note:"_qs);
        QCOMPARE(footer[1], c.myhall.Hall.text());
        QCOMPARE(footer[2], u"Inquiry: Bob "_qs + c.myhall.Phone.raw());
        QCOMPARE(footer[3], u"Website: www.corner.example"_qs); // no e-mail line before it
        // Centred lines stand in the middle of the window's width.
        const RecordingPaintDevice::Text& title = d.texts.first();
        const double w = QFontMetricsF(title.font, &d).horizontalAdvance(title.text);
        QVERIFY(qAbs(title.at.x() + w / 2 - ResultsPage::Width / 2.0) < 100);
        c.play.sim.setOpen(true);
        QCOMPARE(results::title(c.mytour, c.simulation()),
                 u"Simulated Tournament results / Ranking"_qs);
        QCOMPARE(results::caption(c.mytour), u"Marovex / Spring Open tournament results"_qs);
    }
};

QTEST_MAIN(TestFinalResults)
#include "tst_finalresults.moc"
