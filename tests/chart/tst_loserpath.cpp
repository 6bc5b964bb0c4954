/*
 * Checks where a loser goes on the chart and what the chart says about a player or an empty place
 * that is still waiting. The path tests compare loserPath with written-out lists and see that
 * DrillAllWay hands the same list to the blinker. The hint tests fill in a few positions by hand,
 * ask waitHint for its text and the two positions it points at, and repeat this on a chart left by
 * a real start of play. The functions under test mostly take no context, so a TestContext has to
 * be alive, with the elimination set, before they are called.
 */
#include "chart/Bracket.h"
#include "chart/LoserPath.h"
#include "chart/StartOfPlay.h"
#include "play/StartPlay.h"
#include "support/TestContext.h"

#include <QTest>
#include <functional>

namespace {
using S = PosState;

// The player pop-up's state line, each text it was given.
struct PopupLine {
    // The lambda holds this and stays connected as long as the frame lives, so the recorder must
    // not be copied or moved, and must outlast the last change of the frame's items.
    explicit PopupLine(FrameState& frame) {
        QObject::connect(&frame, &FrameState::itemChanged, &frame, [this, &frame](MenuItem m) {
            if (m == MenuItem::mnuMess) lines << frame.caption(m);
        });
    }
    QStringList lines;
};

// Copies the blinker's list, which counts from 1 up to and including BlinkCount, into an ordinary
// list that QCOMPARE can hold against a path.
QList<int> blinkList(const AppContext& c) {
    QList<int> list;
    for (int i = 1; i <= c.chart.blink.BlinkCount; ++i) list << c.chart.blink.BlinkList(i);
    return list;
}

// A hand-built chart: a double elimination with only the positions a case names filled in.
struct Chart {
    TestContext t;
    // Marks a double elimination as under way unless the case asks otherwise. Positions a case
    // doesn't fill in keep the state a new model gives them.
    explicit Chart(int elimination = 2) {
        t.app().mytour.Elimination = qint16(elimination);
        t.app().mytour.TourState = 1;
    }
    // Returns the chart itself so that a layout can chain the positions of one match on one line.
    Chart& at(int p, const QString& caption, S state) {
        t.app().chart.model.setCaption(p, caption);
        t.app().chart.model.setState(p, state);
        return *this;
    }
    // The state can be given because a blank position isn't bound to be PosEmpty: opposite a bye
    // it is PosPlaced, as the start of play leaves it.
    Chart& empty(int p, S state = S::PosEmpty) { return at(p, QString(), state); }
    WaitHint hint(int p, Waiting flag) { return waitHint(t.app().chart.model, p, flag); }
};
// What a case fills in of the chart.
using Layout = std::function<void(Chart&)>;

// A real start of play: n players drawn, byes resolved.
void drawAndStart(AppContext& c, int n) {
    c.mytour.Elimination = 2;
    c.play.sim.setOpen(true); // nothing to save
    // Slots 1 to n get players named after their slot and the rest get byes. With n = 63 only slot
    // 64, on position 6, is a bye.
    for (int k = 1; k <= 64; ++k) {
        const int p = chart::drawOrder[size_t(k)];
        c.chart.model.setCaption(p, k <= n ? QStringLiteral("P%1").arg(k) : ChartModel::byeCaption());
        c.chart.model.setState(p, k <= n ? S::PosPlaced : S::PosBye);
    }
    // Has to come last: it takes no argument and works from the captions and states just written
    // into the app's model.
    play::startPlay();
}

// Both wordings begin with a space because a name goes in front of them. For an empty position
// there is no name, and the text then starts with that space.
const QString waits = QStringLiteral(" is waiting for winner of match between ");
const QString challenges = QStringLiteral(" will challenge defeated of match between ");
} // namespace

