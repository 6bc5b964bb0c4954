/*
 * Drives the real error reporter and its message box from a raised error to the button that
 * answers it. Each test builds a `Reporting`, queues an action with `onBox`, then calls `fail`,
 * which stays in the box's modal wait until that action answers it. The order matters: an action
 * queued after `fail` would come too late to press anything. What follows `fail` checks the
 * recorded answer, the calls to end the program, the links handed to the shell and whether the box
 * was kept.
 */
#include "BuildSettings.h"
#include "app/ErrorReporter.h"
#include "app/ui/MyMsgbox.h"
#include "app/ui/WidgetErrorBox.h"
#include "support/ScriptedProgramEnd.h"
#include "support/ScriptedShell.h"
#include "platform/Twips.h"
#include "support/TestContext.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>
#include <functional>

namespace {
// The real reporter with the real box; the shell and the end of the program are recorded.
struct Reporting {
    // The context holds plain pointers to members of this object, so a `Reporting` must outlive
    // every error raised through it.
    Reporting() {
        t.app().errors = &reporter;
        t.app().programEnd = &end;
        t.app().shell = &shell;
    }
    TestContext t;
    WidgetErrorBox box;
    // Built from `box`, so it has to stay declared after it: members are constructed in the order
    // of declaration.
    ErrorReporter reporter{box};
    ScriptedProgramEnd end;
    ScriptedShell shell;
};

// Finds the box among the application's windows, since a test holds no pointer to it before it is
// loaded. A box that is loaded but hidden doesn't count, so the result is null between reports.
MyMsgbox* visibleBox() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<MyMsgbox*>(w); box && box->isVisible()) return box;
    return nullptr;
}

// Where a newly loaded box stands: centred across the screen, a third of the way down.
QPoint placeOfANewBox() {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // At 15 twips to a pixel this is 337 by 330, so on a screen of 1024 by 768 the box stands at x
    // = 687 / 2 = 343 and y = 438 / 3 = 146.
    const QSize outer = twips::size(5055, 4950);
    return {(screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 3};
}

const QString boxWords = QStringLiteral(
    "An unexpected error has occurred.  Please use 'E-mail' and support will look into it "
    "right away.\r\n\r\n%1\r\n\r\nWe apologize for the inconvenience.");
} // namespace

class TestMyMsgbox : public QObject {
    Q_OBJECT

    // Runs `act` on the error box from inside its modal wait, once it is on screen. Should the
    // act leave the box up (a failed check), the box is closed so the test cannot hang.
    void onBox(std::function<void(MyMsgbox&)> act) {
        // A repeating timer, because the box does not exist yet when the action is queued; ticks
        // that find no box simply wait for the next one.
        auto* poll = new QTimer(this);
        poll->setInterval(5);
        connect(poll, &QTimer::timeout, this, [poll, act] {
            MyMsgbox* box = visibleBox();
            if (!box) return;
            // Stopped before the action runs: a click or key in it may process events, and another
            // tick would then run the action a second time.
            poll->stop();
            // Deleted later, not at once, because this code is still running inside the timer's
            // own signal.
            poll->deleteLater();
            act(*box);
            if (box->isVisible()) box->close();
        });
        poll->start();
    }

    // Raises the error inside `guard`, as a procedure named `tag` would, and returns once the box
    // has been answered.
    void fail(const QString& tag, int number, const QString& description) {
        guard(tag, [&] { throw RunError(number, description); });
    }

private slots:
    void theBoxShowsTheReportAndResumeCarriesOn() {
        Reporting r;
        // A failed check inside the action leaves only the lambda, not the test. This flag, set
        // after the last check, shows that the action ran to its end.
        bool checked = false;
        onBox([&](MyMsgbox& box) {
            QCOMPARE(box.windowTitle(), u"Marovex / Error"_qs);
            QVERIFY(box.isModal());
            QVERIFY(!(box.windowFlags() & Qt::WindowMinimizeButtonHint));
            QVERIFY(!(box.windowFlags() & Qt::WindowMaximizeButtonHint));
            QVERIFY(box.windowFlags() & Qt::WindowCloseButtonHint);
            // Equal minimum and maximum sizes mean the user can't resize the box.
            QCOMPARE(box.minimumSize(), box.maximumSize());
            QCOMPARE(box.pos(), placeOfANewBox());
            QCOMPARE(box.palette().color(QPalette::Window), QColor(0xFF, 0xFF, 0x80));
            QCOMPARE(box.txtMsgBox()->text(),
                     boxWords.arg(u"Procedure: SaveTour. \r\nDescription: File not found & "
                                  u"gone. \r\nSource: Marovex / Error # 53"_qs));
            QCOMPARE(box.txtMsgBox()->textFormat(), Qt::PlainText);
            QCOMPARE(box.txtMsgBox()->palette().color(QPalette::WindowText), QColor(0, 0x40, 0));
            QCOMPARE(box.lblHead()->text(), QString());
            QCOMPARE(box.cmdOk(4)->text(), u"Resume"_qs);
            QCOMPARE(box.cmdOk(5)->text(), u"Email"_qs);
            QCOMPARE(box.cmdOk(6)->text(), u"End"_qs);
            // Escape is no answer: the box waits for a button.
            QTest::keyClick(&box, Qt::Key_Escape);
            QVERIFY(box.isVisible());
            checked = true;
            QTest::mouseClick(box.cmdOk(4), Qt::LeftButton);
        });
        QStringList ran;
        fail(u"SaveTour"_qs, 53, u"File not found & gone"_qs);
        // Uses the same tag as the error, to show that Resume leaves that procedure able to run
        // further steps.
        guard(u"SaveTour"_qs, [&] { ran << u"next step"_qs; });
        QVERIFY(checked);
        QCOMPARE(ran, QStringList{u"next step"_qs});
        // 501 is the answer for Resume, and closing the box gives it too; End gives 503.
        QCOMPARE(r.reporter.msgResult(), 501);
        QCOMPARE(r.end.calls, 0);
        // Hidden, not unloaded.
        QVERIFY(r.box.window());
        QVERIFY(!r.box.window()->isVisible());
    }

