// The Calcutta manager's prize summary, its allotment box, SaveCalcutta, the two print buttons
// and the closing rules, without a window.
#include "AuctionFixture.h"
#include "calcutta/CalcuttaPrizes.h"
#include "platform/Format.h"
#include "players/RegisteredPlayer.h"
#include "records/TourFile.h"

#include <QFile>
#include <limits>
#include <QSignalSpy>
#include <QTest>

namespace {
using Places = QList<double>;
using Texts = QStringList;

// Wagers adding up to `total` over n registrations; both tables pay `pcts` from range 3 (up to
// 16 competitors), range 2 (up to 8) pays place 1 everything.
void wagers(Registered& f, int elimination, double total, double allotment, const Places& pcts) {
    // Works on the shared tournament record, so it has to run before open(a): the manager settles
    // the prizes from this record while it loads.
    TourRecord& r = f.c.mytour;
    r.Elimination = qint16(elimination);
    r.CalcPrizePct = allotment;
    // The registrations are counted from the record itself: slots in use have a Sex above 0, and
    // the count stops at the first free slot or at 64. An empty fixture gives n = 0, and then no
    // wager is written whatever `total` says.
    int n = 0;
    while (n < 64 && r.Sex(n + 1) > 0) ++n;
    // Slot 1 carries the remainder so that the sum is exact: for 12 registrations and a total of
    // 150 it gets 150 - 55 = 95 and the other eleven get 5 apiece.
    for (int k = 1; k <= n; ++k) r.Wager(k) = k == 1 ? total - (n - 1) * 5.0 : 5.0;
    // Both tables are filled alike, so a row's elimination format decides which table is read but
    // not which percentages are found there.
    for (auto* t : {&r.CalcD, &r.CalcS}) {
        // Clearing first leaves the ranges from 4 on with a bound of 0, which holds no competitor,
        // so 17 or more competitors would match nothing.
        t->fill(0);
        (*t)(1, 2) = 8;
        (*t)(2, 2) = 100;
        (*t)(1, 3) = 16;
        // The first index is the row and the second the range: row 1 holds the range's upper bound
        // and row 2 the percentage of place 1, so pcts[0] lands in row 2.
        for (int j = 0; j < pcts.size(); ++j) (*t)(2 + j, 3) = pcts[j];
    }
}

// Aliases P1 to Pn for the fixture to register. With n = 0 the list is empty, which is how the "no
// registrations" row gets a tournament without players.
QStringList aliases(int n) {
    QStringList a;
    for (int k = 1; k <= n; ++k) a << u"P%1"_qs.arg(k);
    return a;
}

// Looks only at whether the tournament file exists, not at what is in it. The tests that care
// about the content read the file back with tourfile::read.
bool saved(const Registered& f) {
    return QFile::exists(f.c.dataPath + u"Spring.tor"_qs);
}
} // namespace

