#include "platform/Twips.h"
#include "BuildSettings.h"
#include "support/ScriptedSql.h"
#include "support/TestContext.h"
#include "web/WebKeys.h"
#include "web/ui/FrmUpload.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

using Mode = UploadMode;

namespace {
// The scripted server, which also presses Enter in the user box while statement `at` runs, as
// a user would while the run holds the window.
// Keys the window reads, for the scripted server.
void writeSomeKeys(const AppContext& c) {
    QCOMPARE(webkeys::write(c.appPath + webkeys::LiveFileName,
                            webkeys::registered(u"a"_qs, u"b"_qs, u"h"_qs, u"d"_qs)),
             RecordFile::Save::Ok);
}

class EnterDuringRun : public ScriptedSql {
public:
    QWidget* box = nullptr;
    int at = 0;
    bool execute(const QString& statement, const QStringList& parameters = {}) override {
        if (++m_count == at)
            QCoreApplication::postEvent(box, new QKeyEvent(QEvent::KeyPress, Qt::Key_Return,
                                                           Qt::NoModifier));
        return ScriptedSql::execute(statement, parameters);
    }

private:
    int m_count = 0;
};
} // namespace

class TestFrmUpload : public QObject {
    Q_OBJECT
private slots:
    // Missing input keeps the window open at the login with the box to fill in focused; a
    // login the server takes publishes the hall and closes the window.
    void loginThenPublish() {
        TestContext t;
        AppContext& c = t.app();
        t.completeHall();
        writeSomeKeys(c);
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

    // The tall form's example link: a fixed text, whatever the hall's base address; a click
    // opens the example tournament's page under that address.
    void exampleLink_data() {
        QTest::addColumn<QString>("infoUrl");
        QTest::addColumn<QList<QUrl>>("opened");
        QTest::newRow("hall's address")
            << u"https://pub.example/site/"_qs
            << QList<QUrl>{QUrl(u"https://pub.example/site/webtour.php?tourid="_qs +
                                publish::ExampleTourId)};
        QTest::newRow("no address") << u""_qs << QList<QUrl>{};
    }
    void exampleLink() {
        QFETCH(QString, infoUrl);
        TestContext t;
        t.app().myhall.InfoUrl = infoUrl;
        FrmUpload w;
        w.load(Mode::Hall);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        QLabel* link = w.Label3();
        QCOMPARE(link->geometry(), twips::rect(480, 6285, 4575, 210));
        QVERIFY(link->font().underline());
        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
        QCOMPARE(link->text(), QStringLiteral(MAROVEX_INFO_URL) + u"webtour.php?tourid="_qs +
                                   publish::ExampleTourId);
        QTest::mouseClick(link, Qt::LeftButton);
        QTEST(t.shell.opened(), "opened");
    }

    // Enter pressed while a run holds the window starts no second run, not even when it is
    // delivered as the run ends; the window closes once the result has been read.
    void enterDuringRun() {
        TestContext t;
        AppContext& c = t.app();
        t.completeHall();
        writeSomeKeys(c);
        EnterDuringRun sql;
        c.sql = &sql;
        sql.answerNext({{{u"hallone"_qs}}, 1, {}, 0}); // the account
        sql.answerNext({{{u"*HASH"_qs}}, 1, {}, 0});   // its password
        sql.answerNext({{{u"hallone"_qs}}, 1, {}, 0}); // the hall row exists
        sql.answerNext({{}, 1, {}, 0});                // updated
        FrmUpload w;
        w.setPauses(false);
        w.load(Mode::Hall);
        w.show();
        QVERIFY(QTest::qWaitForWindowExposed(&w));
        sql.box = w.txtUser();
        sql.at = 4; // the last statement: the key waits until the run ends
        w.txtUser()->setText(u"hallone"_qs);
        w.txtPassword()->setText(u"cue"_qs);
        w.txtUser()->setFocus();
        QTest::keyClick(w.txtUser(), Qt::Key_Return);
        QCOMPARE(t.messages.texts(), QStringList{u"Pool hall successfully updated."_qs});
        QCOMPARE(sql.logins.size(), 1);
        QCOMPARE(sql.statements.size(), 4);
        QTRY_VERIFY(!w.isVisible());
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
