#include "PlayFixture.h"
#include "platform/RecordCodec.h"
#include "play/AnnWinner.h"
#include "play/PopMenu.h"
#include "play/Racks.h"
#include "play/Tables.h"
#include "play/WinConf.h"
#include "records/Snapshot.h"
#include "records/TourCommands.h"
#include "support/Bytes.h"

#include <QFileInfo>
#include <QHash>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace {
using S = PosState;
using Steps = std::function<void(Field&)>;
using Bytes = std::function<void(QByteArray&)>;

const QString reset =
    u"You must first reset any subsequent game completed by these players using 'Return match "
    "to In Progress status'."_qs;

// The matches that can be registered now: the odd position of each ready pair (127 for the
// first final, 128 for the second).
QList<int> readyMatches(Field& f) {
    QList<int> ready;
    for (int p = 1; p <= 253; p += 2)
        if (f.state(p) == S::PosReady && f.state(Opponent(p)) == S::PosReady) ready << p;
    if (f.state(128) == S::PosReady && f.state(254) == S::PosReady && !f.at(128).isEmpty())
        ready << 128;
    return ready;
}

// The confirmation window answered with games and scores.
ScriptedWindows::Answer typed(const QString& games, const QString& s1, const QString& s2) {
    return [=](int) { return answerWinConf(games, s1, s2); };
}

// Steps that decide the tournament, its champion declined by the operator: it stays open for
// corrections.
Steps declined(Steps steps) {
    return [steps](Field& f) {
        f.t.windows.answerConfirmNext([](int) { return refuseWinConf(); });
        steps(f);
        QCOMPARE(f.t.messages.texts(), QStringList{QString::fromUtf16(ChampionDeclinedText)});
        QCOMPARE(f.c().mytour.Closed, qint16(0));
        f.t.messages.clear();
        f.t.windows.confirmsShown.clear();
    };
}

// Tables 1 and 2 on, and rack p dropped on table t.
void seat(int p, int t) {
    TableOn(t, true);
    QVERIFY(play::rackPressed(chart::rackOf(p)));
    play::droppedOnTable(t, Dragged::Rack);
}
} // namespace

class TestResults : public QObject {
    Q_OBJECT
private slots:
    // Whole tournaments of every size, the winners drawn at random: every match is played
    // once, every player but the champion goes out after the losses the format allows, the
    // champion is announced once, and no loser ever waits beside a bye.
    void wholeTournament_data() {
        QTest::addColumn<int>("elimination");
        QTest::addColumn<int>("n");
        for (int e : {1, 2})
            for (int n = 2; n <= 64; ++n)
                QTest::addRow("%s %d", e == 1 ? "single" : "double", n) << e << n;
    }
    void wholeTournament() {
        QFETCH(int, elimination);
        QFETCH(int, n);
        const bool dbl = elimination == 2;
        Field f(n, elimination);
        // The operator confirms the champion; the closing's save names the file.
        const QString file = f.t.dir() + u"/Whole.tor"_qs;
        f.t.fileDialog.answerNext(file);
        QStringList outs;
        connect(&f.c().app.frame, &FrameState::messageFlashed, this,
                [&](const QString& t) { outs << t; });
        QRandomGenerator pick(quint32(n * 7 + elimination));
        QHash<QString, int> losses;
        int played = 0;
        while (f.c().chart.EndPos == 0) {
            const QList<int> ready = readyMatches(f);
            QVERIFY2(!ready.isEmpty(), "a tournament without a champion has a match to play");
            // The hot rack is one of the matches waiting for a table.
            QVERIFY(f.chart().hotRack() == 0 || ready.contains(f.chart().hotRack()));
            const int m = ready[int(pick.bounded(qsizetype(ready.size())))];
            const int winner = pick.bounded(2) ? m : Opponent(m);
            const int loser = Opponent(winner);
            const QString lost = f.at(loser);
            ++losses[lost];
            f.win(winner);
            ++played;
            QCOMPARE(f.state(winner), S::PosDone);
            QCOMPARE(f.state(loser), S::PosDone);
            if (f.c().chart.EndPos || !dbl || loser > 128) continue;
            // The loser landed beside a player, an empty cell or a waiting one, never a bye.
            const int d = f.whereIs(lost);
            QVERIFY(d >= 128);
            QVERIFY(f.state(Opponent(d)) != S::PosBye);
        }
        const int champion = dbl ? 255 : 127;
        QCOMPARE(f.state(champion), S::PosDone);
        const QString name = f.at(champion);
        QVERIFY(name.startsWith(u'P'));
        QCOMPARE(f.c().mytour.TourState, qint16(2));
        QCOMPARE(f.c().mytour.Closed, qint16(-1));
        QCOMPARE(f.t.windows.confirmsShown, QList<int>{f.c().chart.EndPos});
        QVERIFY(QFileInfo::exists(file));
        QVERIFY(readyMatches(f).isEmpty() || !dbl);
        for (int k = 1; k <= n; ++k) {
            const QString p = Field::player(k);
            if (p == name)
                QVERIFY(losses.value(p) <= (dbl ? 1 : 0));
            else
                QCOMPARE(losses.value(p), dbl ? 2 : 1);
        }
        QCOMPARE(played, dbl ? 2 * n - 2 + losses.value(name) : n - 1);
        // Every loser who went out was named on the message line, but the last one: the
        // champion's announcement ends the result.
        QCOMPARE(outs.size(), n - 2);
        QVERIFY(f.t.errors.reports.isEmpty());
        QVERIFY(f.t.messages.texts().isEmpty());
    }

