/*
 * Checks the arithmetic that moves players through an elimination chart of 255 positions, then the
 * procedures that apply it. The value tests call the target, champion, Opponent and GameID
 * functions directly and need no application state. The later tests build a TestContext, call
 * WinNext and LoserNext dry or for real, and compare the answers with that arithmetic. They then
 * look at EndPos, the confirmations and the messages to see whether a champion was declared.
 */
#include "chart/Bracket.h"
#include "chart/ChartTables.h"
#include "play/AnnWinner.h"
#include "support/TestContext.h"

#include <QSet>
#include <QTest>

using chart::loserTarget;
using chart::winnerTarget;

using Crowns = QMap<int, int>; // position asked for -> position crowned

namespace {
// Both ends are included, and step 2 takes every other position: range(161, 191, 2) holds the 16
// odd positions.
QSet<int> range(int lo, int hi, int step = 1) {
    QSet<int> s;
    for (int p = lo; p <= hi; p += step) s.insert(p);
    return s;
}

// Every match as its two positions.
QList<QPair<int, int>> matches() {
    QList<QPair<int, int>> m;
    // Neighbours from 1/2 up to 251/252 meet each other, but 127 and 128 do not: they belong to
    // the first and second final and meet 253 and 254. That makes 125 ordinary pairs and 2 finals,
    // 127 matches in all.
    for (int p = 1; p <= 251; p += 2)
        if (p != 127) m.append({p, p + 1});
    m.append({127, 253});
    m.append({128, 254});
    return m;
}

// The positions a step crowns, seen from its side: whom championByWin (or championByLoss)
// names for each position from -1 to 256.
Crowns crowned(auto&& crowns) {
    // Positions that crown nobody are left out, so comparing with an expected map also proves that
    // no other position in this range, which runs past both ends of the chart, crowns anyone.
    Crowns m;
    for (int p = -1; p <= 256; ++p)
        if (const int c = crowns(p); c != chart::NoChampion) m.insert(p, c);
    return m;
}
} // namespace

class TestBracket : public QObject {
    Q_OBJECT
private slots:
    // The arithmetic, on values alone.

    // A run of positions (a stage of the chart), where its winners go, where its losers drop
    // (empty: out).
    void stagesMoveWinnersAndLosersAsCharted_data() {
        QTest::addColumn<int>("lo");
        QTest::addColumn<int>("hi");
        QTest::addColumn<QSet<int>>("winners");
        QTest::addColumn<QSet<int>>("losers");
        QTest::newRow("winners 1") << 1 << 64 << range(65, 96) << range(129, 160);
        // These 16 matches drop their losers onto odd positions only. The even ones, 162 to 192,
        // are filled by the winners of losers 1, so the two rows together cover 161 to 192 without
        // a clash.
        QTest::newRow("winners 2") << 65 << 96 << range(97, 112) << range(161, 191, 2);
        QTest::newRow("winners 3") << 97 << 112 << range(113, 120) << range(210, 224, 2);
        QTest::newRow("winners 4")
            << 113 << 120 << range(121, 124) << QSet<int>{234, 235, 238, 239};
        QTest::newRow("winners 5") << 121 << 124 << range(125, 126) << QSet<int>{246, 247};
        QTest::newRow("winners final") << 125 << 126 << QSet<int>{127} << QSet<int>{252};
        QTest::newRow("losers 1") << 129 << 160 << range(162, 192, 2) << QSet<int>{};
        QTest::newRow("losers 2") << 161 << 192 << range(193, 208) << QSet<int>{};
        QTest::newRow("losers 3") << 193 << 208 << range(209, 223, 2) << QSet<int>{};
        QTest::newRow("losers 4") << 209 << 224 << range(225, 232) << QSet<int>{};
        QTest::newRow("losers 5") << 225 << 232 << QSet<int>{233, 236, 237, 240} << QSet<int>{};
        QTest::newRow("losers 6") << 233 << 240 << range(241, 244) << QSet<int>{};
        QTest::newRow("losers 7") << 241 << 244 << QSet<int>{245, 248} << QSet<int>{};
        QTest::newRow("losers 8") << 245 << 248 << range(249, 250) << QSet<int>{};
        QTest::newRow("losers 9") << 249 << 250 << QSet<int>{251} << QSet<int>{};
        QTest::newRow("losers 10") << 251 << 252 << QSet<int>{253} << QSet<int>{};
    }
    void stagesMoveWinnersAndLosersAsCharted() {
        QFETCH(int, lo);
        QFETCH(int, hi);
        QFETCH(QSet<int>, winners);
        QFETCH(QSet<int>, losers);
        QSet<int> won, lost;
        // Steps by match, not by position: p and p + 1 are opponents, so both must lead to the
        // same targets. For 1 and 2 that is one winner target within 65 to 96 and one loser target
        // within 129 to 160.
        for (int p = lo; p <= hi; p += 2) {
            const int w = winnerTarget(p);
            QCOMPARE(winnerTarget(p + 1), w);
            QCOMPARE(loserTarget(p + 1), loserTarget(p));
            QVERIFY(!won.contains(w)); // one match per target
            won.insert(w);
            // A clash between losers shows up in the set comparison below, because a doubled
            // target leaves the set one short.
            if (const int l = loserTarget(p); l != chart::NoTarget) lost.insert(l);
        }
        QCOMPARE(won, winners);
        QCOMPARE(lost, losers);
    }

