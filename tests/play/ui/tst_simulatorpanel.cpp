/*
 * Drives the simulator panel as a user would and compares what it shows with the tournament data
 * behind it. Each test builds its own Window, which holds a test context and the real forms and
 * has already entered simulation mode, so no state passes from one test to the next. Input goes in
 * as mouse and key events or as list choices, and results are read from the widgets, from the
 * simulator model and from the tournament record. Layout is checked in twips, the unit of the
 * design, converted to pixels just before the comparison.
 */
#include "app/Startup.h"
#include "app/ui/Forms.h"
#include "app/ui/Pool.h"
#include "platform/Twips.h"
#include "platform/ui/ListCombo.h"
#include "platform/ui/OptionGroup.h"
#include "play/SimulationRun.h"
#include "play/Simulator.h"
#include "play/ui/SimulatorPanel.h"
#include "support/TestContext.h"
#include "support/WindowInk.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {
// The context is declared before the forms, so it is built first and outlives them. The
// constructor's order matters too: the hall and the simulated names are filled in before the pool
// is shown and simulation mode is entered.
struct Window {
    TestContext t;
    Forms forms;
    Window() {
        t.completeHall();
        startup::fillSimNames(t.app().app.startup.simNames);
        forms.pool().show();
        play::enterSimulation();
        // Drops whatever the set-up reported, so a test that looks at the messages finds just
        // those caused by its own actions.
        t.messages.clear();
    }
    SimulatorPanel& panel() { return *forms.pool().PicSim(); }
    // With no position given, QTest clicks the middle of the widget. A disabled button ignores the
    // click, which is why the tests check isEnabled() before relying on one.
    void click(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }
};
} // namespace

