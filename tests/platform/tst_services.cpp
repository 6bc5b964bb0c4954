/*
 * Checks a set of small services: message boxes, the error guard, index-checked arrays, the clock,
 * random numbers, and the conversion of twips and colours. The tests of boxes and errors first
 * create a TestContext; its messages member gives the answers and its errors member collects the
 * reports, while the calls themselves go through ctx() and guard. The other tests use objects of
 * their own and compare with worked-out values.
 */
#include "platform/Arr.h"
#include "platform/Clock.h"
#include "platform/RandomNumbers.h"
#include "platform/Twips.h"
#include "support/TestContext.h"

#include <QTest>

class TestServices : public QObject {
    Q_OBJECT
private slots:
    void scriptedBoxesAnswerAndRecord() {
        TestContext t;
        // The answer has to be queued before the box is asked for, because msgBox returns it
        // straight away. It serves one box: the next one is back to its first button.
        t.messages.answerNext(Msg::No);
        QCOMPARE(ctx().msgBox(u"Save?"_qs, Msg::YesNo | Msg::Question), int(Msg::No));
        QCOMPARE(ctx().msgAnswer, int(Msg::No));
        // Without a scripted answer a box answers with its first button.
        QCOMPARE(ctx().msgBox(u"Sure?"_qs, Msg::YesNoCancel), int(Msg::Yes));
        QCOMPARE(ctx().msgBox(u"Done."_qs), int(Msg::Ok));
        QCOMPARE(ctx().msgBox(u"Again?"_qs, Msg::RetryCancel), int(Msg::Retry));
        QCOMPARE(t.messages.texts(),
                 (QStringList{u"Save?"_qs, u"Sure?"_qs, u"Done."_qs, u"Again?"_qs}));
        // The style holds buttons and icon combined by OR. iconOf has to pick the Question part
        // out of the first box's YesNo | Question.
        QCOMPARE(Msg::iconOf(t.messages.shown().first().style), int(Msg::Question));
    }

    void theGuardReportsAndCarriesOn() {
        TestContext t;
        QStringList ran;
        Arr<int, 3> a;
        guard(u"FirstProc"_qs, [&] { ran << u"one"_qs; });
        // The highest index of this array is 3, so the access throws and the assignment is never
        // made. The report carries number 9.
        guard(u"FirstProc"_qs, [&] { a(4) = 1; });
        guard(u"FirstProc"_qs, [&] { throw RunError(53, u"File not found"_qs); });
        // An exception that is no RunError is caught as well, and its what() text becomes the
        // description.
        guard(u"FirstProc"_qs, [&] { throw std::runtime_error("boom"); });
        guard(u"FirstProc"_qs, [&] { ran << u"after"_qs; });
        QCOMPARE(ran, (QStringList{u"one"_qs, u"after"_qs}));
        // Five calls give three reports: the two that ran through leave none. The last call shows
        // that the failures before it did not stop the procedure.
        QCOMPARE(t.errors.reports.size(), 3);
        QCOMPARE(t.errors.reports[0].tag, u"FirstProc"_qs);
        QCOMPARE(t.errors.reports[0].number, 9);
        QCOMPARE(t.errors.reports[1].number, 53);
        QCOMPARE(t.errors.reports[1].description, u"File not found"_qs);
        QCOMPARE(t.errors.reports[2].description, u"boom"_qs);
    }

    void arraysAreCheckedAndLaidOutFirstIndexFastest() {
        // The template arguments are the highest indices, so this is 3 by 2 elements counted from
        // 0. Element (i, j) lies at i + 3 * j, which puts (1, 0) at 1 and (0, 1) at 3.
        Arr2<int, 2, 1> a;
        a(1, 0) = 10;
        a(0, 1) = 20;
        const int* raw = a.begin();
        QCOMPARE(raw[1], 10);
        QCOMPARE(raw[3], 20);
        QVERIFY_THROWS_EXCEPTION(RunError, a(3, 0));
        QVERIFY_THROWS_EXCEPTION(RunError, a(0, 2));
        QVERIFY_THROWS_EXCEPTION(RunError, a(-1, 0));
    }