class TestLoserPath : public QObject {
    Q_OBJECT
private slots:
    void paths_data() {
        QTest::addColumn<int>("p");
        QTest::addColumn<QList<int>>("path");
        // The longest route, 13 positions. The loser of 1/2 drops to 129, the winner of 129/130
        // goes to 162, where 161 brings in a fresh loser, and so on through 193, 209, 225 and the
        // later rounds to 251. The losers' champion stands on 253 and reaches the second final on
        // 254.
        QTest::newRow("1") << 1 << QList<int>{1,   129, 162, 193, 209, 225, 233,
                                              241, 245, 249, 251, 253, 254};
        QTest::newRow("97") << 97 << QList<int>{97, 216, 228, 236, 242, 245, 249, 251, 253, 254};
        QTest::newRow("113") << 113 << QList<int>{113, 238, 243, 248, 250, 251, 253, 254};
        QTest::newRow("125") << 125 << QList<int>{125, 252, 253, 254};
        // The player on 127 has not lost before, so a defeat there leads to the second final on
        // 128 and not into the losers' side.
        QTest::newRow("127") << 127 << QList<int>{127, 128};
        // Second-round losers cross over: the first match of that round, 65/66, drops to 191, the
        // far end of the drop-in positions 161 to 191, while 95/96 drops to 161.
        QTest::newRow("66") << 66 << QList<int>{66,  191, 208, 223, 232, 240,
                                                244, 248, 250, 251, 253, 254};
    }
    void paths() {
        QFETCH(int, p);
        QFETCH(QList<int>, path);
        TestContext t;
        t.app().mytour.Elimination = 2;
        QCOMPARE(loserPath(p), path);

        DrillAllWay(p);
        QCOMPARE(blinkList(t.app()), path);
        QVERIFY(t.app().chart.blink.running(ChartBlink::List));
        // One tick by hand stands in for the timer and puts the whole path into its hidden half,
        // so the check needs no waiting.
        t.app().chart.blink.tickList();
        for (int q : path) QVERIFY(!t.app().chart.model.isShown(q));
        QVERIFY(t.messages.shown().isEmpty());
        QVERIFY(t.errors.reports.isEmpty());
    }

    void everyPathReachesTheSecondFinal() {
        TestContext t;
        t.app().mytour.Elimination = 2;
        // 127 is left out because its path ends on 128 instead of 254.
        for (int p = 1; p <= 126; ++p) {
            const QList<int> path = loserPath(p);
            // sliced and the path[1] below need at least two entries, which holds while a loser
            // from 1 to 126 has somewhere to go.
            const bool endsInTheSecondFinal = path.sliced(path.size() - 2) == QList<int>{253, 254};
            QVERIFY2(path.size() <= 13 && endsInTheSecondFinal, qPrintable(QString::number(p)));
            QCOMPARE(path[1], chart::loserTarget(p));
        }
        QVERIFY(t.messages.shown().isEmpty());
    }

    void atTheBar_data() {
        QTest::addColumn<int>("p");
        // Positions from 128 up have no way on after a defeat: the losers' side, both places of
        // the second final and the champion's place. 127 is not among them, since its loser still
        // plays on 128.
        for (int p : {128, 129, 200, 253, 254, 255}) QTest::addRow("%d", p) << p;
    }
    void atTheBar() {
        QFETCH(int, p);
        TestContext t;
        t.app().mytour.Elimination = 2;
        // A blink in progress is ended first, its positions shown.
        t.app().chart.blink.ContenderA = 5;
        t.app().chart.blink.ContenderB = 6;
        t.app().chart.blink.ContenderBlink = true;
        t.app().chart.blink.flashContender();
        // The tick hides 5 and 6, so that the end of the test can tell a blink that was ended
        // properly from one that was merely stopped with its positions hidden.
        t.app().chart.blink.tickContender();
        QVERIFY(!t.app().chart.model.isShown(5));

        DrillAllWay(p);
        QCOMPARE(t.messages.texts(), QStringList{u"At the Bar"_qs});
        // The list is still filled, with the position alone, though nothing blinks.
        QCOMPARE(blinkList(t.app()), QList<int>{p});
        QVERIFY(!t.app().chart.blink.running(ChartBlink::List));
        QVERIFY(!t.app().chart.blink.running(ChartBlink::Contender));
        QVERIFY(t.app().chart.model.isShown(5) && t.app().chart.model.isShown(6));
    }

