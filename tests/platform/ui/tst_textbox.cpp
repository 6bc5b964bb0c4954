#include "platform/ui/TextBox.h"
#include "support/FocusTakingMessages.h"
#include "support/ScriptedMessages.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <functional>

namespace {

// A window with the box under test and a second box to leave it for. Its key filter refuses
// digits with a message box that takes the focus as a real one does.
struct Window {
    Window() {
        box = new TextBox(&w);
        next = new QLineEdit(&w);
        auto* layout = new QVBoxLayout(&w);
        layout->addWidget(box);
        layout->addWidget(next);
        box->setKeyFilter([this](QChar c) {
            if (!c.isDigit()) return true;
            messages.show(u"No digits."_qs, 0, QString());
            return false;
        });
        w.show();
        w.activateWindow();
        box->setFocus(Qt::OtherFocusReason);
    }
    bool ready() { return QTest::qWaitForWindowActive(&w) && box->hasFocus(); }

    QWidget w;
    TextBox* box;
    QLineEdit* next;
    ScriptedMessages told;
    FocusTakingMessages messages{told};
};

} // namespace

class TestTextBox : public QObject {
    Q_OBJECT
private slots:
    // A refused key shows its message and leaves the text, the caret and the selection as
    // they were, so the typing goes on where it stopped.
    void aRefusedKeyLeavesTheTyping_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<std::function<void(TextBox*)>>("place"); // the caret, a selection
        QTest::addColumn<QString>("more");
        QTest::addColumn<QString>("text");
        QTest::newRow("at the end") << u"  jean--paul  o"_qs
                                    << std::function<void(TextBox*)>([](TextBox*) {})
                                    << u"neil"_qs << u"  jean--paul  oneil"_qs;
        QTest::newRow("in the middle")
            << u"abef"_qs << std::function<void(TextBox*)>([](TextBox* b) { b->setCursorPosition(2); })
            << u"cd"_qs << u"abcdef"_qs;
        QTest::newRow("over a selection")
            << u"abXXef"_qs
            << std::function<void(TextBox*)>([](TextBox* b) { b->setSelection(2, 2); })
            << u"cd"_qs << u"abcdef"_qs;
        QTest::newRow("over a selection made backwards")
            << u"abXXef"_qs
            << std::function<void(TextBox*)>([](TextBox* b) { b->setSelection(4, -2); })
            << u"cd"_qs << u"abcdef"_qs;
    }
    void aRefusedKeyLeavesTheTyping() {
        QFETCH(QString, typed);
        QFETCH(std::function<void(TextBox*)>, place);
        QFETCH(QString, more);
        QFETCH(QString, text);
        Window w;
        QVERIFY(w.ready());
        QTest::keyClicks(w.box, typed);
        place(w.box);
        const int cursor = w.box->cursorPosition();
        const QString selected = w.box->selectedText();
        QTest::keyClicks(w.box, u"7"_qs);
        QCOMPARE(w.told.texts(), QStringList{u"No digits."_qs});
        QTRY_VERIFY(w.box->hasFocus());
        QCoreApplication::processEvents();
        QCoreApplication::processEvents();
        QCOMPARE(w.box->text(), typed);
        QCOMPARE(w.box->cursorPosition(), cursor);
        QCOMPARE(w.box->selectedText(), selected);
        QTest::keyClicks(w.box, more);
        QCOMPARE(w.box->text(), text);
    }

    // A key that types more than one character (a composed key, a character beyond the basic
    // plane) goes in only when the filter takes every one of them.
    void aKeyOfSeveralCharactersIsFilteredWhole_data() {
        QTest::addColumn<QString>("keyText");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("told");
        QTest::newRow("all taken") << u"ab"_qs << u"xab"_qs << QStringList{};
        QTest::newRow("one refused") << u"a7"_qs << u"x"_qs << QStringList{u"No digits."_qs};
        QTest::newRow("refused first") << u"7a"_qs << u"x"_qs << QStringList{u"No digits."_qs};
    }
    void aKeyOfSeveralCharactersIsFilteredWhole() {
        QFETCH(QString, keyText);
        QFETCH(QString, text);
        QFETCH(QStringList, told);
        Window w;
        QVERIFY(w.ready());
        QTest::keyClicks(w.box, u"x"_qs);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, keyText);
        QApplication::sendEvent(w.box, &key);
        QCOMPARE(w.told.texts(), told);
        QTRY_VERIFY(w.box->hasFocus());
        QCOMPARE(w.box->text(), text);
    }

    // A filter that changes a typed character has the box take the changed one, in place of
    // the selection as any typing.
    void aFilterMayChangeTheCharacter() {
        Window w;
        QVERIFY(w.ready());
        w.box->setKeyFilter([](QChar& c) {
            c = c.toUpper();
            return true;
        });
        QTest::keyClicks(w.box, u"abXXe"_qs);
        w.box->setSelection(2, 2);
        QTest::keyClicks(w.box, u"c"_qs);
        QKeyEvent key(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, u"d"_qs);
        QApplication::sendEvent(w.box, &key);
        QKeyEvent two(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, u"fg"_qs);
        w.box->end(false);
        QApplication::sendEvent(w.box, &two);
        QCOMPARE(w.box->text(), u"ABCDEFG"_qs);
    }

    // The box is left once each time the focus goes to another control, however it goes;
    // a message box or another window coming and going is no leaving.
    void leftHoweverTheFocusGoes_data() {
        QTest::addColumn<std::function<void(Window&)>>("go");
        QTest::addColumn<int>("left");
        using Go = std::function<void(Window&)>;
        QTest::newRow("Tab") << Go([](Window& w) { QTest::keyClick(w.box, Qt::Key_Tab); }) << 1;
        QTest::newRow("by the program")
            << Go([](Window& w) { w.next->setFocus(Qt::OtherFocusReason); }) << 1;
        QTest::newRow("a message box comes and goes")
            << Go([](Window& w) { w.messages.show(u"Hello"_qs, 0, QString()); }) << 0;
        QTest::newRow("by the program behind a message box") << Go([](Window& w) {
            w.messages.whileShown = [&w] { w.next->setFocus(Qt::OtherFocusReason); };
            w.messages.show(u"Hello"_qs, 0, QString());
        }) << 1;
        QTest::newRow("by the program while the window is inactive") << Go([](Window& w) {
            QWidget other;
            other.show();
            other.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&other));
            w.next->setFocus(Qt::OtherFocusReason);
        }) << 1;
        QTest::newRow("the window inactive and back") << Go([](Window& w) {
            {
                QWidget other;
                other.show();
                other.activateWindow();
                QVERIFY(QTest::qWaitForWindowActive(&other));
            }
            w.w.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&w.w));
        }) << 0;
    }
    void leftHoweverTheFocusGoes() {
        QFETCH(std::function<void(Window&)>, go);
        QFETCH(int, left);
        Window w;
        QVERIFY(w.ready());
        QSignalSpy spy(w.box, &TextBox::left);
        go(w);
        QCoreApplication::processEvents();
        QCOMPARE(spy.size(), left);
        // Back in the box and out again: one more leaving.
        w.box->setFocus(Qt::OtherFocusReason);
        w.w.activateWindow();
        QTRY_VERIFY(w.box->hasFocus());
        w.next->setFocus(Qt::OtherFocusReason);
        QCOMPARE(spy.size(), left + 1);
    }

    // Enter and Esc: the commit keys are the box's, the others go on; the whole text is
    // selected when the focus comes from another control, not when it comes back.
    void commitKeysAndSelection() {
        Window w;
        QVERIFY(w.ready());
        w.box->setCommitKeys(TextBox::Enter);
        QSignalSpy commits(w.box, &TextBox::commitKeyPressed);
        QSignalSpy returns(w.box, &QLineEdit::returnPressed);
        QTest::keyClick(w.box, Qt::Key_Return);
        QCOMPARE(commits.size(), 1);
        QCOMPARE(returns.size(), 0);
        QCOMPARE(commits.at(0).at(0).value<TextBox::CommitKey>(), TextBox::Enter);
        QTest::keyClicks(w.box, u"abc"_qs);
        QTest::keyClick(w.box, Qt::Key_Tab);
        QTRY_VERIFY(w.next->hasFocus());
        w.box->setFocus(Qt::MouseFocusReason);
        QTRY_COMPARE(w.box->selectedText(), u"abc"_qs);
        QCoreApplication::processEvents(); // the selection a click would have cleared
        QCOMPARE(w.box->selectedText(), u"abc"_qs);
        w.box->setCursorPosition(1);
        w.messages.show(u"Hello"_qs, 0, QString());
        QTRY_VERIFY(w.box->hasFocus());
        QCoreApplication::processEvents();
        QVERIFY(!w.box->hasSelectedText());
        QCOMPARE(w.box->cursorPosition(), 1);
    }
};

QTEST_MAIN(TestTextBox)
#include "tst_textbox.moc"