// Every test builds its own Registered fixture and its own Auction, so no wager, answer or file is
// carried over from one to the next. The order inside a test matters: the record is prepared
// first, a stub table is attached before open(a), and answers to message boxes are queued before
// the call that asks. The fixture and the table are declared before the Auction, so they outlive
// it.
class TestCalcuttaSave : public QObject {
    Q_OBJECT
private slots:
    // The summary shows what the settlement gives the report and the closing, place by place.
    void summary_data() {
        QTest::addColumn<int>("elimination");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("allotment");
        QTest::addColumn<Places>("pcts");
        // The expected values are texts as the summary shows them, so the number of decimals and
        // the percent sign are checked as well. An empty text stands for a place that is left
        // blank.
        QTest::addColumn<QString>("pool");
        QTest::addColumn<Texts>("amounts");
        QTest::addColumn<Texts>("percents");
        QTest::addColumn<bool>("noPrize");
        // The pool is 70% of 150 = 105. The shares round to 42, 32, 16 and 16, which is 106, so
        // place 1 drops to 41 while its percentage still reads 40.0%. The third percentage serves
        // places 3 and 4 both.
        QTest::newRow("single, rounding gives back one")
            << 1 << 12 << 150.0 << 70.0 << Places{40, 30, 15, 0} << u"105.00"_qs
            << Texts{u"41.00"_qs, u"32.00"_qs, u"16.00"_qs, u"16.00"_qs, {}, {}, {}, {}}
            << Texts{u"40.0%"_qs, u"30.0%"_qs, u"15.0%"_qs, u"15.0%"_qs, {}, {}, {}, {}}
            << false;
        // 80% of 987 is 789.6, cut to 789. Places 2 to 8 round to 158, 118, 79, 59, 59, 39 and 39,
        // together 551, so place 1 gets 238 although 30% of the pool alone would round to 237.
        QTest::newRow("double, place 1 takes the rest")
            << 2 << 12 << 987.0 << 80.0 << Places{30, 20, 15, 10, 7.5, 5} << u"789.00"_qs
            << Texts{u"238.00"_qs, u"158.00"_qs, u"118.00"_qs, u"79.00"_qs, u"59.00"_qs,
                     u"59.00"_qs, u"39.00"_qs, u"39.00"_qs}
            << Texts{u"30.0%"_qs, u"20.0%"_qs, u"15.0%"_qs, u"10.0%"_qs, u"7.5%"_qs, u"7.5%"_qs,
                     u"5.0%"_qs, u"5.0%"_qs}
            << false;
        // Place 1 has no percentage, so the two 50s after it are ignored and it gets the whole
        // pool, 925.5 cut to 925. The percentages stay blank and the flag for "no place paid" is
        // set.
        QTest::newRow("no table allocation")
            << 2 << 12 << 1234.0 << 75.0 << Places{0, 50, 50} << u"925.00"_qs
            << Texts{u"925.00"_qs, {}, {}, {}, {}, {}, {}, {}} << Texts(8) << true;
        // Zero competitors fall into range 2, up to 8, which pays place 1 everything; the 30 and
        // 70 of range 3 are not used. Place 1 therefore shows 0.00 and not a blank, because it
        // does have a percentage.
        QTest::newRow("no registrations") << 2 << 0 << 0.0 << 100.0 << Places{30, 70} << u"0.00"_qs
                                          << Texts{u"0.00"_qs, {}, {}, {}, {}, {}, {}, {}}
                                          << Texts{u"100.0%"_qs, {}, {}, {}, {}, {}, {}, {}}
                                          << false;
    }
    void summary() {
        QFETCH(int, elimination);
        QFETCH(int, n);
        QFETCH(double, total);
        QFETCH(double, allotment);
        QFETCH(Places, pcts);
        QFETCH(Texts, amounts);
        // The registrations must exist before wagers() runs, since that function counts them in
        // the record.
        Registered f(aliases(n));
        wagers(f, elimination, total, allotment, pcts);
        Auction a;
        open(a);
        // A reference, so it shows whatever the manager last settled. GetCalcutta() below is a
        // separate settlement, and its results are compared with these texts.
        const calcutta::Summary& s = a.summary;
        QTEST(s.prizePool, "pool");
        QCOMPARE(Texts(s.placeAmounts.begin(), s.placeAmounts.end()), amounts);
        QTEST(Texts(s.placePercents.begin(), s.placePercents.end()), "percents");
        QTEST(s.noPlacePaid, "noPrize");
        // The closing's settlement of the same record pays what the summary shows.
        const double pool = GetCalcutta();
        // GetCalcutta() returns the pool and also fills the CalcPlacePrize values read in the
        // loop, so it has to be called before them.
        QCOMPARE(format::mask(pool, u"#####0.00"), s.prizePool);
        // A blank amount has to be told apart from a formatted zero: the mask turns 0 into "0.00",
        // so blank places are compared with the number 0 instead.
        for (int r = 1; r <= 8; ++r)
            if (!amounts.at(r - 1).isEmpty())
                QCOMPARE(format::mask(f.c.calcutta.CalcPlacePrize(r), u"###0.00"), amounts.at(r - 1));
            else
                QCOMPARE(f.c.calcutta.CalcPlacePrize(r), 0.0);
        QVERIFY(f.t.messages.texts().isEmpty());
    }

