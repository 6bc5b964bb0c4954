/*
 * Drives the real result confirmation window through Qt's event queue and checks its layout, its
 * keys and what it writes to the tournament. A test queues acts as zero timers and then registers
 * a win or calls confirm(), which holds the test until the window is answered, so the acts run
 * inside that call. Acts copy what they see into local variables, and the checks follow once the
 * window has gone. An act that answers the window therefore has to be the last in its list.
 */
#include "../PlayFixture.h"
#include "app/ui/Forms.h"
#include "app/ui/Pool.h"
#include "platform/Twips.h"
#include "platform/ui/CaptionFrame.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/NumberBox.h"
#include "play/AnnWinner.h"
#include "play/WinConf.h"
#include "play/ui/FrmWinConf.h"
#include "play/ui/ScoreCalcPanel.h"
#include "support/WindowInk.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <functional>
#include <memory>

namespace {
using Act = std::function<void(FrmWinConf&)>;
using S = PosState;

// A started field of 64 with every new result confirmed, and the program's windows: Register
// WIN shows the real confirmation window.
struct Play : Field {
    // The same object as the fixture's `windows`, which owns it; this pointer only gives it its
    // real type.
    Forms* forms = nullptr;
    Play()
        : Field(64, 2, true, [] { return std::make_unique<Forms>(); }) {
        forms = static_cast<Forms*>(windows.get());
        // With a race to 5, a loser's count of 5 is refused and 3 is accepted, which
        // confirmingAResult relies on.
        c().mytour.Race(1) = 5;
    }
    FrmWinConf& window() { return forms->frmWinConf(); }
    // Register WIN on p while `acts` run in turn in the window it shows, each once the window
    // is up and the last one's effects are done.
    void winWith(int p, QList<Act> acts) {
        // Queued before win(p), since that call comes back only after the window is answered;
        // queued afterwards, the acts would come too late to answer it.
        runInWindow(std::move(acts));
        win(p);
    }
    // Each pass of the zero timer either finds the window not yet visible and queues the same list
    // again, or runs one act and queues the rest. An empty list ends the chain. With `forms` as
    // the timer's context, a pending pass is dropped when the windows are destroyed.
    void runInWindow(QList<Act> acts) {
        QTimer::singleShot(0, forms, [this, acts]() mutable {
            if (!window().isVisible() || acts.isEmpty()) {
                if (!acts.isEmpty()) runInWindow(acts);
                return;
            }
            // Taken off the list before it runs, and the rest is queued only after it returns, so
            // an act that opens a further modal window is not overtaken by the next one.
            Act next = acts.takeFirst();
            next(window());
            if (!acts.isEmpty()) runInWindow(acts);
        });
    }
};

// Nothing here clears the box. That a 3 typed after a refused 5 is stored as 3, and not as 53,
// depends on the window and its boxes.
void typeInto(QWidget* box, const QString& keys) {
    box->setFocus();
    QTest::keyClicks(box, keys);
}
// Button 0 is "Correct" and button 1 is "Incorrect".
void press(FrmWinConf& w, int button) {
    QTest::mouseClick(w.cmdTell(button), Qt::LeftButton);
}
} // namespace