    // A loser facing a bye on the losers' side passes on to the next cell, the one passed
    // keeping the name as placed; the blink goes from there to the winner's cell.
    void loserCarriedPastAByeBlinks() {
        Field f(33, 2); // P32 against P33 is the only first-round match
        QCOMPARE(f.at(3), u"P32"_qs);
        QCOMPARE(f.at(4), u"P33"_qs);
        QCOMPARE(f.state(129), S::PosBye);
        f.win(3);
        QCOMPARE(f.at(130), u"P33"_qs);
        QCOMPARE(f.state(130), S::PosPlaced);
        QCOMPARE(f.at(162), u"P33"_qs);
        QCOMPARE(f.state(162), S::PosWaiting); // 161 waits for the loser of 95 and 96
        QCOMPARE(f.at(66), u"P32"_qs);
        QCOMPARE(f.state(66), S::PosReady); // P1 came up past a bye
        QVERIFY(f.chart().rackShown(65));
        ChartBlink& blink = f.c().chart.blink;
        QVERIFY(blink.running(ChartBlink::Advance));
        QCOMPARE(blink.AdvanceFrom, 162);
        QCOMPARE(blink.AdvanceTo, 66);
        QVERIFY(f.t.messages.texts().isEmpty());
    }

    // The finals: the first final won by the winners' side ends the tournament; won by the
    // losers' side it calls the second final on the same rack.
    void finals() {
        {
            Field f(2, 2);
            f.win(125);
            QCOMPARE(f.at(127), u"P1"_qs);
            QCOMPARE(f.at(253), u"P2"_qs);
            f.win(127);
            QCOMPARE(f.c().chart.EndPos, 127);
            QCOMPARE(f.at(255), u"P1"_qs);
            QCOMPARE(f.at(128), u"N/A"_qs);
            QCOMPARE(f.state(254), S::PosPlaced);
            QVERIFY(!f.chart().rackShown(127));
        }
        {
            Field f(2, 2);
            f.win(125);
            f.lose(127);
            QCOMPARE(f.c().chart.EndPos, 0);
            QCOMPARE(f.at(254), u"P2"_qs);
            QCOMPARE(f.at(128), u"P1"_qs);
            QCOMPARE(f.state(128), S::PosReady);
            QCOMPARE(f.state(254), S::PosReady);
            QVERIFY(f.chart().rackShown(127));
            QCOMPARE(f.c().play.status.inProgress, 1); // the second final never waits
            QCOMPARE(f.chart().hotRack(), 0);
            f.win(254);
            QCOMPARE(f.c().chart.EndPos, 254);
            QCOMPARE(f.at(255), u"P2"_qs);
            QVERIFY(!f.chart().rackShown(127));
        }
        {
            // Single elimination: once the final's winner is champion the board counts the
            // final and the champion's cell terminated.
            Field f(2, 1);
            QCOMPARE(f.c().play.status.waitingTable, 1);
            f.lose(125);
            QCOMPARE(f.c().chart.EndPos, 126);
            QCOMPARE(f.at(127), u"P2"_qs);
            QCOMPARE(f.state(127), S::PosDone);
            QCOMPARE(f.c().play.status.waitingTable, 0);
            QCOMPARE(f.c().play.status.terminated, 2);
        }
    }

