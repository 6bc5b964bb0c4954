#include "support/TestContext.h"
#include "web/WebKeys.h"
#include "web/ui/FrmAccess.h"

#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

class TestFrmAccess : public QObject {
    Q_OBJECT
private slots:
    // Opens with the stored keys but an empty, masked password; registers what is typed.
    void openAndRegister() {
        TestContext t;
        const QString path = t.app().appPath + webkeys::LiveFileName;
        QCOMPARE(webkeys::write(path, webkeys::registered(u"usr"_qs, u"pw"_qs, u"h:1"_qs, u"d"_qs)),
                 RecordFile::Save::Ok);
        FrmAccess w;
        w.load();
        QCOMPARE(w.txtKey(0)->text(), u"usr"_qs);
        QCOMPARE(w.txtKey(1)->text(), QString());
        QCOMPARE(w.txtKey(1)->echoMode(), QLineEdit::Password);
        QCOMPARE(w.txtKey(2)->text(), u"h:1"_qs);
        w.txtKey(0)->clear();
        w.txtKey(1)->setText(u" new secret "_qs);
        QTest::mouseClick(w.Command1(), Qt::LeftButton);
        QCOMPARE(t.messages.texts().size(), 1);
        QVERIFY(t.messages.texts()[0].startsWith(u"Thank you.  The new Web Keys have been registered."_qs));
        QVERIFY(!t.messages.texts()[0].contains(u"secret"_qs));
        WebKeysRecord k;
        QCOMPARE(webkeys::read(path, k), webkeys::Read::Ok);
        QCOMPARE(k.User.text(), u"Key Not set"_qs);
        QCOMPARE(k.Password.text(), u"new secret"_qs);
        QCOMPARE(w.result(), int(QDialog::Accepted));
    }

    // Opening never creates the file; a failed write says so and reports no success.
    void missingAndFailing() {
        TestContext t;
        const QString path = t.app().appPath + webkeys::LiveFileName;
        FrmAccess w;
        w.load();
        QVERIFY(!QFile::exists(path));
        QVERIFY(QDir().mkpath(path)); // a folder where the file would go
        w.txtKey(0)->setText(u"u"_qs);
        QTest::mouseClick(w.Command1(), Qt::LeftButton);
        QCOMPARE(t.messages.texts().size(), 1);
        QVERIFY(t.messages.texts()[0].startsWith(u"The new Web Keys could not be registered"_qs));
        QVERIFY(w.result() != int(QDialog::Accepted));
    }
};

QTEST_MAIN(TestFrmAccess)
#include "tst_frmaccess.moc"
