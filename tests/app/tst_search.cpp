/*
 * Checks the player search on the chart, from the matching itself to the search box around it.
 * searchChart() compares the trimmed text with the captions and returns positions. PlayerSearch
 * keeps the typed text, runs that search from Locate(), Enter or the magnifier, and hands the hits
 * to the chart's blink list. It also counts idle ticks, which a typed key sets back, and hides the
 * box after enough of them. No context is passed to it, so a TestContext must be alive while it
 * works; the results are read from there.
 */
#include "app/PlayerSearch.h"
#include "support/TestContext.h"

#include <QSignalSpy>
#include <QTest>

namespace {
const QString tooShort = QStringLiteral("You must enter at least 2 characters.");
const QString notDrawn =
    QStringLiteral("Use this icon to find players on the chart once the draw took place.");
const QString badKey = QStringLiteral("Alias are made of letters & digits only.");

// A drawn chart with a few players, byes and "N/A".
void fill(ChartModel& m) {
    m.setCaption(3, QStringLiteral("Dan"));
    m.setCaption(4, QStringLiteral("Bye"));
    m.setCaption(20, QStringLiteral("ANNA"));
    m.setCaption(70, QStringLiteral("Stan2"));
    m.setCaption(71, QStringLiteral("Bob-o"));
    m.setCaption(128, QStringLiteral("N/A"));
    m.setCaption(140, QStringLiteral("Bye"));
    m.setCaption(200, QStringLiteral(" dan  ")); // stored untrimmed
}

QList<int> blinkList(const AppContext& c) {
    QList<int> list;
    // BlinkList() counts from 1, so the loop includes BlinkCount; a count of 0 gives an empty
    // list.
    for (int i = 1; i <= c.chart.blink.BlinkCount; ++i) list << c.chart.blink.BlinkList(i);
    return list;
}

// A chart after the draw: with TourState 1 the magnifier opens the box, which it does not do in a
// fresh context. t is declared before search, so the context is built first and destroyed last.
struct Drawn {
    TestContext t;
    PlayerSearch search;
    Drawn() {
        t.app().mytour.TourState = 1;
        fill(t.app().chart.model);
    }
    // Replaces the whole text of the box. No search runs until Locate(), Enter or the magnifier
    // asks for one.
    void type(const QString& text) { search.textChanged(text); }
};
} // namespace

