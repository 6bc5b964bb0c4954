#include "hall/PayoutSimulation.h"
#include "hall/PayoutTableGrid.h"

#include <QSignalSpy>
#include <QTest>

namespace {
PayoutTable builtIn() {
    PayoutTable t;
    SetDefaultPayouts(t, 2);
    return t;
}
// The amounts of one grid column, top to bottom, as "k|amount" of the place rows that show one.
QStringList column(const payoutsim::Shown& s, int col) {
    QStringList l;
    for (int row = 2; row <= 9; ++row)
        if (!s.at(row, col).isEmpty()) l << QString::number(row - 1) + u'|' + s.at(row, col);
    return l;
}
} // namespace

class TestPayoutSimulation : public QObject {
    Q_OBJECT
private slots:
    // Amounts worked out by hand: purse = whole part of (pct % x n x fee) + added, each place
    // its percentage of the purse, a halfway cent up. Only the matching range shows amounts.
    void oneRange_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<double>("prizePct");
        QTest::addColumn<int>("players");
        QTest::addColumn<QString>("fee");
        QTest::addColumn<QString>("added");
        QTest::addColumn<int>("range");
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QString>("explanation");
        const int d = payout::DoubleOffset, s = payout::SingleOffset;
        QTest::newRow("double 32, purse 400")
            << d << 50.0 << 32 << u"25.00"_qs << u"0.00"_qs << 6
            << QStringList{u"1|220.00"_qs, u"2|84.00"_qs, u"3|32.00"_qs, u"4|20.00"_qs,
                           u"5|12.00"_qs, u"6|10.00"_qs}
            << u"32 players X 25.00 fee, with 50.00% to purse, + 0.00 added."_qs;
        QTest::newRow("double 32 with 100 added")
            << d << 50.0 << 32 << u"25.00"_qs << u"100.00"_qs << 6
            << QStringList{u"1|275.00"_qs, u"2|105.00"_qs, u"3|40.00"_qs, u"4|25.00"_qs,
                           u"5|15.00"_qs, u"6|12.50"_qs}
            << u"32 players X 25.00 fee, with 50.00% to purse, + 100.00 added."_qs;
        QTest::newRow("double 33: next range, purse 412")
            << d << 50.0 << 33 << u"25.00"_qs << u"0.00"_qs << 7
            << QStringList{u"1|206.00"_qs, u"2|74.16"_qs, u"3|32.96"_qs, u"4|20.60"_qs,
                           u"5|12.36"_qs, u"6|10.30"_qs, u"7|8.24"_qs}
            << u"33 players X 25.00 fee, with 50.00% to purse, + 0.00 added."_qs;
        QTest::newRow("double 8 at 35 %, purse 28 + 5")
            << d << 35.0 << 8 << u"10"_qs << u"5"_qs << 3
            << QStringList{u"1|23.10"_qs, u"2|9.90"_qs}
            << u"8 players X 10 fee, with 35.00% to purse, + 5.00 added."_qs;
        QTest::newRow("double 64, purse 640 + 0.50: halfway cents up")
            << d << 50.0 << 64 << u"20.00"_qs << u"0.50"_qs << 8
            << QStringList{u"1|301.04"_qs, u"2|102.48"_qs, u"3|44.84"_qs, u"4|32.03"_qs,
                           u"5|19.22"_qs, u"6|16.01"_qs, u"7|12.81"_qs, u"8|9.61"_qs}
            << u"64 players X 20.00 fee, with 50.00% to purse, + 0.50 added."_qs;
        QTest::newRow("single 8: the range up to 8")
            << s << 50.0 << 8 << u"25.00"_qs << u"0.00"_qs << 3
            << QStringList{u"1|70.00"_qs, u"2|30.00"_qs}
            << u"8 players X 25.00 fee, with 50.00% to purse, + 0.00 added."_qs;
        QTest::newRow("single 32, purse 400")
            << s << 50.0 << 32 << u"25.00"_qs << u"0.00"_qs << 5
            << QStringList{u"1|240.00"_qs, u"2|80.00"_qs, u"3|20.00"_qs, u"4|10.00"_qs}
            << u"32 players X 25.00 fee, with 50.00% to purse, + 0.00 added."_qs;
        QTest::newRow("single 3 at 10.50: purse 15 + 2.25")
            << s << 50.0 << 3 << u"10.50"_qs << u"2.25"_qs << 2 << QStringList{u"1|17.25"_qs}
            << u"3 players X 10.50 fee, with 50.00% to purse, + 2.25 added."_qs;
        QTest::newRow("single 64, purse 401")
            << s << 50.0 << 64 << u"10.00"_qs << u"81.00"_qs << 6
            << QStringList{u"1|212.53"_qs, u"2|56.14"_qs, u"3|14.04"_qs, u"4|10.03"_qs,
                           u"5|8.02"_qs}
            << u"64 players X 10.00 fee, with 50.00% to purse, + 81.00 added."_qs;
        QTest::newRow("empty fee: the added money alone")
            << s << 50.0 << 16 << QString() << u"40"_qs << 4
            << QStringList{u"1|26.00"_qs, u"2|10.00"_qs, u"3|2.00"_qs}
            << u"16 players X  fee, with 50.00% to purse, + 40.00 added."_qs;
    }
    void oneRange() {
        QFETCH(int, offset);
        QFETCH(double, prizePct);
        QFETCH(int, players);
        QFETCH(QString, fee);
        QFETCH(QString, added);
        QFETCH(int, range);
        const PayoutTable t = builtIn();
        const PayoutTable before = t;
        const std::optional<payoutsim::Shown> s =
            payoutsim::simulate(t, offset, prizePct, players, fee, added);
        QVERIFY(s);
        for (int col = 2; col <= 8; ++col)
            if (col != range) QCOMPARE(column(*s, col), QStringList());
        QTEST(column(*s, range), "amounts");
        QTEST(s->explanation, "explanation");
        QVERIFY(t == before);
    }

    // Every range for as many players as its bound; single's ranges 7 and 8 have none.
    void allRanges() {
        const PayoutTable t = builtIn();
        const payoutsim::Shown d = payoutsim::allRanges(t, payout::DoubleOffset, 50, u"10"_qs, u"0"_qs);
        QCOMPARE(column(d, 2), QStringList{u"1|20.00"_qs});                      // 4: purse 20
        QCOMPARE(column(d, 3), (QStringList{u"1|42.00"_qs, u"2|18.00"_qs}));     // 12: 60
        QCOMPARE(column(d, 8).size(), 8);                                       // 64: 320
        QCOMPARE(column(d, 8).first(), u"1|150.40"_qs);
        QCOMPARE(d.explanation, u"Showing all range payouts based on 10.00 entry fee."_qs);
        const payoutsim::Shown s = payoutsim::allRanges(t, payout::SingleOffset, 50, u"10"_qs, u"5"_qs);
        QCOMPARE(column(s, 6).first(), u"1|172.25"_qs); // 64: 320 + 5
        QCOMPARE(column(s, 7), QStringList());
        QCOMPARE(column(s, 8), QStringList());
    }

    // A table whose bounds stop short of the players, or a count equal to a bound.
    void ranges() {
        PayoutTable t = builtIn();
        QVERIFY(payoutsim::simulate(t, payout::DoubleOffset, 50, 16, u"1"_qs, u"0"_qs));
        QCOMPARE(column(*payoutsim::simulate(t, payout::DoubleOffset, 50, 16, u"1"_qs, u"0"_qs), 4).size(), 4);
        t(1, 7) = 36; // the last two double ranges now end at 36 and 40
        t(1, 8) = 40;
        QVERIFY(!payoutsim::simulate(t, payout::DoubleOffset, 50, 41, u"1"_qs, u"0"_qs));
        QVERIFY(payoutsim::simulate(t, payout::DoubleOffset, 50, 40, u"1"_qs, u"0"_qs));
    }

    // The fee boxes: their keys and their text after Enter or leaving.
    void boxes_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("12.5") << u"12.5"_qs << u"12.50"_qs;
        QTest::newRow("empty") << QString() << u"0.00"_qs;
        QTest::newRow("point") << u"."_qs << u"0.00"_qs;
        QTest::newRow("second point stops") << u"1.2.3"_qs << u"1.20"_qs;
    }
    void boxes() {
        QFETCH(QString, typed);
        QTEST(payoutsim::boxText(typed), "shown");
    }
    void keys() {
        for (QChar c : u"0123456789.\b"_qs) QVERIFY(payoutsim::takesKey(c));
        for (QChar c : u"-+,ea "_qs) QVERIFY(!payoutsim::takesKey(c));
    }

    // Shown over the grid: the place cells show amounts, the bounds and labels theirs; each
    // cell whose text changes is signalled, and the percentages come back.
    void overTheGrid() {
        PayoutTable t = builtIn();
        PayoutTableGrid g;
        g.showHall(t, payout::DoubleOffset);
        QSignalSpy changed(&g, &PayoutTableGrid::cellChanged);
        const payoutsim::Shown s =
            *payoutsim::simulate(t, payout::DoubleOffset, 50, 32, u"25"_qs, u"0"_qs);
        g.showAmounts(s);
        QCOMPARE(g.cellText(2, 6), u"220.00"_qs);
        QCOMPARE(g.cellText(2, 2), QString()); // another range: blank
        QCOMPARE(g.cellText(1, 6), u"<= 32"_qs);
        QCOMPARE(g.cellText(6, 1), u"5th & 6th"_qs);
        // Every percentage of the other columns went blank, column 6's changed.
        int filled = 0;
        for (int row = 2; row <= 9; ++row)
            for (int col = 2; col <= 8; ++col) filled += t(row, col) > 0; // place row - 1 of range col
        QCOMPARE(changed.size(), filled);
        changed.clear();
        g.showAmounts(s);
        QCOMPARE(changed.size(), 0); // nothing changed: nothing drawn
        g.showPercentages();
        QCOMPARE(g.cellText(2, 6), u"55.0%"_qs);
        QCOMPARE(changed.size(), filled);
    }
};

QTEST_GUILESS_MAIN(TestPayoutSimulation)
#include "tst_payoutsimulation.moc"