    void endAnswersEndAndEndsTheProgram() {
        Reporting r;
        // With autosave on, End must go through without a further message, which the check on
        // `messages` below confirms.
        r.t.app().records.autoSave = true;
        onBox([](MyMsgbox& box) { QTest::mouseClick(box.cmdOk(6), Qt::LeftButton); });
        fail(u"LoadData"_qs, 9, u"Subscript out of range"_qs);
        QCOMPARE(r.reporter.msgResult(), 503);
        QCOMPARE(r.end.calls, 1);
        QVERIFY(r.t.messages.shown().isEmpty());
        QVERIFY(!r.box.window()->isVisible());
    }

    void theCloseBoxAnswersResumeAndUnloadsTheBox() {
        Reporting r;
        // A hidden box keeps its place between reports.
        onBox([](MyMsgbox& box) {
            // A place that a new box would not take, so finding it again at the second report
            // proves that the box was reused.
            box.move(7, 9);
            QTest::mouseClick(box.cmdOk(4), Qt::LeftButton);
        });
        fail(u"Timer6"_qs, 6, u"Overflow"_qs);
        // A `QPointer` turns null when its object is deleted, which is how the test later tells an
        // unloaded box from a hidden one.
        QPointer<MyMsgbox> first = r.box.window();
        QVERIFY(first);

        bool wasKept = false;
        onBox([&](MyMsgbox& box) {
            wasKept = &box == first && box.pos() == QPoint(7, 9);
            box.close();
        });
        QStringList ran;
        fail(u"Timer6"_qs, 6, u"Overflow"_qs);
        guard(u"Timer6"_qs, [&] { ran << u"next step"_qs; });
        QVERIFY(wasKept);
        QCOMPARE(ran, QStringList{u"next step"_qs});
        QCOMPARE(r.reporter.msgResult(), 501);
        QCOMPARE(r.end.calls, 0);
        QVERIFY(!first);
        QVERIFY(!r.box.window());

        // The next report loads a new box, placed afresh.
        QPoint placed;
        onBox([&](MyMsgbox& box) {
            placed = box.pos();
            QTest::mouseClick(box.cmdOk(4), Qt::LeftButton);
        });
        fail(u"Timer6"_qs, 6, u"Overflow"_qs);
        QCOMPARE(placed, placeOfANewBox());
    }

    void emailOpensTheReportAsAMailAndKeepsTheBoxOpen() {
        Reporting r;
        // Full of characters with a meaning in a link: a bare `&` would split the query, `#` would
        // start a fragment and cut off the body, and `%` would start an escape.
        const QString description = u"Ask & pay? #8 + 50% off\r\nnext line"_qs;
        const QString report = u"Procedure: cmdAssignC. \r\nDescription: "_qs + description +
                               u". \r\nSource: Marovex / Error # 5"_qs;
        int resultAfterEmail = -1;
        bool stayedOpen = false;
        onBox([&](MyMsgbox& box) {
            QTest::mouseClick(box.cmdOk(5), Qt::LeftButton);
            // No mail program: nothing is shown, the box stays.
            r.shell.setOpens(false);
            QTest::mouseClick(box.cmdOk(5), Qt::LeftButton);
            stayedOpen = box.isVisible();
            resultAfterEmail = box.msgResult();
            QTest::mouseClick(box.cmdOk(4), Qt::LeftButton);
        });
        fail(u"cmdAssignC"_qs, 5, description);

        QVERIFY(stayedOpen);
        // Still 0 after two clicks on Email: mailing the report is not an answer, so the wait goes
        // on until Resume.
        QCOMPARE(resultAfterEmail, 0);
        QVERIFY(r.t.messages.shown().isEmpty());
        QCOMPARE(r.shell.opened().size(), 2);
        QCOMPARE(r.shell.opened()[0], r.shell.opened()[1]);
        // Parsed again from its encoded form, so that a character left unescaped shows up as a
        // damaged subject or body.
        const QUrl link = QUrl::fromEncoded(r.shell.opened()[0].toEncoded());
        QCOMPARE(link.scheme(), u"mailto"_qs);
        QCOMPARE(link.path(), QString::fromUtf8(MAROVEX_SUPPORT_EMAIL));
        const QUrlQuery query(link);
        QCOMPARE(query.queryItemValue(u"subject"_qs), u"MarovexV2_error"_qs);
        // Decoded fully, since the default form may leave the percent sign and the line break as
        // escapes, and the comparison would not match.
        QCOMPARE(query.queryItemValue(u"body"_qs, QUrl::FullyDecoded),
                 u"The following error occured during a session...  "_qs + report +
                     u"  Software Id ID:"_qs + QString::number(MAROVEX_INSTALLATION_ID) +
                     u".  Thank you for reporting the error."_qs);
        QCOMPARE(r.reporter.msgResult(), 501);
    }
};

QTEST_MAIN(TestMyMsgbox)
#include "tst_mymsgbox.moc"
