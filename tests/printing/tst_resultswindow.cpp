#include "chart/ChartTables.h"
#include "play/FinalResults.h"
#include "play/PlayFixture.h"
#include "play/PlayerDatabase.h"
#include "printing/ResultsPage.h"
#include "printing/ResultsWindow.h"
#include "setup/Purse.h"
#include "support/RecordingPaintDevice.h"

#include <QFontMetricsF>
#include <QTest>

namespace {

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

class TestResultsWindow : public QObject {
    Q_OBJECT
private slots:
    void standingGroupsTiesInScanOrder() {
        Database db(8);
        db.c().records.dbLinked = false;
        {
            purse::Grid grid = db.c().setup.payoutGrid();
            grid.amount(0) = purse::Cell::of(100);
            grid.amount(4) = purse::Cell::of(12.5);
            db.c().setup.setPayoutGrid(grid);
        }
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

    // A finished 64-player field: every place group printed, the paid ones with the payout
    // grid's place and amount, the others with their own place text and no prize.
    void finishedTournamentPrintsEveryPlace_data() {
        QTest::addColumn<int>("elimination");
        QTest::addColumn<int>("places");
        QTest::addColumn<int>("paid");
        QTest::newRow("double elimination") << 2 << 12 << 8;
        QTest::newRow("single elimination") << 1 << 7 << 5;
    }
    void finishedTournamentPrintsEveryPlace() {
        QFETCH(int, elimination);
        QFETCH(int, places);
        QFETCH(int, paid);
        Field f(64, elimination);
        AppContext& c = f.c();
        for (int k = 1; k <= 64; ++k) {
            c.mytour.Alias(k) = Field::player(k);
            c.players.addRegistration(RegisteredPlayer::of(c.mytour, k));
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
        QCOMPARE(out.places().size(), places);
        QStringList amounts;
        for (int row = 0; row < paid; ++row) {
            QVERIFY(c.setup.payoutGrid().amount(row).value > 0);
            amounts << c.setup.payoutGrid().amountText(row);
            QCOMPARE(out.places()[row], c.setup.placeText(row).leftJustified(13));
        }
        QCOMPARE(out.prizes(), amounts + QStringList(places - paid, u"--------"_qs));
        for (int g = paid + 1; g <= places; ++g)
            QCOMPARE(out.places()[g - 1], elimination == 1 ? chart::PlaceLabelS()[size_t(g)]
                                                           : chart::PlaceLabelD()[size_t(g)]);
        QCOMPARE(out.names().first(), f.at(elimination == 1 ? 127 : 255) + u" (alias)"_qs);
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

    // The window's title and footing: a tournament in progress is noted as the current
    // standing, a completed one not.
    void resultsWindowLines_data() {
        QTest::addColumn<int>("tourState");
        QTest::addColumn<QString>("title");
        QTest::newRow("in progress") << 1
                                     << u"Spring Open tournament / Current ranking / Draw : 05 "
                                        "March 2008 / 7:00 PM "_qs;
        QTest::newRow("completed") << 2
                                   << u"Spring Open tournament / Final results / Draw : 05 "
                                      "March 2008 / 7:00 PM "_qs;
    }
    void resultsWindowLines() {
        QFETCH(int, tourState);
        Database db(2);
        AppContext& c = db.c();
        c.records.dbLinked = false;
        fillHallIdentity(c.myhall);
        c.myhall.Inquiry = u"Bob"_qs;
        c.myhall.Web = u"www.corner.example"_qs;
        c.mytour.TourState = qint16(tourState);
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
        QTEST(texts.first(), "title"); // the time as the record holds it
        QCOMPARE(texts[1], QString(200, u'-'));
        QVERIFY(texts.contains(u"P1 (alias)"_qs));
        const QString note = u"Note: Above listing represents the CURRENT position of each "
                             "player registered to the tournament currently in progress"_qs;
        QCOMPARE(texts.contains(note), tourState == 1);
        const QStringList footer = texts.mid(texts.size() - 3);
        QCOMPARE(footer[0], c.myhall.Hall.text());
        QCOMPARE(footer[1], u"Inquiry: Bob "_qs + c.myhall.Phone.raw());
        QCOMPARE(footer[2], u"Website: www.corner.example"_qs); // no e-mail line before it
        if (tourState == 1) QCOMPARE(texts[texts.size() - 4], note);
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

QTEST_MAIN(TestResultsWindow)
#include "tst_resultswindow.moc"
