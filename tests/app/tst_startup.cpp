#include "app/Startup.h"

#include <QSize>
#include <QTest>

using startup::Layout;

class TestStartup : public QObject {
    Q_OBJECT

private slots:
    void layoutByScreenWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<Layout>("layout");
        QTest::newRow("799") << 799 << Layout::TooNarrow;
        QTest::newRow("800") << 800 << Layout::Compact;
        QTest::newRow("1023") << 1023 << Layout::Compact;
        QTest::newRow("1024") << 1024 << Layout::Wide;
        QTest::newRow("0 (no screen)") << 0 << Layout::TooNarrow;
    }
    void layoutByScreenWidth() {
        QFETCH(int, width);
        QFETCH(Layout, layout);
        QCOMPARE(startup::layoutFor(width), layout);
    }

    // The wide window must fit whole in the area the screen leaves for windows; a screen too
    // short for it (or too short once its taskbar or a larger text scale takes its share) gets
    // the compact layout, whatever its width. A screen below 800 pixels still ends the program.
    void layoutByAvailableArea_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<QSize>("available");
        QTest::addColumn<Layout>("layout");
        QTest::newRow("1024 x 768, no taskbar") << 1024 << QSize(1024, 768) << Layout::Wide;
        QTest::newRow("exactly the wide window") << 1024 << QSize(1024, 734) << Layout::Wide;
        QTest::newRow("a pixel short") << 1024 << QSize(1024, 733) << Layout::Compact;
        QTest::newRow("1280 x 720") << 1280 << QSize(1280, 720) << Layout::Compact;
        QTest::newRow("1366 x 768 with a taskbar") << 1366 << QSize(1366, 728) << Layout::Compact;
        QTest::newRow("1366 x 768 at 125 %") << 1093 << QSize(1093, 582) << Layout::Compact;
        QTest::newRow("1920 x 1080 with a taskbar") << 1920 << QSize(1920, 1040) << Layout::Wide;
        QTest::newRow("taskbar at the side") << 1100 << QSize(1000, 900) << Layout::Compact;
        QTest::newRow("narrow and tall") << 900 << QSize(900, 1400) << Layout::Compact;
        QTest::newRow("too narrow") << 799 << QSize(799, 1400) << Layout::TooNarrow;
    }
    void layoutByAvailableArea() {
        QFETCH(int, width);
        QFETCH(QSize, available);
        QFETCH(Layout, layout);
        QCOMPARE(startup::layoutFor(width, available.width(), available.height()), layout);
    }

    // Whole twips over whole twips per pixel: a width that is not a whole number of pixels
    // falls to the pixel below, so 15359 twips is a compact 1023-pixel screen.
    void screenWidthIsAnIntegerDivision() {
        QCOMPARE(startup::screenWidthPixels(15360, 15), 1024);
        QCOMPARE(startup::screenWidthPixels(15359, 15), 1023);
        QCOMPARE(startup::layoutFor(startup::screenWidthPixels(15359, 15)), Layout::Compact);
        QCOMPARE(startup::screenWidthPixels(15360, 0), 0);
    }

    void nameLists() {
        Arr<QString, 64> sim;
        startup::fillSimNames(sim);
        QCOMPARE(sim(1), u"Tony"_qs);
        QCOMPARE(sim(14), u"Cor Jr"_qs);
        QCOMPARE(sim(35), u"SuzyQ"_qs);
        QCOMPARE(sim(63), u"MaryAnn"_qs);
        QCOMPARE(sim(64), u"Benny"_qs);
        Arr<QString, 12> months;
        startup::fillMonthNames(months);
        QCOMPARE(months(1), u"January"_qs);
        QCOMPARE(months(9), u"September"_qs);
        QCOMPARE(months(12), u"December"_qs);
        QCOMPARE(startup::todayText(QDate(2026, 3, 7)), u"070326"_qs);
    }

    // The start is rounded to the second, so the wait ends between 1.5 and 2.5 s after it.
    void splashWait_data() {
        QTest::addColumn<qint64>("startMs");
        QTest::addColumn<qint64>("endsAfter");
        QTest::newRow("rounded down") << qint64(10400) << qint64(1601);
        QTest::newRow("rounded up") << qint64(10500) << qint64(2501);
        QTest::newRow("on the second") << qint64(10000) << qint64(2001);
    }
    void splashWait() {
        QFETCH(qint64, startMs);
        QFETCH(qint64, endsAfter);
        const qint64 start = startup::roundedSeconds(startMs);
        QVERIFY(!startup::splashWaitOver(start, startMs + endsAfter - 1));
        QVERIFY(startup::splashWaitOver(start, startMs + endsAfter));
    }

    void firstSetupOfferText() {
        const QString text = startup::firstSetupOfferText();
        QVERIFY(text.contains(u"hit \"New\" to plan"_qs));
        QVERIFY(text.endsWith(
            u"The Delvarin team\r\n\r\nWould you like to go to Tournament setup now?"_qs));
    }
};

QTEST_APPLESS_MAIN(TestStartup)
#include "tst_startup.moc"
