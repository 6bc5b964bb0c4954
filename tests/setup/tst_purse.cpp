/*
 * Checks the money side of a tournament setup, from entry fees to the purse and from the purse to
 * each paid place. The first slots call the purse functions directly with plain numbers and a
 * payout table built on the spot; the later ones go through TourStat and the reload of the hall's
 * table, then read the results back from the setup model. TourStat takes no arguments, so those
 * slots create a TestContext first, fill in the tournament's fields and registrations, and only
 * then call it. Table-driven slots are paired with a _data slot whose column names must match what
 * the test fetches.
 */
#include "platform/Format.h"
#include "records/PayoutTable.h"
#include "setup/PayoutGrid.h"
#include "setup/Purse.h"
#include "support/TestContext.h"

#include <QTest>
#include <functional>

namespace {
using TableEdit = std::function<void(PayoutTable&)>;

// Returns a fresh table by value, so a test row that edits its copy cannot affect the next row.
PayoutTable hallDefaults() {
    PayoutTable t;
    SetDefaultPayouts(t, 2);
    return t;
}

// The grid's amounts and shares as it shows them.
QStringList amounts(const purse::Grid& g) {
    // Index 0 is first place. Eight entries are read however many places are paid, so the expected
    // lists need eight entries too, with N/A for the unpaid ones.
    QStringList shown;
    for (int i = 0; i <= 7; ++i) shown << g.amountText(i);
    return shown;
}
// These are the table's percentages, not recomputed from the corrected amounts: 55.0% stands
// beside 175.00 although 55% of 320 is 176.
QStringList shares(const purse::Grid& g) {
    QStringList shown;
    for (int i = 0; i <= 7; ++i) shown << g.pctText(i);
    return shown;
}

// A setup with `players` registrations, as TourStat counts them.
void registrations(AppContext& c, int players) {
    // Clearing first makes the count exactly the number asked for, whatever the context held
    // before.
    c.players.clearRegistrations();
    for (int k = 0; k < players; ++k) c.players.addRegistration({});
}
} // namespace

// Qt Test keeps row values by metatype, so the alias must be declared before addColumn and QFETCH
// use it. The macro specializes a Qt template and therefore has to stand outside the unnamed
// namespace.
Q_DECLARE_METATYPE(TableEdit)

class TestPurse : public QObject {
    Q_OBJECT
private slots:
    // The purse: the fees' share counted in whole units, then the money added in full.
    void purse_data() {
        // Each value streamed into a row must have exactly its column's type, which is why whole
        // amounts are written 20.0 and not 20.
        QTest::addColumn<int>("players");
        QTest::addColumn<double>("fee");
        QTest::addColumn<double>("pct");
        QTest::addColumn<double>("added");
        QTest::addColumn<double>("fees");
        QTest::addColumn<double>("purse");
        QTest::newRow("32 at 20, 50%") << 32 << 20.0 << 50.0 << 0.0 << 640.0 << 320.0;
        QTest::newRow("16 at 10, 60%, 25 added") << 16 << 10.0 << 60.0 << 25.0 << 160.0 << 121.0;
        // A third of 30 comes to 9.9999, and the fraction is dropped, not rounded up to 10.
        QTest::newRow("a share with cents drops them") << 3 << 10.0 << 33.333 << 0.0 << 30.0 << 9.0;
        // The products fall a hair short of the whole numbers meant.
        QTest::newRow("6 at 30, 65%") << 6 << 30.0 << 65.0 << 0.0 << 180.0 << 117.0;
        // 32.80 has no exact double, so fifteen fees come to just under 492 and half of them to
        // just under 246. Cutting off the fraction without allowing for that would give 245.
        QTest::newRow("15 at 32.80, 50%") << 15 << 32.80 << 50.0 << 0.0 << 492.0 << 246.0;
        QTest::newRow("added money keeps its cents") << 4 << 5.0 << 50.0 << 12.75 << 20.0 << 22.75;
        QTest::newRow("no registrations") << 0 << 20.0 << 50.0 << 100.0 << 0.0 << 100.0;
        // A fee of -1 counts as no fee: the fees are 0, not -10, and the purse is the added money
        // alone.
        QTest::newRow("fee not set") << 10 << -1.0 << 50.0 << 50.0 << 0.0 << 50.0;
        QTest::newRow("all to the purse") << 8 << 12.5 << 100.0 << 0.0 << 100.0 << 100.0;
    }
    void purse() {
        QFETCH(int, players);
        QFETCH(double, fee);
        QFETCH(double, pct);
        QFETCH(double, added);
        QTEST(purse::feesTotal(players, fee), "fees");
        QTEST(purse::purse(players, fee, pct, added), "purse");
    }