    // A new result is confirmed in the window unless confirmation is off; the window's
    // "Incorrect" changes nothing, its "Correct" stores the games and scores of the game.
    void newResultIsConfirmed() {
        Field f(64, 2, true);
        f.c().app.soundOff = false;
        seat(1, 0);
        f.t.windows.answerConfirmNext([](int) { return refuseWinConf(); });
        f.win(1);
        QCOMPARE(f.t.windows.confirmsShown, QList<int>{1});
        const WinConfModel& m = f.c().play.winConf;
        QCOMPARE(m.heading, u"Match results and scores"_qs);
        QCOMPARE(m.message,
                 u"Please confirm... \r\n\r\nP1 is the WINNER of this match, and P54 has LOST."_qs);
        QCOMPARE(f.state(1), S::PosReady);
        QVERIFY(f.c().play.tables.clockShown(0));
        QVERIFY(f.t.sound.played().isEmpty());

        f.t.windows.answerConfirmNext(typed(u"1"_qs, u"20"_qs, u"11"_qs));
        f.lose(2); // Register LOST on P54: P1 wins
        QCOMPARE(f.state(1), S::PosDone);
        QCOMPARE(f.at(65), u"P1"_qs);
        QCOMPARE(f.at(129), u"P54"_qs);
        QCOMPARE(f.c().mytour.LoserGames(1), qint16(1));
        QCOMPARE(f.c().mytour.Score(1, 1), qint16(20));
        QCOMPARE(f.c().mytour.Score(1, 2), qint16(11));
        QVERIFY(!f.c().play.tables.clockShown(0)); // its table is free again
        QCOMPARE(f.t.sound.played(), QStringList{u":/sounds/sound105.wav"_qs});

        f.c().mytour.ConfirmResults = 0;
        f.win(3);
        QCOMPARE(f.t.windows.confirmsShown.size(), 2);
        QCOMPARE(f.state(3), S::PosDone);
    }

    // While the simulator plays: no window, no sound, no "is out." and no blink.
    void simulatedResultIsQuiet() {
        Field f(64, 1, true);
        f.c().app.soundOff = false;
        f.c().play.tables.SimPlaying = true;
        QSignalSpy flashed(&f.c().app.frame, &FrameState::messageFlashed);
        f.win(1);
        QCOMPARE(f.state(1), S::PosDone);
        QVERIFY(f.t.windows.confirmsShown.isEmpty());
        QVERIFY(f.t.sound.played().isEmpty());
        QVERIFY(flashed.isEmpty());
        QVERIFY(!f.c().chart.blink.running(ChartBlink::Advance));
        f.c().play.tables.SimPlaying = false;
        f.c().mytour.ConfirmResults = 0;
        f.win(3);
        QCOMPARE(flashed.size(), 1);
        QCOMPARE(flashed[0][0].toString(), f.at(4) + u" is out."_qs);
        QVERIFY(!f.c().chart.blink.running(ChartBlink::Advance)); // single: no result blink
    }