    void hints_data() {
        QTest::addColumn<Layout>("layout"); // the positions filled in
        QTest::addColumn<int>("p");
        QTest::addColumn<Waiting>("flag");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        // Wrapped in Layout because QTest compares a value's type with the column's, and a bare
        // lambda has a type of its own. The layout runs later, on the chart the test builds.
        const Layout readyFeeder{[](Chart& c) {
            c.at(65, u"Anna"_qs, S::PosWaiting).empty(66);
            c.at(3, u"Bob"_qs, S::PosReady).at(4, u"Carl"_qs, S::PosReady);
        }};
        QTest::newRow("ready feeder") << readyFeeder << 65 << Waiting::Player
                                      << u"Anna"_qs + waits + u"Bob and Carl"_qs << 3 << 4;
        // Waiting::Empty asks about the position itself, Waiting::Player about the opponent's. 66
        // asked directly and 65 asked as a player therefore lead to the same match, 3/4.
        QTest::newRow("ready feeder, empty position")
            << readyFeeder << 66 << Waiting::Empty << waits + u"Bob and Carl"_qs << 3 << 4;
        QTest::newRow("winners' final") << Layout{[](Chart& c) {
            c.at(125, u"Ed"_qs, S::PosWaiting).empty(126);
            c.at(123, u"Fay"_qs, S::PosReady).at(124, u"Gus"_qs, S::PosReady);
        }} << 125 << Waiting::Player << u"Ed"_qs + waits + u"Fay and Gus"_qs
                                        << 123 << 124;
        // The opponent of 253 is 127, not its neighbour by number, so the hint has to look at the
        // winners' final 125/126.
        QTest::newRow("losers' champion") << Layout{[](Chart& c) {
            c.at(253, u"Lou"_qs, S::PosWaiting).empty(127);
            c.at(125, u"Ed"_qs, S::PosReady).at(126, u"Hal"_qs, S::PosReady);
        }} << 253 << Waiting::Player << u"Lou"_qs + waits + u"Ed and Hal"_qs
                                          << 125 << 126;
        // 161 is filled by a loser, the one of 95/96, and that alone switches the wording from
        // waiting for a winner to challenging the defeated.
        QTest::newRow("drop-in ready") << Layout{[](Chart& c) {
            c.at(162, u"Ida"_qs, S::PosWaiting).empty(161);
            c.at(95, u"Jo"_qs, S::PosReady).at(96, u"Kim"_qs, S::PosReady);
        }} << 162 << Waiting::Player << u"Ida"_qs + challenges + u"Jo and Kim"_qs
                                       << 95 << 96;
        QTest::newRow("half known, a waits") << Layout{[](Chart& c) {
            c.at(97, u"Anna"_qs, S::PosWaiting).empty(98);
            c.at(67, u"Bob"_qs, S::PosWaiting).empty(68);
        }} << 97 << Waiting::Player << u"Anna"_qs + waits + u"Bob and still undertermined."_qs
                                             << 67 << 68;
        // Mirrors the row above: the known name comes first in the text whichever side it stands
        // on, while the two positions keep their order, 67 and 68.
        QTest::newRow("half known, b waits") << Layout{[](Chart& c) {
            c.at(97, u"Anna"_qs, S::PosWaiting).empty(98);
            c.empty(67).at(68, u"Bob"_qs, S::PosWaiting);
        }} << 97 << Waiting::Player << u"Anna"_qs + waits + u"Bob and still undertermined."_qs
                                             << 67 << 68;
        // The drop-in wording has an ending of its own, with the word opponent, so the two
        // half-known texts can't share one constant.
        QTest::newRow("drop-in half known")
            << Layout{[](Chart& c) {
                   c.at(162, u"Ida"_qs, S::PosWaiting).empty(161);
                   c.at(95, u"Jo"_qs, S::PosWaiting).empty(96);
               }}
            << 162 << Waiting::Player
            << u"Ida"_qs + challenges + u"Jo and still undertermined opponent."_qs << 95 << 96;
        // With neither player known the pair comes back the other way round, 68 before 67.
        QTest::newRow("not started") << Layout{[](Chart& c) {
            c.at(97, u"Anna"_qs, S::PosWaiting).empty(98);
            c.empty(67).empty(68);
        }} << 97 << Waiting::Player << u"Anna is waiting for winner of match not started yet."_qs
                                     << 68 << 67;
        QTest::newRow("drop-in not started") << Layout{[](Chart& c) {
            c.at(162, u"Ida"_qs, S::PosWaiting).empty(161);
            c.empty(95).empty(96);
        }} << 162 << Waiting::Player << u"Ida will challenge defeated of match not started yet."_qs
                                             << 96 << 95;
        QTest::newRow("bye looked through, drop-in wording kept") << Layout{[](Chart& c) {
            // 161 takes the loser of 95/96, where a bye waits for the winner of 63/64.
            c.at(162, u"Ida"_qs, S::PosWaiting).empty(161);
            c.at(95, u"Bye"_qs, S::PosBye).empty(96, S::PosPlaced);
            c.at(63, u"Mo"_qs, S::PosReady).at(64, u"Ned"_qs, S::PosReady);
        }} << 162 << Waiting::Player << u"Ida"_qs + challenges + u"Mo and Ned"_qs
                                                                  << 63 << 64;
        // 3/4 is a first-round match, so there is no earlier one to look at past the bye. The text
        // falls back to not started yet, but the positions stay 3 and 4 in rising order.
        QTest::newRow("bye on the first round: nowhere further") << Layout{[](Chart& c) {
            c.empty(66);
            c.at(3, u"Bye"_qs, S::PosBye).at(4, u"Zed"_qs, S::PosPlaced);
        }} << 66 << Waiting::Empty << u" is waiting for winner of match not started yet."_qs
                                                                 << 3 << 4;
        // 128 is reached only by the loser on 127 and has no feeding match, which the hint reports
        // as positions 0 and 0.
        QTest::newRow("second final: nothing feeds 128")
            << Layout{[](Chart& c) { c.at(254, u"Ola"_qs, S::PosWaiting).empty(128); }} << 254
            << Waiting::Player << u"Ola is waiting for winner of match not started yet."_qs << 0
            << 0;
    }
    void hints() {
        QFETCH(Layout, layout);
        QFETCH(int, p);
        QFETCH(Waiting, flag);
        QFETCH(QString, text);
        QFETCH(int, a);
        QFETCH(int, b);
        Chart c;
        layout(c);
        // The inner parentheses keep the commas of the braces from being taken as further macro
        // arguments. Text and both positions are compared at once.
        QCOMPARE(c.hint(p, flag), (WaitHint{text, a, b}));
        QVERIFY(c.t.messages.shown().isEmpty());
        QVERIFY(c.t.errors.reports.isEmpty());
    }

