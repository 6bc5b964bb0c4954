#include "setup/Validation.h"
#include "support/TestContext.h"
#include "web/Publishing.h"

#include <QTest>

namespace {
const QString noStatus = u"You must indicate the 'Tournament & Registration' status using one "
                         "of the 5 options in section 9 (Finalize)."_qs;
} // namespace

class TestPublishing : public QObject {
    Q_OBJECT
private slots:
    // "Upload..." locks the setup first, wants a web status, then publishes the tournament.
    void upload_data() {
        QTest::addColumn<bool>("complete");
        QTest::addColumn<int>("webStatus"); // -1 none selected
        QTest::addColumn<bool>("locked");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QStringList>("opened");
        QTest::newRow("incomplete: the lock refuses")
            << false << 0 << false << u"missing"_qs << QStringList();
        QTest::newRow("no web status") << true << -1 << true << noStatus << QStringList();
        QTest::newRow("published") << true << 3 << true << QString()
                                   << QStringList{u"frmUpload 1"_qs};
    }
    void upload() {
        QFETCH(bool, complete);
        QFETCH(int, webStatus);
        TestContext t;
        AppContext& c = t.app();
        t.completeSetup();
        c.setup.setShown(true); // the button is the shown window's
        if (!complete) c.mytour.Handicap = 0;
        for (int i = 0; i <= 4; ++i) c.setup.setWebStatusChecked(i, i == webStatus);
        frmtour::cmdPublish_Click();
        QTEST(c.setup.chkLock, "locked");
        QFETCH(QString, message);
        QCOMPARE(t.messages.texts().size(), message.isEmpty() ? 0 : 1);
        if (!message.isEmpty()) QVERIFY(t.messages.texts()[0].contains(message));
        QTEST(t.windows.opened, "opened");
    }

    // A setup locked already is published without a second look at it.
    void lockedAlready() {
        TestContext t;
        t.completeSetup();
        setChkLock(true);
        t.app().setup.setWebStatusChecked(0, true);
        t.app().mytour.Handicap = 0; // no second verification would pass now
        frmtour::cmdPublish_Click();
        QCOMPARE(t.windows.opened, QStringList{u"frmUpload 1"_qs});
        QVERIFY(t.messages.texts().isEmpty());
    }
};

QTEST_APPLESS_MAIN(TestPublishing)
#include "tst_publishing.moc"
