#include "hall/PayoutTableGrid.h"
#include "platform/RunError.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace {
// The tables a grid is shown over: the hall's payout table and a Calcutta working table, both
// as the program ships them.
struct Tables {
    Tables() {
        SetDefaultPayouts(hall, 2);
        calcutta::copy(work, calcutta::builtinDouble(), 7);
    }
    PayoutTable hall;
    CalcuttaTable<10> work;
};
using Show = std::function<void(PayoutTableGrid&, Tables&)>;
const Show hallDouble = [](PayoutTableGrid& g, Tables& t) {
    g.showHall(t.hall, payout::DoubleOffset);
};
const Show hallSingle = [](PayoutTableGrid& g, Tables& t) {
    g.showHall(t.hall, payout::SingleOffset);
};
// The working table of the kind, as the Calcutta manager loads the built-in one.
Show calcuttaOf(int elimination) {
    return [elimination](PayoutTableGrid& g, Tables& t) {
        if (elimination == 1) {
            t.work = {};
            calcutta::copy(t.work, calcutta::builtinSingle(), 5);
        }
        g.showCalcutta(t.work, elimination);
    };
}

// Column `col` of the places, rows 2 on, as given; the rest of the column emptied.
void setPlaces(PayoutTableGrid& g, int col, const QList<double>& pcts) {
    for (int row = 2; row <= g.rows(); ++row) {
        const double v = row - 2 < pcts.size() ? pcts[row - 2] : 0;
        g.commit(row, col, QString::number(v));
    }
}
} // namespace

Q_DECLARE_METATYPE(Show)

class TestPayoutTableGrid : public QObject {
    Q_OBJECT
private slots:
    // Rows, columns, the last range, the place labels and shares, and the size at 15 twips a
    // pixel, as each kind lays them out.
    void layout_data() {
        QTest::addColumn<Show>("show");
        QTest::addColumn<int>("lastRange");
        QTest::addColumn<QStringList>("labels");
        QTest::addColumn<QList<int>>("shares");
        QTest::addColumn<QSize>("size");
        const QStringList doubles{u"1st"_qs,       u"2nd"_qs,       u"3rd"_qs,
                                  u"4th"_qs,       u"5th & 6th"_qs, u"7th & 8th"_qs,
                                  u"9 to 12th"_qs, u"13 to 16th"_qs};
        const QStringList singles{u"1st"_qs, u"2nd"_qs, u"3rd & 4th"_qs, u"5 to 8th"_qs,
                                  u"9 to 16th"_qs};
        QTest::newRow("hall, double") << hallDouble << 8 << doubles
                                      << QList<int>{1, 1, 1, 1, 2, 2, 4, 4} << QSize(5055, 2175);
        QTest::newRow("hall, single")
            << hallSingle << 6 << singles << QList<int>{1, 1, 2, 4, 8} << QSize(5055, 1455);
        QTest::newRow("Calcutta, single") << calcuttaOf(1) << 6 << singles.mid(0, 4)
                                          << QList<int>{1, 1, 2, 4} << QSize(3795, 1215);
        QTest::newRow("Calcutta, double") << calcuttaOf(2) << 6 << doubles.mid(0, 6)
                                          << QList<int>{1, 1, 1, 1, 2, 2} << QSize(3795, 1695);
        QTest::newRow("Calcutta, kind not set")
            << calcuttaOf(0) << 6 << QStringList(6, QString()) << QList<int>{1, 1, 1, 1, 2, 2}
            << QSize(3795, 1695);
    }
    void layout() {
        QFETCH(Show, show);
        QFETCH(QStringList, labels);
        QFETCH(QList<int>, shares);
        Tables t;
        PayoutTableGrid g;
        QSignalSpy shown(&g, &PayoutTableGrid::tableChanged);
        show(g, t);
        QCOMPARE(shown.size(), 1);
        QCOMPARE(g.rows(), labels.size() + 1);
        QCOMPARE(g.cols(), labels.size() == 5 || labels.size() == 8 ? 8 : 6);
        QTEST(g.lastRange(), "lastRange");
        QStringList shownLabels;
        QList<int> shownShares;
        for (int row = 2; row <= g.rows(); ++row) {
            shownLabels << g.cellText(row, 1);
            shownShares << g.placeShare(row);
        }
        QCOMPARE(shownLabels, labels);
        QCOMPARE(shownShares, shares);
        QCOMPARE(g.cellText(1, 1), QString());
        QTEST(g.size(15), "size");
    }