    void singleEliminationFinal() {
        // The final's hint must not depend on a losers' side being there.
        Chart c(1);
        c.at(125, u"Ed"_qs, S::PosWaiting).empty(126);
        c.at(123, u"Fay"_qs, S::PosReady).at(124, u"Gus"_qs, S::PosReady);
        QCOMPARE(c.hint(125, Waiting::Player).text, u"Ed"_qs + waits + u"Fay and Gus"_qs);
        QVERIFY(c.t.messages.shown().isEmpty());
    }

    // Charts as the start of play leaves them, 63 players: 5/6 is P16 against a bye.
    void hintsOnAStartedChart() {
        TestContext t;
        drawAndStart(t.app(), 63);
        const ChartModel& m = t.app().chart.model;
        QCOMPARE(m.state(67), S::PosWaiting);
        // P16 moved from 5 to 67 past the bye on 6. The opponent comes to 68 from 7/8, where slots
        // 17 and 48 were drawn.
        QCOMPARE(waitHint(m, 67, Waiting::Player), (WaitHint{u"P16"_qs + waits + u"P17 and P48"_qs, 7, 8}));
        // 164 takes the winner of 131 (the bye dropped from 5/6) and 132, still empty: the
        // hint goes on to the match whose loser comes to 132, and keeps its winner's wording.
        QCOMPARE(m.state(131), S::PosBye);
        QCOMPARE(m.state(132), S::PosPlaced);
        QCOMPARE(m.state(164), S::PosEmpty);
        QCOMPARE(waitHint(m, 164, Waiting::Empty), (WaitHint{waits + u"P17 and P48"_qs, 7, 8}));
        QVERIFY(t.errors.reports.isEmpty());
    }

    void waitLogWritesThePopupLine() {
        Chart c;
        PopupLine popup(c.t.app().app.frame);
        c.at(65, u"Anna"_qs, S::PosWaiting).empty(66);
        c.at(3, u"Bob"_qs, S::PosReady).at(4, u"Carl"_qs, S::PosReady);
        int p = 65;
        WaitLog(p, Waiting::Player);
        // Comparing the whole list also shows that the line was written once, not built up in
        // several steps.
        QCOMPARE(popup.lines, QStringList{u"Anna"_qs + waits + u"Bob and Carl"_qs});
        QCOMPARE(c.t.app().chart.blink.ContenderA, 3);
        QCOMPARE(c.t.app().chart.blink.ContenderB, 4);
        QCOMPARE(p, 65);

        // A position off the chart is reported; the contenders are cleared and the line kept.
        WaitLog(0, Waiting::Empty);
        // The error ends up in the report list under the function's name and does not reach the
        // caller as an exception.
        QCOMPARE(c.t.errors.reports.size(), 1);
        QCOMPARE(c.t.errors.reports[0].tag, u"WaitLog"_qs);
        QCOMPARE(c.t.app().chart.blink.ContenderA, 0);
        QCOMPARE(c.t.app().chart.blink.ContenderB, 0);
        QCOMPARE(popup.lines.size(), 1);
    }
};

// Gives the tests a QCoreApplication but no GUI, so widgets can't be used here.
QTEST_GUILESS_MAIN(TestLoserPath)
#include "tst_loserpath.moc"
