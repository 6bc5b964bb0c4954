#include "PlayFixture.h"
#include "chart/Bracket.h"
#include "play/Corrections.h"
#include "play/PopMenu.h"

#include <QTest>
#include <functional>

// The blinks match play starts from the pop-up: the result blink (Timer4) after a win chosen
// there and the blocking blink (Timer3) after a refused return, followed tick by tick.
namespace {
using Set = ChartBlink::Set;
using Open = std::function<int(Field&)>;       // plays up to the press; the position pressed
using Tick = std::function<void(ChartBlink&)>; // one tick of the set's timer
using Item = std::function<void()>;            // the pop-up's item chosen

QList<int> hidden(Field& f) {
    QList<int> h;
    for (int p = 1; p <= 255; ++p)
        if (!f.chart().isShown(p)) h << p;
    return h;
}
} // namespace

class TestPlayBlinks : public QObject {
    Q_OBJECT
private slots:
    void blinkTickByTick_data() {
        QTest::addColumn<int>("elimination");
        QTest::addColumn<int>("players");
        QTest::addColumn<Open>("open");
        QTest::addColumn<Item>("item");
        QTest::addColumn<int>("set");
        QTest::addColumn<QString>("timer");
        QTest::addColumn<Tick>("tick");
        QTest::addColumn<int>("ticks");
        QTest::addColumn<QList<int>>("blinking"); // in order of position
        const Tick timer4 = [](ChartBlink& b) { b.tickAdvance(); };
        const Tick timer3 = [](ChartBlink& b) { b.tickBlocking(); };
        const int advance = ChartBlink::Advance, blocking = ChartBlink::Blocking;

        // The plays up to the press.
        const auto at = [](int p) { return Open([p](Field&) { return p; }); };
        const Open losersSide = [](Field& f) {
            for (int p = 1; p <= 63; p += 2) f.win(p);
            return 129;
        };
        const Open firstFinal = [](Field& f) {
            f.win(125);
            return 253;
        };
        const Open winnerPlayedOn = [](Field& f) {
            f.win(1);
            f.win(3);
            f.win(WinNext(1, DryRun::Yes));
            return 1;
        };
        const Open loserPlayedOn = [](Field& f) {
            f.win(1);
            f.win(3);
            f.win(LoserNext(1, DryRun::Yes));
            return 1;
        };
        const Item win = play::playerWon, lose = play::playerLost, returnMatch = play::returnToReady;

        // Where the winner went (AdvanceTo) and where the loser landed, or the match itself
        // when the loser is out (AdvanceFrom).
        QTest::newRow("win, loser to the losers' side")
            << 2 << 64 << at(1) << win << advance << u"Timer4"_qs << timer4 << 20
            << QList<int>{65, 129};
        QTest::newRow("loss, the opponent wins")
            << 2 << 64 << at(1) << lose << advance << u"Timer4"_qs << timer4 << 20
            << QList<int>{65, 129};
        QTest::newRow("losers' side, the loser out")
            << 2 << 64 << losersSide << win << advance << u"Timer4"_qs << timer4 << 20
            << QList<int>{129, 162};
        QTest::newRow("loser carried past a bye")
            << 2 << 33 << at(3) << win << advance << u"Timer4"_qs << timer4 << 20
            << QList<int>{66, 162};
        QTest::newRow("second final called")
            << 2 << 2 << firstFinal << win << advance << u"Timer4"_qs << timer4 << 20
            << QList<int>{128, 254};
        // The later cell that blocks a return.
        QTest::newRow("return blocked by the winner")
            << 1 << 64 << winnerPlayedOn << returnMatch << blocking << u"Timer3"_qs << timer3 << 10
            << QList<int>{65};
        QTest::newRow("return blocked by the defeated")
            << 2 << 64 << loserPlayedOn << returnMatch << blocking << u"Timer3"_qs << timer3 << 10
            << QList<int>{129};
    }
    // Only the set's labels go hidden (odd ticks) and shown (even ticks); the last tick leaves
    // them shown and stops the timer. No colour, caption or rack changes meanwhile.
    void blinkTickByTick() {
        QFETCH(int, elimination);
        QFETCH(int, players);
        QFETCH(Open, open);
        QFETCH(Item, item);
        QFETCH(int, set);
        QFETCH(QString, timer);
        QFETCH(Tick, tick);
        QFETCH(int, ticks);
        QFETCH(QList<int>, blinking);
        Field f(players, elimination);
        const int p = open(f);
        f.t.windows.chooseNext(item);
        play::positionPressed(p, PopButton::Right);

        ChartBlink& blink = f.c().chart.blink;
        const Set s = Set(set);
        for (int other = ChartBlink::Contender; other <= ChartBlink::Advance; ++other)
            QCOMPARE(blink.running(Set(other)), other == set);
        const QTimer& t = blink.timer(s);
        QCOMPARE(t.objectName(), timer);
        QCOMPARE(t.interval(), 150);
        QCOMPARE(blink.ticks(s), 0);
        QVERIFY(hidden(f).isEmpty());
        const QStringList chart = chartOf(f);

        // The first ticks come from the timer itself; the rest are stepped.
        QTRY_VERIFY(blink.ticks(s) >= 1);
        for (int n = blink.ticks(s);; ++n) {
            if (n > blink.ticks(s)) tick(blink);
            QCOMPARE(blink.ticks(s), n);
            const bool off = n % 2 == 1 && n < ticks;
            QCOMPARE(hidden(f), off ? blinking : QList<int>{});
            QCOMPARE(chartOf(f), chart);
            QCOMPARE(t.isActive(), n < ticks);
            QCOMPARE(blink.running(s), n < ticks);
            if (n == ticks) break;
        }
        tick(blink); // a stray tick after the end changes nothing
        QCOMPARE(blink.ticks(s), ticks);
        QVERIFY(hidden(f).isEmpty());
        QVERIFY(f.t.errors.reports.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPlayBlinks)
#include "tst_playblinks.moc"