    // Grid cell (row, col) is the table's element (row + offset, col) in the hall's table and
    // (row, col) in the Calcutta's; the grid shows what they hold.
    void cellsAreTheTablesElements() {
        Tables t;
        PayoutTableGrid g;
        g.showHall(t.hall, payout::DoubleOffset);
        QCOMPARE(g.value(1, 8), 64.0);
        QCOMPARE(g.cellText(1, 2), u"<= 4"_qs);
        QCOMPARE(g.cellText(2, 2), u"100.0%"_qs);
        QCOMPARE(g.cellText(3, 2), QString()); // 0 stays blank
        QCOMPARE(g.cellText(7, 7), u"2.5%"_qs);
        QCOMPARE(g.editText(7, 7), u"2.5"_qs);
        QCOMPARE(g.editText(1, 5), u"24"_qs);
        QCOMPARE(g.editText(3, 2), QString());
        g.showHall(t.hall, payout::SingleOffset);
        QCOMPARE(g.value(1, 6), t.hall(11, 6));
        QCOMPARE(g.cellText(2, 6), u"53.0%"_qs);
        QCOMPARE(g.cellText(1, 7), QString()); // no range in column 7
        g.showCalcutta(t.work, 2);
        QCOMPARE(g.cellText(1, 6), u"<= 64"_qs);
        QCOMPARE(g.value(7, 6), t.work(7, 6));
        QCOMPARE(g.cellText(7, 6), u"2.0%"_qs);
        QVERIFY_THROWS_EXCEPTION(RunError, g.value(8, 6));
        QVERIFY_THROWS_EXCEPTION(RunError, g.value(1, 7));
        QVERIFY_THROWS_EXCEPTION(RunError, g.value(0, 1));
    }

    // The bounds of every range but the last, and the places of every range; no label, no
    // column beyond the last range.
    void editableCells_data() {
        QTest::addColumn<Show>("show");
        QTest::addColumn<QList<QPoint>>("editable"); // (row, col)
        QTest::addColumn<QList<QPoint>>("fixed");
        QTest::newRow("hall, double")
            << hallDouble << QList<QPoint>{{1, 2}, {1, 7}, {2, 2}, {2, 8}, {9, 8}}
            << QList<QPoint>{{1, 1}, {2, 1}, {1, 8}, {10, 2}, {2, 9}};
        QTest::newRow("hall, single") << hallSingle << QList<QPoint>{{1, 5}, {2, 6}, {6, 2}}
                                      << QList<QPoint>{{1, 6}, {1, 7}, {2, 7}, {3, 8}, {7, 2}};
        QTest::newRow("Calcutta, single") << calcuttaOf(1) << QList<QPoint>{{1, 5}, {5, 6}}
                                          << QList<QPoint>{{1, 6}, {6, 2}, {2, 7}};
        QTest::newRow("Calcutta, double") << calcuttaOf(2) << QList<QPoint>{{1, 2}, {7, 6}}
                                          << QList<QPoint>{{1, 6}, {8, 2}, {1, 1}};
    }
    void editableCells() {
        QFETCH(Show, show);
        QFETCH(QList<QPoint>, editable);
        QFETCH(QList<QPoint>, fixed);
        Tables t;
        PayoutTableGrid g;
        show(g, t);
        for (const QPoint& c : editable)
            QVERIFY2(g.editable(c.x(), c.y()),
                     qPrintable(QString::number(c.x()) + u',' + QString::number(c.y())));
        for (const QPoint& c : fixed) {
            QVERIFY(!g.editable(c.x(), c.y()));
            const Tables before = t;
            QVERIFY_THROWS_EXCEPTION(RunError, g.commit(c.x(), c.y(), u"5"_qs));
            QVERIFY(t.hall == before.hall && t.work == before.work);
        }
    }