    // No range holds the competitors: the message, the total and pool follow, the places keep
    // what they showed.
    void noRangeKeepsThePlaces() {
        Registered f(aliases(12));
        wagers(f, 2, 987, 80, {30, 20, 15, 10, 7.5, 5});
        Auction a;
        open(a);
        // A copy, because ShowPrize() below writes to a.summary; a reference would compare the new
        // summary with itself.
        const calcutta::Summary before = a.summary;
        // The format given to wagers() is 2, for which CalcD is the table in use. With the bounds
        // of ranges 3 to 6 at 10 and that of range 2 at 8, the 12 competitors are above each of
        // them.
        f.c.mytour.CalcD(1, 3) = 10; // now nothing holds 12
        f.c.mytour.CalcD(1, 4) = 10;
        f.c.mytour.CalcD(1, 5) = 10;
        f.c.mytour.CalcD(1, 6) = 10;
        // The wager changes together with the table, so the test can tell what is still updated
        // when no range fits: the total goes from 987 to 1087 while the places stay.
        f.c.mytour.Wager(1) += 100;
        a.ShowPrize();
        QCOMPARE(f.t.messages.texts(), QStringList{QString::fromUtf16(NoCalcuttaRangeText)});
        QCOMPARE(a.summary.wagersTotal, u"1087.00"_qs);
        QCOMPARE(a.summary.placeAmounts, before.placeAmounts);
    }

    // A record with wagers on free slots and a table whose bounds are not numbers: the free
    // slots do not count, and no range holds the competitors.
    void damagedRecord() {
        Registered f;
        TourRecord& r = f.c.mytour;
        // Only slot 1 of these three belongs to a registration. A total that took in slot 5 would
        // read 1010.00, and one that took in slot 64 would be swamped by 1e300.
        r.Wager(1) = 10;
        r.Wager(5) = 1000;
        r.Wager(64) = 1e300;
        // A comparison with NaN is false, so a test of the number of competitors against such a
        // bound does not succeed and the search has to end without a range.
        for (int k = 2; k <= 6; ++k) r.CalcD(1, k) = std::numeric_limits<double>::quiet_NaN();
        Auction a;
        open(a);
        QCOMPARE(a.summary.wagersTotal, u"10.00"_qs);
        QVERIFY(!a.summary.ranged);
        QCOMPARE(f.t.messages.texts().size(), 2); // the loading settles twice
        QVERIFY(f.t.errors.reports.isEmpty());
    }

