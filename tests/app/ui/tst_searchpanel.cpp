/*
 * Drives the player search with real mouse clicks and key presses and checks what is shown,
 * selected or reported. Each test builds its own Panel, which sets the tournament state and three
 * captions before the picture is shown. Tests that click or type first wait for ready(), because
 * key focus needs an active window. A click on the magnifier opens the box; Return or a second
 * click searches. The outcome is read from the chart model, the recorded messages or the box's
 * selection, and idle closing is stepped by calling idleTick directly.
 */
#include "app/ui/SearchPanel.h"
#include "platform/Twips.h"
#include "support/TestContext.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>

namespace {
// The search panel on a stand-in for the chart picture, shown and active.
struct Panel {
    // Declared first, so the context exists before the panel is built and is destroyed after the
    // picture.
    TestContext t;
    QWidget picture;
    SearchPanel* panel = new SearchPanel(&picture);
    explicit Panel(bool drawn = true) {
        t.app().mytour.TourState = drawn ? 1 : 0;
        // All three captions contain "an", at the end, the start and the middle and in different
        // case, so one search for "an" must ignore case and match anywhere in the text.
        t.app().chart.model.setCaption(3, QStringLiteral("Dan"));
        t.app().chart.model.setCaption(20, QStringLiteral("ANNA"));
        t.app().chart.model.setCaption(70, QStringLiteral("Stan2"));
        picture.resize(twips::size(11400, 10695));
        picture.show();
        picture.activateWindow();
    }
    bool ready() { return QTest::qWaitForWindowActive(&picture); }
    QLineEdit* box() { return panel->txtSearch(); }
    // A control's geometry is relative to the panel; adding the panel's position gives picture
    // coordinates, which the expected twips rectangles use.
    QRect onPicture(QWidget* w) { return w->geometry().translated(panel->pos()); }
    void clickMagnifier() { QTest::mouseClick(panel->Image5(), Qt::LeftButton); }
};
} // namespace

class TestSearchPanel : public QObject {
    Q_OBJECT
private slots:
    void controlsStandWhereTheChartHasThem() {
        Panel p;
        QCOMPARE(p.onPicture(p.panel->Image5()), twips::rect(180, 2265, 1065, 825));
        QCOMPARE(p.onPicture(p.panel->lblNoMatch()), twips::rect(330, 2790, 870, 180));
        QCOMPARE(p.onPicture(p.box()), twips::rect(330, 3015, 810, 240));
        QCOMPARE(p.panel->Image5()->toolTip(), u"Where is..."_qs);
        QCOMPARE(p.panel->lblNoMatch()->text(), u"No match"_qs);
        QCOMPARE(p.box()->maxLength(), 8);
        // The picture is already shown, so a false result here means the control itself is hidden,
        // not that its window is.
        QVERIFY(!p.box()->isVisible());
        QVERIFY(!p.panel->lblNoMatch()->isVisible());
        // Only the magnifier takes the mouse while the box is closed.
        QVERIFY(p.panel->mask().contains(p.panel->Image5()->geometry().center()));
        // The box's centre lies at 3015 + 120 = 3135 twips and the magnifier ends at 2265 + 825 =
        // 3090, so this point can tell the two areas apart although they overlap slightly.
        QVERIFY(!p.panel->mask().contains(p.box()->geometry().center()));
    }

    void beforeTheDrawTheMagnifierOnlyExplains() {
        // TourState 0 is the state before the draw: the click gives the explanation and leaves the
        // box closed.
        Panel p(false);
        QVERIFY(p.ready());
        p.clickMagnifier();
        QCOMPARE(p.t.messages.texts(),
                 QStringList{
                     u"Use this icon to find players on the chart once the draw took place."_qs});
        QVERIFY(!p.box()->isVisible());
    }

    void typeAndSearch() {
        Panel p;
        QVERIFY(p.ready());
        p.clickMagnifier();
        QTRY_VERIFY(p.box()->isVisible());
        QTRY_VERIFY(p.box()->hasFocus());
        QVERIFY(p.panel->mask().contains(p.box()->geometry().center()));

        // The "%" is dropped and reported, while the letters on both sides of it go through.
        QTest::keyClicks(p.box(), QStringLiteral("a%n"));
        QCOMPARE(p.box()->text(), u"an"_qs);
        QCOMPARE(p.t.messages.texts(), QStringList{u"Alias are made of letters & digits only."_qs});
        // Backspace must pass the character filter without a message; the count at the end of the
        // test still expects just one.
        QTest::keyClick(p.box(), Qt::Key_Backspace);
        QTest::keyClick(p.box(), Qt::Key_N);
        QCOMPARE(p.box()->text(), u"an"_qs);

        QTest::keyClick(p.box(), Qt::Key_Return);
        const ChartModel& chart = p.t.app().chart.model;
        // The matches blink, so all three must be seen hidden at the same moment. Once the list
        // blink has ended they must all be shown again, or the search would leave gaps in the
        // chart.
        QTRY_VERIFY(!chart.isShown(3) && !chart.isShown(20) && !chart.isShown(70));
        QTRY_VERIFY_WITH_TIMEOUT(!p.t.app().chart.blink.running(ChartBlink::List), 6000);
        QVERIFY(chart.isShown(3) && chart.isShown(20) && chart.isShown(70));
        QCOMPARE(p.t.messages.texts().size(), 1);
    }