    void finalsDifferBySide() {
        QCOMPARE(winnerTarget(127), 255);
        // A win by 253 does not end the tournament: it goes on to 254 and the beaten 127 goes to
        // 128, so the same two meet again in the second final. A win by 127 leads straight to 255.
        QCOMPARE(winnerTarget(253), 254);
        QCOMPARE(winnerTarget(128), 255);
        QCOMPARE(winnerTarget(254), 255);
        QCOMPARE(loserTarget(127), 128);
        for (int p = 128; p <= 255; ++p) QCOMPARE(loserTarget(p), chart::NoTarget);
    }

    void offTheMapIsNoTarget() {
        for (int p : {-1, 0, 255, 256, 1000}) {
            QCOMPARE(winnerTarget(p), chart::NoTarget);
            QCOMPARE(loserTarget(p), chart::NoTarget);
        }
    }

    void everyWinnersSideLoserLandsInLoserDrop() {
        QSet<int> landed;
        for (int p = 1; p <= 126; ++p) {
            const int l = loserTarget(p);
            QVERIFY2(chart::isLoserDrop(l), qPrintable(QString::number(p)));
            landed.insert(l);
        }
        // 126 positions form 63 matches with one drop target each, so 63 distinct targets mean
        // that no two matches drop into the same place.
        QCOMPARE(landed.size(), 63);
    }

    void dropInsCross_data() {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("dropsTo");
        // The first round drops straight across (1 to 129, 64 to 160), the second in reverse (65
        // to 191, 95 to 161). The third is reversed within each half: 97 to 103 lead to 216 down
        // to 210, and 105 to 111 to 224 down to 218.
        const int rows[][2] = {
            {1, 129},   {64, 160},  {65, 191},  {66, 191},  {67, 189},  {95, 161},  {96, 161},
            {97, 216},  {99, 214},  {103, 210}, {104, 210}, {105, 224}, {111, 218}, {112, 218},
            {113, 238}, {117, 234}, {119, 235}, {115, 239}, {121, 247}, {123, 246}, {126, 252}};
        for (const auto& r : rows) QTest::addRow("%d", r[0]) << r[0] << r[1];
    }
    void dropInsCross() {
        QFETCH(int, position);
        QFETCH(int, dropsTo);
        QCOMPARE(loserTarget(position), dropsTo);
    }

