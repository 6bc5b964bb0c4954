/*
 * Checks how SetupModel keeps its five web status options, numbered 0 to 4, exclusive. Each case
 * replays a list of clicks on a new model while a spy collects the option numbers signalled, then
 * compares the chosen option, the five check states and the signals in order. No choice is
 * reported as -1.
 */
#include "platform/RunError.h"
#include "setup/SetupModel.h"

#include <QSignalSpy>
#include <QTest>

namespace {
// One click on an option: which one, and whether it becomes checked or cleared.
struct Step {
    int option;
    bool checked;
};
} // namespace

// Test columns travel as QVariant values, so the list has to be known as a meta type.
Q_DECLARE_METATYPE(QList<Step>)

class TestSetupModel : public QObject {
    Q_OBJECT
private slots:
    // At most one web status is chosen: checking one clears the one before, clearing another
    // keeps it. Each option whose state changed says so, the window's control follows it.
    void oneWebStatusIsChosen_data() {
        QTest::addColumn<QList<Step>>("steps");
        QTest::addColumn<int>("chosen");
        QTest::addColumn<QList<int>>("changed");
        QTest::newRow("none at first") << QList<Step>{} << -1 << QList<int>{};
        QTest::newRow("one checked") << QList<Step>{{2, true}} << 2 << QList<int>{2};
        // Checking 4 while 2 is chosen signals 4 first and the cleared 2 after it.
        QTest::newRow("the next clears it")
            << QList<Step>{{2, true}, {4, true}} << 4 << QList<int>{2, 4, 2};
        QTest::newRow("checked again: no change")
            << QList<Step>{{1, true}, {1, true}} << 1 << QList<int>{1};
        QTest::newRow("another cleared: kept")
            << QList<Step>{{3, true}, {0, false}} << 3 << QList<int>{3};
        QTest::newRow("cleared") << QList<Step>{{3, true}, {3, false}} << -1 << QList<int>{3, 3};
    }
    void oneWebStatusIsChosen() {
        QFETCH(QList<Step>, steps);
        QFETCH(int, chosen);
        QFETCH(QList<int>, changed);
        SetupModel f;
        QSignalSpy spy(&f, &SetupModel::webStatusChanged);
        for (const Step& s : steps) f.setWebStatusChecked(s.option, s.checked);
        QCOMPARE(f.webStatus(), chosen);
        for (int i = 0; i <= 4; ++i) QCOMPARE(f.webStatusChecked(i), i == chosen);
        QList<int> said;
        for (const QList<QVariant>& signal : spy) said << signal.at(0).toInt();
        QCOMPARE(said, changed);
    }

    void anOptionOutsideTheFiveIsARunTimeError() {
        SetupModel f;
        // 5 and -1 lie just outside either end. The refused check must leave the model without a
        // choice.
        QVERIFY_THROWS_EXCEPTION(RunError, f.setWebStatusChecked(5, true));
        QVERIFY_THROWS_EXCEPTION(RunError, f.webStatusChecked(-1));
        QCOMPARE(f.webStatus(), -1);
    }
};

QTEST_GUILESS_MAIN(TestSetupModel)
#include "tst_setupmodel.moc"