class TestSimulatorPanel : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the first test, so the font is in place before a panel is built and
    // measured.
    void initTestCase() { windowink::useTheProgramsFace(); }

    // Controls where the layout puts them, in twips inside the panel.
    void layout_data() {
        // Each row holds an object name and left, top, width and height. At 96 dpi a pixel is 15
        // twips and every number here divides by 15: the panel's 7680, 675, 2730, 6450 come to
        // 512, 45, 182, 430 pixels.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("PicSim") << "PicSim" << QRect(7680, 675, 2730, 6450);
        QTest::newRow("OptSim1") << "OptSim1" << QRect(1335, 975, 1020, 195);
        QTest::newRow("cmbSim") << "cmbSim" << QRect(765, 1335, 1125, 315);
        QTest::newRow("cmdSimAssign") << "cmdSimAssign" << QRect(360, 1815, 975, 300);
        QTest::newRow("Command3") << "Command3" << QRect(1410, 1815, 960, 300);
        QTest::newRow("cmbTimeB") << "cmbTimeB" << QRect(195, 2325, 1905, 315); // its text whole
        QTest::newRow("cmbTable") << "cmbTable" << QRect(360, 2655, 1740, 315);
        QTest::newRow("imaHelp3") << "imaHelp3" << QRect(2130, 2685, 300, 285);
        QTest::newRow("cmdFake1") << "cmdFake1" << QRect(375, 3135, 645, 300);
        QTest::newRow("cmdSTP") << "cmdSTP" << QRect(1755, 3495, 615, 300);
        QTest::newRow("Label2") << "Label2" << QRect(435, 3825, 1140, 315);
        // The top is 5385 twips, five box heights of 240 below 4185.
        QTest::newRow("txtOF5") << "txtOF5" << QRect(1995, 4185 + 1200, 345, 240);
        QTest::newRow("Command4") << "Command4" << QRect(1620, 5730, 750, 300);
    }
    void layout() {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        Window w;
        // findChild looks at descendants only, so the panel itself has to be picked out by hand;
        // its rectangle is relative to its own parent, the others to the panel.
        QWidget* c = name == u"PicSim"_qs ? &w.panel() : w.panel().findChild<QWidget*>(name);
        QVERIFY(c);
        QCOMPARE(c->geometry(), twips::rect(twips.x(), twips.y(), twips.width(), twips.height()));
    }

    // At its real size with the longest entries, races and clock (the longest run a step
    // count can hold, at its end's large size too): every text shows whole in the design
    // faces, and nothing that shows lies under another control.
    void showsItsLongestTextsWhole_data() {
        QTest::addColumn<int>("clockSize");
        QTest::newRow("running") << 8;
        QTest::newRow("just ended") << 14;
    }
    void showsItsLongestTextsWhole() {
        QFETCH(int, clockSize);
        Window w;
        SimulatorPanel& p = w.panel();
        SimulatorModel& sim = w.t.app().play.sim;
        // 32767 is the largest signed 16-bit number, so the clock is given 3,932,040 to turn into
        // text.
        sim.setClock(simClockText(32767LL * 120));
        sim.setClockSize(clockSize);
        // Two digits are the widest a race box gets, since larger numbers come back as 25 (see
        // raceBoxTakesKeys).
        for (int i = 0; i <= 5; ++i) p.txtOF(i)->setText(u"25"_qs);
        // Makes sure the long entry really is in the list; without it the fit check below could
        // pass on shorter texts.
        QCOMPARE(p.cmbTimeB()->itemText(19), u"100 minutes per game"_qs);
        const QStringList misfits = windowink::misfits(&p);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
    }

    // A user's run: Double, 32 players, Assign, 4 tables, Result; the clock turns red.
    void runFromTheButtons() {
        Window w;
        SimulatorPanel& p = w.panel();
        QVERIFY(p.isVisible());
        w.click(p.OptSim()->option(1));
        // The option index counts from 0, the tournament value does not: option 1 gives
        // Elimination 2.
        QCOMPARE(w.t.app().mytour.Elimination, qint16(2));
        // A list index, not a number of players: 30 picks the entry for 32.
        p.cmbSim()->setListIndex(30);
        w.click(p.cmdSimAssign());
        // Assigning locks the set-up: neither the button nor the elimination options can be used
        // again until the reset further down.
        QVERIFY(!p.cmdSimAssign()->isEnabled() && !p.OptSim()->option(0)->isEnabled());
        p.cmbTable()->setListIndex(4);
        QVERIFY(p.cmdFake(1)->isEnabled());
        // The run finishes inside the click. Nothing waits for events afterwards, so the chart and
        // the clock must be final when it returns.
        w.click(p.cmdFake(1));
        QVERIFY(w.t.app().chart.EndPos > 0);
        QCOMPARE(p.Label2()->text(), w.t.app().play.sim.clockText());
        QCOMPARE(p.Label2()->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        QVERIFY(!p.cmdFake(0)->isEnabled() && !p.cmbTable()->isEnabled());
        // Resets the panel: the clock goes back to zero, the locked buttons open again and no
        // elimination option stays chosen, which selected() reports as -1.
        w.click(p.Command3());
        QCOMPARE(p.Label2()->text(), u"00:00 hrs"_qs);
        QVERIFY(p.cmdSimAssign()->isEnabled() && p.cmdFake(0)->isEnabled());
        QCOMPARE(p.OptSim()->selected(), -1);
    }

    // Typing in a race box: the box shows what the simulator made of it.
    void raceBoxTakesKeys() {
        Window w;
        QLineEdit* box = w.panel().txtOF(1);
        box->setFocus();
        // The typed digits must replace the old number; without the selection they would be added
        // to it.
        box->selectAll();
        QTest::keyClicks(box, u"30"_qs);
        QCOMPARE(box->text(), u"25"_qs);
        // Box 1 belongs to race 2, as the boxes count from 0 and the races from 1. The 30 is cut
        // to 25 in the tournament as well as in the box.
        QCOMPARE(w.t.app().mytour.Race(2), qint16(25));
        QVERIFY(w.t.messages.texts().contains(QString::fromUtf16(RaceLimitText)));
    }

    void dragMovesThePanel() {
        Window w;
        SimulatorPanel& p = w.panel();
        const QPoint before = p.pos();
        QTest::mousePress(&p, Qt::LeftButton, {}, QPoint(5, 5));
        // A move has no button that caused it but does carry the one held down, hence NoButton
        // followed by LeftButton. From the press at (5, 5) to (25, 15) is a drag of 20 right and
        // 10 down.
        QMouseEvent move(QEvent::MouseMove, QPointF(25, 15), p.mapToGlobal(QPointF(25, 15)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&p, &move);
        // The point is relative to the panel, which has moved by now, so on the screen it lies
        // further on than the move did. The release must not shift the panel a second time.
        QTest::mouseRelease(&p, Qt::LeftButton, {}, QPoint(25, 15));
        QCOMPARE(p.pos(), before + QPoint(20, 10));
    }
};

QTEST_MAIN(TestSimulatorPanel)
#include "tst_simulatorpanel.moc"
