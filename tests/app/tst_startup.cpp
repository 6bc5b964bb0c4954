#include "app/Startup.h"
#include "support/TestContext.h"

#include <QTest>

using startup::Layout;

class TestStartup : public QObject {
    Q_OBJECT

    static HallRecord completeHall() {
        HallRecord h;
        h.Marker = 99;
        fillHallIdentity(h);
        return h;
    }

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

    // Whole twips over whole twips per pixel: a width that is not a whole number of pixels
    // falls to the pixel below, so 15359 twips is a compact 1023-pixel screen.
    void screenWidthIsAnIntegerDivision() {
        QCOMPARE(startup::screenWidthPixels(15360, 15), 1024);
        QCOMPARE(startup::screenWidthPixels(15359, 15), 1023);
        QCOMPARE(startup::layoutFor(startup::screenWidthPixels(15359, 15)), Layout::Compact);
        QCOMPARE(startup::screenWidthPixels(15360, 0), 0);
    }

    void hallIdentityLabels_data() {
        QTest::addColumn<QString>("city");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("area");
        QTest::addColumn<QString>("ext");
        QTest::addColumn<QString>("line2");
        QTest::addColumn<QString>("line3");
        QTest::newRow("area, no extension")
            << u"Springfield"_qs << u"IL"_qs << u"123"_qs << QString() << u"Springfield IL"_qs
            << u"(123)-555-0100"_qs;
        QTest::newRow("area and extension")
            << u"Springfield"_qs << u"IL"_qs << u"123"_qs << u"12"_qs << u"Springfield IL"_qs
            << u"(123)-555-0100 Ext. 12"_qs;
        QTest::newRow("no area") << u"Springfield"_qs << u"IL"_qs << QString() << QString()
                                 << u"Springfield IL"_qs << u"555-0100"_qs;
        QTest::newRow("city, empty state")
            << u"Springfield"_qs << QString() << u"123"_qs << QString() << u"Springfield "_qs
            << u"(123)-555-0100"_qs;
        QTest::newRow("both empty")
            << QString() << QString() << u"   "_qs << u"  "_qs << u" "_qs << u"555-0100"_qs;
    }
    void hallIdentityLabels() {
        QFETCH(QString, city);
        QFETCH(QString, state);
        QFETCH(QString, area);
        QFETCH(QString, ext);
        HallRecord h = completeHall();
        h.Hall = u"  Corner Pocket  "_qs;
        h.City = city;
        h.State = FixedText<20>{}; // a null state stays never written (NULs)
        if (!state.isNull()) h.State = state;
        h.Area = area;
        if (!ext.isNull()) h.Ext = ext;
        h.Email = u"desk@corner.example"_qs;
        const auto labels = startup::hallIdentityLabels(h);
        QCOMPARE(labels[0], u"Corner Pocket"_qs);
        QCOMPARE(labels[1], u"12 Main St"_qs);
        QTEST(labels[2], "line2");
        QTEST(labels[3], "line3");
        QCOMPARE(labels[4], u"desk@corner.example"_qs);
    }

    void logoPlacement_data() {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<bool>("stretch");
        QTest::newRow("2000 x 1000 centred")
            << QSize(2000, 1000) << QRect(935, 160, 2000, 1000) << false;
        QTest::newRow("exactly the box") << QSize(3840, 1320) << QRect(15, 0, 3840, 1320) << false;
        QTest::newRow("5000 x 1000 squeezed")
            << QSize(5000, 1000) << QRect(15, 0, 3840, 1320) << true;
        QTest::newRow("one twip too high") << QSize(300, 1321) << QRect(15, 0, 3840, 1320) << true;
        QTest::newRow("one pixel") << QSize(15, 15) << QRect(1927, 652, 15, 15) << false;
    }
    void logoPlacement() {
        QFETCH(QSize, picture);
        QFETCH(QRect, place);
        QFETCH(bool, stretch);
        const startup::LogoPlacement p = startup::hallLogoPlacement(picture);
        QCOMPARE(p.place, place);
        QCOMPARE(p.stretch, stretch);
        QCOMPARE(startup::builtInLogoPlacement(),
                 (startup::LogoPlacement{QRect(15, 0, 3840, 1320), true}));
    }

    // Each of the seven required fields, blank or never written, calls for the first setup;
    // the optional ones do not.
    void firstSetupDecision() {
        const HallRecord full = completeHall();
        QVERIFY(!startup::needsFirstSetup(false, full));
        QVERIFY(startup::needsFirstSetup(true, full));
        auto blanked = [&](auto member, bool nul) {
            HallRecord h = full;
            auto& field = h.*member;
            if (nul)
                field = std::remove_reference_t<decltype(field)>{};
            else
                field = u"    "_qs;
            return startup::needsFirstSetup(false, h);
        };
        for (bool nul : {false, true}) {
            QVERIFY(blanked(&HallRecord::Hall, nul));
            QVERIFY(blanked(&HallRecord::Street, nul));
            QVERIFY(blanked(&HallRecord::City, nul));
            QVERIFY(blanked(&HallRecord::State, nul));
            QVERIFY(blanked(&HallRecord::Country, nul));
            QVERIFY(blanked(&HallRecord::Area, nul));
            QVERIFY(blanked(&HallRecord::Phone, nul));
            QVERIFY(!blanked(&HallRecord::Ext, nul));
            QVERIFY(!blanked(&HallRecord::Email, nul));
        }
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

    void firstSetupOfferComesOnce() {
        startup::StartupGlobals g;
        QVERIFY(!startup::takeFirstSetupOffer(g));
        g.hallFirstSetup = true;
        QVERIFY(!startup::takeFirstSetupOffer(g)); // the setup did not close accepted
        g.hallFirstSetupDone = true;
        QVERIFY(startup::takeFirstSetupOffer(g));
        QVERIFY(!g.hallFirstSetup && !g.hallFirstSetupDone);
        QVERIFY(!startup::takeFirstSetupOffer(g));
        const QString text = startup::firstSetupOfferText();
        QVERIFY(text.contains(u"hit \"New\" to plan"_qs));
        QVERIFY(text.endsWith(
            u"The Delvarin team\r\n\r\nWould you like to go to Tournament setup now?"_qs));
    }
};

QTEST_APPLESS_MAIN(TestStartup)
#include "tst_startup.moc"
