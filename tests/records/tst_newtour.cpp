#include "records/HallCommands.h"
#include "records/TourReset.h"
#include "support/TestContext.h"

#include <QTest>

namespace {

// A hall as the first run leaves it, with a long feature line and an odd seventh race.
void firstRunHall(AppContext& c) {
    SetDefaultCalcutta();
    InitHall();
    c.myhall.Feature(2) = QString(60, u'f');
    c.myhall.Race(7) = 9;
}

// A record that held another tournament: every byte 0x5A.
void fillWithOldTournament(AppContext& c) {
    record::fromBytes(c.mytour, QByteArray(TourRecLen, '\x5a'));
}

bool untouched(const char* bytes, int n) {
    for (int i = 0; i < n; ++i)
        if (bytes[i] != '\x5a') return false;
    return true;
}
} // namespace

class TestNewTour : public QObject {
    Q_OBJECT
private slots:
    void aNewTournamentTakesTheBlankAndHallValues() {
        TestContext t;
        AppContext& c = t.app();
        c.setup.setCalcuttaManagerVisible(true);
        c.app.frame.setEnabled(MenuItem::mnuRank, true);
        firstRunHall(c);
        fillWithOldTournament(c);
        LoadTour(-1);
        const TourRecord& r = c.mytour;

        QCOMPARE(r.DbId.text(), u"DBNOTSET"_qs); // bound to this computer's (missing) database
        QCOMPARE(r.FileTitle.raw(), u"Untitled.tor"_qs + QString(18, u' '));
        QCOMPARE(r.TourName.text(), u"Untitled"_qs);
        QCOMPARE(r.FilePath.text(), c.dataPath + u"Untitled.tor"_qs);
        QCOMPARE(r.Tid.text(), u"XXXXXXXX"_qs);
        QCOMPARE(r.EntryFee, -1.0);
        QCOMPARE(r.BreakPot, -1.0);
        QCOMPARE(r.MaxEntries, qint16(1));
        QCOMPARE(r.MinEntries, qint16(2));
        QCOMPARE(r.TicketsToDraw, qint16(-1));
        QCOMPARE(r.WebStatus, qint16(-1));
        QCOMPARE(r.GameMinutes, qint16(15));
        QCOMPARE(r.CalcPrizePct, 100.0);
        QCOMPARE(r.PrizePct, c.myhall.PrizePct);
        for (int i = 1; i <= 6; ++i) QCOMPARE(r.Race(i), c.myhall.Race(i));
        QCOMPARE(r.Rule(2).text(), QString(40, u'f'));
        QCOMPARE(r.Rule(1).raw(), c.myhall.Feature(1).raw().left(40));
        for (int cc = 1; cc <= 16; ++cc)
            for (int row = 1; row <= 8; ++row)
                QCOMPARE(r.PayTable(cc, row), c.myhall.dbltable(cc, row));
        for (int k = 1; k <= 6; ++k) {
            for (int j = 1; j <= 7; ++j) QCOMPARE(r.CalcD(j, k), c.myhall.CalcD(j, k));
            for (int j = 1; j <= 5; ++j) QCOMPARE(r.CalcS(j, k), c.myhall.CalcS(j, k));
        }
        for (int g = 1; g <= 127; ++g) {
            QCOMPARE(r.LoserGames(g), qint16(-1));
            QCOMPARE(r.Score(g, 1), qint16(-1));
            QCOMPARE(r.Score(g, 2), qint16(-1));
        }
        for (int p = 1; p <= 255; ++p) QCOMPARE(r.ChartState(p), qint16(1));
        for (int s = 1; s <= 64; ++s) {
            QCOMPARE(r.Sex(s), qint16(0));
            QCOMPARE(r.Alias(s).raw(), QString(8, u' '));
        }
        for (int tb = 0; tb <= 31; ++tb) {
            QCOMPARE(r.TableOpen(tb), qint16(0));
            QCOMPARE(r.TableNo(tb), qint16(tb));
        }

        // What a new tournament keeps of the one before.
        QVERIFY(untouched(r.Alias(0).data(), 8));
        QCOMPARE(r.Sex(0), qint16(0x5a5a));
        QCOMPARE(r.ChartState(0), qint16(0x5a5a));
        QCOMPARE(r.Score(7, 0), qint16(0x5a5a));
        QCOMPARE(r.LoserGames(0), qint16(0x5a5a));
        QCOMPARE(r.RackShown(2), qint16(0x5a5a));
        QCOMPARE(r.Race(7), qint16(0x5a5a)); // the hall's seventh race is not taken
        QCOMPARE(r.Race(0), qint16(0x5a5a));
        QCOMPARE(r.TableOpen(32), qint16(0x5a5a));
        QVERIFY(untouched(r.TableP1(32).data(), 8));
        QCOMPARE(r.TableNo(32), qint16(0x5a5a));
        QCOMPARE(r.SlotReserve(2, 64), qint16(0x5a5a));
        QCOMPARE(r.SlotReserveFlag(3), qint16(0x5a5a));
        QCOMPARE(r.SpareWord, qint16(0x5a5a));
        QVERIFY(untouched(r.UploadTime.data(), 16));
        QCOMPARE(r.BreakTicket(100), qint16(0x5a5a));
        QCOMPARE(r.CalcS(6, 3), r.CalcS(7, 3)); // columns 6 and 7 keep their old bytes
        QVERIFY(std::isnan(r.CalcS(6, 3)) || r.CalcS(6, 3) != 0);
        QCOMPARE(r.CalcD(0, 3), r.CalcS(6, 3));
        QCOMPARE(r.PayTable(0, 4), r.CalcS(6, 3));
        QCOMPARE(r.PayTable(5, 0), r.CalcS(6, 3));

        QCOMPARE(c.chart.EndPos, 0);
        QVERIFY(!c.app.frame.enabled(MenuItem::mnuRank));
        QVERIFY(!c.setup.calcuttaManagerVisible());
    }

