/*
 * Plays matches on a 64-player chart and then undoes, corrects or edits them through the pop-up
 * menus, checking that the chart, the tables and the stored scores stay consistent. Menu choices
 * are queued first and taken when the press opens the pop-up. Where a whole chart matters, it is
 * compared as text, either with a second field that was played directly to the wanted state or
 * with its own earlier snapshot.
 */
#include "PlayFixture.h"
#include "chart/Bracket.h"
#include "play/Corrections.h"
#include "play/PopMenu.h"
#include "play/Racks.h"
#include "play/Tables.h"

#include <QTest>
#include <functional>

namespace {
using S = PosState;
using Steps = std::function<void(Field&)>;

// The pop-up opened on p with its item chosen.
void choose(Field& f, int p, void (*item)()) {
    // The choice has to be queued before the press, because the pop-up asks for it while the press
    // is being handled.
    f.t.windows.chooseNext(item);
    play::positionPressed(p, PopButton::Right);
}

// Opens table t and drags the rack of p's match onto it. Tables count from 0 here, so t = 4 is the
// one messages call table # 5.
void seat(int p, int t) {
    TableOn(t, true);
    QVERIFY(play::rackPressed(chart::rackOf(p)));
    play::droppedOnTable(t, Dragged::Rack);
}
} // namespace

class TestCorrections : public QObject {
    Q_OBJECT
private slots:
    // A return leaves the chart as if the match had never been played; a correction, a return
    // and a replay as if the replay's result had been the first.
    void returnLeavesFreshChart_data() {
        QTest::addColumn<int>("elimination");
        QTest::addColumn<Steps>("played");
        QTest::addColumn<Steps>("fresh");
        const Steps none = [](Field&) {};
        // The same rows are made for both formats, since a return in double elimination also has
        // to take the loser back out of the losers' side.
        for (int e : {1, 2}) {
            const char* kind = e == 1 ? "single" : "double";
            QTest::addRow("returned, %s", kind) << e << Steps([](Field& f) {
                f.win(1);
                choose(f, 1, play::returnToReady);
            }) << none;
            // The correction makes 2 the winner, the return clears the match, and the replay gives
            // it to 2 again. The fresh chart plays 3 and then 2 once, so any trace of the first
            // result would show as a difference.
            QTest::addRow("corrected, returned, replayed, %s", kind)
                << e << Steps([](Field& f) {
                       f.win(1);
                       f.win(3);
                       f.lose(1); // the correction: 2 won
                       choose(f, 1, play::returnToReady);
                       f.win(2);
                   })
                << Steps([](Field& f) {
                       f.win(3);
                       f.win(2);
                   });
            // Both first-round matches are needed, as their losers meet in the losers' side.
            // Returning that match must leave both first-round results standing.
            if (e == 2)
                QTest::addRow("losers' side returned") << e << Steps([](Field& f) {
                    f.win(1);
                    f.win(3);
                    const int drop = LoserNext(1, DryRun::Yes);
                    QCOMPARE(f.state(drop), S::PosReady);
                    f.win(drop);
                    choose(f, drop, play::returnToReady);
                }) << Steps([](Field& f) {
                    f.win(1);
                    f.win(3);
                });
        }
    }
    void returnLeavesFreshChart() {
        QFETCH(int, elimination);
        QFETCH(Steps, played);
        QFETCH(Steps, fresh);
        QStringList expected;
        {
            // The expected chart is built in its own scope, so this field is gone before the one
            // under test is created.
            Field b(64, elimination);
            fresh(b);
            expected = chartOf(b);
        }
        Field a(64, elimination);
        played(a);
        QCOMPARE(chartOf(a), expected);
    }

    // The return is refused while a player has completed the next match; the blocking cell
    // blinks and nothing else changes.
    void refusals_data() {
        QTest::addColumn<int>("elimination");
        QTest::addColumn<Steps>("play");
        QTest::addColumn<QString>("who");
        QTest::addColumn<bool>("loserSide");
        // The winner of 1 meets the winner of 3 and wins, so taking back the first match would
        // pull the ground from under a finished one.
        QTest::newRow("winner, single") << 1 << Steps([](Field& f) {
            f.win(1);
            f.win(3);
            f.win(WinNext(1, DryRun::Yes));
        }) << u"Winner "_qs << false;
        QTest::newRow("defeated, double") << 2 << Steps([](Field& f) {
            f.win(1);
            f.win(3);
            f.win(LoserNext(1, DryRun::Yes));
        }) << u"Defeated "_qs << true;
    }
    void refusals() {
        QFETCH(int, elimination);
        QFETCH(Steps, play);
        QFETCH(QString, who);
        QFETCH(bool, loserSide);
        Field f(64, elimination);
        play(f);
        const QStringList before = chartOf(f);
        // The cell that should blink is the next one of whichever player went on to win: on the
        // winners' side or on the losers' side.
        const int blocking = loserSide ? LoserNext(1, DryRun::Yes) : WinNext(1, DryRun::Yes);
        const QString name = f.at(blocking);
        choose(f, 1, play::returnToReady);
        QCOMPARE(chartOf(f), before);
        QCOMPARE(f.t.messages.texts().last(),
                 u"Cannot return to 'In progress' status. "_qs + who + name +
                     u" has already completed a subsequent game which must first be returned "
                     "to 'In progress' status."_qs);
        QCOMPARE(f.c().chart.blink.BlockingPos, blocking);
        QVERIFY(f.c().chart.blink.running(ChartBlink::Blocking));
    }

