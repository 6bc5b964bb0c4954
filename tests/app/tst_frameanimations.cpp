/*
 * Steps small frame animations by hand, one tick() for one timer timeout, so no event loop and no
 * real waiting is needed. The sprite, the message, the trophy and the gesture window are first
 * started, then ticked, and then asked for their offset or visibility and for timerOn(), which
 * tells whether they still want ticks. The later cases turn to record ids, whose random draws come
 * from the TestContext alive at the time, and to info texts and the busy and flash calls, whose
 * effects are read back from that context.
 */
#include "app/FrameAnimations.h"
#include "app/InfoTexts.h"
#include "app/NewRecordId.h"
#include "context/AppContext.h"
#include "support/TestContext.h"

#include <QRegularExpression>
#include <QSet>
#include <QTest>

using anim::BusySprite;
using anim::MessageFlash;

namespace {

// Ticks until the sprite switches its timer off and returns the offsets shown, in order. The limit
// ends the loop for a sprite that does not come to rest: the caller then gets 50 offsets and its
// comparison fails, instead of the test hanging.
QList<int> ticksUntilRest(BusySprite& s, int limit = 50) {
    QList<int> shown;
    while (s.timerOn() && limit-- > 0) shown << s.tick();
    return shown;
}
} // namespace

class TestAids : public QObject {
    Q_OBJECT
private slots:
    // However short the save, one full turn from the rest frame, then the rest frame and off.
    void busyBallTurnsOnceAfterAShortSave() {
        BusySprite s;
        QVERIFY(!s.timerOn());
        s.begin();
        s.end();
        // The frames lie 17 apart, from 0 to 102, with the rest frame at 34. The first tick shows
        // the rest frame itself, 102 wraps to 0, and the eighth tick is back at 34 and stops the
        // timer. end() came before the first tick, so it permits the stop but does not cut the
        // turn short.
        QCOMPARE(ticksUntilRest(s), (QList<int>{34, 51, 68, 85, 102, 0, 17, 34}));
        QCOMPARE(s.spriteX(), 34);
        QVERIFY(!s.timerOn());
    }

    // While busy (a message box of the save is open) it keeps turning; after the end it rests
    // at the first tick with 7 frames shown.
    void busyBallTurnsWhileBusy() {
        BusySprite s;
        s.begin();
        QList<int> shown;
        for (int i = 0; i < 10; ++i) shown << s.tick();
        QCOMPARE(shown, (QList<int>{34, 51, 68, 85, 102, 0, 17, 34, 51, 68}));
        QVERIFY(s.timerOn());
        s.end();
        // Ten frames are already shown, more than the 7 needed, so the next tick goes from 68
        // straight to 34 and skips the frames between.
        QCOMPARE(ticksUntilRest(s), QList<int>{34});
        // A new begin during a turn starts the count again from the rest frame.
        s.begin();
        s.tick();
        s.tick();
        s.begin();
        s.end();
        // Were the two ticks before the second begin() still counted, the rest would come sooner
        // than the 8 ticks of a full turn.
        QCOMPARE(ticksUntilRest(s).size(), 8);
    }

    // Off at 150, on at 300, ..., off at 750, steady from 900 for 2 s, then empty.
    void messageLineBlinksThenClears() {
        MessageFlash f;
        f.post(u"Tony is out."_qs);
        QVERIFY(f.visible() && f.timerOn());
        QCOMPARE(f.interval(), 150);
        QList<bool> seen;
        for (int i = 0; i < 5; ++i) {
            f.tick();
            seen << f.visible();
        }
        // Odd ticks hide the text and even ones show it, so five ticks end hidden. The sixth shows
        // it again and lengthens the interval from 150 to 2000 ms.
        QCOMPARE(seen, (QList<bool>{false, true, false, true, false}));
        f.tick();
        QVERIFY(f.visible());
        QCOMPARE(f.interval(), 2000);
        QCOMPARE(f.text(), u"Tony is out."_qs);
        f.tick();
        // The seventh tick empties the text but leaves the line visible, so the next post() does
        // not start from a hidden line.
        QVERIFY(f.text().isEmpty());
        QVERIFY(f.visible());
        QVERIFY(!f.timerOn());
    }