    // Corrections refused, in the order of their rules, each with its exact message; nothing
    // changes and no window shows.
    void correctionRefused_data() {
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("elimination");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<int>("corrected");
        QTest::addColumn<QString>("message");
        QTest::newRow("double: first final won again")
            << 2 << 2 << declined([](Field& f) {
                   f.win(125);
                   f.win(127);
               })
            << 127
            << u"P1 was already labelled as the winner of the tournament, no change required"_qs;
        QTest::newRow("double: 253 won the first final") << 2 << 2 << Steps([](Field& f) {
            f.win(125);
            f.lose(127);
        }) << 253 << u"P2 was already labelled as the winner of this match, no change required"_qs;
        QTest::newRow("double: second final won again")
            << 2 << 2 << declined([](Field& f) {
                   f.win(125);
                   f.lose(127);
                   f.lose(128);
               })
            << 254
            << u"P2 was already labelled as the winner of the tournament, no change required"_qs;
        QTest::newRow("double: the winner already moved on")
            << 64 << 2 << Steps([](Field& f) { f.win(1); }) << 1
            << u"P1 was already labelled as the winner of this match, no change required"_qs;
        QTest::newRow("single: the final won again")
            << 2 << 1 << declined([](Field& f) { f.win(125); }) << 125
            << u"P1 was already labelled as the winner of the tournament, no change required"_qs;
        QTest::newRow("single: the winner already moved on")
            << 64 << 1 << Steps([](Field& f) { f.win(1); }) << 1
            << u"P1 was already labelled as the winner of this match, no change required"_qs;
        QTest::newRow("double: the winner's next match done") << 64 << 2 << Steps([](Field& f) {
            f.win(1);
            f.win(3);
            f.win(65);
        }) << 2 << u"P1 has already completed a subsequent game.  "_qs + reset;
        QTest::newRow("single: the winner's next match done") << 64 << 1 << Steps([](Field& f) {
            f.win(1);
            f.win(3);
            f.win(66);
        }) << 2 << u"P1 has already completed a subsequent game.  "_qs + reset;
        QTest::newRow("double: the loser's next match done") << 64 << 2 << Steps([](Field& f) {
            f.win(1);
            f.win(3);
            f.win(129);
        }) << 2 << u"P54 has already completed a subsequent game.    "_qs + reset;
        QTest::newRow("double: the loser's next match done past a bye")
            << 33 << 2 << Steps([](Field& f) {
                   f.win(3);   // P33 goes past the bye at 129 to 162
                   f.win(95);  // the loser of 95 and 96 meets P33
                   f.win(162); // and loses
               })
            << 4 << u"P33 has already completed a subsequent game.    "_qs + reset;
    }
    void correctionRefused() {
        QFETCH(int, n);
        QFETCH(int, elimination);
        QFETCH(Steps, steps);
        QFETCH(int, corrected);
        QFETCH(QString, message);
        Field f(n, elimination);
        steps(f);
        QVERIFY(f.t.messages.texts().isEmpty());
        QCOMPARE(f.state(corrected), S::PosDone);
        const QByteArray before = record::toBytes(f.c().mytour);
        QStringList chart;
        for (int p = 1; p <= 255; ++p) chart << f.at(p) + QString::number(int(f.state(p)));
        f.win(corrected);
        QCOMPARE(f.t.messages.texts(), QStringList{message});
        QVERIFY(f.t.windows.confirmsShown.isEmpty());
        QStringList after;
        for (int p = 1; p <= 255; ++p) after << f.at(p) + QString::number(int(f.state(p)));
        QCOMPARE(after, chart);
        QCOMPARE(record::toBytes(f.c().mytour), before);
    }

    // A correction swaps winner and loser along the chart and in the seats at the tables, one
    // message per seat; it is always confirmed.
    void correctionReseatsThePlayers() {
        Field f(64, 2);
        f.win(1);
        f.win(3);
        seat(65, 0);  // P1 against the winner of 3 and 4
        seat(129, 1); // P54 against the loser of 3 and 4
        const QString other = f.at(66);
        f.t.windows.answerConfirmNext(typed(u"1"_qs, u"9"_qs, u"7"_qs));
        f.win(2); // P54 won that match after all
        QCOMPARE(f.t.windows.confirmsShown, QList<int>{2});
        QCOMPARE(f.c().play.winConf.heading, u"Correcting winner/loser entry"_qs);
        QCOMPARE(
            f.c().play.winConf.message,
            u"Please confirm update... \r\n\r\nP54 is the WINNER of this match, and P1 has LOST."_qs);
        QCOMPARE(f.at(65), u"P54"_qs);
        QCOMPARE(f.at(129), u"P1"_qs);
        QCOMPARE(f.t.messages.texts(),
                 (QStringList{u"P1 currently at table #1 will now be replaced by P54"_qs,
                              u"P54 currently at table #2 will now be replaced by P1"_qs}));
        const TableModel& tb = f.c().play.tables;
        QCOMPARE(tb.player1(0), u"P54"_qs);
        QCOMPARE(tb.player2(0), other);
        QCOMPARE(tb.player1(1), u"P1"_qs);
        QVERIFY(tb.clockShown(0) && tb.clockShown(1)); // a correction frees no table
        QCOMPARE(f.c().mytour.LoserGames(1), qint16(1));
        // Refused in its window, a correction changes nothing.
        f.t.messages.clear();
        f.t.windows.answerConfirmNext([](int) { return refuseWinConf(); });
        f.win(1);
        QCOMPARE(f.at(65), u"P54"_qs);
        QVERIFY(f.t.messages.texts().isEmpty());
    }

