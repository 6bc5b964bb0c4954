// The hidden diagnostic and the local test mode it switches.
#include "records/TourCommands.h"
#include "support/TestContext.h"
#include "web/PublishRun.h"
#include "web/WebDiagnostic.h"
#include "web/WebKeys.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>

namespace {
// Message boxes that note the lamp the window last showed as each one shows.
class LampAtMessage : public MessageService {
public:
    publish::Lamp shown = publish::Lamp::Unlit;
    QList<publish::Lamp> lamps;
    int show(const QString&, int style, const QString&) override {
        lamps.append(shown);
        return Msg::firstAnswer(style);
    }
};

// Keys as supplied: user "hallpub", password "hal" and database "pooldb" enciphered.
void writeKeys(const QString& path, const QString& host) {
    QCOMPARE(webkeys::write(path, webkeys::registered(u"aZeein["_qs, u"aZe"_qs, host, u"ihhe]["_qs)),
             RecordFile::Save::Ok);
}
} // namespace

class TestWebDiagnostic : public QObject {
    Q_OBJECT
private slots:
    // While armed, spots 4..7 tell keys 0..3 of the mode's keys file as the connection uses
    // them: user and database deciphered, the host, and in place of the password a text that
    // tells neither the password nor its length.
    void keys_data() {
        QTest::addColumn<int>("spot");
        QTest::addColumn<QString>("message");
        QTest::newRow("user") << 4 << u"Key 0 is hallpub"_qs;
        QTest::newRow("password") << 5 << u"Key 1 is (never shown)"_qs;
        QTest::newRow("host") << 6 << u"Key 2 is db.example:3307"_qs;
        QTest::newRow("database") << 7 << u"Key 3 is pooldb"_qs;
        QTest::newRow("spot 1") << 1 << QString();
        QTest::newRow("spot 3") << 3 << QString();
        QTest::newRow("spot 8") << 8 << QString();
        QTest::newRow("spot 9") << 9 << QString();
    }
    void keys() {
        QFETCH(int, spot);
        QFETCH(QString, message);
        TestContext t;
        AppContext& c = t.app();
        writeKeys(c.appPath + webkeys::LiveFileName, u"db.example:3307"_qs);
        webdiag::imaDebug_DblClick(spot); // disarmed: nothing
        QVERIFY(t.messages.texts().isEmpty());
        c.app.debugArmed = true;
        webdiag::imaDebug_DblClick(spot);
        QCOMPARE(t.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QVERIFY(!c.app.frame.localServer());
    }

    // Spot 0 switches the local test mode, whose keys file the diagnostic then reads; a keys
    // file that is not there is told as such and not created.
    void localMode() {
        TestContext t;
        AppContext& c = t.app();
        writeKeys(c.appPath + webkeys::LiveFileName, u"live.example"_qs);
        webdiag::imaDebug_DblClick(0);
        QVERIFY(!c.app.frame.localServer()); // disarmed
        c.app.debugArmed = true;
        QSignalSpy spy(&c.app.frame, &FrameState::localServerChanged);
        webdiag::imaDebug_DblClick(0);
        QVERIFY(c.app.frame.localServer());
        QCOMPARE(spy.size(), 1);
        webdiag::imaDebug_DblClick(6);
        QCOMPARE(t.messages.texts().value(0),
                 u"Key 2 is The Web Keys are not registered: the file "_qs + c.appPath +
                     webkeys::LocalFileName +
                     u" is missing.  Please register the 4 Web Keys exactly as supplied "
                     "(double-click a box of the hall setup) and retry."_qs);
        QVERIFY(!QFile::exists(c.appPath + webkeys::LocalFileName));
        writeKeys(c.appPath + webkeys::LocalFileName, u"127.0.0.1:3399"_qs);
        webdiag::imaDebug_DblClick(6);
        QCOMPARE(t.messages.texts().value(1), u"Key 2 is 127.0.0.1:3399"_qs);
        webdiag::imaDebug_DblClick(0);
        QVERIFY(!c.app.frame.localServer());
        QCOMPARE(spy.size(), 2);
    }

    // A run in local test mode connects with the local keys; the local server's site is never
    // recorded, and the hall keeps its own address. The green lamp shows while the success is
    // told.
    void localRun() {
        TestContext t;
        AppContext& c = t.app();
        t.completeHall();
        c.myhall.InfoUrl = u"https://live.example/"_qs;
        c.mytour.Tid = u"T9"_qs;
        writeKeys(c.appPath + webkeys::LiveFileName, u"live.example"_qs);
        writeKeys(c.appPath + webkeys::LocalFileName, u"127.0.0.1:3399"_qs);
        t.sql.answerNext({{{u"hallone"_qs}}, 1, {}, 0});
        t.sql.answerNext({{{u"*HASH"_qs}}, 1, {}, 0});
        t.sql.answerNext({});
        t.sql.answerNext({{}, 1, {}, 0});
        publish::Run run;
        LampAtMessage told;
        run.stageShown = [&] { told.shown = run.view.lamp; };
        c.messages = &told;
        QVERIFY(run.Publish(u"hallone"_qs, u"cue"_qs, UploadMode::Hall, true).published);
        QCOMPARE(told.lamps, QList<publish::Lamp>{publish::Lamp::Green});
        QCOMPARE(t.sql.logins.value(0).host, u"127.0.0.1"_qs);
        QCOMPARE(t.sql.logins.value(0).port, quint16(3399));
        QVERIFY(c.mytour.WebLink.isEmpty());
        QCOMPARE(c.myhall.InfoUrl.text(), u"https://live.example/"_qs);
        // The main window's hall link shows from now on.
        QVERIFY(c.app.frame.hallLinkShown());
        QCOMPARE(c.app.frame.hallLinkTip(), u"Corner Pocket on the Web"_qs);
    }

    // A tournament published in local test mode shows the local server's page in the setup
    // window; its record, in memory and in its file, keeps the link it had.
    void localTournamentRun() {
        TestContext t;
        AppContext& c = t.app();
        t.completeHall();
        t.completeSetup();
        c.myhall.InfoUrl = u"https://live.example/"_qs;
        c.mytour.Tid = u"T9"_qs;
        c.mytour.WebLink = u"https://live.example/webtour.php?tourid=T9"_qs;
        setTourFile(c.dataPath + u"Spring.tor"_qs, u"Spring"_qs);
        c.setup.setWebStatusChecked(3, true);
        writeKeys(c.appPath + webkeys::LocalFileName, u"127.0.0.1:3399"_qs);
        t.sql.answerNext({{{u"hallone"_qs}}, 1, {}, 0}); // the account
        t.sql.answerNext({{{u"*HASH"_qs}}, 1, {}, 0});   // its password
        t.sql.answerNext({});                             // no hall row
        t.sql.answerNext({});                             // no tournament row
        t.sql.answerNext({{}, 1, {}, 0});                 // hall inserted
        t.sql.answerNext({{}, 1, {}, 0});                 // tournament inserted
        publish::Run run;
        QVERIFY(run.Publish(u"hallone"_qs, u"cue"_qs, UploadMode::Tournament, true).published);
        const QString local = publish::LocalInfoUrl + u"webtour.php?tourid=T9"_qs;
        QCOMPARE(c.setup.webLink(), local);
        QCOMPARE(c.mytour.WebLink.text(), u"https://live.example/webtour.php?tourid=T9"_qs);
        QFile f(c.dataPath + u"Spring.tor"_qs);
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        QVERIFY(!bytes.contains(local.toLatin1()));
        QVERIFY(bytes.contains("https://live.example/webtour.php?tourid=T9"));
    }
};

QTEST_GUILESS_MAIN(TestWebDiagnostic)
#include "tst_webdiagnostic.moc"
