/*
 * Tests that CheckBox emits clickEvent once for each change of its state, whether code, mouse or
 * key made it, and stays silent when nothing changes or when its guard function returns true.
 */
#include "platform/ui/CheckBox.h"

#include <QSignalSpy>
#include <QTest>

class TestCheckBox : public QObject {
    Q_OBJECT
private slots:
    void aChangeClicksWhoeverMadeIt() {
        CheckBox box(u"Email tournaments"_qs);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        QSignalSpy clicks(&box, &CheckBox::clickEvent);
        box.setChecked(true);
        QCOMPARE(clicks.size(), 1);
        box.setChecked(true); // no change
        QCOMPARE(clicks.size(), 1);
        QTest::mouseClick(&box, Qt::LeftButton, {}, QPoint(8, box.height() / 2));
        QVERIFY(!box.isChecked());
        QCOMPARE(clicks.size(), 2);
        box.setFocus();
        QTest::keyClick(&box, Qt::Key_Space);
        QVERIFY(box.isChecked());
        QCOMPARE(clicks.size(), 3);
    }

    void theGuardSilencesIt() {
        CheckBox box(u"Seeded"_qs);
        bool inCode = true;
        // The guard reads the local by reference and is asked again at each change, so turning
        // inCode off is enough. The change itself goes through either way.
        box.setGuard([&] { return inCode; });
        QSignalSpy clicks(&box, &CheckBox::clickEvent);
        box.setChecked(true);
        QVERIFY(box.isChecked());
        QVERIFY(clicks.isEmpty());
        inCode = false;
        box.setChecked(false);
        QCOMPARE(clicks.size(), 1);
    }
};

QTEST_MAIN(TestCheckBox)
#include "tst_checkbox.moc"