    // A winner already seated for the next match leaves that table.
    void returnFreesNextTable() {
        Field f(64, 2);
        f.win(1);
        f.win(3);
        const int next = WinNext(1, DryRun::Yes);
        seat(next, 4);
        QCOMPARE(f.c().play.tables.player1(4), f.at(next));
        // Both names are read before the return, which empties the winner's cell and would leave
        // nothing to compare with the message.
        const QString p1 = f.at(next), p2 = f.at(Opponent(next));
        choose(f, 1, play::returnToReady);
        QVERIFY(f.t.messages.texts().contains(u"Note that "_qs + p1 + u" and "_qs + p2 +
                                               u" will be withdrawn from table # 5"_qs));
        QVERIFY(!f.c().play.tables.clockShown(4));
        QCOMPARE(f.state(1), S::PosReady);
        QVERIFY(f.chart().rackShown(1));
        // The next match has lost one of its players, so it has no rack to offer, while the
        // returned match has its own again.
        QVERIFY(!f.chart().rackShown(chart::rackOf(next)));
    }

    // A match at a table goes back to waiting for one; the pair stays ready.
    void returnPlayersFromTable() {
        Field f(64, 2);
        // Seating hides the rack of the pair at 5 and 6; taking the pair off the table must bring
        // it back.
        seat(5, 2);
        QVERIFY(!f.chart().rackShown(5));
        f.t.windows.chooseNext(play::takeOffTable);
        play::tablePlayerPressed(2, 1, PopButton::Right);
        QVERIFY(f.chart().rackShown(5));
        QVERIFY(!f.c().play.tables.clockShown(2));
        QCOMPARE(f.state(5), S::PosReady);
        QCOMPARE(f.state(6), S::PosReady);
    }

    // The state line of a completed match edits its scores with the real winner first, from
    // either cell, and saves when confirmed.
    void editScores_data() {
        QTest::addColumn<int>("pressed");
        QTest::addColumn<bool>("confirmed");
        QTest::newRow("winner's cell") << 1 << true;
        QTest::newRow("loser's cell") << 2 << true;
        QTest::newRow("cancelled") << 1 << false;
    }
    void editScores() {
        QFETCH(int, pressed);
        QFETCH(bool, confirmed);
        Field f(64, 2);
        f.win(1);
        // Forgets the confirmation of the win itself, so the list below counts just the one for
        // editing.
        f.t.windows.confirmsShown.clear();
        f.t.windows.answerConfirmNext([confirmed](int) {
            return confirmed ? answerWinConf(u"1"_qs, u"5"_qs, u"2"_qs) : refuseWinConf();
        });
        choose(f, pressed, play::stateLineChosen);
        // The confirmation is asked for 1 even when the loser's cell 2 was pressed, so scores are
        // always entered from the winner's side.
        QCOMPARE(f.t.windows.confirmsShown, QList{1});
        QCOMPARE(f.c().play.winConf.heading, u"Updating match results and scores"_qs);
        QVERIFY(f.c().play.winConf.message.contains(f.at(1) + u" is the WINNER"_qs));
        // The file dialog appears only after a confirmed edit, which shows that cancelling does
        // not save.
        QCOMPARE(!f.t.fileDialog.shown().isEmpty(), confirmed); // auto-save is off
        // The 1 comes from the first answer given above; cancelled, the value remains -1.
        QCOMPARE(f.c().mytour.LoserGames(GameID(1)), confirmed ? 1 : -1);
    }

    // A corrected winner keeps each player's own stored score while scores are not shown.
    void correctedWinnerKeepsOwnScores() {
        Field f(64, 2, true);
        f.t.windows.answerConfirmNext([](int) { return answerWinConf(u"1"_qs, u"5"_qs, u"2"_qs); });
        f.win(1);
        const int g = GameID(1);
        QCOMPARE(f.c().mytour.Score(g, 1), 5);
        // Turned off after the first result is stored, so the correction has old scores to carry
        // over but cannot ask for new ones.
        f.c().mytour.RecordScores = 0;
        f.c().mytour.RecordGames = 0;
        const QString second = f.at(2);
        f.lose(1);
        QCOMPARE(f.at(WinNext(1, DryRun::Yes)), second);
        // Index 1 belongs to the winner. At first that was player 1 with 5; now it is player 2,
        // who brings his 2 along, and the 5 moves to index 2 with player 1.
        QCOMPARE(f.c().mytour.Score(g, 1), 2);
        QCOMPARE(f.c().mytour.Score(g, 2), 5);
    }
};

// Runs the tests with a core application object and no graphical one.
QTEST_GUILESS_MAIN(TestCorrections)
#include "tst_corrections.moc"
