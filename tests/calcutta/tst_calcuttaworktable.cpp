#include "calcutta/CalcuttaWorkTable.h"
#include "hall/PayoutTableGrid.h"
#include "records/HallRecord.h"
#include "records/RecordsState.h"
#include "records/TourRecord.h"

#include <QTest>

using namespace calcutta;

namespace {
// Every source holds its own mark in every element, so a value read from the wrong table, or
// from an element beyond the kind's rows, shows.
struct Sources {
    TourRecord tour;
    HallRecord hall;
    RecordsState builtin;
    Sources() {
        auto mark = [](auto& table, double base) {
            for (int j = 0; j < table.sizeA; ++j)
                for (int k = 0; k <= LastRow; ++k) table(j, k) = base + 10 * j + k;
        };
        mark(tour.CalcD, 1000);
        mark(tour.CalcS, 2000);
        mark(hall.CalcD, 3000);
        mark(hall.CalcS, 4000);
        mark(builtin.TovikCalcD, 5000);
        mark(builtin.TovikCalcS, 6000);
    }
};
} // namespace

Q_DECLARE_METATYPE(calcutta::TableSource)

class TestCalcuttaWorkTable : public QObject {
    Q_OBJECT
private slots:
    // Single elimination reads the single tables with 5 rows; any other kind, set or not, the
    // double ones with 7. Nothing outside rows 1..workRows and ranges 1..6 survives the load.
    void load_data() {
        QTest::addColumn<int>("elimination");
        QTest::addColumn<TableSource>("source");
        QTest::addColumn<int>("rows");
        QTest::addColumn<double>("base");
        QTest::newRow("single, tournament") << 1 << TableSource::Tournament << 5 << 2000.0;
        QTest::newRow("single, hall") << 1 << TableSource::Hall << 5 << 4000.0;
        QTest::newRow("single, built-in") << 1 << TableSource::Builtin << 5 << 6000.0;
        QTest::newRow("double, tournament") << 2 << TableSource::Tournament << 7 << 1000.0;
        QTest::newRow("double, hall") << 2 << TableSource::Hall << 7 << 3000.0;
        QTest::newRow("double, built-in") << 2 << TableSource::Builtin << 7 << 5000.0;
        QTest::newRow("not set, tournament") << 0 << TableSource::Tournament << 7 << 1000.0;
        QTest::newRow("not set, hall") << 0 << TableSource::Hall << 7 << 3000.0;
        QTest::newRow("out of range, built-in") << 9 << TableSource::Builtin << 7 << 5000.0;
    }
    void load() {
        QFETCH(int, elimination);
        QFETCH(TableSource, source);
        QFETCH(int, rows);
        QFETCH(double, base);
        const Sources s;
        WorkTable work;
        work.fill(-1); // what was shown before
        loadWorkTable(work, source, elimination, s.tour, s.hall, s.builtin);
        QCOMPARE(workRows(elimination), rows);
        for (int j = 0; j < work.sizeA; ++j)
            for (int k = 0; k <= LastRow; ++k) {
                const bool copied = j >= 1 && j <= rows && k >= 1;
                QCOMPARE(work(j, k), copied ? base + 10 * j + k : 0.0);
            }
    }

    // The working table goes back into the table of its kind only, over rows 1..workRows; the
    // tournament's and the hall's other elements keep what they held.
    void store_data() {
        QTest::addColumn<int>("elimination");
        QTest::newRow("single") << 1;
        QTest::newRow("double") << 2;
        QTest::newRow("not set") << 0;
    }
    void store() {
        QFETCH(int, elimination);
        const Sources before;
        Sources s;
        WorkTable work;
        for (int j = 0; j < work.sizeA; ++j)
            for (int k = 0; k <= LastRow; ++k) work(j, k) = 0.5 + j + 10 * k;
        storeWorkTable(work, elimination, s.tour);
        storeHallDefault(work, elimination, s.hall);
        const bool single = elimination == 1;
        const int rows = workRows(elimination);
        auto check = [&](const auto& got, const auto& was, bool written) {
            for (int j = 0; j < got.sizeA; ++j)
                for (int k = 0; k <= LastRow; ++k) {
                    const bool stored = written && j >= 1 && j <= rows && k >= 1;
                    QCOMPARE(got(j, k), stored ? work(j, k) : was(j, k));
                }
        };
        check(s.tour.CalcS, before.tour.CalcS, single);
        check(s.tour.CalcD, before.tour.CalcD, !single);
        check(s.hall.CalcS, before.hall.CalcS, single);
        check(s.hall.CalcD, before.hall.CalcD, !single);
        QCOMPARE(s.builtin.TovikCalcD, before.builtin.TovikCalcD);
    }