    // Whom each step crowns, in each elimination type (0: not set yet).
    void championsByWin_data() {
        QTest::addColumn<int>("elimination");
        QTest::addColumn<Crowns>("expected");
        // 253 is absent because its win only leads to the second final. Single elimination adds
        // 125 and 126, whose match decides it, and keeps the answers for the finals as well.
        const Crowns finals{{127, 127}, {128, 128}, {254, 254}};
        Crowns single = finals;
        single.insert(125, 125);
        single.insert(126, 126);
        QTest::newRow("single") << 1 << single;
        QTest::newRow("double") << 2 << finals;
        QTest::newRow("not set") << 0 << finals;
    }
    void championsByWin() {
        QFETCH(int, elimination);
        QFETCH(Crowns, expected);
        QCOMPARE(crowned([&](int p) { return chart::championByWin(p, elimination); }), expected);
    }

    void theLoserOfADecidingFinalNamesItsPartner() {
        // 127 is absent because its loser still has the second final to play. For the other three
        // the champion is simply the opponent.
        const Crowns expected{{128, 254}, {253, 127}, {254, 128}};
        QCOMPARE(crowned(chart::championByLoss), expected);
        for (auto [loser, champion] : expected.asKeyValueRange())
            QCOMPARE(Opponent(loser), champion);
    }

    void opponentIsItsOwnInverse() {
        for (int p = 1; p <= 254; ++p) {
            QCOMPARE(Opponent(Opponent(p)), p);
            // Without this check, an Opponent that returned its own argument would pass the
            // inverse test.
            QVERIFY(Opponent(p) != p);
        }
        QCOMPARE(Opponent(127), 253);
        QCOMPARE(Opponent(128), 254);
    }

    void gameNumbersCoverEveryMatchOnce() {
        QSet<int> games;
        for (const auto& [a, b] : matches()) {
            QCOMPARE(GameID(a), GameID(b));
            QCOMPARE(Opponent(a), b);
            QVERIFY(!games.contains(GameID(a)));
            games.insert(GameID(a));
        }
        // The ordinary samples below fit (p + 1) / 2 rounded down: 126 gives 63 and 129 gives 65.
        // The finals are numbered apart: 127 and 253 share game 64, which that rule also gives for
        // 127, while 128 and 254 share game 127, after 251/252 took 126.
        QCOMPARE(games, range(1, 127));
        QCOMPARE(GameID(127), 64);
        QCOMPARE(GameID(254), 127);
        QCOMPARE(GameID(252), 126);
        QCOMPARE(GameID(126), 63);
        QCOMPARE(GameID(129), 65);
    }

    // The procedures: the same answers, with the announcement and the message around them.

    void dryRunsAnswerAsTheArithmeticAndTouchNothing() {
        TestContext t;
        for (int elimination : {1, 2}) {
            t.app().mytour.Elimination = qint16(elimination);
            for (int p = 1; p <= 254; ++p) {
                QCOMPARE(WinNext(p, DryRun::Yes), winnerTarget(p));
                QCOMPARE(LoserNext(p, DryRun::Yes), loserTarget(p));
            }
        }
        QVERIFY(t.messages.shown().isEmpty());
        QCOMPARE(t.app().chart.EndPos, 0); // no champion declared
    }