    // The allotment box: read, rounded to one decimal halves to even, refused outside 1..100.
    void allotment_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("remainder");
        QTest::addColumn<bool>("refused");
        // 12.25 lies halfway between 12.2 and 12.3 and goes to the even 12.2; 12.75 in the next
        // row goes to 12.8. The remainder is taken from the rounded value: 100 - 12.2 = 87.8.
        QTest::newRow("12.25") << u"12.25"_qs << u"12.2"_qs << 12.2 << u"87.8"_qs << false;
        QTest::newRow("12.75") << u"12.75"_qs << u"12.8"_qs << 12.8 << u"87.2"_qs << false;
        QTest::newRow("100") << u"100"_qs << u"100.0"_qs << 100.0 << u"0.0"_qs << false;
        // 0.96 would round to 1.0 and 100.04 to 100.0, both inside the limits, so these two rows
        // show that the typed value is checked before it is rounded. A refused text stays in the
        // box while the record and the remainder keep the old 70 and 30.
        QTest::newRow("0.96") << u"0.96"_qs << u"0.96"_qs << 70.0 << u"30.0"_qs << true;
        QTest::newRow("100.04") << u"100.04"_qs << u"100.04"_qs << 70.0 << u"30.0"_qs << true;
        QTest::newRow("empty") << QString() << QString() << 70.0 << u"30.0"_qs << true;
    }
    void allotment() {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        Registered f;
        // The value the refused rows expect to find again. It is set before the manager opens, so
        // that the box and the remainder start from it.
        f.c.mytour.CalcPrizePct = 70;
        Auction a;
        open(a);
        QVERIFY(a.allotmentPressed());
        // Setting 5 is the allotment box. Typing alone is not enough: the value is checked and
        // stored when the box is left.
        a.setSetting(5, typed);
        // The spy has to exist before allotmentLeft(), which is where a refusal asks for the
        // focus.
        QSignalSpy focus(&a, &Auction::focusRequested);
        QCOMPARE(a.allotmentLeft(), !refused);
        QTEST(a.allotment, "shown");
        QTEST(f.c.mytour.CalcPrizePct, "stored");
        QTEST(a.remainder, "remainder");
        if (refused) {
            QCOMPARE(f.t.messages.texts(),
                     QStringList{u"The prize allotment percentage must be between 1 and 100%."_qs});
            // Only looked at after a refusal, since first() needs at least one recorded signal.
            // The argument asks that the focus stay in the box holding the bad value.
            QCOMPARE(focus.first().first().toInt(), Auction::RetainFocus);
        }
        // The key filter turns away letters but lets the decimal point through, without which
        // 12.25 could not be typed.
        QVERIFY(!a.allotmentKey(u'x'));
        QVERIFY(a.allotmentKey(u'.'));
    }

    // SaveCalcutta's checks, their answers and what each outcome stores and saves.
    void saveCalcutta_data() {
        QTest::addColumn<int>("beneficiary"); // 0 Hall, 1 Other
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("retain");
        QTest::addColumn<bool>("balanced");
        QTest::addColumn<bool>("hall"); // the hall complete: the file can be saved
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("result");
        QTest::addColumn<Texts>("messages"); // their starts
        QTest::addColumn<bool>("leaves");    // ExitWithoutSave and a close asked for
        const QString name = u"Since 'Other' is selected as beneficiary, you must at the minimum"_qs;
        // This text and the next are alike up to the word "expected", so both starts are long
        // enough to reach the point where they part. A shorter start would let one message pass
        // for the other.
        const QString pct100 = u"Since 'Other' is selected as beneficiary, allocating a minimum "
                               "percentage of the Calcutta is expected.  The"_qs;
        const QString both = u"Since 'Other' is selected as beneficiary, allocating a minimum "
                             "percentage of the Calcutta is expected along"_qs;
        const QString exitQ = u"Cannot save a Calcutta setup containing errors."_qs;
        const QString table = u"There are errors in your Calcutta distribution."_qs;
        QTest::newRow("hall, everything to prizes") << 0 << QString() << u"100"_qs << true << true
                                                    << QList<int>{} << true << Texts{} << false;
        // The blanks around the name are deliberate: what is stored has to equal the trimmed name.
        QTest::newRow("other, named, 90") << 1 << u" st. jude "_qs << u"90"_qs << true << true
                                          << QList<int>{} << true << Texts{} << false;
        // OK on a failed check goes back to the manager without a second question. Cancel, in the
        // next two rows, leads to the exit question, and only Yes there leaves.
        QTest::newRow("other, no name, OK") << 1 << QString() << u"90"_qs << true << true
                                            << QList<int>{Msg::Ok} << false << Texts{name} << false;
        QTest::newRow("other, no name, Cancel, No")
            << 1 << QString() << u"90"_qs << true << true << QList<int>{Msg::Cancel, Msg::No}
            << false << Texts{name, exitQ} << false;
        QTest::newRow("other, no name, Cancel, Yes")
            << 1 << QString() << u"90"_qs << true << true << QList<int>{Msg::Cancel, Msg::Yes}
            << false << Texts{name, exitQ} << true;
        QTest::newRow("other, named, 100") << 1 << u"Jude"_qs << u"100"_qs << true << true
                                           << QList<int>{Msg::Ok} << false << Texts{pct100} << false;
        QTest::newRow("other, no name, 100") << 1 << QString() << u"100"_qs << true << true
                                             << QList<int>{Msg::Ok} << false << Texts{both} << false;
        // This refusal has a single message and no answer is queued, because the user is not
        // offered a way out; the manager simply stays open.
        QTest::newRow("allotment out of range: no exit offer")
            << 0 << QString() << u"0.5"_qs << true << true << QList<int>{}
            << false << Texts{u"The prize allotment percentage must be between 1 and 100."_qs}
            << false;
        QTest::newRow("unbalanced table, Cancel, Yes")
            << 0 << QString() << u"90"_qs << false << true << QList<int>{Msg::Cancel, Msg::Yes}
            << false << Texts{table, exitQ} << true;
        // The checks pass and the failure comes from writing the file. An empty start matches any
        // text, so this row checks that one message appears, not how it reads.
        QTest::newRow("the file cannot be saved")
            << 0 << QString() << u"90"_qs << true << false << QList<int>{} << false
            << Texts{QString()} << false; // SaveTour's own message
    }
    void saveCalcutta() {
        QFETCH(int, beneficiary);
        QFETCH(QString, name);
        QFETCH(QString, retain);
        QFETCH(bool, balanced);
        QFETCH(bool, hall);
        QFETCH(QList<int>, answers);
        QFETCH(bool, result);
        QFETCH(Texts, messages);
        QFETCH(bool, leaves);
        Registered f;
        // Without a hall name SaveTour refuses to write the file, which is how these tests bring
        // about a failed save.
        if (!hall) f.c.myhall.Hall = QString();
        StubTable table;
        table.isBalanced = balanced;
        Auction a;
        a.setTable(&table);
        open(a);
        a.OptRetain_Click(beneficiary);
        a.setSetting(2, name);
        a.setSetting(5, retain);
        // Setting 0 is the stamp, typed with blanks around it; "B-17" is expected in the record.
        a.setSetting(0, u"  B-17 "_qs);
        QSignalSpy closes(&a, &Auction::closeRequested);
        // Answers are used up in the order they are queued, so the check's own message takes the
        // first and the exit question the second.
        for (int answer : answers) f.t.messages.answerNext(answer);
        QCOMPARE(a.SaveCalcutta(false), result);
        const QStringList shown = f.t.messages.texts();
        // The number of messages is compared first: a mismatch ends the test here, before
        // shown.at(i) could reach past the end of the list.
        QCOMPARE(shown.size(), messages.size());
        for (int i = 0; i < messages.size(); ++i)
            QVERIFY2(shown.at(i).startsWith(messages.at(i)), qPrintable(shown.at(i)));
        QCOMPARE(a.ExitWithoutSave, leaves);
        // Called directly, SaveCalcutta has to ask for the close itself. When it runs inside
        // QueryUnload a close is already under way and no request is expected.
        QCOMPARE(closes.size(), leaves ? 1 : 0);
        // Leaving the manager never stands for the program's end.
        QVERIFY(!f.c.closing);
        // A balanced table is stored even when a later check on the beneficiary or the allotment
        // refuses the save. An unbalanced one is neither stored nor left.
        QCOMPARE(table.stored, balanced ? 1 : 0);
        QCOMPARE(table.left, balanced ? 1 : 0);
        QCOMPARE(saved(f), result);
        // Stored when the checks pass, whether or not the file could then be written.
        const bool stored = result || !hall;
        QCOMPARE(f.c.mytour.CalcStamp.text(), stored ? u"B-17"_qs : QString());
        if (stored) {
            QCOMPARE(f.c.mytour.BenefKind, qint16(beneficiary));
            QCOMPARE(f.c.mytour.BenefName.text(), name.trimmed());
        }
    }

    // The table only: stored and saved, and the answer is the save's.
    void tableOnly() {
        // Each round has its own fixture, because a file written in the first would make saved()
        // true in the second.
        for (bool hall : {true, false}) {
            Registered f;
            if (!hall) f.c.myhall.Hall = QString();
            StubTable table;
            Auction a;
            a.setTable(&table);
            open(a);
            // An allotment of 0 would stop a full save with the 1 to 100 message; here the save
            // must succeed in spite of it.
            a.setSetting(5, u"0"_qs); // the settings are not looked at
            QCOMPARE(a.SaveCalcutta(true), hall);
            QCOMPARE(table.stored, 1);
            // A full save leaves the table as well as storing it. Saving the table alone does not,
            // so its editing can go on.
            QCOMPARE(table.left, 0);
            QCOMPARE(saved(f), hall);
        }
    }

    // The two print buttons hand their report to printing once the Calcutta is saved.
    void printing() {
        Registered f;
        Auction a;
        open(a);
        // Competitors are counted from 0 here and slots from 1, so this is slot 2, the one the
        // receipt and the record are checked for below.
        QVERIFY(a.chooseCompetitor(1));
        // Typed in lower case, to be printed as "Joe Buyer". There is no amount yet, so the card
        // cannot be registered.
        a.typeBox(Auction::NameBox, u"joe buyer"_qs);
        a.boxLeft(Auction::NameBox);
        // Not registered: the receipt is refused after the registration's own message.
        a.printReceipt();
        QCOMPARE(f.t.messages.texts().last(),
                 u"Auction must be succesfully registered in order to print receipt."_qs);
        QCOMPARE(f.t.windows.shown(u"frmPrint 8"_qs), 0);
        a.typeBox(Auction::WagerBox, u"75"_qs);
        a.choosePaid(1);
        QVERIFY(a.receiptEnabled);
        // The card is still pending: printReceipt() registers it, saves the tournament and only
        // then opens the print window, which is why the file and the paid mark can be checked
        // right after.
        a.printReceipt();
        QCOMPARE(f.t.windows.shown(u"frmPrint 8"_qs), 1);
        QCOMPARE(f.c.printing.printKind, 8);
        QCOMPARE(f.c.printing.receiptName, u"Joe Buyer"_qs);
        // The slot and the name are handed over in the shared printing state, so they have to be
        // set by the time the window is shown.
        QCOMPARE(f.c.printing.receiptSlot, 2);
        QVERIFY(saved(f));
        QCOMPARE(f.c.mytour.WagerPaid(2), qint16(-1));
        // The report registers a pending change first and refuses when that fails.
        a.setBox(Auction::WagerBox, QString());
        a.setBox(Auction::NameBox, u"Someone"_qs);
        a.printCalcutta();
        QCOMPARE(f.t.windows.shown(u"frmPrint 7"_qs), 0);
        a.setBox(Auction::WagerBox, u"80"_qs);
        a.printCalcutta();
        QCOMPARE(f.t.windows.shown(u"frmPrint 7"_qs), 1);
        QCOMPARE(f.c.printing.printKind, 7);
        QCOMPARE(f.c.mytour.Wager(2), 80.0);
        // Returned to auction in the same step: nothing to print.
        a.setBox(Auction::WagerBox, QString());
        a.setBox(Auction::NameBox, QString());
        f.t.messages.answerNext(Msg::Yes);
        a.printReceipt();
        QCOMPARE(f.t.messages.texts().last(), u"Cannot print receipt."_qs);
    }

    // Closing: a pending card goes through the register checks, the table question, leaving
    // without saving, and a save that cannot be written.
    void closing_data() {
        QTest::addColumn<bool>("pending");   // a name typed, no amount
        QTest::addColumn<bool>("editing");   // the table in edit mode
        QTest::addColumn<bool>("hall");      // the file can be saved
        QTest::addColumn<bool>("exitFirst"); // ExitWithoutSave chosen earlier
        QTest::addColumn<bool>("programEnds");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<bool>("closes");
        QTest::addColumn<bool>("written");
        QTest::addColumn<int>("messages");
        QTest::newRow("nothing pending: saved") << false << false << true << false << false
                                                << QList<int>{} << true << true << 0;
        // Yes registers the card first. It has no amount, so a second message refuses it and the
        // close is called off with nothing written.
        QTest::newRow("pending, Yes: its checks refuse, it stays")
            << true << false << true << false << false << QList<int>{Msg::Yes} << false << false << 2;
        QTest::newRow("pending, No: dropped, saved")
            << true << false << true << false << false << QList<int>{Msg::No} << true << true << 1;
        QTest::newRow("table edited, No: it stays")
            << false << true << true << false << false << QList<int>{Msg::No} << false << false << 1;
        QTest::newRow("table edited, Yes: saved")
            << false << true << true << false << false << QList<int>{Msg::Yes} << true << true << 1;
        // The table is in edit mode, yet no question comes: an earlier decision to leave without
        // saving goes before the other checks, and nothing is written.
        QTest::newRow("left without saving earlier")
            << false << true << true << true << false << QList<int>{} << true << false << 0;
        // OK answers the message of the failed save and Yes the question whether to leave all the
        // same.
        QTest::newRow("cannot be saved, leave") << false << false << false << false << false
                                                << QList<int>{Msg::Ok, Msg::Yes} << true << false << 2;
        QTest::newRow("cannot be saved, stay") << false << false << false << false << false
                                               << QList<int>{Msg::Ok, Msg::No} << false << false << 2;
        // When the whole program is ending, a failed save must not hold it up: only the save's own
        // message appears and the close goes ahead without the question.
        QTest::newRow("cannot be saved, the program ends")
            << false << false << false << false << true << QList<int>{} << true << false << 1;
    }
    void closing() {
        QFETCH(bool, pending);
        QFETCH(bool, editing);
        QFETCH(bool, hall);
        QFETCH(bool, exitFirst);
        QFETCH(bool, programEnds);
        QFETCH(QList<int>, answers);
        Registered f;
        if (!hall) f.c.myhall.Hall = QString();
        StubTable table;
        Auction a;
        a.setTable(&table);
        open(a);
        QVERIFY(a.chooseCompetitor(0));
        if (pending) a.typeBox(Auction::NameBox, u"Joe"_qs);
        table.isEditing = editing;
        a.ExitWithoutSave = exitFirst;
        // Set before QueryUnload(), which treats a failed save differently when the program is
        // ending. The flag must come out as it went in.
        f.c.closing = programEnds;
        QSignalSpy closes(&a, &Auction::closeRequested);
        for (int answer : answers) f.t.messages.answerNext(answer);
        // The returned value is the permission to close: false keeps the manager open.
        QTEST(a.QueryUnload(), "closes");
        QTEST(saved(f), "written");
        QTEST(int(f.t.messages.texts().size()), "messages");
        QCOMPARE(closes.size(), 0); // the close under way is the only one
        QCOMPARE(f.c.closing, programEnds);
        // Holds for every row: a pending name without an amount must not reach the record, whether
        // it was refused or dropped.
        QVERIFY(f.c.mytour.Wager(1) == 0);
    }

    // A save that cannot be written, then Yes to leaving without saving: the tournament's
    // Calcutta is what it was when the manager opened, and the next save writes that.
    void leavingUnsavedPutsTheCalcuttaBack() {
        Registered f;
        TourRecord& r = f.c.mytour;
        // Slot 2 is sold before the manager opens, so the test covers both directions: a new wager
        // that has to vanish and an old one that has to come back.
        r.Wager(2) = 40;
        r.CalcOwner(2) = u"Sue"_qs;
        // A copy of the whole record, taken before open(a); r is a reference and changes with each
        // registration below.
        const TourRecord before = r;
        const HallRecord hall = f.c.myhall;
        f.c.myhall.Hall = QString(); // the save is refused
        StubTable table;
        Auction a;
        a.setTable(&table);
        open(a);
        QVERIFY(a.chooseCompetitor(0));
        fillCard(a, u"Joe"_qs, u"50"_qs);
        // Registering writes to the tournament record at once, not when the manager closes, which
        // is why leaving unsaved has something to undo.
        QVERIFY(a.RegisterWager(true));
        QVERIFY(a.chooseCompetitor(1));
        fillCard(a, QString(), QString());
        f.t.messages.answerNext(Msg::Yes); // Sue's Bob back up for auction
        QVERIFY(a.RegisterWager(true));
        a.setSetting(0, u"ST-7"_qs);
        a.setSetting(2, u"Kids"_qs);
        a.OptRetain_Click(1);
        a.setSetting(5, u"80"_qs);
        // The percentage is also stored as soon as its box is left, while the stamp, name and
        // beneficiary wait for SaveCalcutta.
        QVERIFY(a.allotmentLeft());
        QCOMPARE(r.Wager(1), 50.0);
        QCOMPARE(r.CalcPrizePct, 80.0);
        // OK is for the message of the failed save and Yes for the question whose text is checked
        // below.
        f.t.messages.answerNext(Msg::Ok);
        f.t.messages.answerNext(Msg::Yes);
        QVERIFY(a.QueryUnload());
        QCOMPARE(f.t.messages.texts().last(),
                 u"The tournament could not be saved.  Exit Calcutta manager without saving "
                 "changes?"_qs);
        QVERIFY(!saved(f));
        // Compares the whole array, so a wager disturbed in some other slot would be noticed too.
        QCOMPARE(r.Wager, before.Wager);
        QCOMPARE(r.CalcOwner(1).text(), QString());
        QCOMPARE(r.CalcOwner(2).text(), u"Sue"_qs);
        QCOMPARE(r.CalcPrizePct, 100.0);
        // The stamp did get into the record, since settings are stored once the checks pass and
        // the file write fails only afterwards. It therefore has to be taken back like the wagers.
        QVERIFY(r.CalcStamp.isEmpty());
        QCOMPARE(r.BenefKind, before.BenefKind);
        // Compares the field as it is stored, blanks included, because the record goes to the file
        // in that form.
        QCOMPARE(r.BenefName.raw(), before.BenefName.raw());
        // The registration list shows the wagers as they are again.
        QCOMPARE(f.c.players.totals().calcuttaTotal, 40.0);
        QCOMPARE(f.c.players.registrations().value(0), RegisteredPlayer::of(r, 1));
        // With the hall complete again the save can succeed, which makes the file show what the
        // record really holds.
        f.c.myhall = hall;
        QVERIFY(SaveTour());
        TourRecord written;
        // Read into a fresh record, so the values below come from the file and not from memory.
        QVERIFY(tourfile::read(f.c.dataPath + u"Spring.tor"_qs, written, nullptr));
        QCOMPARE(written.Wager(1), 0.0);
        QCOMPARE(written.Wager(2), 40.0);
        QCOMPARE(written.CalcPrizePct, 100.0);
        QVERIFY(written.CalcStamp.isEmpty());
    }

    // Leaving without saving because the table has errors also puts the Calcutta back: a later
    // save of the tournament does not write the wager left behind.
    void leavingWithErrorsPutsTheCalcuttaBack() {
        Registered f;
        TourRecord& r = f.c.mytour;
        StubTable table;
        // The hall stays complete in this test, so what stops the save is the table and not the
        // file.
        table.isBalanced = false;
        Auction a;
        a.setTable(&table);
        open(a);
        QVERIFY(a.chooseCompetitor(0));
        fillCard(a, u"Joe"_qs, u"50"_qs);
        QVERIFY(a.RegisterWager(true));
        QCOMPARE(r.Wager(1), 50.0);
        // Cancel on the table's errors brings up the exit question, and Yes there leaves without
        // saving.
        f.t.messages.answerNext(Msg::Cancel);
        f.t.messages.answerNext(Msg::Yes);
        QVERIFY(a.QueryUnload());
        QVERIFY(a.ExitWithoutSave);
        QCOMPARE(r.Wager(1), 0.0);
        QCOMPARE(r.CalcOwner(1).text(), QString());
        QCOMPARE(f.c.players.totals().calcuttaTotal, 0.0);
        // Leaving must not block later saves of the tournament; this one succeeds and must write
        // the record without Joe's 50.
        QVERIFY(SaveTour());
        TourRecord written;
        QVERIFY(tourfile::read(f.c.dataPath + u"Spring.tor"_qs, written, nullptr));
        QCOMPARE(written.Wager(1), 0.0);
    }

    // Leaving without saving from within the close: the close goes ahead once, unasked.
    void leavingFromTheClose() {
        Registered f;
        StubTable table;
        table.isBalanced = false;
        Auction a;
        a.setTable(&table);
        open(a);
        QSignalSpy closes(&a, &Auction::closeRequested);
        f.t.messages.answerNext(Msg::Cancel);
        f.t.messages.answerNext(Msg::Yes);
        QVERIFY(a.QueryUnload());
        // SaveCalcutta was run by the close itself, so a request from it would start a second
        // close on top of the first.
        QCOMPARE(closes.size(), 0);
        QVERIFY(a.ExitWithoutSave);
        QVERIFY(!saved(f));
        QVERIFY(!f.c.closing);
    }
};

// The guiless main supplies a QCoreApplication but no window system, which suffices because the
// manager's logic is tested without widgets.
QTEST_GUILESS_MAIN(TestCalcuttaSave)
#include "tst_calcuttasave.moc"