    // An amount held in cents is exactly the one its mask shows: the halves that a double
    // holds a hair below or above, the ties, a sign, and a sweep of typed amounts.
    void centsAreTheCentsShown_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("cents");
        QTest::newRow("0.015 lies below its half") << 0.015 << 0.01;
        QTest::newRow("1.005 lies below its half") << 1.005 << 1.0;
        QTest::newRow("2.675 lies below its half") << 2.675 << 2.67;
        QTest::newRow("0.035 lies above its half") << 0.035 << 0.04;
        // 0.125 is exact in binary, so this is a true tie. Cents round it away from zero, unlike
        // the place amounts further down, which round ties to even.
        QTest::newRow("0.125 is a tie: away from zero") << 0.125 << 0.13;
        QTest::newRow("negative tie") << -0.125 << -0.13;
        QTest::newRow("a sum a hair off") << 0.1 + 0.2 << 0.3;
        QTest::newRow("the largest money added") << 9000000.004999 << 9000000.0;
    }
    void centsAreTheCentsShown() {
        QFETCH(double, value);
        QTEST(purse::cents(value), "cents");
        // The expected side goes through text: the amount is formatted with two decimals and the
        // number read back, so cents() is tied to what the user sees.
        const QString shown = format::mask(value, u"###0.00");
        QCOMPARE(purse::cents(value), format::leadingNumber(shown));
    }
    void centsOfTypedAmounts() {
        for (int i = 0; i <= 200000; ++i) {
            // Steps of a thousandth hit every half cent up to 200, and the tiny extra moves most
            // of them just above it. At i = 15 the value is 0.015000001, which shows as 0.02,
            // while at i = 35 nothing is added and 0.035 stays bare.
            const double typed = i / 1000.0 + (i % 7) * 1e-9;
            const double shown = format::leadingNumber(format::mask(typed, u"###0.00"));
            // The plain comparison is exact, whereas QCOMPARE on doubles accepts a small relative
            // difference.
            if (purse::cents(typed) != shown)
                QFAIL(qPrintable(QString::number(typed, 'g', 17)));
        }
    }

    // Each paid place's amount by the hall's table, the first place absorbing the rounding.
    void places_data() {
        QTest::addColumn<bool>("single");
        QTest::addColumn<int>("players");
        QTest::addColumn<double>("purse");
        QTest::addColumn<TableEdit>("edit");
        QTest::addColumn<QStringList>("amounts");
        QTest::addColumn<QStringList>("shares");
        QTest::addColumn<bool>("noPrize");
        // Named as a TableEdit because a bare lambda has its own type and would not match the
        // column; the edits written inside the rows are wrapped for the same reason.
        const TableEdit none = [](PayoutTable&) {};
        const QString na = u"N/A"_qs;
        // Rounded to whole units the places give 176, 67, 26, 16, 10 and 8. The last two are each
        // paid to two players, so the total is 321, and first place gives up 1 to return to 320.
        QTest::newRow("double, 32 players: the first pays for the rounding")
            << false << 32 << 320.0 << none
            << QStringList{u"175.00"_qs, u"67.00"_qs, u"26.00"_qs, u"16.00"_qs,
                           u"10.00"_qs,  u"8.00"_qs,  na,          na}
            << QStringList{u"55.0%"_qs, u"21.0%"_qs, u"8.0%"_qs, u"5.0%"_qs,
                           u"3.0%"_qs,  u"2.5%"_qs,  na,         na}
            << false;
        // 82.5 rounds to the even 82. With two players each on 5.00 and 4.00 and four on 3.00 the
        // total is 163, so first place gains 2 and gets 84.
        QTest::newRow("double, 33 players take the range up to 48")
            << false << 33 << 165.0 << none
            << QStringList{u"84.00"_qs, u"30.00"_qs, u"13.00"_qs, u"8.00"_qs,
                           u"5.00"_qs,  u"4.00"_qs,  u"3.00"_qs,  na}
            << QStringList{u"50.0%"_qs, u"18.0%"_qs, u"8.0%"_qs, u"5.0%"_qs,
                           u"3.0%"_qs,  u"2.5%"_qs,  u"2.0%"_qs, na}
            << false;
        QTest::newRow("single, 16 players: nothing left to correct")
            << true << 16 << 121.0 << none
            << QStringList{u"79.00"_qs, u"30.00"_qs, u"6.00"_qs, na, na, na, na, na}
            << QStringList{u"65.0%"_qs, u"25.0%"_qs, u"5.0%"_qs, na, na, na, na, na} << false;
        // The rounded amounts are 170, 45, 11, 8 and 6, paid to 1, 1, 2, 4 and 8 players. That
        // makes 317, and first place takes the missing 3.
        QTest::newRow("single, 64 players: five places at most")
            << true << 64 << 320.0 << none
            << QStringList{u"173.00"_qs, u"45.00"_qs, u"11.00"_qs, u"8.00"_qs,
                           u"6.00"_qs,   na,          na,          na}
            << QStringList{u"53.0%"_qs, u"14.0%"_qs, u"3.5%"_qs, u"2.5%"_qs, u"2.0%"_qs, na, na, na}
            << false;
        // 10 and 4 leave 1 over, which first place takes.
        QTest::newRow("halves go down to the even: 10.5 and 4.5")
            << false << 5 << 15.0 << none
            << QStringList{u"11.00"_qs, u"4.00"_qs, na, na, na, na, na, na}
            << QStringList{u"70.0%"_qs, u"30.0%"_qs, na, na, na, na, na, na} << false;
        // 4 and 2 are 1 too many, so first place drops to 3.
        QTest::newRow("halves go up to the even: 3.5 and 1.5")
            << false << 5 << 5.0 << none
            << QStringList{u"3.00"_qs, u"2.00"_qs, na, na, na, na, na, na}
            << QStringList{u"70.0%"_qs, u"30.0%"_qs, na, na, na, na, na, na} << false;
        QTest::newRow("a purse with cents: the first takes them")
            << false << 2 << 25.5 << none << QStringList{u"25.50"_qs, na, na, na, na, na, na, na}
            << QStringList{u"100.0%"_qs, na, na, na, na, na, na, na} << false;
        QTest::newRow("no registrations take the first range")
            << false << 0 << 100.0 << none << QStringList{u"100.00"_qs, na, na, na, na, na, na, na}
            << QStringList{u"100.0%"_qs, na, na, na, na, na, na, na} << false;
        QTest::newRow("a purse of 0")
            << false << 8 << 0.0 << none
            << QStringList{u"0.00"_qs, u"0.00"_qs, na, na, na, na, na, na}
            << QStringList{u"70.0%"_qs, u"30.0%"_qs, na, na, na, na, na, na} << false;
        // The first two places come to 60 and 25. The 15 left by the places cut off goes to first
        // place, and the percentages stay as the table has them.
        QTest::newRow("a place of 0 ends the paid places")
            << false << 16 << 100.0
            << TableEdit([](PayoutTable& t) { t(4, 4) = 0; }) // the third of up to 16
            << QStringList{u"75.00"_qs, u"25.00"_qs, na, na, na, na, na, na}
            << QStringList{u"60.0%"_qs, u"25.0%"_qs, na, na, na, na, na, na} << false;
        QTest::newRow("a range paying nobody: the first takes it all")
            << false << 10 << 30.0 << TableEdit([](PayoutTable& t) { t(2, 3) = t(3, 3) = 0; })
            << QStringList{u"30.00"_qs, na, na, na, na, na, na, na}
            << QStringList{na, na, na, na, na, na, na, na} << true;
        QTest::newRow("paying nobody from an empty purse leaves the first blank")
            << false << 10 << 0.0 << TableEdit([](PayoutTable& t) { t(2, 3) = t(3, 3) = 0; })
            << QStringList{QString(), na, na, na, na, na, na, na}
            << QStringList{na, na, na, na, na, na, na, na} << true;
    }
    void places() {
        QFETCH(bool, single);
        QFETCH(int, players);
        // This local does not hide the namespace of the same name, since a name before :: is
        // looked up only among namespaces, types and templates.
        QFETCH(double, purse);
        QFETCH(TableEdit, edit);
        PayoutTable t = hallDefaults();
        edit(t);
        const int offset = single ? payout::SingleOffset : payout::DoubleOffset;
        const std::optional<purse::Grid> g = purse::placePrizes(t, offset, single, players, purse);
        // A failed QVERIFY returns from the slot, so the dereferences below run only when a range
        // was found.
        QVERIFY(g);
        QTEST(amounts(*g), "amounts");
        QTEST(shares(*g), "shares");
        QTEST(g->noPrize, "noPrize");
        // Places in use have no gaps: they are the first g->paid indexes.
        for (int i = 0; i <= 7; ++i) QCOMPARE(g->inUse(i), i < g->paid);
    }

    // Whatever the field, the places pay out exactly the purse: shares x amounts, the first
    // place's correction included; the range is the first that holds the field.
    void everyFieldPaysThePurse_data() {
        QTest::addColumn<bool>("single");
        QTest::newRow("single") << true;
        QTest::newRow("double") << false;
    }
    void everyFieldPaysThePurse() {
        QFETCH(bool, single);
        const PayoutTable t = hallDefaults();
        const int offset = single ? payout::SingleOffset : payout::DoubleOffset;
        for (int players = 2; players <= 64; ++players) {
            // Every third field adds cents, so first place must absorb those as well. Three
            // players pay 52.50, 55% of that is 28.875, counted as 28, and 10.25 makes 38.25.
            const double p = purse::purse(players, 17.5, 55, players % 3 == 0 ? 10.25 : 0);
            const std::optional<purse::Grid> g = purse::placePrizes(t, offset, single, players, p);
            QVERIFY(g);
            QVERIFY(payout::Bound(t, offset, g->row) >= players);
            // Together with the check above this pins the smallest fitting range: its bound holds
            // the field and the previous bound does not.
            QVERIFY(g->row == payout::FirstRange || payout::Bound(t, offset, g->row - 1) < players);
            double paid = 0;
            // Place numbers start at 1 while grid indexes start at 0. PlaceShare is the number of
            // players paid at a place; for 32 in the double half that gives 175 + 67 + 26 + 16 + 2
            // x 10 + 2 x 8 = 320.
            for (int i = 0; i < g->paid; ++i)
                paid += g->amount(i).value * payout::PlaceShare(offset, i + 1);
            QVERIFY2(qAbs(paid - p) < 0.001, qPrintable(QString::number(players)));
        }
    }

    // A bound includes its own number: 48 players still find a range, 49 get an empty result.
    void noRangeForTheField() {
        PayoutTable t = hallDefaults();
        t(1, 8) = 48; // the largest range now ends at 48
        QVERIFY(!purse::placePrizes(t, payout::DoubleOffset, false, 49, 100));
        QVERIFY(purse::placePrizes(t, payout::DoubleOffset, false, 48, 100));
    }

    // TourStat shows the fees, the percentage and the purse, and fills the grid from them.
    void tourStatFillsTheSection() {
        TestContext t;
        AppContext& c = t.app();
        SetDefaultPayouts(c.mytour.PayTable, 2);
        c.mytour.EntryFee = 20;
        c.mytour.PrizePct = 5;
        c.mytour.AddedMoney = 300;
        c.mytour.Elimination = 2;
        registrations(c, 32);
        TourStat();
        const SetupModel& f = c.setup;
        QCOMPARE(f.feesTaken(), std::optional(640.0));
        QCOMPARE(f.amountText(SetupModel::Box::PrizePercent), u"05.00"_qs);
        // 5% of 640 is 32, and the 300 added makes 332.
        QCOMPARE(f.totalPrize(), std::optional(332.0));
        QVERIFY(f.payoutGrid().amount(0) == purse::Cell::of(182)); // 182.6 to 183, less the rounding's 1
        QCOMPARE(f.placeText(2), u"3rd place"_qs);
        QVERIFY(!f.payoutGrid().noPrize);
        QVERIFY(t.messages.texts().isEmpty());
    }

    // The single half is chosen by the elimination option: its columns, places and rows.
    void singleEliminationUsesItsHalf() {
        TestContext t;
        AppContext& c = t.app();
        SetDefaultPayouts(c.mytour.PayTable, 2);
        c.mytour.EntryFee = 10;
        c.mytour.PrizePct = 60;
        c.mytour.AddedMoney = 25;
        c.mytour.Elimination = 1;
        // The elimination is set twice, in the tournament's field as 1 and in the setup's option
        // as index 0.
        c.setup.setOptionSelected(SetupOption::Elimination, 0);
        registrations(c, 16);
        TourStat();
        const SetupModel& f = c.setup;
        QCOMPARE(f.eliminationOffset(), payout::SingleOffset);
        QCOMPARE(f.totalPrize(), std::optional(121.0));
        QCOMPARE(amounts(f.payoutGrid()).mid(0, 3), (QStringList{u"79.00"_qs, u"30.00"_qs, u"6.00"_qs}));
        // Two players share this line, so the purse adds up as 79 + 30 + 2 x 6 = 121.
        QCOMPARE(f.placeText(2), u"3rd - 4th"_qs);
        // Rows count from 0, so the single half shows five and hides the sixth.
        QVERIFY(f.payoutRowShown(4) && !f.payoutRowShown(5));
    }

    // No range for the field: the message, and the grid as it was.
    void noRangeKeepsTheGrid() {
        TestContext t;
        AppContext& c = t.app();
        SetDefaultPayouts(c.mytour.PayTable, 2);
        c.mytour.EntryFee = 10;
        c.mytour.PrizePct = 50;
        registrations(c, 20);
        TourStat();
        // A copy, not a reference, so that the second TourStat cannot change what it is compared
        // with.
        const purse::Grid before = c.setup.payoutGrid();
        // The range before these already ends at 16, so no bound is left that holds 20 players.
        for (int row = 5; row <= 8; ++row) c.mytour.PayTable(1, row) = 16;
        TourStat();
        QCOMPARE(t.messages.texts(),
                 QStringList{u"Could not match a player range with the tournament payout "
                             "table.  Please make correction to the standard hall table."_qs});
        QVERIFY(c.setup.payoutGrid() == before);
        QCOMPARE(c.setup.totalPrize(), std::optional(100.0)); // the purse itself is shown
    }

    // The reload: after a Yes the hall's table and percentage; the purse waits for TourStat.
    void reloadTakesTheHallsTable_data() {
        QTest::addColumn<int>("answer");
        QTest::addColumn<double>("pct");
        QTest::newRow("yes") << int(Msg::Yes) << 40.0;
        QTest::newRow("no") << int(Msg::No) << 50.0;
    }
    void reloadTakesTheHallsTable() {
        QFETCH(int, answer);
        TestContext t;
        AppContext& c = t.app();
        SetDefaultPayouts(c.myhall.dbltable, 2);
        // The hall's table must differ from the tournament's, or the equality check after a No
        // could not tell that nothing was copied.
        c.myhall.dbltable(2, 3) = 80; // up to 12 players: 80 and 20
        c.myhall.dbltable(3, 3) = 20;
        c.myhall.PrizePct = 40;
        SetDefaultPayouts(c.mytour.PayTable, 2);
        c.mytour.EntryFee = 10;
        c.mytour.PrizePct = 50;
        registrations(c, 10);
        TourStat();
        // Ten fees of 10 at 50% make a purse of 50, and 70% of it is 35.
        QCOMPARE(c.setup.payoutGrid().amount(0).value, 35.0);
        // The answer has to be queued before the reload asks its question.
        t.messages.answerNext(answer);
        setup::reloadHallPayoutTable();
        QCOMPARE(t.messages.texts(),
                 QStringList{u"Reload as per current default payout table?"_qs});
        QTEST(c.mytour.PrizePct, "pct");
        const bool reloaded = answer == Msg::Yes;
        QCOMPARE(c.mytour.PayTable == c.myhall.dbltable, reloaded);
        QCOMPARE(c.setup.amountText(SetupModel::Box::PrizePercent), reloaded ? u"40.00"_qs : u"50.00"_qs);
        QCOMPARE(c.setup.totalPrize(), std::optional(50.0)); // the purse as last computed
        // After a Yes the grid is refilled at once from the new table but still with the old
        // purse: 80% of 50 is 40.
        QCOMPARE(c.setup.payoutGrid().amount(0).value, reloaded ? 40.0 : 35.0);
        TourStat();
        // This 40 comes from another sum than the one above: the new 40% of the 100 in fees.
        QCOMPARE(c.setup.totalPrize(), std::optional(reloaded ? 40.0 : 50.0));
    }
};

// Runs the slots under a QCoreApplication, without the GUI. The moc include after it is needed
// because the Q_OBJECT class is defined in a source file.
QTEST_GUILESS_MAIN(TestPurse)
#include "tst_purse.moc"