    void secondNoticeRestartsTheBlink() {
        MessageFlash f;
        f.post(u"Tony is out."_qs);
        for (int i = 0; i < 3; ++i) f.tick();
        QVERIFY(!f.visible());
        f.post(u"Alice is out."_qs);
        QVERIFY(f.visible());
        // The three ticks of the first notice must not count for the second. If they did, the
        // third of the six ticks below would already reach the 2000 ms stage and the fourth would
        // clear the text.
        QCOMPARE(f.flashTicks(), 0);
        for (int i = 0; i < 6; ++i) f.tick();
        QCOMPARE(f.text(), u"Alice is out."_qs);
        QCOMPARE(f.interval(), 2000);
    }

    // 15 frames from x = 1 in steps of 59, wrapping from 827 to 1: never a separator column.
    void trophyTurnsThroughItsFrames() {
        anim::TrophySpin t;
        t.start();
        QList<int> shown;
        // 31 ticks make two full turns of 15 and the first frame of a third, so the wrap is seen
        // at index 15 and again at index 30.
        for (int i = 0; i < 31; ++i) shown << t.tick();
        for (int i = 0; i < 15; ++i) QCOMPARE(shown[i], 1 + 59 * i);
        QCOMPARE(shown[14], 827);
        QCOMPARE(shown[15], 1);
        QCOMPARE(shown[30], 1);
        for (int x : shown) {
            QVERIFY((x - 1) % 59 == 0);
            QVERIFY(x >= 1 && x <= 827);
        }
        t.stop();
        QCOMPARE(t.trophyX(), 1);
        QVERIFY(!t.timerOn());
    }

    void gestureWindowClosesAfterItsTick() {
        anim::GestureWindow g;
        g.arm();
        QVERIFY(g.armed() && g.timerOn());
        g.tick();
        QVERIFY(!g.armed() && !g.timerOn());
    }

    void welcomeFlagByLocale_data() {
        QTest::addColumn<int>("locale");
        QTest::addColumn<int>("strip");
        // A strip of -1 means that there is no flag for the locale, and then nothing is animated.
        QTest::newRow("1033 United States") << 1033 << 0;
        QTest::newRow("3084 French Canada") << 3084 << 1;
        QTest::newRow("4105 English Canada") << 4105 << 1;
        QTest::newRow("2057 United Kingdom") << 2057 << -1;
        QTest::newRow("0 unknown") << 0 << -1;
    }
    void welcomeFlagByLocale() {
        QFETCH(int, locale);
        QFETCH(int, strip);
        anim::WelcomeFlag f(locale);
        QCOMPARE(f.strip(), strip);
        QCOMPARE(f.animated(), strip >= 0);
        // A locale name is understood with an underscore as well as with a hyphen. These two
        // checks do not depend on the data row.
        QCOMPARE(anim::windowsLocaleId(u"en_US"_qs), 1033);
        QCOMPARE(anim::windowsLocaleId(u"fr-CA"_qs), 3084);
    }

    // After 10 ticks the offset is 0 again; the eleventh shows the first frame.
    void welcomeFlagCycles() {
        anim::WelcomeFlag f(1033);
        QList<int> shown;
        for (int i = 0; i < 11; ++i) shown << f.tick();
        QCOMPARE(shown.first(), 0);
        QCOMPARE(shown[9], 612);
        QCOMPARE(shown[10], 0);
    }

    // Ids made in a burst (the same second) differ: the generator is not reseeded per draw.
    void idsMadeTogetherDiffer() {
        TestContext t;
        const QRegularExpression form(u"^[A-Z]{3}[0-9]{5}$"_qs);
        QSet<QString> ids;
        // Three letters and 99999 numbers give about 1.76 billion ids, so 2000 draws from one
        // running generator are very unlikely to collide.
        for (int i = 0; i < 2000; ++i) {
            const QString id = newRecordId();
            QVERIFY2(form.match(id).hasMatch(), qPrintable(id));
            QVERIFY(id.right(5) != u"00000"_qs);
            ids.insert(id);
        }
        QCOMPARE(ids.size(), 2000);
    }

