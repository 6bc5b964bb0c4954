#include "records/TourRecord.h"
#include "setup/SetupModel.h"

#include <QTest>

class TestSetupModel : public QObject {
    Q_OBJECT
private slots:
    // The purse: the fees' share in whole units, then the money added.
    void purseCountsTheFeesShareInWholeUnits_data() {
        QTest::addColumn<int>("registrations");
        QTest::addColumn<double>("fee");
        QTest::addColumn<double>("pct");
        QTest::addColumn<double>("added");
        QTest::addColumn<QString>("fees");
        QTest::addColumn<QString>("purse");
        QTest::addColumn<QString>("pctShown");
        QTest::newRow("32 at 20.00, 50%")
            << 32 << 20.0 << 50.0 << 0.0 << u"640.00"_qs << u"320.00"_qs << u"50.00"_qs;
        QTest::newRow("16 at 10.00, 60%, 25 added")
            << 16 << 10.0 << 60.0 << 25.0 << u"160.00"_qs << u"121.00"_qs << u"60.00"_qs;
        QTest::newRow("3 at 10.00, 33.333%")
            << 3 << 10.0 << 33.333 << 0.0 << u"30.00"_qs << u"9.00"_qs << u"33.33"_qs;
        // The double product falls just short of 246.
        QTest::newRow("15 at 32.80, 50%")
            << 15 << 32.80 << 50.0 << 0.0 << u"492.00"_qs << u"246.00"_qs << u"50.00"_qs;
        QTest::newRow("5%") << 10 << 10.0 << 5.0 << 0.0 << u"100.00"_qs << u"5.00"_qs
                            << u"05.00"_qs;
    }
    void purseCountsTheFeesShareInWholeUnits() {
        QFETCH(int, registrations);
        QFETCH(double, fee);
        QFETCH(double, pct);
        QFETCH(double, added);
        QFETCH(QString, fees);
        QFETCH(QString, purse);
        QFETCH(QString, pctShown);
        TourRecord tour;
        tour.EntryFee = fee;
        tour.PrizePct = pct;
        tour.AddedMoney = added;
        SetupModel f;
        for (int k = 0; k < registrations; ++k) f.List2.items << QString();
        f.TourStat(tour);
        QCOMPARE(f.lblTtlReg, fees);
        QCOMPARE(f.txtpurse, purse);
        QCOMPARE(f.txtPprize, pctShown);
    }
};

QTEST_APPLESS_MAIN(TestSetupModel)
#include "tst_setupmodel.moc"