    // A corrected final opens the tournament again, and the new result decides it anew.
    void correctedFinals_data() {
        QTest::addColumn<int>("elimination");
        QTest::addColumn<Steps>("steps");
        QTest::addColumn<int>("corrected");
        QTest::addColumn<Steps>("check");
        QTest::addColumn<bool>("decides"); // the corrected result names a champion again
        QTest::newRow("second final") << 2 << declined([](Field& f) {
            f.win(125);
            f.lose(127);
            f.win(254);
        }) << 128 << Steps([](Field& f) {
            QCOMPARE(f.c().chart.EndPos, 128);
            QCOMPARE(f.at(255), u"P1"_qs);
            QCOMPARE(f.state(254), S::PosDone);
        }) << true;
        QTest::newRow("first final, now the winners' side's") << 2 << Steps([](Field& f) {
            f.win(125);
            f.lose(127);
        }) << 127 << Steps([](Field& f) {
            QCOMPARE(f.c().chart.EndPos, 127);
            QCOMPARE(f.at(255), u"P1"_qs);
            QCOMPARE(f.at(128), u"N/A"_qs);
            QCOMPARE(f.at(254), u"N/A"_qs);
            QVERIFY(!f.chart().rackShown(127));
        }) << true;
        QTest::newRow("first final, now the losers' side's") << 2 << declined([](Field& f) {
            f.win(125);
            f.win(127);
        }) << 253 << Steps([](Field& f) {
            QCOMPARE(f.c().chart.EndPos, 0);
            QCOMPARE(f.c().mytour.TourState, qint16(1));
            QVERIFY(f.at(255).isEmpty());
            QCOMPARE(f.at(128), u"P1"_qs);
            QCOMPARE(f.at(254), u"P2"_qs);
            QCOMPARE(f.state(128), S::PosReady);
            QCOMPARE(f.state(254), S::PosReady);
            QVERIFY(f.chart().rackShown(127));
        }) << false;
        QTest::newRow("single final")
            << 1 << declined([](Field& f) { f.win(125); }) << 126 << Steps([](Field& f) {
                   QCOMPARE(f.c().chart.EndPos, 126);
                   QCOMPARE(f.at(127), u"P2"_qs);
               }) << true;
    }
    void correctedFinals() {
        QFETCH(int, elimination);
        QFETCH(Steps, steps);
        QFETCH(int, corrected);
        QFETCH(Steps, check);
        QFETCH(bool, decides);
        Field f(2, elimination);
        steps(f);
        f.t.windows.answerConfirmNext(typed(u"0"_qs, u"1"_qs, u"0"_qs));
        f.t.windows.answerConfirmNext([](int) { return refuseWinConf(); });
        f.win(corrected);
        // The correction's window, then the new champion's, declined again.
        QCOMPARE(f.t.windows.confirmsShown.size(), decides ? 2 : 1);
        QCOMPARE(f.t.messages.texts(), decides ? QStringList{QString::fromUtf16(ChampionDeclinedText)}
                                               : QStringList{});
        check(f);
        QVERIFY(f.t.errors.reports.isEmpty());
    }

