/*
 * Drives the window for registering the Web Keys as a user would, filling its boxes and clicking
 * its button, then judges it by the messages shown, the keys file on disk and the dialog's result.
 * Each case has its own TestContext, which supplies the folder for the keys file and collects the
 * messages. Two cases store a set of keys before the window loads, so that they can tell a
 * replaced file from an untouched one; the last starts without a file.
 */
#include "platform/RecordCodec.h"
#include "support/TestContext.h"
#include "web/WebKeys.h"
#include "web/ui/FrmAccess.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

// Boxes are reached by index, 0 to 3 for user, password, host and database, while the messages
// count the same keys from #1 to #4.
class TestFrmAccess : public QObject {
    Q_OBJECT
private slots:
    // Opens with every box empty, whatever is stored, and the password masked; registers the
    // four keys as typed.
    void openAndRegister() {
        // Declared before the window, so it is destroyed after it.
        TestContext t;
        const QString path = t.app().appPath + webkeys::LiveFileName;
        QCOMPARE(webkeys::write(path, webkeys::registered(u"usr"_qs, u"pw"_qs, u"h:1"_qs, u"d"_qs)),
                 RecordFile::Save::Ok);
        FrmAccess w;
        w.load();
        for (int i = 0; i < 4; ++i) QCOMPARE(w.txtKey(i)->text(), QString());
        QCOMPARE(w.txtKey(1)->echoMode(), QLineEdit::Password);
        w.txtKey(0)->setText(u"other"_qs);
        // The outer spaces must be trimmed and the inner one kept: " new secret " is read back
        // below as "new secret".
        w.txtKey(1)->setText(u" new secret "_qs);
        w.txtKey(2)->setText(u"h:2"_qs);
        w.txtKey(3)->setText(u"db"_qs);
        QTest::mouseClick(w.Command1(), Qt::LeftButton);
        QCOMPARE(t.messages.texts().size(), 1);
        QVERIFY(t.messages.texts()[0].startsWith(u"Thank you.  The new Web Keys have been registered."_qs));
        QVERIFY(!t.messages.texts()[0].contains(u"secret"_qs));
        WebKeysRecord k;
        QCOMPARE(webkeys::read(path, k), webkeys::Read::Ok);
        QCOMPARE((QStringList{k.User.text(), k.Password.text(), k.Host.text(), k.DB.text()}),
                 (QStringList{u"other"_qs, u"new secret"_qs, u"h:2"_qs, u"db"_qs}));
        QCOMPARE(w.result(), int(QDialog::Accepted));
    }

    // A key left blank registers nothing: the message names every blank box, the stored keys
    // stay as they were, and the window stays open at the first blank box.
    void allFourOrNothing_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");
        // Index of the box, one less than the number in the message: Key #3 is box 2.
        QTest::addColumn<int>("focus");
        QTest::newRow("password not typed again")
            << QStringList{u"usr"_qs, u""_qs, u"h:1"_qs, u"d"_qs}
            << u"Please enter Web Key #2: the Web Keys are registered only all 4 together, and "
               "nothing was changed."_qs
            << 1;
        // Three spaces count as blank, just like an empty box.
        QTest::newRow("blanks only")
            << QStringList{u"usr"_qs, u"pw"_qs, u"   "_qs, u"d"_qs}
            << u"Please enter Web Key #3: the Web Keys are registered only all 4 together, and "
               "nothing was changed."_qs
            << 2;
        QTest::newRow("none typed")
            << QStringList{u""_qs, u""_qs, u""_qs, u""_qs}
            << u"Please enter Web Key #1, #2, #3, #4: the Web Keys are registered only all 4 "
               "together, and nothing was changed."_qs
            << 0;
    }
    void allFourOrNothing() {
        QFETCH(QStringList, typed);
        QFETCH(int, focus);
        TestContext t;
        const QString path = t.app().appPath + webkeys::LiveFileName;
        QCOMPARE(webkeys::write(path, webkeys::registered(u"usr"_qs, u"pw"_qs, u"h:1"_qs, u"d"_qs)),
                 RecordFile::Save::Ok);
        // Raw bytes are compared later, not decoded keys, so a change anywhere in the file would
        // show.
        const QByteArray stored = readAll(path);
        FrmAccess w;
        w.load();
        w.show();
        // A box can hold the keyboard focus only in a window that is really on screen and active.
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        for (int i = 0; i < 4; ++i) w.txtKey(i)->setText(typed[i]);
        QTest::mouseClick(w.Command1(), Qt::LeftButton);
        // value(0) gives an empty string if no message came, so the comparison fails instead of
        // indexing past the end.
        QTEST(t.messages.texts().value(0), "message");
        QCOMPARE(t.messages.texts().size(), 1);
        QCOMPARE(readAll(path), stored);
        QVERIFY(w.isVisible());
        // Focus may arrive through the event loop, so this check is retried for a while.
        QTRY_VERIFY(w.txtKey(focus)->hasFocus());
    }

    // Opening never creates the file; a failed write says so and reports no success.
    void missingAndFailing() {
        TestContext t;
        const QString path = t.app().appPath + webkeys::LiveFileName;
        FrmAccess w;
        w.load();
        // Must come before the folder is made, since exists() is true for a folder too.
        QVERIFY(!QFile::exists(path));
        // A folder cannot be opened for writing as a file, so the write fails whatever rights the
        // test runs with.
        QVERIFY(QDir().mkpath(path)); // a folder where the file would go
        for (int i = 0; i < 4; ++i) w.txtKey(i)->setText(u"k"_qs);
        QTest::mouseClick(w.Command1(), Qt::LeftButton);
        QCOMPARE(t.messages.texts().size(), 1);
        QVERIFY(t.messages.texts()[0].startsWith(u"The new Web Keys could not be registered"_qs));
        QVERIFY(w.result() != int(QDialog::Accepted));
    }
};

// Widgets need a full QApplication, which this macro creates.
QTEST_MAIN(TestFrmAccess)
#include "tst_frmaccess.moc"
