#include "platform/Twips.h"
#include "support/TestContext.h"
#include "web/WebKeys.h"
#include "web/ui/FrmUpload.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using Mode = WindowService::UploadMode;

class TestFrmUpload : public QObject {
    Q_OBJECT
private slots:
    // Missing input keeps the window open at the login with the box to fill in focused; a
    // login the server takes publishes the hall and closes the window.
    void loginThenPublish() {
        TestContext t;
        AppContext& c = t.app();
        t.completeHall();
        QCOMPARE(webkeys::write(c.appPath + webkeys::LiveFileName,
                                webkeys::registered(u"a"_qs, u"b"_qs, u"h"_qs, u"d"_qs)),
                 RecordFile::Save::Ok);
        FrmUpload w;
        w.setPauses(false);
        w.load(Mode::Hall);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QCOMPARE(w.height(), 6870 / 15); // never published: the tall form
        QCOMPARE(w.txtPassword()->echoMode(), QLineEdit::Password);
        QCOMPARE(w.txtUser()->maxLength(), 20);

        w.txtUser()->setText(u"hallone"_qs);
        w.txtUser()->setFocus();
        QTest::keyClick(w.txtUser(), Qt::Key_Return); // Enter starts the run too
        QCOMPARE(t.messages.texts(), QStringList{u"Please fill in your password..."_qs});
        QVERIFY(w.isVisible());
        QTRY_VERIFY(w.txtPassword()->hasFocus());
        QVERIFY(w.cmdPublish()->isEnabled());

        t.sql.answerNext({{{u"hallone"_qs}}, 1, {}, 0});  // the account
        t.sql.answerNext({{{u"*HASH"_qs}}, 1, {}, 0});    // its password
        t.sql.answerNext({});                              // no hall row yet
        t.sql.answerNext({{}, 1, {}, 0});                  // inserted
        w.txtPassword()->setText(u"cue"_qs);
        QTest::mouseClick(w.cmdPublish(), Qt::LeftButton);
        QCOMPARE(t.messages.texts().value(1),
                 u"Pool hall successfully published.  Use the hyperlink at the bottom right to "
                 "view your listing on the Web."_qs);
        QTRY_VERIFY(!w.isVisible());
        QCOMPARE(w.result(), int(QDialog::Accepted));
        QCOMPARE(t.sql.statements.size(), 4);
        QCOMPARE(t.sql.statements[0].parameters, QStringList{u"hallone"_qs});
        QCOMPARE(c.myhall.Published, qint16(-1));
    }

    // The tall form's example link: the example tournament's page under the hall's base
    // address, opened through the shell on a click.
    void exampleLink() {
        TestContext t;
        t.app().myhall.InfoUrl = u"https://pub.example/site/"_qs;
        FrmUpload w;
        w.load(Mode::Hall);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QLabel* link = w.Label3();
        QCOMPARE(link->geometry(), twips::rect(480, 6285, 4575, 210));
        QVERIFY(link->font().underline());
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        const QString page = u"https://pub.example/site/webtour.php?tourid="_qs + publish::ExampleTourId;
        QCOMPARE(link->text(), page);
        QTest::mouseClick(link, Qt::LeftButton);
        QCOMPARE(t.shell.opened(), QList<QUrl>{QUrl(page)});
    }

    // A published hall opens the short form.
    void shortWhenPublished() {
        TestContext t;
        t.app().myhall.Published = -1;
        FrmUpload w;
        w.load(Mode::Tournament);
        QCOMPARE(w.height(), 3690 / 15);
    }
};

QTEST_MAIN(TestFrmUpload)
#include "tst_frmupload.moc"
