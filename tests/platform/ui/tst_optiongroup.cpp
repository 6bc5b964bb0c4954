/*
 * Puts OptionGroup through real radio buttons on a shown window: selection by code and by mouse,
 * an index that names no option, a guard, and a disabled group. Each test builds its own Window
 * and records the click signal with a QSignalSpy made just before the steps whose clicks count.
 * Tests that use the mouse first wait until the window is exposed.
 */
#include "platform/ui/OptionGroup.h"

#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>

namespace {
// Two groups of options side by side on one window, as optSD and OptHCP share a frame.
struct Window {
    Window() {
        auto* layout = new QVBoxLayout(&w);
        for (const char* text : {"Single", "Double"})
            layout->addWidget(new QRadioButton(QString::fromLatin1(text), &w));
        for (const char* text : {"Yes", "No", "Maybe"})
            layout->addWidget(new QRadioButton(QString::fromLatin1(text), &w));
        // Children come back in the order they were made, so 0 and 1 are the first pair and 2 to 4
        // the other three.
        const QList<QRadioButton*> all = w.findChildren<QRadioButton*>();
        for (int i = 0; i < 2; ++i) QCOMPARE_EQ(sd.add(all[i]), i);
        // The index counts within the group, not the window: all[3], "No", gets 3 - 2 = 1.
        for (int i = 2; i < 5; ++i) QCOMPARE_EQ(hcp.add(all[i]), i - 2);
        w.show();
    }
    // Declared before the groups, so the buttons it owns are destroyed after them.
    QWidget w;
    OptionGroup sd;
    OptionGroup hcp;
};

QList<int> indexes(const QSignalSpy& spy) {
    QList<int> l;
    for (const QList<QVariant>& call : spy) l.append(call.at(0).toInt());
    return l;
}
} // namespace

class TestOptionGroup : public QObject {
    Q_OBJECT
private slots:
    void settingByCodeClicksAsTheUserDoes() {
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.w));
        QSignalSpy clicks(&w.hcp, &OptionGroup::click);
        QCOMPARE(w.hcp.selected(), -1);
        w.hcp.setSelected(1);
        QCOMPARE(indexes(clicks), QList<int>{1});
        QTest::mouseClick(w.hcp.option(2), Qt::LeftButton);
        QCOMPARE(indexes(clicks), (QList<int>{1, 2}));
        QCOMPARE(w.hcp.selected(), 2);
        QVERIFY(!w.hcp.option(1)->isChecked());

        // The option already selected: nothing changes, nothing runs.
        w.hcp.setSelected(2);
        QTest::mouseClick(w.hcp.option(2), Qt::LeftButton);
        QCOMPARE(clicks.size(), 2);
        QCOMPARE(w.sd.selected(), -1); // the other group is untouched
    }

    void noneSelectedRunsNothing_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("-1") << -1;
        QTest::newRow("past the end") << 3;
    }
    void noneSelectedRunsNothing() {
        QFETCH(int, index);
        Window w;
        // Starts from a selected option so that clearing it shows; the spy comes after, so this
        // click is not counted.
        w.hcp.setSelected(0);
        QSignalSpy clicks(&w.hcp, &OptionGroup::click);
        w.hcp.setSelected(index);
        QCOMPARE(w.hcp.selected(), -1);
        for (int i = 0; i < w.hcp.count(); ++i) QVERIFY(!w.hcp.option(i)->isChecked());
        QVERIFY(clicks.isEmpty());
        w.hcp.setSelected(0); // and the group still works after it
        QCOMPARE(indexes(clicks), QList<int>{0});
        w.hcp.setSelected(1);
        QVERIFY(!w.hcp.option(0)->isChecked());
    }

    void theGuardSilencesCodeAndUserAlike() {
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.w));
        bool inCode = false;
        w.sd.setGuard([&] { return inCode; });
        QSignalSpy clicks(&w.sd, &OptionGroup::click);
        inCode = true;
        w.sd.setSelected(1);
        // The guard mutes only the signal: the selection still moves, to 1 by code and then to 0
        // by the mouse.
        QTest::mouseClick(w.sd.option(0), Qt::LeftButton);
        QCOMPARE(w.sd.selected(), 0);
        QVERIFY(clicks.isEmpty());
        inCode = false;
        // The selection stands at 0 here, so 1 is a real change; selecting 0 again would run
        // nothing even without the guard.
        w.sd.setSelected(1);
        QCOMPARE(indexes(clicks), QList<int>{1});
    }

    void disabledOptionsTakeNoClick() {
        Window w;
        QVERIFY(QTest::qWaitForWindowExposed(&w.w));
        QSignalSpy clicks(&w.sd, &OptionGroup::click);
        w.sd.setEnabled(false);
        QTest::mouseClick(w.sd.option(1), Qt::LeftButton);
        QCOMPARE(w.sd.selected(), -1);
        w.sd.setSelected(1); // code still can
        QCOMPARE(indexes(clicks), QList<int>{1});
    }
};

QTEST_MAIN(TestOptionGroup)
#include "tst_optiongroup.moc"