// Each test builds its own Play, so no result, flag or window carries over from one test to the
// next.
class TestFrmWinConf : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { windowink::useTheProgramsFace(); }

    // The window as built: caption, size, the result boxes in one row inside Frame1.
    void builtFromItsTables() {
        Play p;
        FrmWinConf& w = p.window();
        QCOMPARE(w.windowTitle(), u"Marovex"_qs);
        QVERIFY(!(w.windowFlags() & Qt::WindowCloseButtonHint));
        QVERIFY(!w.isVisible());
        // Positions are given in twips, 1440 to the inch: at 96 dpi 15 twips make a pixel, so 570
        // by 3645 is 38 by 243.
        QCOMPARE(w.Frame1()->pos(), twips::point(570, 3645));
        // Colour numbers hold blue, green and red from the high byte down: 0x00B1C3AF is red AF,
        // green C3, blue B1.
        QCOMPARE(w.Frame1()->palette().color(QPalette::Window), vbcolour::toQColor(0x00B1C3AF));
        const QList<QPair<QWidget*, int>> row = {{w.lblMatch(), 360},
                                                 {w.txtScore(0), 1035},
                                                 {w.txtMatch(), 2340},
                                                 {w.txtScore(1), 3030}};
        // x() counts from the parent's left edge, so these lefts are measured inside Frame1 and
        // not from the window.
        for (const auto& [widget, left] : row) QCOMPARE(widget->x(), twips::toPx(left));
        QCOMPARE(w.txtScore(0)->maxLength(), 4);
        const QFont name = w.lblPLY(0)->font();
        QVERIFY(name.bold() && name.italic());
        QCOMPARE(w.lblPLY(1)->palette().color(QPalette::WindowText),
                 vbcolour::toQColor(0x00808000));
        QCOMPARE(w.chkRW()->text(), u"Record games won"_qs);
        QCOMPARE(w.chkRS()->text(), u"Record scores"_qs);
        QCOMPARE(w.Image1()->toolTip(), u"Print tournament's results and scores"_qs);
        QCOMPARE(w.Timer1()->interval(), 500);
    }

    // Its own fixed single border and plain caption, the window's whole stated size: no
    // control box, no minimise or maximise button, whatever the window manager puts on its
    // own title bars; dragging the caption moves the window.
    void noControlBox() {
        Play p;
        FrmWinConf& w = p.window();
        QVERIFY(w.windowFlags() & Qt::FramelessWindowHint);
        QVERIFY(!(w.windowFlags() & (Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                                     Qt::WindowCloseButtonHint)));
        QCOMPARE(w.size(), twips::size(5055, 4950));
        // Equal minimum and maximum sizes keep the window from being resized, even by a window
        // manager that ignores the flags.
        QCOMPARE(w.minimumSize(), w.maximumSize());
        CaptionFrame* frame = w.captionFrame();
        QCOMPARE(frame->caption(), u"Marovex"_qs);
        QCOMPARE(w.Frame1()->parentWidget(), frame->client());
        // The client area starts one border in and one border plus the title bar down, so the
        // width loses two borders and the height two borders and the title bar.
        QCOMPARE(frame->client()->geometry(),
                 QRect(CaptionFrame::Border, CaptionFrame::Border + CaptionFrame::TitleHeight,
                       w.width() - 2 * CaptionFrame::Border,
                       w.height() - 2 * CaptionFrame::Border - CaptionFrame::TitleHeight));
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        const QImage shot = w.grab().toImage();
        // Read two pixels below the border, near the top edge of the title bar, to get the bar's
        // fill and not a letter of the caption.
        QCOMPARE(shot.pixelColor(w.width() / 2, CaptionFrame::Border + 2), QColor(0, 0, 128));
        const QPoint before = w.pos();
        const QPoint grip(w.width() / 2, CaptionFrame::Border + CaptionFrame::TitleHeight / 2);
        QTest::mousePress(frame, Qt::LeftButton, {}, grip);
        // A move with the button held reports no button of its own and the left one among those
        // down. The global point is worked out before the event is sent, while the window is still
        // in its old place.
        QMouseEvent drag(QEvent::MouseMove, QPointF(grip + QPoint(30, 20)),
                         QPointF(frame->mapToGlobal(grip + QPoint(30, 20))), Qt::NoButton,
                         Qt::LeftButton, {});
        QApplication::sendEvent(frame, &drag);
        QTest::mouseRelease(frame, Qt::LeftButton, {}, grip + QPoint(30, 20));
        // Retried for a while, because a window system may carry out a move later than it was
        // asked for.
        QTRY_COMPARE(w.pos(), before + QPoint(30, 20));
        w.hide();
    }

    // At its real size with the longest names, games and scores, in each of its uses and with
    // its adding machine open at its longest entry: every text shows whole in the design
    // faces, and nothing that shows lies under another control.
    void showsItsLongestTextsWhole_data() {
        // Flags here are -1 for set and 0 for clear, the same values winConfOk takes after
        // "Correct" and "Incorrect".
        QTest::addColumn<int>("editMode");
        QTest::addColumn<bool>("champion");
        QTest::addColumn<bool>("addingMachine");
        QTest::newRow("confirming") << 0 << false << false;
        QTest::newRow("editing") << -1 << false << false;
        QTest::newRow("adding machine") << 0 << false << true;
        QTest::newRow("champion") << 0 << true << false;
    }
    void showsItsLongestTextsWhole() {
        QFETCH(int, editMode);
        QFETCH(bool, champion);
        QFETCH(bool, addingMachine);
        Play p;
        // A race to 25 makes 24 the highest count the loser can have, so the games box is tried
        // with two digits.
        p.c().mytour.Race(1) = 25;
        p.chart().setCaption(1, u"WWWWWWWW"_qs);
        p.chart().setCaption(2, u"MMMMMMMM"_qs);
        p.c().play.resultPosition = 1;
        PrepareWinConf(1, editMode);
        WinConfModel& m = p.c().play.winConf;
        m.heading = u"Updating match results and scores"_qs;
        m.message = u"Update results and score... \r\n\r\nWWWWWWWW is the WINNER of this match, "
                    "and MMMMMMMM has LOST."_qs;
        if (champion) {
            m.championMode = true;
            m.checksShown = m.frameShown = m.loserShown = false;
            m.heading = u"Confirming tournament champion"_qs;
            m.message = championConfirmationText();
        }
        // Called after the last field is set, so that whatever listens to the model finds it
        // complete.
        m.notify();
        // Filled inside the act and checked after confirm(). A failing QVERIFY in the act would
        // return from the lambda alone, skip the button press and leave the window waiting.
        QStringList misfits;
        p.runInWindow({[&](FrmWinConf& w) {
            w.txtMatch()->setText(u"24"_qs);
            for (int i = 0; i <= 1; ++i) w.txtScore(i)->setText(u"9999"_qs);
            if (addingMachine) {
                QTest::mouseClick(w.picCalcOn(1), Qt::LeftButton);
                QTest::keyClicks(w.focusWidget(), u"88888888"_qs);
            }
            // The open adding machine stands over the window's foot, as laid out: it shows
            // whole inside the window, its own texts whole.
            if (addingMachine) {
                // Only the panel is measured in this case: the controls it covers would otherwise
                // count as lying under another one.
                ScoreCalcPanel* calc = w.fraCalc();
                misfits = windowink::misfits(calc);
                if (!calc->isVisible() ||
                    !w.captionFrame()->client()->rect().contains(calc->geometry()))
                    misfits << u"the adding machine is not whole in the window"_qs;
            } else {
                misfits = windowink::misfits(&w);
            }
            press(w, 1);
        }});
        // The act queued above runs during this call and presses "Incorrect", hence the false
        // answer.
        QVERIFY(!p.window().confirm());
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
    }

    // Register WIN with the window: a refusal keeps it up with its message and the focus in
    // the box it names; "Correct" with everything typed registers the result.
    void confirmingAResult() {
        Play p;
        QString heading, message, winner, loser;
        bool blinked = false;
        QWidget* focusAfterRefusal = nullptr;
        p.winWith(1, {
                         [&](FrmWinConf& w) {
                             heading = w.lblMain()->text();
                             message = w.lblMess()->text();
                             winner = w.lblPLY(0)->text();
                             loser = w.lblPLY(1)->text();
                             blinked = w.Timer1()->isActive();
                             // As many games as the race itself, which a loser cannot have: the
                             // window has to stay up for the second act.
                             typeInto(w.txtMatch(), u"5"_qs);
                             press(w, 0);
                             focusAfterRefusal = w.focusWidget();
                         },
                         [&](FrmWinConf& w) {
                             typeInto(w.txtMatch(), u"3"_qs);
                             typeInto(w.txtScore(0), u"25"_qs);
                             typeInto(w.txtScore(1), u"17"_qs);
                             press(w, 0);
                         },
                     });
        QCOMPARE(heading, u"Match results and scores"_qs);
        QCOMPARE(message,
                 u"Please confirm... \r\n\r\nP1 is the WINNER of this match, and P54 has LOST."_qs);
        QCOMPARE(winner, u"P1"_qs);
        QCOMPARE(loser, u"P54"_qs);
        QVERIFY(blinked);
        QCOMPARE(p.t.messages.texts(),
                 QStringList{u"P54's game(s) won may not exceed or equal P1"_qs});
        QCOMPARE(focusAfterRefusal, static_cast<QWidget*>(p.window().txtMatch()));
        QVERIFY(!p.window().isVisible());
        QVERIFY(!p.window().Timer1()->isActive());
        // The timer can stop at either point of the blink, so the winner's name is checked for the
        // colour the loser's label is built with.
        QCOMPARE(p.window().lblPLY(0)->palette().color(QPalette::WindowText),
                 vbcolour::toQColor(0x00808000));
        QCOMPARE(p.c().play.winConfOk, -1);
        QCOMPARE(p.state(1), S::PosDone);
        // The next round follows the 64 starting positions: the match of 1 and 2 sends its winner
        // to 65.
        QCOMPARE(p.at(65), u"P1"_qs);
        QCOMPARE(p.c().mytour.LoserGames(1), qint16(3));
        // The second index is 1 for the winner's score and 2 for the loser's, filled from
        // txtScore(0) and txtScore(1).
        QCOMPARE(p.c().mytour.Score(1, 1), qint16(25));
        QCOMPARE(p.c().mytour.Score(1, 2), qint16(17));
    }

    // "Incorrect", Esc and a close request all leave the result unregistered.
    void refusingAResult_data() {
        QTest::addColumn<Act>("act");
        QTest::newRow("Incorrect") << Act([](FrmWinConf& w) { press(w, 1); });
        QTest::newRow("Esc") << Act([](FrmWinConf& w) { QTest::keyClick(&w, Qt::Key_Escape); });
        QTest::newRow("closed") << Act([](FrmWinConf& w) { w.close(); });
    }
    void refusingAResult() {
        QFETCH(Act, act);
        Play p;
        // The 2 typed first would be a valid count, so LoserGames staying at -1 shows that the
        // refusal dropped it.
        p.winWith(1, {[](FrmWinConf& w) { typeInto(w.txtMatch(), u"2"_qs); }, act});
        QVERIFY(!p.window().isVisible());
        QCOMPARE(p.c().play.winConfOk, 0);
        QCOMPARE(p.state(1), S::PosReady);
        QCOMPARE(p.c().mytour.LoserGames(1), qint16(-1));
    }

    // The boxes' keys; the check boxes hide and show their boxes and switch the tournament's
    // flags at once.
    void keysAndCheckBoxes() {
        Play p;
        bool gamesHidden = false, scoresShownAgain = false;
        QString afterLetters, loserScore;
        QWidget* focusAfterUncheck = nullptr;
        p.winWith(1, {
                         [&](FrmWinConf& w) {
                             // The digit is kept, and the letter is refused with the one message
                             // checked below.
                             typeInto(w.txtMatch(), u"1b"_qs);
                             afterLetters = w.txtMatch()->text();
                             typeInto(w.txtScore(1), u"42"_qs);
                             loserScore = w.txtScore(1)->text();
                             w.chkRW()->click();
                             // isHidden() tells whether the box itself was hidden, whatever the
                             // state of its parents.
                             gamesHidden = w.txtMatch()->isHidden() && w.lblMatch()->isHidden();
                             focusAfterUncheck = w.focusWidget();
                             // Off and on again: the flag ends at -1 and the boxes are back for
                             // the score typed next.
                             w.chkRS()->click();
                             w.chkRS()->click();
                             scoresShownAgain = !w.txtScore(0)->isHidden();
                             typeInto(w.txtScore(0), u"6"_qs);
                             press(w, 0);
                         },
                     });
        QCOMPARE(afterLetters, u"1"_qs);
        QCOMPARE(loserScore, u"42"_qs);
        QCOMPARE(p.t.messages.texts(), QStringList{u"Only Digits are accepted in this field."_qs});
        QVERIFY(gamesHidden);
        QCOMPARE(focusAfterUncheck, static_cast<QWidget*>(p.window().txtScore(0)));
        QVERIFY(scoresShownAgain);
        QCOMPARE(p.c().mytour.RecordGames, qint16(0));
        QCOMPARE(p.c().mytour.RecordScores, qint16(-1));
        // What the hidden games box holds is stored as it stands.
        QCOMPARE(p.c().mytour.LoserGames(1), qint16(1));
        QCOMPARE(p.c().mytour.Score(1, 1), qint16(6));
        QCOMPARE(p.c().mytour.Score(1, 2), qint16(42));

        // The next showing starts from the tournament's flags.
        bool gamesHiddenNextTime = false;
        // Played in the same tournament, so the games flag cleared in the first match is still 0
        // when the window opens for position 3.
        p.winWith(3, {[&](FrmWinConf& w) {
                      gamesHiddenNextTime = w.txtMatch()->isHidden() && !w.chkRW()->isChecked();
                      typeInto(w.txtScore(0), u"1"_qs);
                      typeInto(w.txtScore(1), u"0"_qs);
                      press(w, 0);
                  }});
        QVERIFY(gamesHiddenNextTime);
        QCOMPARE(p.state(3), S::PosDone);
    }

    // The adding machine opens under its box from the box's button or from Enter typed in
    // the box, takes the keyboard and its own keys, and writes each total into the box.
    void addingMachine() {
        Play p;
        QRect panel;
        QWidget *focusOpen = nullptr, *focusClosed = nullptr;
        QString afterSum, entry;
        bool movedUnderLoser = false, closedAfterAnswer = false;
        p.winWith(1, {[&](FrmWinConf& w) {
                      ScoreCalcPanel* calc = w.fraCalc();
                      typeInto(w.txtMatch(), u"3"_qs);
                      typeInto(w.txtScore(0), u"120"_qs);
                      QTest::mouseClick(w.picCalcOn(0), Qt::LeftButton);
                      // Stays an empty rectangle if the panel did not open, so the size check
                      // below fails instead of accepting a hidden panel's geometry.
                      panel = calc->isVisible() ? calc->geometry() : QRect();
                      focusOpen = w.focusWidget();
                      QTest::keyClicks(w.focusWidget(), u"35"_qs);
                      entry = calc->txtinput()->text();
                      // The box's 120 is the first figure, and Enter adds the 35: 155 goes into
                      // the box and the panel stays open. The second Enter, with nothing new
                      // typed, closes it and gives the focus back to the box.
                      QTest::keyClick(w.focusWidget(), Qt::Key_Return);
                      afterSum = w.txtScore(0)->text();
                      QTest::keyClick(w.focusWidget(), Qt::Key_Return);
                      focusClosed = calc->isVisible() ? nullptr : w.focusWidget();
                      // The loser's box: Enter opens it there; 2 x 9 on the panel's keys.
                      typeInto(w.txtScore(1), u"2"_qs);
                      QTest::keyClick(w.txtScore(1), Qt::Key_Return);
                      movedUnderLoser = calc->isVisible() && calc->x() > w.txtScore(1)->x();
                      // Command1(14) multiplies and Command1(9) types a 9, so the 2 already in the
                      // box becomes 18.
                      QTest::mouseClick(calc->Command1(14), Qt::LeftButton);
                      QTest::mouseClick(calc->Command1(9), Qt::LeftButton);
                      QTest::mouseClick(calc->cmdCalcProcess(), Qt::LeftButton);
                      // Answered with the panel still open, to see that the answer closes it too.
                      press(w, 0);
                      closedAfterAnswer = !calc->isVisible();
                  }});
        const FrmWinConf& w = p.window();
        // Under the winner's box, its keys as laid out.
        const QRect box0 = w.txtScore(0)->geometry().translated(w.Frame1()->pos());
        QCOMPARE(panel.size(), twips::size(765, 885));
        // QRect's bottom() is the last row inside the rectangle, so one more is the first row
        // beneath the box.
        QCOMPARE(panel.top(), box0.bottom() + 1);
        // The 570 taken off is Frame1's own left, which x() puts back: the panel starts about 1540
        // twips across the client area, 505 past the figure for the box's left.
        QCOMPARE(panel.left(), w.Frame1()->x() + twips::toPx(1035 + 505 - 570));
        QCOMPARE(w.fraCalc()->Command1(5)->geometry(), twips::rect(195, 375, 195, 165));
        QCOMPARE(w.fraCalc()->cmdCalcProcess()->pos(), twips::point(390, 705));
        QCOMPARE(w.fraCalc()->palette().color(QPalette::Window), vbcolour::toQColor(0x00404000));
        QCOMPARE(focusOpen, static_cast<QWidget*>(w.fraCalc()->cmdCalcProcess()));
        QCOMPARE(entry, u"35"_qs);
        QCOMPARE(afterSum, u"155"_qs);
        QCOMPARE(focusClosed, static_cast<QWidget*>(w.txtScore(0)));
        QVERIFY(movedUnderLoser);
        QVERIFY(closedAfterAnswer);
        QVERIFY(p.t.messages.texts().isEmpty());
        QCOMPARE(p.c().mytour.Score(1, 1), qint16(155));
        QCOMPARE(p.c().mytour.Score(1, 2), qint16(18));
    }

    // Clicking the picture opens the print window over the confirmation window, and its request is
    // recorded as "frmPrint 9".
    void printPicture() {
        Play p;
        QStringList opened;
        // The signal comes while the click is still being handled, so the closing is left to a
        // zero timer, which fires once the print window's event loop runs.
        connect(p.forms, &Forms::opened, this, [&](const QString& w) {
            opened << w;
            if (w.startsWith(u"frmPrint"_qs))
                QTimer::singleShot(0, [] {
                    // The confirmation window is modal as well; the name check keeps the timer
                    // from closing it in place of the print window.
                    if (QWidget* m = QApplication::activeModalWidget();
                        m && m->objectName() != u"frmWinConf"_qs)
                        m->close();
                });
        });
        p.winWith(1, {[](FrmWinConf& w) {
                      QTest::mouseClick(w.Image1(), Qt::LeftButton);
                      press(w, 1);
                  }});
        QCOMPARE(opened, (QStringList{u"frmWinConf"_qs, u"frmPrint 9"_qs}));
    }
};

// The test class is declared in a source file, so its generated moc code has to be included here,
// after the class.
QTEST_MAIN(TestFrmWinConf)
#include "tst_frmwinconf.moc"