    // What is typed becomes the value: a bound's whole part, at most 64; a percentage rounded
    // to one decimal, without a limit. The one cell changed says so.
    void commit_data() {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("shown");
        QTest::newRow("bound over 64") << 1 << u"100"_qs << 64.0 << u"<= 64"_qs;
        QTest::newRow("bound emptied") << 1 << QString() << 0.0 << QString();
        QTest::newRow("bound with a fraction") << 1 << u"7.9"_qs << 7.0 << u"<= 7"_qs;
        QTest::newRow("percentage") << 3 << u"12.34"_qs << 12.3 << u"12.3%"_qs;
        QTest::newRow("percentage, a half") << 3 << u"12.25"_qs << 12.2 << u"12.2%"_qs;
        QTest::newRow("percentage over 100") << 3 << u"150"_qs << 150.0 << u"150.0%"_qs;
        QTest::newRow("percentage emptied") << 2 << QString() << 0.0 << QString();
    }
    void commit() {
        QFETCH(int, row);
        QFETCH(QString, typed);
        QFETCH(double, stored);
        Tables t;
        PayoutTableGrid g;
        g.showHall(t.hall, payout::SingleOffset);
        QSignalSpy changed(&g, &PayoutTableGrid::cellChanged);
        QCOMPARE(g.commit(row, 4, typed), stored);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed[0], (QVariantList{row, 4}));
        QCOMPARE(t.hall(row + payout::SingleOffset, 4), stored);
        QTEST(g.cellText(row, 4), "shown");
        Tables untouched;
        t.hall(row + payout::SingleOffset, 4) = untouched.hall(row + payout::SingleOffset, 4);
        QVERIFY(t.hall == untouched.hall); // nothing else changed
    }

    // Each percentage counts once per finisher sharing the place, in row order; a column pays
    // out everything or nothing, without a gap.
    void columnSums_data() {
        QTest::addColumn<Show>("show");
        QTest::addColumn<QList<double>>("places");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("balanced");
        QTest::newRow("24 players, double")
            << hallDouble << QList<double>{57, 23, 9, 5, 3} << u"100.0%"_qs << true;
        QTest::newRow("short of the purse")
            << hallDouble << QList<double>{57, 23, 9, 4.9, 3} << u"99.9%"_qs << false;
        // Tenths add exactly: in floating point 33.3 + 33.3 + 33.4 misses 100.
        QTest::newRow("thirds")
            << hallDouble << QList<double>{33.3, 33.3, 33.4} << u"100.0%"_qs << true;
        QTest::newRow("thirds, shared place")
            << hallSingle << QList<double>{33.3, 33.3, 16.7} << u"100.0%"_qs << true;
        QTest::newRow("a gap") << hallDouble << QList<double>{70, 0, 30} << u"Space"_qs << false;
        QTest::newRow("nothing paid") << hallSingle << QList<double>{} << u"N/A"_qs << true;
        QTest::newRow("single shares")
            << hallSingle << QList<double>{60, 20, 5, 2.5} << u"100.0%"_qs << true;
        QTest::newRow("Calcutta, single")
            << calcuttaOf(1) << QList<double>{60, 10, 5, 5} << u"100.0%"_qs << true;
        QTest::newRow("Calcutta, over")
            << calcuttaOf(0) << QList<double>{60, 10, 10, 10, 5, 5} << u"110.0%"_qs << false;
    }
    void columnSums() {
        QFETCH(Show, show);
        QFETCH(QList<double>, places);
        QFETCH(bool, balanced);
        Tables t;
        PayoutTableGrid g;
        show(g, t);
        QVERIFY(g.balanced()); // the built-in tables balance
        for (int col = 2; col <= g.cols(); ++col) QVERIFY(g.columnSum(col).balanced());
        setPlaces(g, 3, places);
        QTEST(g.columnSum(3).text(), "text");
        QCOMPARE(g.columnSum(3).balanced(), balanced);
        QCOMPARE(g.balanced(), balanced);
    }

    void singleColumnsBeyondTheRangesReadNA() {
        Tables t;
        PayoutTableGrid g;
        g.showHall(t.hall, payout::SingleOffset);
        QCOMPARE(g.columnSum(7).text(), u"N/A"_qs);
        QCOMPARE(g.columnSum(8).text(), u"N/A"_qs);
        QVERIFY(g.columnSum(8).balanced());
    }

    // A bound above the next one's breaks the order; equal bounds and empty ranges before the
    // first filled one do not, an empty range after a filled one does.
    void rangeOrder_data() {
        QTest::addColumn<QList<int>>("bounds"); // columns 2..7 of the double half
        QTest::addColumn<bool>("inOrder");
        QTest::newRow("built in") << QList<int>{4, 12, 16, 24, 32, 48} << true;
        QTest::newRow("equal") << QList<int>{4, 12, 12, 24, 32, 48} << true;
        QTest::newRow("empty first") << QList<int>{0, 0, 16, 24, 32, 48} << true;
        QTest::newRow("empty in the middle") << QList<int>{4, 0, 16, 24, 32, 48} << false;
        QTest::newRow("last above 64") << QList<int>{4, 12, 16, 24, 32, 65} << true;
        QTest::newRow("down") << QList<int>{4, 12, 24, 16, 32, 48} << false;
    }
    void rangeOrder() {
        QFETCH(QList<int>, bounds);
        Tables t;
        PayoutTableGrid g;
        g.showHall(t.hall, payout::DoubleOffset);
        for (int i = 0; i < bounds.size(); ++i) g.commit(1, i + 2, QString::number(bounds[i]));
        QTEST(g.rangesInOrder(), "inOrder");
        QTEST(g.balanced(), "inOrder");
    }

    // Each cell's top left lies one line in from its corner, and the hit test finds the cell
    // there and up to the next line.
    void geometry() {
        QCOMPARE(PayoutTableGrid::cellOrigin(1, 1, 15), QPoint(15, 15));
        QCOMPARE(PayoutTableGrid::cellOrigin(3, 2, 15), QPoint(645, 495));
        QCOMPARE(PayoutTableGrid::cellOrigin(2, 2, 12), QPoint(639, 249));
        for (int row = 1; row <= 9; ++row)
            for (int col = 1; col <= 8; ++col) {
                const QPoint at = PayoutTableGrid::cellOrigin(row, col, 15);
                const PayoutTableGrid::Cell cell{row, col};
                QCOMPARE(PayoutTableGrid::cellAt(at, 15), cell);
                QCOMPARE(PayoutTableGrid::cellAt(at + QPoint(614, 224), 15), cell);
            }
        QCOMPARE(PayoutTableGrid::cellAt({630, 240}, 15), (PayoutTableGrid::Cell{2, 2}));
        QCOMPARE(PayoutTableGrid::cellAt({629, 239}, 15), (PayoutTableGrid::Cell{1, 1}));
    }
};

QTEST_APPLESS_MAIN(TestPayoutTableGrid)
#include "tst_payouttablegrid.moc"