    // The winner's new cell follows its partner: empty gives waiting, waiting gives ready with
    // the rack out, anything else leaves the cell as it was.
    void winnerJoinsItsNextPair() {
        Field f(64, 2);
        f.win(1);
        QCOMPARE(f.state(65), S::PosWaiting);
        QVERIFY(!f.chart().rackShown(65));
        f.win(3);
        QCOMPARE(f.state(65), S::PosReady);
        QCOMPARE(f.state(66), S::PosReady);
        QVERIFY(f.chart().rackShown(65));
        f.chart().setState(68, S::PosPlaced); // a chart from a file, say
        f.win(5);
        QCOMPARE(f.state(67), S::PosEmpty);
        QCOMPARE(f.at(67), f.at(5));
    }

    // A tournament file whose chart does not fit together opens; Register WIN or LOST on such a
    // match is refused with the position named, and nothing changes. The file is the saved
    // tournament with chart cells patched byte by byte.
    void inconsistentChartIsRefused_data() {
        QTest::addColumn<int>("players"); // double elimination
        QTest::addColumn<Bytes>("damage");
        QTest::addColumn<int>("ready"); // a ready match pressed first and dismissed, or 0
        QTest::addColumn<int>("pressed");
        QTest::addColumn<bool>("win"); // else Register LOST
        const auto cells = [](QList<std::pair<int, int>> states,
                              QList<std::pair<int, QByteArray>> names = {}) {
            return Bytes([=](QByteArray& b) {
                for (const auto& [p, code] : states) b.replace(6081 + 2 * p, 2, i16(qint16(code)));
                for (const auto& [p, name] : names)
                    b.replace(6593 + 8 * p, 8, name.leftJustified(8, ' '));
            });
        };
        // The loader clamps an unknown code to PosReset: the named cell is no match, and the
        // menu keeps the items of the one pressed before.
        QTest::newRow("a state the loader clamped, LOST")
            << 64 << cells({{5, 99}}) << 1 << 5 << false;
        QTest::newRow("a state the loader clamped, WIN")
            << 64 << cells({{6, -3}}) << 1 << 6 << true;
        QTest::newRow("the champion's cell ready")
            << 64 << cells({{255, 4}}, {{255, "P1"}}) << 0 << 255 << true;
        QTest::newRow("the champion's cell completed, no champion known")
            << 64 << cells({{255, 6}}, {{255, "P1"}}) << 0 << 255 << false;
        QTest::newRow("a ready player facing nobody")
            << 64 << cells({}, {{8, ""}}) << 0 << 7 << true;
        QTest::newRow("a ready player facing a bye")
            << 64 << cells({}, {{10, "Bye"}}) << 0 << 9 << false;
        QTest::newRow("a ready pair beside a completed one")
            << 64 << cells({{12, 6}}) << 0 << 11 << true;
        // Two players meet in the winners' final; the loser's drop would be carried past
        // "byes" at 127 and 128 into the finals and the champion's cell.
        QTest::newRow("a loser carried into the finals")
            << 2 << cells({{127, 7}, {253, 7}, {128, 7}}) << 0 << 126 << true;
    }
    void inconsistentChartIsRefused() {
        QFETCH(int, players);
        QFETCH(Bytes, damage);
        QFETCH(int, ready);
        QFETCH(int, pressed);
        QFETCH(bool, win);
        Field f(players, 2);
        SaveData();
        QByteArray bytes = record::toBytes(f.c().mytour);
        damage(bytes);
        const QString path = f.c().dataPath + u"Damaged.tor"_qs;
        writeFile(path, bytes);
        f.t.fileDialog.answerNext(path);
        mnuOpen_Click();
        QCOMPARE(f.c().mytour.FileTitle.text(), u"Damaged.tor"_qs);
        f.t.messages.clear();
        const QStringList before = chartOf(f);
        if (ready) play::positionPressed(ready, PopButton::Right); // dismissed
        f.t.windows.chooseNext(win ? play::playerWon : play::playerLost);
        play::positionPressed(pressed, PopButton::Right);
        QCOMPARE(f.t.messages.texts(),
                 QStringList{inconsistentChartText(ChartUse::Result, pressed)});
        QCOMPARE(chartOf(f), before);
        QCOMPARE(f.c().chart.EndPos, 0);
        QVERIFY(f.t.errors.reports.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestResults)
#include "tst_results.moc"
