#include "platform/Arr.h"
#include "platform/Clock.h"
#include "platform/Twips.h"
#include "support/TestContext.h"

#include <QTest>

class TestServices : public QObject {
    Q_OBJECT
private slots:
    void scriptedBoxesAnswerAndRecord() {
        TestContext t;
        t.messages.answerNext(Msg::No);
        QCOMPARE(ctx().msgBox(u"Save?"_qs, Msg::YesNo | Msg::Question), int(Msg::No));
        QCOMPARE(ctx().msgAnswer, int(Msg::No));
        // Without a scripted answer a box answers with its first button.
        QCOMPARE(ctx().msgBox(u"Sure?"_qs, Msg::YesNoCancel), int(Msg::Yes));
        QCOMPARE(ctx().msgBox(u"Done."_qs), int(Msg::Ok));
        QCOMPARE(ctx().msgBox(u"Again?"_qs, Msg::RetryCancel), int(Msg::Retry));
        QCOMPARE(t.messages.texts(),
                 (QStringList{u"Save?"_qs, u"Sure?"_qs, u"Done."_qs, u"Again?"_qs}));
        QCOMPARE(Msg::iconOf(t.messages.shown().first().style), int(Msg::Question));
    }

    void theGuardReportsAndCarriesOn() {
        TestContext t;
        QStringList ran;
        Arr<int, 3> a;
        guard(u"FirstProc"_qs, [&] { ran << u"one"_qs; });
        guard(u"FirstProc"_qs, [&] { a(4) = 1; });
        guard(u"FirstProc"_qs, [&] { throw RunError(53, u"File not found"_qs); });
        guard(u"FirstProc"_qs, [&] { throw std::runtime_error("boom"); });
        guard(u"FirstProc"_qs, [&] { ran << u"after"_qs; });
        QCOMPARE(ran, (QStringList{u"one"_qs, u"after"_qs}));
        QCOMPARE(t.errors.reports.size(), 3);
        QCOMPARE(t.errors.reports[0].tag, u"FirstProc"_qs);
        QCOMPARE(t.errors.reports[0].number, 9);
        QCOMPARE(t.errors.reports[1].number, 53);
        QCOMPARE(t.errors.reports[1].description, u"File not found"_qs);
        QCOMPARE(t.errors.reports[2].description, u"boom"_qs);
    }

    void arraysAreCheckedAndLaidOutFirstIndexFastest() {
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
        const double before = double(clock.now().toMSecsSinceEpoch()) / 1000.0;
        const double seconds = clock.seconds();
        const double after = double(clock.now().toMSecsSinceEpoch()) / 1000.0;
        QVERIFY2(before <= seconds && seconds <= after, qPrintable(QString::number(seconds)));
    }

    void twipsAndColours() {
        QCOMPARE(twips::toPx(15), 1);
        QCOMPARE(twips::toPx(11400), 760);
        QCOMPARE(twips::toPx(7), 0);
        QCOMPARE(twips::toPx(8), 1);
        QCOMPARE(twips::rect(6450, 165, 765, 135), QRect(430, 11, 51, 9));
        const QColor c = vbcolour::toQColor(0x0080C0FF); // &H0080C0FF: orange
        QCOMPARE(c, QColor(0xFF, 0xC0, 0x80));
        QCOMPARE(vbcolour::fromQColor(c), 0x0080C0FFu);
    }
};

QTEST_APPLESS_MAIN(TestServices)
#include "tst_services.moc"
