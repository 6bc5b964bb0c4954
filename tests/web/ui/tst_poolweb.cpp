// What the main window shows of publishing: the hidden diagnostic's spots, the local test
// mode's label, and the hall page link once a run published the hall.
#include "app/ui/Forms.h"
#include "app/ui/Pool.h"
#include "app/ui/PoolAnimations.h"
#include "platform/Twips.h"
#include "support/TestContext.h"
#include "web/PublishRun.h"
#include "web/WebKeys.h"

#include <QLabel>
#include <QTest>

class TestPoolWeb : public QObject {
    Q_OBJECT
private slots:
    // Armed by Label6, the first spot shows and hides "Local server"; the spots of the keys
    // tell them, the password as never shown. Disarmed, the spots do nothing.
    void diagnostic() {
        TestContext t;
        AppContext& c = t.app();
        QCOMPARE(webkeys::write(c.appPath + webkeys::LiveFileName,
                                webkeys::registered(u"aZeein["_qs, u"aZe"_qs, u"h.example"_qs,
                                                    u"ihhe]["_qs)),
                 RecordFile::Save::Ok);
        Forms forms;
        Pool& pool = forms.pool();
        pool.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pool));
        PoolAnimations* animations = pool.animations();
        QCOMPARE(animations->imaDebug(0)->geometry(), twips::rect(9195, 8955, 240, 240));
        QCOMPARE(animations->imaDebug(9)->geometry(), twips::rect(9690, 9300, 225, 240));
        QLabel* local = animations->lblLocal();
        QCOMPARE(local->text(), u"Local server"_qs);
        QVERIFY(local->isHidden());

        QTest::mouseDClick(animations->imaDebug(0), Qt::LeftButton);
        QTest::mouseDClick(animations->imaDebug(5), Qt::LeftButton);
        QVERIFY(local->isHidden());
        QVERIFY(t.messages.texts().isEmpty());

        QTest::mouseDClick(animations->Label6(), Qt::LeftButton);
        QTest::mouseDClick(animations->imaDebug(0), Qt::LeftButton);
        QVERIFY(!local->isHidden());
        QVERIFY(c.app.frame.localServer());
        QTest::mouseDClick(animations->imaDebug(0), Qt::LeftButton);
        QVERIFY(local->isHidden());
        QTest::mouseDClick(animations->imaDebug(5), Qt::LeftButton);
        QTest::mouseDClick(animations->imaDebug(6), Qt::LeftButton);
        QCOMPARE(t.messages.texts(),
                 (QStringList{u"Key 1 is (never shown)"_qs, u"Key 2 is h.example"_qs}));
    }

    // A run that publishes the hall shows the hall page link with its tooltip at once.
    void hallLinkAfterPublishing() {
        TestContext t;
        AppContext& c = t.app();
        t.completeHall();
        QCOMPARE(webkeys::write(c.appPath + webkeys::LiveFileName,
                                webkeys::registered(u"a"_qs, u"b"_qs, u"h"_qs, u"d"_qs)),
                 RecordFile::Save::Ok);
        Forms forms;
        Pool& pool = forms.pool();
        QVERIFY(pool.Image4()->isHidden());
        t.sql.answerNext({{{u"hallone"_qs}}, 1, {}, 0});
        t.sql.answerNext({{{u"*HASH"_qs}}, 1, {}, 0});
        t.sql.answerNext({});
        t.sql.answerNext({{}, 1, {}, 0});
        publish::Run run;
        QVERIFY(run.Publish(u"hallone"_qs, u"cue"_qs, UploadMode::Hall).published);
        QVERIFY(!pool.Image4()->isHidden());
        QCOMPARE(pool.Image4()->toolTip(), u"Corner Pocket on the Web"_qs);
    }
};

QTEST_MAIN(TestPoolWeb)
#include "tst_poolweb.moc"