    // Loading the built-in table and then the tournament's brings back what was last stored,
    // edits in between included; the tournament itself changes only by storing.
    void undoBringsBackTheStoredTable() {
        Sources s;
        WorkTable work;
        loadWorkTable(work, TableSource::Tournament, 2, s.tour, s.hall, s.builtin);
        work(2, 3) = 50;
        storeWorkTable(work, 2, s.tour);
        const WorkTable stored = work;
        work(2, 4) = 12.5;
        loadWorkTable(work, TableSource::Builtin, 2, s.tour, s.hall, s.builtin);
        QCOMPARE(work(2, 3), s.builtin.TovikCalcD(2, 3));
        QCOMPARE(s.tour.CalcD(2, 3), 50.0);
        loadWorkTable(work, TableSource::Tournament, 2, s.tour, s.hall, s.builtin);
        QCOMPARE(work, stored);
    }

    // A single elimination table as the grid shows it: 5 rows; 60, 10, 5 and 5 in the 64
    // range pay the whole pool (60 + 10 + 2 x 5 + 4 x 5). A kind not set uses the double rows,
    // shares and table, without labels.
    void theGridOverTheWorkTable() {
        Sources s;
        s.tour.CalcS.fill(0);
        const QList<double> single{64, 60, 10, 5, 5};
        for (int j = 1; j <= 5; ++j) s.tour.CalcS(j, 6) = single[j - 1];
        s.tour.CalcS(6, 6) = 40; // beyond the single table's places: never read
        WorkTable work;
        loadWorkTable(work, TableSource::Tournament, 1, s.tour, s.hall, s.builtin);
        PayoutTableGrid g;
        g.showCalcutta(work, 1);
        QCOMPARE(g.rows(), 5);
        QCOMPARE(g.cellText(5, 1), u"5 to 8th"_qs);
        QCOMPARE(g.columnSum(6).text(), u"100.0%"_qs);
        QVERIFY(g.columnSum(6).balanced());

        s.builtin.TovikCalcD = builtinDouble();
        loadWorkTable(work, TableSource::Builtin, 0, s.tour, s.hall, s.builtin);
        g.showCalcutta(work, 0);
        QCOMPARE(g.rows(), 7);
        QCOMPARE(g.cellText(2, 1), QString());
        QCOMPARE(g.placeShare(6), 2);
        QVERIFY(g.balanced());
    }

    // Only the registered slots count; a count beyond the slots is held to them.
    void wagersRegistered_data() {
        QTest::addColumn<int>("wagerSlot");
        QTest::addColumn<double>("wager");
        QTest::addColumn<int>("registrations");
        QTest::addColumn<bool>("registered");
        QTest::newRow("none") << 3 << 0.0 << 8 << false;
        QTest::newRow("in the list") << 8 << 25.0 << 8 << true;
        QTest::newRow("beyond the list") << 9 << 25.0 << 8 << false;
        QTest::newRow("no list") << 1 << 25.0 << 0 << false;
        QTest::newRow("negative") << 2 << -5.0 << 8 << false;
        QTest::newRow("count beyond the slots") << 64 << 1.0 << 99 << true;
    }
    void wagersRegistered() {
        QFETCH(int, wagerSlot);
        QFETCH(double, wager);
        QFETCH(int, registrations);
        TourRecord tour;
        tour.Wager(wagerSlot) = wager;
        QTEST(calcutta::wagersRegistered(tour, registrations), "registered");
    }
};

QTEST_GUILESS_MAIN(TestCalcuttaWorkTable)
#include "tst_calcuttaworktable.moc"