    void noMatchSelectsTheTextForTheNextKey() {
        Panel p;
        QVERIFY(p.ready());
        p.clickMagnifier();
        QTRY_VERIFY(p.box()->hasFocus());
        QTest::keyClicks(p.box(), QStringLiteral("zz"));
        p.clickMagnifier(); // the open box's magnifier searches
        QTRY_VERIFY(p.panel->lblNoMatch()->isVisible());
        // With the whole text selected, the next key replaces it: "d" gives "d", not "zzd". That
        // key also takes the label away.
        QCOMPARE(p.box()->selectedText(), u"zz"_qs);
        QTest::keyClick(p.box(), Qt::Key_D);
        QCOMPARE(p.box()->text(), u"d"_qs);
        QVERIFY(!p.panel->lblNoMatch()->isVisible());
    }

    void tooShortSelectsTheText() {
        Panel p;
        QVERIFY(p.ready());
        p.clickMagnifier();
        QTRY_VERIFY(p.box()->hasFocus());
        QTest::keyClicks(p.box(), QStringLiteral("a"));
        QTest::keyClick(p.box(), Qt::Key_Return);
        // One character is below the minimum of two, so a message appears instead of a search, and
        // the text is selected for retyping.
        QCOMPARE(p.t.messages.texts(), QStringList{u"You must enter at least 2 characters."_qs});
        QCOMPARE(p.box()->selectedText(), u"a"_qs);
    }

    void theIdleBoxCloses() {
        Panel p;
        QVERIFY(p.ready());
        p.clickMagnifier();
        QTest::keyClicks(p.box(), QStringLiteral("zz"));
        QTest::keyClick(p.box(), Qt::Key_Return);
        QVERIFY(p.panel->lblNoMatch()->isVisible());
        // Ticks are called by hand to avoid real waiting; nine without a key between them are
        // enough to close the box.
        for (int n = 1; n <= 9; ++n) p.panel->search().idleTick();
        QVERIFY(!p.box()->isVisible());
        QVERIFY(!p.panel->lblNoMatch()->isVisible());
        QVERIFY(!p.panel->mask().contains(p.box()->geometry().center()));
        // Opened again, the box shows its last text, selected.
        p.clickMagnifier();
        QTRY_VERIFY(p.box()->hasFocus());
        QCOMPARE(p.box()->selectedText(), u"zz"_qs);
    }

    // No row changes the text: the cursor stands at the end after typing, so even Delete removes
    // nothing. Activity detected through text changes alone would therefore fail here.
    void keysThatEditOrMoveKeepTheBoxOpen_data() {
        QTest::addColumn<int>("key");
        QTest::newRow("Left") << int(Qt::Key_Left);
        QTest::newRow("Right") << int(Qt::Key_Right);
        QTest::newRow("Up") << int(Qt::Key_Up);
        QTest::newRow("Down") << int(Qt::Key_Down);
        QTest::newRow("Home") << int(Qt::Key_Home);
        QTest::newRow("End") << int(Qt::Key_End);
        QTest::newRow("Delete at the end") << int(Qt::Key_Delete);
    }
    // Every key pressed in the box counts as activity, not only those that type.
    void keysThatEditOrMoveKeepTheBoxOpen() {
        QFETCH(int, key);
        Panel p;
        QVERIFY(p.ready());
        p.clickMagnifier();
        QTRY_VERIFY(p.box()->hasFocus());
        QTest::keyClicks(p.box(), QStringLiteral("ann"));
        PlayerSearch& search = p.panel->search();
        // Brings the idle count to its limit, where one more tick would close the box unless a key
        // comes first.
        for (int n = 1; n <= PlayerSearch::IdleLimit; ++n) search.idleTick();
        QTest::keyClick(p.box(), Qt::Key(key));
        search.idleTick(); // the tick that closes a box left idle
        QVERIFY(p.box()->isVisible());
        // The key set the count back to 0 and the single tick after it made it 1.
        QCOMPARE(search.SearchIdle, 1);
        QCOMPARE(p.box()->text(), u"ann"_qs);
    }
};

QTEST_MAIN(TestSearchPanel)
#include "tst_searchpanel.moc"
