/*
 * Tests NumberBox, an entry field that filters keys, selects its text when entered, and commits
 * its number when the focus moves on to another field. Each test builds a Window with the box and
 * a neighbour, waits for ready(), and then sends real key and mouse events. What happened is read
 * from the box's text and from its signals: message for refusals and the limit, commitKeyPressed
 * for the chosen keys, committed for leaving.
 */
#include "platform/ui/NumberBox.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <memory>

namespace {
// Each box gets this as its refusal text, and the tests look for it in the message signal.
const QString digitsOnly = u"Only Digits are accepted in this field."_qs;

// A window with the box and a second box to leave it for.
struct Window {
    // The box is created before the second field, and Qt's tab order follows creation, so Tab
    // leads from one to the other. The window is shown and activated before the box is given the
    // focus.
    explicit Window(NumberBox::Keys keys) {
        box = new NumberBox(keys, digitsOnly, &w);
        next = new QLineEdit(&w);
        auto* layout = new QVBoxLayout(&w);
        layout->addWidget(box);
        layout->addWidget(next);
        w.show();
        w.activateWindow();
        box->setFocus(Qt::OtherFocusReason);
    }
    // A widget has the keyboard focus only while its window is active, and activation comes
    // through the event loop. Key tests must therefore wait here first; false means the window did
    // not become active in time or the box has no focus.
    bool ready() { return QTest::qWaitForWindowActive(&w) && box->hasFocus(); }
    void leave() { QTest::keyClick(box, Qt::Key_Tab); }

    // The box and the field are children of w, which deletes them, so the two pointers need no
    // delete.
    QWidget w;
    NumberBox* box;
    QLineEdit* next;
};
} // namespace

class TestNumberBox : public QObject {
    Q_OBJECT
private slots:
    void keysAreFiltered_data() {
        QTest::addColumn<NumberBox::Keys>("keys");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("refused");
        const auto digits = NumberBox::Keys::Digits, point = NumberBox::Keys::DigitsAndPoint;
        QTest::newRow("digits") << digits << u"0123456789"_qs << u"0123456789"_qs << 0;
        QTest::newRow("a letter") << digits << u"1a2"_qs << u"12"_qs << 1;
        QTest::newRow("a blank") << digits << u" 7"_qs << u"7"_qs << 1;
        // A refused key is dropped and typing goes on, so "1.5" ends as "15" with one message.
        QTest::newRow("no point") << digits << u"1.5"_qs << u"15"_qs << 1;
        QTest::newRow("no sign") << point << u"-5"_qs << u"5"_qs << 1;
        QTest::newRow("a point") << point << u"1.5"_qs << u"1.5"_qs << 0;
        // Each key is judged by itself and not by the text already there, so a second point passes
        // the filter. What such a text is worth is settled when the box is left.
        QTest::newRow("a second point") << point << u"1..5"_qs << u"1..5"_qs << 0;
        QTest::newRow("no comma") << point << u"1,5"_qs << u"15"_qs << 1;
    }
    void keysAreFiltered() {
        QFETCH(NumberBox::Keys, keys);
        QFETCH(QString, typed);
        QFETCH(QString, text);
        QFETCH(int, refused);
        Window w(keys);
        QVERIFY(w.ready());
        QSignalSpy messages(w.box, &NumberBox::message);
        QTest::keyClicks(w.box, typed);
        QCOMPARE(w.box->text(), text);
        QCOMPARE(messages.size(), refused);
        for (const QList<QVariant>& m : messages) QCOMPARE(m.at(0).toString(), digitsOnly);
    }

    void editingKeysPass() {
        Window w(NumberBox::Keys::Digits);
        QVERIFY(w.ready());
        QSignalSpy messages(w.box, &NumberBox::message);
        QTest::keyClicks(w.box, u"1234"_qs);
        QTest::keyClick(w.box, Qt::Key_Backspace);
        QTest::keyClick(w.box, Qt::Key_Home);
        QTest::keyClick(w.box, Qt::Key_Delete);
        QTest::keyClick(w.box, Qt::Key_Right);
        QTest::keyClicks(w.box, u"9"_qs);
        // Backspace turns 1234 into 123, Home and Delete take off the 1, Right steps behind the 2,
        // and the 9 goes in there: 293.
        QCOMPARE(w.box->text(), u"293"_qs);
        QTest::keyClick(w.box, Qt::Key_A, Qt::ControlModifier); // select all, no refusal
        QCOMPARE(w.box->selectedText(), u"293"_qs);
        QVERIFY(messages.isEmpty());
    }

    void enterAndEscapeCommitOnlyWhereAsked() {
        Window w(NumberBox::Keys::DigitsAndPoint);
        QVERIFY(w.ready());
        // Only Enter is asked for. Escape is left out on purpose, so that it can be seen to be
        // refused below.
        w.box->setCommitKeys(NumberBox::Enter);
        QSignalSpy messages(w.box, &NumberBox::message);
        QSignalSpy keys(w.box, &NumberBox::commitKeyPressed);
        QSignalSpy commits(w.box, &NumberBox::committed);
        QTest::keyClicks(w.box, u"12"_qs);
        QTest::keyClick(w.box, Qt::Key_Return);
        // Qt tells the main Return key from the one on the keypad. Both have to be reported as the
        // same commit key.
        QTest::keyClick(w.box, Qt::Key_Enter, Qt::KeypadModifier);
        QCOMPARE(keys.size(), 2);
        QCOMPARE(keys.at(0).at(0).value<NumberBox::CommitKey>(), NumberBox::Enter);
        QVERIFY(messages.isEmpty());
        QTest::keyClick(w.box, Qt::Key_Escape); // refused like any other key
        QCOMPARE(keys.size(), 2);
        QCOMPARE(messages.size(), 1);
        QVERIFY(commits.isEmpty()); // committing on a key is the caller's
        QCOMPARE(w.box->text(), u"12"_qs);
        QVERIFY(w.box->hasFocus());
    }

