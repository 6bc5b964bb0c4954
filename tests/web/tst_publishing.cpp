#include "records/TourCommands.h"
#include "records/TourFile.h"
#include "setup/Validation.h"
#include "support/TestContext.h"
#include "web/Publishing.h"

#include <QFile>
#include <QTest>

namespace {
const QString noStatus = u"You must indicate the 'Tournament & Registration' status using one "
                         "of the 5 options in section 9 (Finalize)."_qs;
const QString online = u"You must be connected to the Internet...  Continue?"_qs;
const QString hallMissing = u"You must complete the minimum required fields in 'Pool Hall setup'"_qs;
} // namespace

class TestPublishing : public QObject {
    Q_OBJECT
private slots:
    // "Upload..." locks the setup first, wants a web status, saves the tournament, asks whether
    // the computer is online, then publishes the tournament.
    void upload_data() {
        QTest::addColumn<bool>("complete");
        QTest::addColumn<int>("webStatus"); // -1 none selected
        QTest::addColumn<bool>("hall");     // the hall's identity is complete
        QTest::addColumn<int>("answer");    // to the question whether the computer is online
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QStringList>("messages"); // each a start of what was shown
        QTest::addColumn<bool>("saved");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("incomplete: the lock refuses")
            << false << 0 << true << 0 << false << QStringList{u"You must answer all options"_qs}
            << false << QStringList();
        QTest::newRow("no web status")
            << true << -1 << true << 0 << true << QStringList{noStatus} << false << QStringList();
        QTest::newRow("the save refuses: no hall identity")
            << true << 2 << false << 0 << true << QStringList{hallMissing} << false << QStringList();
        QTest::newRow("not online") << true << 1 << true << int(Msg::No) << true
                                    << QStringList{online} << true << QStringList();
        QTest::newRow("published") << true << 3 << true << int(Msg::Yes) << true
                                   << QStringList{online} << true
                                   << QStringList{u"frmUpload 1"_qs};
    }
    void upload() {
        QFETCH(bool, complete);
        QFETCH(int, webStatus);
        QFETCH(bool, hall);
        QFETCH(int, answer);
        TestContext t;
        AppContext& c = t.app();
        if (hall) t.completeHall();
        t.completeSetup();
        const QString file = c.dataPath + u"Spring.tor"_qs;
        setTourFile(file, u"Spring.tor"_qs);
        c.setup.setShown(true); // the button is the shown window's
        if (!complete) c.mytour.Handicap = 0;
        for (int i = 0; i <= 4; ++i) c.setup.setWebStatusChecked(i, i == webStatus);
        if (answer) t.messages.answerNext(answer);
        publish::startUpload();
        QTEST(c.setup.locked(), "locked");
        QFETCH(QStringList, messages);
        const QStringList shown = t.messages.texts();
        QCOMPARE(shown.size(), messages.size());
        for (int i = 0; i < shown.size(); ++i)
            QVERIFY2(shown[i].startsWith(messages[i]), qPrintable(shown[i]));
        QTEST(QFile::exists(file), "saved");
        QTEST(t.windows.opened, "opened");
    }

    // A setup locked already is published without a second look at it.
    void lockedAlready() {
        TestContext t;
        t.completeHall();
        t.completeSetup();
        setTourFile(t.app().dataPath + u"Spring.tor"_qs, u"Spring.tor"_qs);
        setup::setLocked(true);
        t.app().setup.setWebStatusChecked(0, true);
        t.app().mytour.Handicap = 0; // no second verification would pass now
        publish::startUpload();
        QCOMPARE(t.windows.opened, QStringList{u"frmUpload 1"_qs});
        QCOMPARE(t.messages.texts(), QStringList{online});
    }
};

QTEST_APPLESS_MAIN(TestPublishing)
#include "tst_publishing.moc"