class TestSearch : public QObject {
    Q_OBJECT
private slots:
    void matcher_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("refused");
        QTest::addColumn<QList<int>>("hits");
        // Hits come in ascending position: Dan, ANNA, Stan2 and the padded dan at 200.
        QTest::newRow("case-blind, anywhere") << u"an"_qs << false << QList<int>{3, 20, 70, 200};
        QTest::newRow("upper case needle") << u"DAN"_qs << false << QList<int>{3, 200};
        QTest::newRow("trimmed needle") << u" an "_qs << false << QList<int>{3, 20, 70, 200};
        QTest::newRow("byes are captions too") << u"by"_qs << false << QList<int>{4, 140};
        QTest::newRow("hyphen") << u"b-"_qs << false << QList<int>{71};
        // The matcher itself takes a slash. It is keyTyped() that limits the characters, and it
        // would refuse this one.
        QTest::newRow("N/A") << u"/a"_qs << false << QList<int>{128};
        QTest::newRow("no match") << u"zz"_qs << false << QList<int>{};
        // Only the outer blanks are trimmed; one inside the text has to match like a letter.
        QTest::newRow("inner blank") << u"a n"_qs << false << QList<int>{};
        QTest::newRow("one character") << u"a"_qs << true << QList<int>{};
        QTest::newRow("two blanks") << u"  "_qs << true << QList<int>{};
        // The length is counted after trimming: three characters are typed, but one is left.
        QTest::newRow("one character between blanks") << u" a "_qs << true << QList<int>{};
    }
    void matcher() {
        QFETCH(QString, text);
        QFETCH(bool, refused);
        QFETCH(QList<int>, hits);
        TestContext t;
        fill(t.app().chart.model);
        const ChartSearch found = searchChart(t.app().chart.model, text);
        QCOMPARE(found.tooShort, refused);
        QCOMPARE(found.hits, hits);
        // The two numbers agree here because no row has more than 30 hits; beyond that, matches
        // goes on counting while the list stops.
        QCOMPARE(found.matches, int(hits.size()));
    }

    void moreThanThirtyHitsKeepTheFirstThirty() {
        Drawn d;
        // This writes 52 captions. Position 140 was a Bye already and counts once, so with
        // position 4 there are 53.
        for (int p = 129; p <= 180; ++p) d.t.app().chart.model.setCaption(p, u"Bye"_qs);
        const ChartSearch found = searchChart(d.t.app().chart.model, u"bye"_qs);
        QCOMPARE(found.matches, 53); // 4 and 129..180
        QCOMPARE(found.hits.size(), 30);
        QCOMPARE(found.hits.first(), 4);
        // The thirty kept are position 4 and the 29 positions from 129 to 157.
        QCOMPARE(found.hits.last(), 157);

        d.type(u"bye"_qs);
        d.search.Locate();
        QCOMPARE(d.t.app().chart.blink.BlinkCount, 30);
        // Locate() blinks the same shortened list and says nothing of the 23 hits left out.
        QCOMPARE(blinkList(d.t.app()), found.hits);
        QVERIFY(d.t.app().chart.blink.running(ChartBlink::List));
        QVERIFY(d.t.messages.shown().isEmpty());
    }

    void keys_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("accepted");
        for (char k : {'A', 'Z', 'a', 'z', '0', '9', ' ', '-'})
            QTest::addRow("%c", k) << int(k) << true;
        QTest::newRow("backspace") << 8 << true;
        QTest::newRow("enter") << 13 << true;
        for (char k : {'%', '_', '.', '/', '@', '\''}) QTest::addRow("%c", k) << int(k) << false;
        QTest::newRow("escape") << 27 << false;
        QTest::newRow("ctrl+v") << 22 << false;
        // Only the plain letters A to Z and a to z count as letters. The value is given as an int,
        // since in a signed char it would turn negative.
        QTest::newRow("e acute") << 0xE9 << false;
    }
    void keys() {
        QFETCH(int, key);
        QFETCH(bool, accepted);
        QCOMPARE(isAliasKey(key), accepted);
        Drawn d;
        // Starting from a value other than 0 makes the reset visible. A refused key counts as
        // activity too.
        d.search.SearchIdle = 5;
        const int kept = d.search.keyTyped(key);
        QCOMPARE(d.search.SearchIdle, 0);
        if (accepted) {
            // keyTyped() returns the key for the box to take, or 0 to swallow it. Enter is
            // accepted yet swallowed, as it starts a search and adds nothing to the text.
            QCOMPARE(kept, key == 13 ? 0 : key);
        } else {
            QCOMPARE(kept, 0);
            QCOMPARE(d.t.messages.texts(), QStringList{badKey});
        }
    }

    void theMagnifierBeforeTheDrawOpensNothing() {
        TestContext t;
        PlayerSearch search;
        QSignalSpy select(&search, &PlayerSearch::selectAllRequested);
        search.magnifierClicked();
        // Before the draw the click ends with this hint: the box stays closed, no idle timer
        // starts and no selection is asked for.
        QCOMPARE(t.messages.texts(), QStringList{notDrawn});
        QVERIFY(!search.boxVisible());
        QVERIFY(!search.idleTimer().isActive());
        QCOMPARE(select.size(), 0);
    }

    void theMagnifierOpensThenSearches() {
        Drawn d;
        QSignalSpy select(&d.search, &PlayerSearch::selectAllRequested);
        d.search.SearchIdle = 4;
        d.search.magnifierClicked();
        QVERIFY(d.search.boxVisible());
        // The first click just opens the box, asks for its text to be selected and starts the idle
        // count from 0. The search comes with the next click, while the box is open.
        QCOMPARE(select.size(), 1);
        QCOMPARE(d.search.SearchIdle, 0);
        QVERIFY(d.search.idleTimer().isActive());
        QCOMPARE(d.search.idleTimer().interval(), 1000);

        d.type(u"an"_qs);
        d.search.magnifierClicked();
        QVERIFY(d.search.boxVisible());
        QCOMPARE(blinkList(d.t.app()), (QList<int>{3, 20, 70, 200}));
        QVERIFY(d.t.app().chart.blink.running(ChartBlink::List));
        // The blink has started but not ticked, so the hits are still shown; the first tick hides
        // them, as position 70 proves.
        QCOMPARE(d.t.app().chart.blink.ticks(ChartBlink::List), 0);
        d.t.app().chart.blink.tickList();
        QVERIFY(!d.t.app().chart.model.isShown(70));
        QVERIFY(d.t.messages.shown().isEmpty());
    }

    void enterSearches() {
        Drawn d;
        d.search.magnifierClicked();
        d.type(u"bob"_qs);
        QCOMPARE(d.search.keyTyped(13), 0);
        QCOMPARE(blinkList(d.t.app()), QList<int>{71});
    }

    void tooShortIsRefusedAndChangesNothing() {
        Drawn d;
        d.search.magnifierClicked();
        d.type(u"an"_qs);
        d.search.Locate();
        d.t.app().chart.blink.tickList();
        // The spy is made only now, so the request sent when the box opened is not counted.
        QSignalSpy select(&d.search, &PlayerSearch::selectAllRequested);
        // Two characters, but one after trimming, so Locate() refuses before it touches the
        // running blink.
        d.type(u" a"_qs);
        d.search.Locate();
        QCOMPARE(d.t.messages.texts(), QStringList{tooShort});
        QCOMPARE(select.size(), 1);
        // The earlier search keeps blinking.
        QVERIFY(d.t.app().chart.blink.running(ChartBlink::List));
        QCOMPARE(d.t.app().chart.blink.BlinkCount, 4);
        QVERIFY(!d.search.noMatchVisible());
    }

    void noMatchShowsTheLabelUntilTheTextChanges() {
        Drawn d;
        d.search.magnifierClicked();
        d.type(u"an"_qs);
        d.search.Locate();
        // This tick hides position 70, so finding it shown later proves that ending the blink
        // brings its positions back.
        d.t.app().chart.blink.tickList();
        QSignalSpy select(&d.search, &PlayerSearch::selectAllRequested);
        d.type(u"zz"_qs);
        d.search.Locate();
        QVERIFY(d.search.noMatchVisible());
        QCOMPARE(select.size(), 1);
        QCOMPARE(d.t.app().chart.blink.BlinkCount, 0);
        // The earlier blink was ended with its positions shown.
        QVERIFY(!d.t.app().chart.blink.running(ChartBlink::List));
        QVERIFY(d.t.app().chart.model.isShown(70));
        // A changed text clears the label at once, without waiting for another search.
        d.type(u"zzq"_qs);
        QVERIFY(!d.search.noMatchVisible());
        QVERIFY(d.t.messages.shown().isEmpty());
    }

    void theIdleBoxHidesOnTheNinthTick() {
        Drawn d;
        d.search.magnifierClicked();
        d.type(u"zz"_qs);
        d.search.Locate();
        // The ticks are made by hand, as the real timer cannot fire while no event loop runs. At
        // its interval of 1000 ms, nine ticks are about nine seconds without activity.
        for (int n = 1; n <= 8; ++n) d.search.idleTick();
        QVERIFY(d.search.boxVisible());
        // Activity starts the count again.
        d.search.keyTyped('x');
        // Without the reset these would be ticks 9 to 16, and the box would hide at the first of
        // them.
        for (int n = 1; n <= 8; ++n) d.search.idleTick();
        QVERIFY(d.search.boxVisible());
        // A key alone does not remove the label; that takes a changed text or the hiding of the
        // box.
        QVERIFY(d.search.noMatchVisible());
        d.search.idleTick();
        QVERIFY(!d.search.boxVisible());
        QVERIFY(!d.search.noMatchVisible());
        QCOMPARE(d.search.SearchIdle, 0);
        QVERIFY(!d.search.idleTimer().isActive());
    }

    void aStartedSearchOutlivesTheBox() {
        Drawn d;
        d.search.magnifierClicked();
        d.type(u"an"_qs);
        d.search.Locate();
        for (int n = 1; n <= 9; ++n) d.search.idleTick();
        QVERIFY(!d.search.boxVisible());
        // Hiding the box stops its own idle timer, but the blink belongs to the chart and goes on.
        QVERIFY(d.t.app().chart.blink.running(ChartBlink::List));
    }
};

QTEST_GUILESS_MAIN(TestSearch)
#include "tst_search.moc"