    void championIsAnnouncedUnlessDry_data() {
        QTest::addColumn<int>("elimination");
        QTest::addColumn<bool>("winner"); // WinNext, else LoserNext
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("next");
        QTest::addColumn<int>("announced"); // 0: none
        // The returned target and the announced champion are separate answers: a win at 125 in
        // single elimination still returns 127 while it crowns 125, and a loss at 253 returns 0
        // while it crowns 127.
        QTest::newRow("single final, 125") << 1 << true << 125 << 127 << 125;
        QTest::newRow("single final, 126") << 1 << true << 126 << 127 << 126;
        QTest::newRow("double, winners final") << 2 << true << 125 << 127 << 0;
        QTest::newRow("first final won by 127") << 2 << true << 127 << 255 << 127;
        QTest::newRow("second final, 128") << 2 << true << 128 << 255 << 128;
        QTest::newRow("second final, 254") << 2 << true << 254 << 255 << 254;
        QTest::newRow("253 wins the first final") << 2 << true << 253 << 254 << 0;
        QTest::newRow("loser of 128 names 254") << 2 << false << 128 << 0 << 254;
        QTest::newRow("loser of 253 names 127") << 2 << false << 253 << 0 << 127;
        QTest::newRow("loser of 254 names 128") << 2 << false << 254 << 0 << 128;
        QTest::newRow("loser of 127 goes on") << 2 << false << 127 << 128 << 0;
    }
    void championIsAnnouncedUnlessDry() {
        QFETCH(int, elimination);
        QFETCH(bool, winner);
        QFETCH(int, position);
        QFETCH(int, next);
        QFETCH(int, announced);
        TestContext t;
        t.app().mytour.Elimination = qint16(elimination);
        // The operator declines the champion, which leaves the tournament open.
        t.windows.answerConfirmNext([](int) { return refuseWinConf(); });
        auto ask = [&](DryRun dry) {
            return winner ? WinNext(position, dry) : LoserNext(position, dry);
        };

        // The dry call has to come first, while EndPos is still 0; after the real call a trace
        // left by the dry one could no longer be told apart.
        QCOMPARE(ask(DryRun::Yes), next);
        QCOMPARE(t.app().chart.EndPos, 0); // no champion declared
        QCOMPARE(ask(DryRun::No), next);
        QCOMPARE(t.app().chart.EndPos, announced);
        QCOMPARE(t.windows.confirmsShown, announced ? QList<int>{announced} : QList<int>{});
        QCOMPARE(t.messages.texts(), announced ? QStringList{QString::fromUtf16(ChampionDeclinedText)}
                                               : QStringList{});
    }

    void outsideTheMapIsNoCatch() {
        TestContext t;
        for (int p : {255, 256, 0}) {
            // Clearing first lets each pass expect exactly one message and leaves one behind after
            // the last pass. The dry WinNext below raises the count to 2, and LoserNext must keep
            // it there, since it returns 0 without a message.
            t.messages.clear();
            QCOMPARE(WinNext(p, DryRun::No), 0);
            QCOMPARE(t.messages.texts(), QStringList{u"No catch."_qs});
            QCOMPARE(t.messages.shown().first().style, int(Msg::OkOnly));
        }
        QCOMPARE(WinNext(255, DryRun::Yes), 0); // a dry run is no excuse
        QCOMPARE(t.messages.shown().size(), 2);
        QCOMPARE(LoserNext(255, DryRun::No), 0);
        QCOMPARE(t.messages.shown().size(), 2);
        QCOMPARE(t.app().chart.EndPos, 0); // no champion declared
    }

    void theChampionIsDeclaredOnce() {
        TestContext t;
        AppContext& c = t.app();
        c.mytour.Elimination = 2;
        c.chart.model.setCaption(127, u"Ann"_qs);
        c.chart.model.setCaption(253, u"Bob"_qs);
        t.windows.answerConfirmNext([](int) { return refuseWinConf(); });
        // One reported loss settles everything: the name at 127 is copied to 255, and the second
        // final, which is no longer needed, is marked by N/A at 128 and PosPlaced at 254.
        QCOMPARE(LoserNext(253, DryRun::No), 0); // Bob lost the first final
        QCOMPARE(c.chart.EndPos, 127);
        QCOMPARE(c.chart.model.caption(255), u"Ann"_qs);
        QCOMPARE(c.chart.model.state(255), PosState::PosDone);
        QCOMPARE(c.chart.model.caption(128), u"N/A"_qs);
        QCOMPARE(c.chart.model.state(254), PosState::PosPlaced);
        QCOMPARE(c.mytour.TourState, qint16(2));
        QCOMPARE(c.mytour.Closed, qint16(0)); // declined: open for corrections
        c.chart.model.setCaption(253, u"Cy"_qs);
        // Taken alone, a win at 254 crowns 254. Here a champion already stands, so neither the
        // name at 255 nor the number of confirmations may change, even though the operator
        // declined the first one.
        WinNext(254, DryRun::No);
        QCOMPARE(c.chart.model.caption(255), u"Ann"_qs); // once per tournament
        QCOMPARE(t.windows.confirmsShown.size(), 1);
    }
};

QTEST_APPLESS_MAIN(TestBracket)
#include "tst_bracket.moc"