    void theResetRunsInItsOrder() {
        TestContext t;
        AppContext& c = t.app();
        c.chart.model.setCaption(5, u"Ann"_qs);
        c.chart.model.setState(5, PosState::PosReady);
        c.chart.model.setRackShown(5, true);
        c.chart.EndPos = 127;
        c.chart.model.setHotRack(5);
        c.players.regSlot = 3;
        c.players.numPlayers = 12;
        c.mytour.TourState = 2;
        c.setup.chkLock = true;
        c.setup.optSD.enabled = false;
        c.setup.Command1Enabled = false;
        c.setup.List2.items << u"Ann"_qs;
        c.play.tables.setPlayers(4, u"Ann"_qs, u"Bob"_qs);
        c.play.tables.setPlayersShown(4, true);
        ResetOperatingVariable();
        QCOMPARE(c.app.frame.caption(MenuItem::mnuMess), u"Tournament in setup"_qs);
        const SetupModel& setup = c.setup;
        QVERIFY(!setup.chkLock && setup.optSD.enabled && setup.Command1Enabled);
        QVERIFY(setup.List2.items.isEmpty());
        for (int tb = 0; tb < 32; ++tb) QVERIFY(!c.play.tables.playersShown(tb));
        QVERIFY(c.play.tables.player1(4).isEmpty());
        QVERIFY(!c.inCode);
        QVERIFY(c.chart.model.isBlank(5));
        QCOMPARE(c.chart.model.state(5), PosState::PosReset);
        QVERIFY(!c.chart.model.rackShown(5));
        QCOMPARE(c.chart.EndPos, 0);
        QCOMPARE(c.chart.model.hotRack(), 0);
        QCOMPARE(c.players.regSlot, 0);
        QCOMPARE(c.players.numPlayers, 0);
        QCOMPARE(c.mytour.TourState, qint16(0));
    }

    void simulationKeepsTheTablesAndTakesItsMinutes() {
        TestContext t;
        AppContext& c = t.app();
        firstRunHall(c);
        c.play.sim.setOpen(true);
        c.play.sim.setMinutesIndex(6); // 35 minutes
        c.mytour.TableOpen(3) = -1;
        LoadTour(-1);
        QCOMPARE(c.mytour.TableOpen(3), qint16(-1));
        QVERIFY(c.play.tables.isOn(3));
        QCOMPARE(c.mytour.GameMinutes, qint16(35));
    }

    void aLongDataFolderIsCutInThePath() {
        TestContext t;
        AppContext& c = t.app();
        firstRunHall(c);
        c.dataPath = u"/"_qs + QString(88, u'd') + u"/Data/"_qs; // 95 characters
        LoadTour(-1);
        QCOMPARE(c.mytour.FilePath.raw(), c.dataPath + u"Untit"_qs);
    }

    void otherArgumentsOnlyReset_data() {
        QTest::addColumn<int>("blank");
        QTest::newRow("0 shows the record again") << 0;
        QTest::newRow("5 only resets") << 5;
    }
    void otherArgumentsOnlyReset() {
        QFETCH(int, blank);
        TestContext t;
        AppContext& c = t.app();
        firstRunHall(c);
        fillWithOldTournament(c);
        c.mytour.TourState = 0;
        c.mytour.ChartState(9) = 4;
        c.mytour.ChartName(9) = u"Ann"_qs;
        c.mytour.FilePath = u"/elsewhere/Friday.tor"_qs;
        const QByteArray before = record::toBytes(c.mytour);
        LoadTour(blank);
        if (blank == 5) {
            QCOMPARE(record::toBytes(c.mytour), before);
            QVERIFY(c.chart.model.isBlank(9));
        } else {
            QCOMPARE(c.chart.model.caption(9), u"Ann"_qs);
            QCOMPARE(c.chart.model.state(9), PosState::PosReady);
            QVERIFY(c.mytour.FilePath.text().startsWith(c.dataPath));
        }
    }
};

QTEST_APPLESS_MAIN(TestNewTour)
#include "tst_newtour.moc"