    void takingTheFocusOrAClickSelectsAll() {
        Window w(NumberBox::Keys::DigitsAndPoint);
        QVERIFY(w.ready());
        w.box->setText(u"25.00"_qs);
        QTest::keyClick(w.box, Qt::Key_Tab);
        // The focus may change only after further events are handled, so the check is repeated
        // until it holds or time runs out.
        QTRY_VERIFY(w.next->hasFocus());
        QTest::keyClick(w.next, Qt::Key_Backtab);
        QTRY_VERIFY(w.box->hasFocus());
        QCOMPARE(w.box->selectedText(), u"25.00"_qs);
        QTest::keyClicks(w.box, u"3"_qs);
        QCOMPARE(w.box->text(), u"3"_qs); // typing replaced it

        w.box->setText(u"40.50"_qs);
        w.box->deselect();
        // The box already has the focus and nothing is selected, so the click alone has to select
        // the text.
        QTest::mouseClick(w.box, Qt::LeftButton, {}, QPoint(4, w.box->height() / 2));
        QCOMPARE(w.box->selectedText(), u"40.50"_qs);
        w.next->setFocus(Qt::TabFocusReason);
        // This time the click also brings the focus. Placing the cursor with the mouse must not
        // undo the selection.
        QTest::mouseClick(w.box, Qt::LeftButton, {}, QPoint(4, w.box->height() / 2));
        QTRY_VERIFY(w.box->hasFocus());
        QCOMPARE(w.box->selectedText(), u"40.50"_qs);
    }

    void leavingCommitsWithTheLimit_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("limited");
        QTest::addColumn<double>("committed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("warned");
        QTest::newRow("within") << u"25.5"_qs << true << 25.5 << u"25.5"_qs << false;
        QTest::newRow("the limit itself") << u"9999"_qs << true << 9999.0 << u"9999"_qs << false;
        // A value above the limit is cut to the limit, the text is rewritten to match, and the
        // message appears. Exactly 9999 passes without any of this.
        QTest::newRow("a cent above") << u"9999.01"_qs << true << 9999.0 << u"9999"_qs << true;
        QTest::newRow("far above") << u"120000"_qs << true << 9999.0 << u"9999"_qs << true;
        // An empty box commits 0 but stays empty; no 0 is written into it.
        QTest::newRow("empty") << QString() << true << 0.0 << QString() << false;
        // The number is read up to the second point, so 12.5.1 commits 12.5, and the text stays as
        // typed.
        QTest::newRow("two points") << u"12.5.1"_qs << true << 12.5 << u"12.5.1"_qs << false;
        QTest::newRow("no limit") << u"120000"_qs << false << 120000.0 << u"120000"_qs << false;
    }
    void leavingCommitsWithTheLimit() {
        QFETCH(QString, typed);
        QFETCH(bool, limited);
        QFETCH(double, committed);
        QFETCH(QString, text);
        QFETCH(bool, warned);
        const QString tooMuch = u"Entry fee cannot exceed $10000.00"_qs;
        Window w(NumberBox::Keys::DigitsAndPoint);
        QVERIFY(w.ready());
        if (limited) w.box->setUpperLimit(9999, tooMuch);
        QSignalSpy messages(w.box, &NumberBox::message);
        QSignalSpy commits(w.box, &NumberBox::committed);
        QTest::keyClicks(w.box, typed);
        // Typing alone commits nothing, not even a value above the limit. Number, text and message
        // are all settled on leaving.
        QVERIFY(commits.isEmpty());
        w.leave();
        QTRY_VERIFY(w.next->hasFocus());
        QCOMPARE(commits.size(), 1);
        QCOMPARE(commits.at(0).at(0).toDouble(), committed);
        QCOMPARE(w.box->text(), text);
        QCOMPARE(messages.size(), warned ? 1 : 0);
        if (warned) QCOMPARE(messages.at(0).at(0).toString(), tooMuch);
    }

    // A message box or another window taking the focus is no leaving, and setting the text by
    // code commits nothing.
    void onlyLeavingCommits() {
        Window w(NumberBox::Keys::Digits);
        QVERIFY(w.ready());
        QSignalSpy commits(w.box, &NumberBox::committed);
        w.box->setText(u"77"_qs);
        // End makes sure that nothing is selected and the cursor stands behind 77, so the 1 is
        // added and the text is 771.
        QTest::keyClick(w.box, Qt::Key_End);
        QTest::keyClicks(w.box, u"1"_qs);
        QWidget other;
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        QVERIFY(commits.isEmpty());
        w.w.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w.w));
        QTRY_VERIFY(w.box->hasFocus());
        // Coming back from another window must not select all as entering by Tab does: the 2 would
        // then replace 771 and not make it 7712.
        QCOMPARE(w.box->selectedText(), QString()); // the edit goes on where it was
        QTest::keyClicks(w.box, u"2"_qs);
        QCOMPARE(w.box->text(), u"7712"_qs);
        QVERIFY(commits.isEmpty());
        w.leave();
        // The whole edit gives a single commit, although the focus was away in between.
        QTRY_COMPARE(commits.size(), 1);
        QCOMPARE(commits.at(0).at(0).toDouble(), 7712.0);
    }
};

// Widgets need a full QApplication, which this main creates.
QTEST_MAIN(TestNumberBox)
#include "tst_numberbox.moc"