    // The system clock's running count of seconds is the moment its date and time stand for.
    void systemClockSecondsAreItsTime() {
        const SystemClock clock;
        // The three readings are taken in this order, so the seconds must lie between the two
        // times around them. A count from another starting point, or one in local time, would fall
        // outside.
        const double before = double(clock.now().toMSecsSinceEpoch()) / 1000.0;
        const double seconds = clock.seconds();
        const double after = double(clock.now().toMSecsSinceEpoch()) / 1000.0;
        QVERIFY2(before <= seconds && seconds <= after, qPrintable(QString::number(seconds)));
    }

    // One seed, one run: the same numbers again, each in [0, 1); another seed, other numbers.
    void randomNumbersRepeatFromASeed() {
        // The three generators are drawn in turn, so a state shared between them would spoil the
        // match of the two with equal seeds.
        RandomNumbers a(20240601), b(20240601), other(20240602);
        QList<double> first, again, others;
        for (int i = 0; i < 1000; ++i) {
            first << a.next();
            again << b.next();
            others << other.next();
        }
        QCOMPARE(again, first);
        QVERIFY(others != first);
        for (double r : first) QVERIFY2(r >= 0.0 && r < 1.0, qPrintable(QString::number(r)));
    }

    // The engine is the standard's 64-bit Mersenne twister, whose 10000th number from its
    // default seed the standard gives; a draw is its top 53 bits.
    void randomNumbersKnownAnswer() {
        RandomNumbers r(5489);
        double tenThousandth = 0;
        for (int i = 0; i < 10000; ++i) tenThousandth = r.next();
        // Shifting out 11 of the 64 bits leaves 53, which a double holds exactly. Multiplied by 2
        // to the power -53, the result is at least 0 and below 1.
        QCOMPARE(tenThousandth, double(9981545732273789042ull >> 11) * 0x1.0p-53);
    }

    // A whole number in a range: the draw spread over it, both ends reached, never past them.
    void randomBetween_data() {
        QTest::addColumn<double>("draw");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::addColumn<int>("drawn");
        // This is the largest value a draw of 53 bits can take, and so the one most likely to run
        // past the high end.
        const double top = 1.0 - 0x1.0p-53;
        QTest::newRow("0 is the low end") << 0.0 << 1 << 6 << 1;
        QTest::newRow("the top draw is the high end") << top << 1 << 6 << 6;
        // The rows fit low + floor(draw * (high - low + 1)). Here 0.5 * 6 = 3, and 1 + 3 = 4; for
        // the range from -2 to 1, 0.25 * 4 = 1 gives -1.
        QTest::newRow("the middle") << 0.5 << 1 << 6 << 4;
        QTest::newRow("one number") << top << 7 << 7 << 7;
        QTest::newRow("below zero") << 0.25 << -2 << 1 << -1;
        QTest::newRow("the widest") << top << 1 << 99999 << 99999;
    }
    void randomBetween() {
        QFETCH(double, draw);
        QFETCH(int, low);
        QFETCH(int, high);
        ScriptedRandom r;
        r.drawNext({draw});
        QTEST(r.between(low, high), "drawn");
    }

    void twipsAndColours() {
        QCOMPARE(twips::toPx(15), 1);
        QCOMPARE(twips::toPx(11400), 760);
        QCOMPARE(twips::toPx(7), 0);
        // A pixel is 15 twips, and the result is rounded to the nearest pixel: 7 / 15 is about
        // 0.47 and gives 0, 8 / 15 is about 0.53 and gives 1.
        QCOMPARE(twips::toPx(8), 1);
        QCOMPARE(twips::rect(6450, 165, 765, 135), QRect(430, 11, 51, 9));
        // The lowest byte is red and the third is blue, the reverse of the usual RGB order: FF is
        // red, C0 green and 80 blue.
        const QColor c = vbcolour::toQColor(0x0080C0FF); // &H0080C0FF: orange
        QCOMPARE(c, QColor(0xFF, 0xC0, 0x80));
        QCOMPARE(vbcolour::fromQColor(c), 0x0080C0FFu);
    }
};

QTEST_APPLESS_MAIN(TestServices)
#include "tst_services.moc"
