/*
 * Runs the real start of play on drawn charts and checks what it leaves behind. A case goes
 * through Play, which completes hall and setup, writes the draw into the model and calls
 * startPlay, while RecordingWindows logs the visible effects in order. One test checks general
 * rules for each field from 2 to 64 players in both eliminations; the others pin single positions
 * for fields where the byes behave differently. The order matters: the draw must be in the model
 * before startPlay reads it, and a champion must be set between the two.
 */
#include "chart/Bracket.h"
#include "chart/StartOfPlay.h"
#include "play/StartPlay.h"
#include "support/TestContext.h"

#include <QFile>
#include <QTest>

namespace {
using S = PosState;

// What play's start shows: the status line, the menus and the setup window, in order.
struct RecordingWindows {
    // The lambdas hold this, so the recorder has to stay where it was built for as long as the
    // frame and the setup model can signal.
    explicit RecordingWindows(AppContext& c) {
        FrameState& frame = c.app.frame;
        QObject::connect(&frame, &FrameState::textChanged, &frame, [this, &frame](FrameText t) {
            if (t == FrameText::StatusLine) log << frame.text(t);
        });
        QObject::connect(&frame, &FrameState::itemChanged, &frame, [this, &frame](MenuItem m) {
            // Other menu items are left out of the log so that the expected lists hold only the
            // two whose change the tests are about.
            if (m == MenuItem::mnuSaveAs || m == MenuItem::mnuRank)
                log << FrameState::itemName(m) + (frame.enabled(m) ? u" on"_qs : u" off"_qs);
        });
        QObject::connect(&c.setup, &SetupModel::shownChanged, &c.setup, [this](bool shown) {
            // Only the hiding is logged; a window being shown leaves no entry.
            if (!shown) log << u"hide setup"_qs;
        });
    }
    QStringList log;
};

QString player(int slot) {
    return QStringLiteral("P%1").arg(slot);
}

// The first round as the draw leaves it: n players, then byes. The draw runs only on a
// complete setup, which the start of play locks.
void draw(TestContext& t, int n, int elimination) {
    AppContext& c = t.app();
    t.completeSetup();
    // Set after completeSetup so that the case's own value is the one that stands when play
    // starts.
    c.mytour.Elimination = qint16(elimination);
    c.mytour.FileTitle = QStringLiteral("Friday.tor");
    c.mytour.FilePath = c.dataPath + QStringLiteral("Friday.tor");
    // Clears the captions and states first, so a position that differs from blank later was
    // written by the draw or by the start of play.
    c.chart.model.reset();
    for (int k = 1; k <= 64; ++k) {
        const int p = chart::drawOrder[size_t(k)];
        c.chart.model.setCaption(p, k <= n ? player(k) : ChartModel::byeCaption());
        c.chart.model.setState(p, k <= n ? S::PosPlaced : S::PosBye);
    }
}

struct Play {
    TestContext t;
    // Declared after t because its initializer already asks t for the app; members are built in
    // the order they are declared.
    RecordingWindows windows{t.app()};
    Play(int n, int elimination, bool simulation = false) {
        t.completeHall();
        t.app().app.frame.setEnabled(MenuItem::mnuRank, false); // as in a new tournament
        t.app().play.sim.setOpen(simulation);
        // Drops what the preparations logged, including mnuRank being switched off, so the log
        // starts with the draw.
        windows.log.clear();
        draw(t, n, elimination);
        play::startPlay();
    }
    const ChartModel& chart() { return t.app().chart.model; }
};

// A failed check returns from this helper only and the caller's loop goes on, so the messages name
// the position and what was found there.
void expectAt(const ChartModel& m, int p, const QString& caption, S state) {
    QVERIFY2(m.caption(p) == caption,
             qPrintable(QStringLiteral("%1 holds '%2'").arg(p).arg(m.caption(p))));
    QVERIFY2(m.state(p) == state,
             qPrintable(QStringLiteral("%1 in state %2").arg(p).arg(int(m.state(p)))));
}
} // namespace

