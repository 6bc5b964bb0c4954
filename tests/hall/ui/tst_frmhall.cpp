#include "app/ui/Forms.h"
#include "app/ui/HallIdentityPanel.h"
#include "app/ui/Pool.h"
#include "hall/ui/FrmHall.h"
#include "records/HallCommands.h"
#include "support/TestContext.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {
// Runs `act` on the hall window once it is up, modal.
void whenHallWindowUp(QObject* owner, std::function<void(FrmHall*)> act) {
    auto* poll = new QTimer(owner);
    poll->setInterval(5);
    QObject::connect(poll, &QTimer::timeout, owner, [poll, act] {
        auto* w = qobject_cast<FrmHall*>(QApplication::activeModalWidget());
        if (!w || !w->isVisible()) return;
        poll->stop();
        poll->deleteLater();
        act(w);
        // A failed check inside `act` leaves the window up: close it so the test cannot hang.
        QTimer::singleShot(3000, w, [w] {
            ctx().closing = true;
            w->close();
        });
    });
    poll->start();
}
} // namespace

class TestFrmHall : public QObject {
    Q_OBJECT
private slots:
    // The main window's identity lines follow the hall model: an accepted save shows the hall
    // as saved; a save that cannot be written keeps the window open and the lines as they were.
    void theMainWindowShowsTheHallAsSaved() {
        TestContext t;
        AppContext& c = t.app();
        SetDefaultCalcutta();
        InitHall();
        fillHallIdentity(c.myhall);
        QVERIFY(SaveHall());
        LoadHall();
        Forms forms;
        HallIdentityPanel* identity = forms.pool().identity();
        QCOMPARE(identity->lblHID(0)->text(), u"Corner Pocket"_qs);

        whenHallWindowUp(this, [](FrmHall* w) {
            w->field(0)->setText(u"The Green Room"_qs);
            w->field(7)->setText(u"12"_qs);
            QTest::mouseClick(w->cmdOK(), Qt::LeftButton);
        });
        forms.showHall();
        QCOMPARE(identity->lblHID(0)->text(), u"The Green Room"_qs);
        QCOMPARE(identity->lblHID(3)->text(), u"(123)-555-0100 Ext. 12"_qs);
        QCOMPARE(c.hall.name(), u"The Green Room"_qs);

        bool refused = false;
        whenHallWindowUp(this, [&](FrmHall* w) {
            // The data folder gone, a file in its place: the hall cannot be written.
            QVERIFY(QDir(c.dataPath).removeRecursively());
            QFile blocker(c.dataPath.chopped(1));
            QVERIFY(blocker.open(QIODevice::WriteOnly));
            blocker.close();
            w->field(0)->setText(u"Elsewhere"_qs);
            QTest::mouseClick(w->cmdOK(), Qt::LeftButton);
            refused = w->isVisible();
            ctx().closing = true;
            w->close();
        });
        forms.showHall();
        QVERIFY(refused);
        QCOMPARE(identity->lblHID(0)->text(), u"The Green Room"_qs);
        QCOMPARE(c.myhall.Hall.text(), u"The Green Room"_qs);
        QVERIFY(t.messages.texts().value(0).startsWith(u"Not able to save Hall"_qs));
        QVERIFY(t.errors.reports.isEmpty());
    }
};

QTEST_MAIN(TestFrmHall)
#include "tst_frmhall.moc"