    // Each of the four draws is spread over its range: three letters, then the number.
    void idFromItsDraws_data() {
        QTest::addColumn<QList<double>>("draws");
        QTest::addColumn<QString>("id");
        const double top = 1.0 - 0x1.0p-53; // the largest draw below 1
        QTest::newRow("lowest") << QList<double>{0, 0, 0, 0} << u"AAA00001"_qs;
        QTest::newRow("highest") << QList<double>{top, top, top, top} << u"ZZZ99999"_qs;
        // A letter is 26 times the draw, cut down: 0.5 gives 13 (N), 0.04 gives 1.04 (B), 0.96
        // gives 24.96 (Y). The number is 1 plus 99999 times the draw, cut down: 1 + 49999 = 50000.
        QTest::newRow("between") << QList<double>{0.5, 0.04, 0.96, 0.5} << u"NBY50000"_qs;
        // Just under 1/26 is still A, 1/26 itself is B, and Z begins at 25/26. 0.99999 * 99999 is
        // a little over 99998, so adding 1 gives 99999.
        QTest::newRow("edges of a letter")
            << QList<double>{1.0 / 26 - 1e-12, 1.0 / 26, 25.0 / 26, 0.99999} << u"ABZ99999"_qs;
    }
    void idFromItsDraws() {
        QFETCH(QList<double>, draws);
        TestContext t;
        for (double r : draws) t.random.drawNext({r});
        QTEST(newRecordId(), "id");
        // An extra draw would shift the whole sequence that a seed gives, so the count is checked
        // as well as the id.
        QCOMPARE(t.random.draws(), 4);
    }

    // The same seed gives the same ids.
    void idsRepeatFromASeed() {
        QStringList first, again;
        for (QStringList* ids : {&first, &again}) {
            // The context is built anew in each pass and gone before the next, so both lists start
            // from the same generator state. One context for both would just continue the
            // sequence.
            TestContext t;
            for (int i = 0; i < 5; ++i) ids->append(newRecordId());
        }
        QCOMPARE(again, first);
    }

    void infoBoxTexts() {
        QVERIFY(info::tableRace(0).startsWith(u"The current race is represented"_qs));
        QVERIFY(info::tableRace(0).startsWith(u"The current race is represented"_qs));
        QVERIFY(info::tableRace(7).startsWith(u"This is the currently ongoing race"_qs));
        QVERIFY(info::autoSaveBall(true).startsWith(u"This tournament is now closed."_qs));
        QVERIFY(info::autoSaveBall(false).startsWith(u"When Auto-save is selected"_qs));
        // A race to n lasts at most 2n - 1 games: 1 for n = 1 and 3 for n = 2.
        QVERIFY(info::helpIcon(1).contains(
            u"as follow...\r\n\r\n-Race to 1: 1 game\r\n-Race to 2: 3 games\r\n"_qs));
        TestContext t;
        info::show(info::figuresBoard());
        QCOMPARE(t.messages.shown().size(), 1);
        QCOMPARE(t.messages.shown()[0].style, int(Msg::OkOnly));
        QCOMPARE(t.messages.shown()[0].title, u"Marovex"_qs);
        // The answer to the box is also kept in the context, where code after the call can read
        // it.
        QCOMPARE(t.app().msgAnswer, int(Msg::Ok));
    }

    void aidsReachTheMainWindow() {
        TestContext t;
        QStringList flashed;
        QObject::connect(&t.app().app.frame, &FrameState::messageFlashed, &t.app().app.frame,
                         [&](const QString& m) { flashed << m; });
        BeginBusy();
        QVERIFY(t.windows.busy);
        EndBusy();
        QVERIFY(!t.windows.busy);
        FlashMessage(u"Tony is out."_qs);
        QCOMPARE(flashed, QStringList{u"Tony is out."_qs});
    }
};

QTEST_GUILESS_MAIN(TestAids)
#include "tst_frameanimations.moc"