class TestStartOfPlay : public QObject {
    Q_OBJECT
private slots:
    void invariantsForEveryField_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("elimination");
        for (int elim : {1, 2})
            for (int n = 2; n <= 64; ++n)
                QTest::addRow("%s %d", elim == 1 ? "single" : "double", n) << n << elim;
    }
    void invariantsForEveryField() {
        QFETCH(int, n);
        QFETCH(int, elimination);
        Play play(n, elimination);
        const ChartModel& m = play.chart();
        // A single elimination ends on 127, the champion's place; a double one uses positions up
        // to 254 before the champion reaches 255.
        const int last = elimination == 1 ? 127 : 254;
        for (int p = 1; p <= last; ++p) {
            if (m.state(p) == S::PosReady) {
                QVERIFY2(m.hasName(p) && m.hasName(Opponent(p)), qPrintable(QString::number(p)));
                QVERIFY(m.rackShown(chart::rackOf(p)));
            }
            if (m.isBye(p)) QCOMPARE(m.state(p), S::PosBye);
            // A player waits only while the opponent is unknown; as soon as both names are there
            // the pair has to be ready.
            if (m.state(p) == S::PosWaiting) QVERIFY(m.isBlank(Opponent(p)));
        }
        // The other direction of the rule above: a rack may stand only where a match can be
        // played. Racks have odd numbers up to 251, and asking for 253 would throw.
        for (int k = 1; k <= 251; k += 2)
            if (m.rackShown(k)) QCOMPARE(m.state(k == 127 ? 127 : k), S::PosReady);
        // Each player ends where a match waits for them: ready, or waiting for an opponent.
        for (int slot = 1; slot <= n; ++slot) {
            int live = 0;
            // A name stays behind on the positions a player passed through, in state PosPlaced, so
            // only ready and waiting ones are counted. With two players P1 stands on six positions
            // but is live on 125 alone.
            for (int p = 1; p <= last; ++p)
                if (m.caption(p) == player(slot) &&
                    (m.state(p) == S::PosReady || m.state(p) == S::PosWaiting))
                    ++live;
            QVERIFY2(live == 1, qPrintable(player(slot)));
        }
        if (elimination == 1) {
            QCOMPARE(m.state(127), S::PosReset);
            // The losers' side has to stay as the reset left it, PosReset and not PosEmpty, when
            // there is no second chance.
            for (int p = 128; p <= 255; ++p) expectAt(m, p, QString(), S::PosReset);
        } else {
            expectAt(m, 255, QString(), S::PosReset);
        }
        QCOMPARE(play.t.app().chart.EndPos, 0); // no champion yet
        QCOMPARE(play.t.app().mytour.TourState, qint16(1));
        QVERIFY(play.t.messages.shown().isEmpty());
        QVERIFY(play.t.errors.reports.isEmpty());
    }

    void sixtyFourPlayers() {
        Play play(64, 2);
        const ChartModel& m = play.chart();
        for (int p = 1; p <= 64; ++p) QCOMPARE(m.state(p), S::PosReady);
        // The 32 first-round matches have the racks 1, 3 and so on to 63; no later match has its
        // players yet.
        for (int k = 1; k <= 251; k += 2) QCOMPARE(m.rackShown(k), k <= 63);
        for (int p = 65; p <= 254; ++p) expectAt(m, p, QString(), S::PosEmpty);
    }

    void sixtyThreePlayers() {
        Play play(63, 2);
        const ChartModel& m = play.chart();
        expectAt(m, 5, player(16), S::PosPlaced);
        expectAt(m, 6, u"Bye"_qs, S::PosBye);
        expectAt(m, 67, player(16), S::PosWaiting);
        expectAt(m, 68, QString(), S::PosEmpty);
        expectAt(m, 131, u"Bye"_qs, S::PosBye);
        // Blank yet already PosPlaced: the opponent on 131 is a bye, so whoever drops in here has
        // no match to play and will be passed on.
        expectAt(m, 132, QString(), S::PosPlaced);
    }

    void twoPlayers() {
        Play play(2, 2);
        const ChartModel& m = play.chart();
        // Each step goes from an odd p to (p + 1) / 2 + 64: 1 to 65, 97, 113, 121 and then 125.
        // The byes on the way leave the name behind as placed.
        for (int p : {1, 65, 97, 113, 121}) expectAt(m, p, player(1), S::PosPlaced);
        // The same steps from 33 give 81, 105, 117 and 123, and (123 + 1) / 2 + 64 = 126 puts P2
        // opposite P1.
        for (int p : {33, 81, 105, 117, 123}) expectAt(m, p, player(2), S::PosPlaced);
        expectAt(m, 125, player(1), S::PosReady);
        expectAt(m, 126, player(2), S::PosReady);
        QVERIFY(m.rackShown(125));
        // No earlier match had two players, so it is byes that drop down and fill the losers'
        // side.
        for (int p = 129; p <= 251; ++p) QVERIFY2(m.isBye(p), qPrintable(QString::number(p)));
        // Kept for the loser of 125/126, who will find a bye on 251.
        expectAt(m, 252, QString(), S::PosPlaced);
        for (int p : {127, 253, 128, 254}) expectAt(m, p, QString(), S::PosEmpty);
    }

    void twoPlayersSingle() {
        Play play(2, 1);
        expectAt(play.chart(), 125, player(1), S::PosReady);
        expectAt(play.chart(), 126, player(2), S::PosReady);
        expectAt(play.chart(), 127, QString(), S::PosReset);
    }

    void threePlayers_data() {
        QTest::addColumn<int>("elimination");
        QTest::newRow("single") << 1;
        QTest::newRow("double") << 2;
    }
    void threePlayers() {
        QFETCH(int, elimination);
        Play play(3, elimination);
        const ChartModel& m = play.chart();
        // P2 comes from 33 and P3 from 49 by way of 89, 109 and 119, so they meet on 123/124 while
        // P1 is already on 125.
        expectAt(m, 123, player(2), S::PosReady);
        expectAt(m, 124, player(3), S::PosReady);
        expectAt(m, 125, player(1), S::PosWaiting);
        expectAt(m, 126, QString(), S::PosEmpty);
    }

    // Three fields around the point where the first round changes from all byes to real matches.
    // Each has its own block so that one tournament's context is gone before the next is built.
    void aroundThirtyTwo() {
        {
            // 31: the one first-round match of two byes passes a "Bye" on.
            Play play(31, 2);
            const ChartModel& m = play.chart();
            expectAt(m, 3, u"Bye"_qs, S::PosBye);
            expectAt(m, 4, u"Bye"_qs, S::PosBye);
            expectAt(m, 66, u"Bye"_qs, S::PosBye);
            // Placed and not waiting, since the bye on 66 lets P1 go straight on to 97.
            expectAt(m, 65, player(1), S::PosPlaced);
        }
        {
            // 32: every player meets a bye, and the whole second round is ready.
            Play play(32, 2);
            const ChartModel& m = play.chart();
            // The first 32 slots lie on the odd positions, so with 32 players each even position
            // is a bye.
            for (int p = 1; p <= 64; ++p) QCOMPARE(m.state(p), p % 2 ? S::PosPlaced : S::PosBye);
            for (int p = 65; p <= 96; ++p) QCOMPARE(m.state(p), S::PosReady);
            for (int k = 1; k <= 63; k += 2) QVERIFY(!m.rackShown(k));
        }
        {
            // 33: slot 33 on 4 meets slot 32 on 3, the only first-round match.
            Play play(33, 1);
            const ChartModel& m = play.chart();
            expectAt(m, 3, player(32), S::PosReady);
            expectAt(m, 4, player(33), S::PosReady);
            for (int k = 1; k <= 63; k += 2) QCOMPARE(m.rackShown(k), k == 3);
        }
    }

    void playStartsAndTheTournamentIsSaved() {
        Play play(8, 2);
        // The whole log is compared, so the order counts, and a hide setup entry would fail the
        // test as well.
        QCOMPARE(play.windows.log,
                 (QStringList{u"Tournament in progress"_qs, u"mnuSaveAs off"_qs,
                              u"mnuRank on"_qs}));
        const SetupModel& setup = play.t.app().setup;
        QVERIFY(!setup.eliminationChoice().enabled);
        QVERIFY(setup.locked());
        const PlayersModel& players = play.t.app().players;
        QVERIFY(!players.removeEnabled() && !players.registerEnabled() && !setup.reloadTableEnabled());
        QFile saved(play.t.app().dataPath + QStringLiteral("Friday.tor"));
        // The size of a file that doesn't exist is 0, so this shows at once that it was written
        // and that it is complete in length.
        QCOMPARE(saved.size(), qint64(25423));
    }

    void aSimulationIsNotSaved() {
        Play play(8, 1, true);
        QVERIFY(play.windows.log.contains(u"Simulation in progress"_qs));
        QVERIFY(!QFile::exists(play.t.app().dataPath + QStringLiteral("Friday.tor")));
    }

    void aKnownChampionStopsBeforePlayStarts() {
        TestContext t;
        RecordingWindows windows{t.app()};
        draw(t, 4, 2);
        // Set here by hand because Play would call startPlay before the champion could be put in.
        t.app().chart.EndPos = 255;
        play::startPlay();
        QVERIFY(windows.log.isEmpty());
        // Already switched off, although the setup is not locked and the tournament has not
        // started: this step comes before the check for a champion, the others after it.
        QVERIFY(!t.app().setup.eliminationChoice().enabled);
        QVERIFY(!t.app().setup.locked());
        QCOMPARE(t.app().mytour.TourState, qint16(0));
    }
};

QTEST_APPLESS_MAIN(TestStartOfPlay)
#include "tst_startofplay.moc"
