// The real message box, drawn at its size: its text shows whole, breaks only between words and
// keeps a question's mark and a web address on their lines.
#include "platform/ui/WidgetMessages.h"
#include "support/WindowInk.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

namespace {
// What a label shows, read as text: its invisible joiners left out, its fixed blanks as blanks.
QString readAs(const QString& shown) {
    QString text = shown;
    // Both characters only steer where lines break, so undoing them must give back the message
    // exactly, double blanks included.
    text.remove(QChar(0x2060));
    text.replace(QChar(0x00A0), u' ');
    return text;
}
} // namespace

class TestWidgetMessages : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { windowink::useTheProgramsFace(); }

    void textsShowWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("style");
        QTest::newRow("the hall's exit question")
            << u"You must have a valid Hall identity setup prior to accessing Tournament setup.  "
               "Exit Marovex ?"_qs
            << int(Msg::YesNo);
        QTest::newRow("not a web address")
            << u"\"corner pocket billiards lounge\" is not a web address.  Please enter the full "
               "address, e.g. http://www.example.com"_qs
            << int(Msg::OkOnly);
        QTest::newRow("a long address")
            << u"Unable to reach http://tournaments.cornerpocketbilliardslounge.example/index.php"
               "?phall=corner&page=results please try again later."_qs
            << int(Msg::OkOnly);
        // readAs leaves line ends alone, so the "\r\n" pairs must reach the label unchanged.
        QTest::newRow("lines of their own")
            << u"Current ranking is only available once the draw took place.\r\n\r\nYou may "
               "experiment using the Tournament simulator accessible from the help menu."_qs
            << int(Msg::OkOnly);
    }
    void textsShowWhole() {
        QFETCH(QString, text);
        QFETCH(int, style);
        QStringList misfits;
        QString shown;
        bool seen = false;
        // show() blocks until the box is closed, so the check is queued first and runs in the
        // box's event loop.
        QTimer::singleShot(0, this, [&] {
            // A failed check in here leaves only the lambda, not the test; `seen` then stays false
            // and fails it after show() returns.
            QTRY_VERIFY(qobject_cast<QMessageBox*>(QApplication::activeModalWidget()));
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            QVERIFY(QTest::qWaitForWindowExposed(box));
            seen = true;
            misfits = windowink::misfits(box);
            // Qt's own name for the label with the text. If it is not found, `shown` stays empty
            // and the last comparison fails.
            if (auto* label = box->findChild<QLabel*>(u"qt_msgbox_label"_qs))
                shown = label->text();
            // Closes the box and lets show() return, so the label and the misfits must be read
            // before it.
            box->buttons().first()->click();
        });
        WidgetMessages messages;
        messages.show(text, style, u"Marovex"_qs);
        // Comes first because an empty list of misfits proves nothing if no box was measured.
        QVERIFY(seen);
        QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join(u'\n')));
        QCOMPARE(readAs(shown), text);
    }
};

QTEST_MAIN(TestWidgetMessages)
#include "tst_widgetmessages.moc"
