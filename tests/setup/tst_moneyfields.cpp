/*
 * Text is typed into the setup window's money, race and text boxes, then the function that runs
 * when a box is left is called. The tests follow the value into the record and back into the box,
 * along with the questions, warnings, banner and focus requests it causes. Replies to questions
 * are queued before the commit, since the commit asks them while it runs. Once players are
 * registered, changes to the fee, the added money, the pot or the cost of sold tickets need
 * consent, and a No restores the old amount.
 */
#include "support/RegistrationLines.h"
#include "platform/Format.h"
#include "setup/MoneyFields.h"
#include "support/TestContext.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>

namespace {
// Stops before the amount; the rows add the new fee and the question mark, as in "30.00?".
const QString feeQuestion =
    u"Some player have already register, are you sure you want to change the entry fee to "_qs;
const QString addedQuestion =
    u"Some player have already register, are you sure you want to change the money added to "_qs;
// Asked when players are registered but hold no ticket. Once a ticket is sold, the cumulative
// wording below takes its place.
const QString currentPotQuestion =
    u"The current pot should be entered prior to any registration to the tournament, and is "
    "automatically updated as tickets are sold.  Continue with change of current BreakPool Pot?"_qs;
const QString cumulativePotQuestion =
    u"The cumulative Breakpool pot is updated as tickets are sold.  The starting pot should be "
    "enter prior to any registration and should definitely not be changed once tickets have "
    "been sold.  Continue with change of starting BreakPool pot?"_qs;
const QString recalculate =
    u"The balance due of all registered players will now be recalculate..."_qs;
const QString raceMessage =
    u"The maximum value for a race is currently set at 25.  If you really have requirements for "
    "a higher race, please contact support and we will arrange this.  The value will now be "
    "dropped to 25..."_qs;

// A tournament in setup with its payout table, and `players` registrations of which `ticketed`
// bought two break-pool tickets each.
struct Setup {
    // The members declared below are already initialised when this body runs, so r and c can be
    // used here. A fee or pot of -1 means not set. Tests that need another amount set it
    // afterwards, which means the players were registered under these values.
    explicit Setup(int players = 0, int ticketed = 0) {
        SetDefaultPayouts(r.PayTable, 2);
        r.EntryFee = -1;
        r.PrizePct = 50;
        r.BreakPot = -1;
        for (int k = 1; k <= players; ++k) {
            r.Sex(k) = 1;
            r.Alias(k) = QStringLiteral("P%1").arg(k);
            // The first `ticketed` players get two tickets each, and the record is filled before
            // the registration is built from it.
            r.Tickets(k) = k <= ticketed ? 2 : 0;
            c.players.addRegistration(RegisteredPlayer::of(r, k));
        }
    }
    // Queues replies in the order in which the questions will come.
    void answer(const QList<int>& answers) {
        for (int a : answers) t.messages.answerNext(a);
    }

    // The order of these members matters: c refers into t, f and r refer into c, and the spy
    // listens to f. Members are initialised in the order declared, so moving one up would use
    // something not yet set up.
    TestContext t;
    AppContext& c = t.app();
    SetupModel& f = c.setup;
    TourRecord& r = c.mytour;
    QSignalSpy focus{&f, &SetupModel::focusRequested};
};
} // namespace

using Commit = std::function<void()>;
using Field = std::function<double&(TourRecord&)>;

// These let the types serve as test data columns. The macro must stand at global scope, which is
// why the aliases are kept outside the unnamed namespace.
Q_DECLARE_METATYPE(std::optional<double>)
Q_DECLARE_METATYPE(Commit)
Q_DECLARE_METATYPE(Field)

class TestMoneyFields : public QObject {
    Q_OBJECT
private slots:
    // The entry fee: formatted, asked about once players are registered, stored in cents.
    void fee_data() {
        QTest::addColumn<double>("stored");
        QTest::addColumn<int>("players");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<double>("fee");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("messages");
        const QList<int> none;
        QTest::newRow("a first fee")
            << -1.0 << 0 << u"25"_qs << none << 25.0 << u"25.00"_qs << QStringList();
        QTest::newRow("the same fee, shown again")
            << 25.0 << 0 << u"25"_qs << none << 25.0 << u"25.00"_qs << QStringList();
        // An emptied box means a fee of 0 when one was set. The next row starts from -1 and stays
        // unset, so the box stays blank instead of showing 0.00.
        QTest::newRow("cleared, a fee of 0")
            << 25.0 << 0 << u""_qs << none << 0.0 << u"0.00"_qs << QStringList();
        QTest::newRow("cleared and never set, still not set")
            << -1.0 << 0 << u" "_qs << none << -1.0 << u""_qs << QStringList();
        QTest::newRow("a fee of 0 is a fee")
            << -1.0 << 0 << u"0"_qs << none << 0.0 << u"0.00"_qs << QStringList();
        // The amount is rounded, not cut: 12.346 is stored as 12.35.
        QTest::newRow("cents, rounded")
            << -1.0 << 0 << u"12.346"_qs << none << 12.35 << u"12.35"_qs << QStringList();
        QTest::newRow("a second point ends the number")
            << -1.0 << 0 << u"1.2.3"_qs << none << 1.2 << u"1.20"_qs << QStringList();
        // Reading stops at the sign, so "-5" gives 0 and is stored as such. The prize percentage
        // and the starting pot refuse a pasted sign instead.
        QTest::newRow("a pasted sign reads as nothing")
            << 20.0 << 0 << u"-5"_qs << none << 0.0 << u"0.00"_qs << QStringList();
        QTest::newRow("registered, Yes") << 20.0 << 3 << u"30"_qs << QList<int>{Msg::Yes} << 30.0
                                         << u"30.00"_qs << QStringList{feeQuestion + u"30.00?"_qs};
        QTest::newRow("registered, No puts the fee back")
            << 20.0 << 3 << u"30"_qs << QList<int>{Msg::No} << 20.0 << u"20.00"_qs
            << QStringList{feeQuestion + u"30.00?"_qs};
        // The old fee was never set, so a No brings back a blank box and not "-1.00".
        QTest::newRow("registered, No to a first fee leaves the box empty")
            << -1.0 << 3 << u"30"_qs << QList<int>{Msg::No} << -1.0 << u""_qs
            << QStringList{feeQuestion + u"30.00?"_qs};
        // The typed amount equals the stored one, so there is nothing to confirm even with players
        // registered.
        QTest::newRow("registered, the same fee asks nothing")
            << 20.0 << 3 << u"20.00"_qs << none << 20.0 << u"20.00"_qs << QStringList();
    }
    void fee() {
        QFETCH(double, stored);
        QFETCH(int, players);
        QFETCH(QString, typed);
        QFETCH(QList<int>, answers);
        Setup s(players);
        // Set after construction, because Setup itself stores a fee of -1.
        s.r.EntryFee = stored;
        s.f.setTypedText(SetupModel::Box::EntryFee, typed);
        s.answer(answers);
        setup::commitEntryFee();
        QTEST(s.r.EntryFee, "fee");
        QTEST(s.f.amountText(SetupModel::Box::EntryFee), "box");
        QTEST(s.t.messages.texts(), "messages");
        // No reply may be left over; one that is would mean an expected question was not asked.
        QCOMPARE(s.t.messages.pendingAnswers(), 0);
    }

    // A box the user did not edit holds the amount it shows: left, it stores what it shows, to
    // the cent, as it did when it held the shown text. What is typed is read once, when the box
    // is left, and the edit ends there.
    void aBoxHoldsTheAmountItShows_data() {
        QTest::addColumn<SetupModel::Box>("box");
        QTest::addColumn<Commit>("commit");
        QTest::addColumn<Field>("field");
        using Box = SetupModel::Box;
        // Each row pairs a box with its commit function and its field in the record. The return
        // type double& has to be spelled out: a plain lambda would return a copy, and the test
        // could not write through it.
        QTest::newRow("entry fee") << Box::EntryFee << Commit{setup::commitEntryFee}
                                   << Field{[](TourRecord& r) -> double& { return r.EntryFee; }};
        QTest::newRow("money added")
            << Box::AddedMoney << Commit{setup::leaveAddedMoney}
            << Field{[](TourRecord& r) -> double& { return r.AddedMoney; }};
        QTest::newRow("prize percentage")
            << Box::PrizePercent << Commit{setup::commitPrizePercent}
            << Field{[](TourRecord& r) -> double& { return r.PrizePct; }};
        QTest::newRow("starting pot")
            << Box::StartingPot << Commit{setup::commitStartingPot}
            << Field{[](TourRecord& r) -> double& { return r.BreakPot; }};
        QTest::newRow("ticket cost")
            << Box::TicketCost << Commit{setup::commitTicketCost}
            << Field{[](TourRecord& r) -> double& { return r.TicketCost; }};
    }
    void aBoxHoldsTheAmountItShows() {
        QFETCH(SetupModel::Box, box);
        QFETCH(Commit, commit);
        QFETCH(Field, field);
        Setup s;
        field(s.r) = 12.3456; // from a file: more than the box shows
        // Puts the amount in the box without marking it as typed, which is how it stands when the
        // user merely passes through.
        s.f.setAmount(box, field(s.r));
        QCOMPARE(s.f.amountText(box).right(5), u"12.35"_qs);
        // Nothing was typed, yet leaving the box changes the record: 12.3456 becomes 12.35, the
        // amount shown.
        commit();
        QCOMPARE(field(s.r), 12.35);
        s.f.setTypedText(box, u"8.5"_qs);
        QCOMPARE(s.f.amountText(box), u"8.5"_qs); // shown as typed until it is left
        commit();
        QCOMPARE(field(s.r), 8.5);
        QVERIFY(!s.f.typedText(box));
        // The end of the text is compared because the prize percentage pads to two digits, giving
        // "08.50" where the others show "8.50".
        QCOMPARE(s.f.amountText(box).right(4), u"8.50"_qs);
        QCOMPARE(s.t.messages.texts(), QStringList());
    }

    // A stored fee reaches what depends on it: the card, every balance, the fee total, the purse.
    void feeRecomputesTheRegistrations() {
        // Four fees of 15 make 60, and the 50 percent set by Setup makes a purse of 30. Player 1
        // has paid 10 of the 15, so the line must end in 5.00.
        Setup s(4);
        s.r.EntryFee = 10;
        s.r.Paid(1) = 10;
        // Puts player 1 on the entry card, so that the card can be seen to follow the new fee.
        s.c.players.setRegSlot(1);
        s.f.setTypedText(SetupModel::Box::EntryFee, u"15"_qs);
        s.answer({Msg::Yes});
        setup::commitEntryFee();
        QCOMPARE(s.c.players.entryCard().entryFee, std::optional(15.0));
        // The total due is the full charge before payments; the 10 already paid shows in the
        // registration line's balance instead.
        QCOMPARE(s.c.players.entryCard().totalDue, std::optional(15.0));
        QCOMPARE(registrationLines(s.c.players).value(0), registrationLine(RegisteredPlayer::of(s.r, 1)));
        QVERIFY(registrationLines(s.c.players).value(0).endsWith(u"   5.00 M"_qs));
        QCOMPARE(s.f.feesTaken(), std::optional(60.0));
        QCOMPARE(s.f.totalPrize(), std::optional(30.0));
    }

    // The money added: the sound when it rises is the window test's; here the question, the
    // store, the purse and the warning.
    void added_data() {
        QTest::addColumn<double>("stored");
        QTest::addColumn<int>("players");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<double>("added");
        QTest::addColumn<QString>("box");
        QTest::addColumn<std::optional<double>>("purse"); // none: not computed
        QTest::addColumn<bool>("banner");
        const QList<int> none;
        // An empty purse shows that no recalculation took place, which differs from a purse
        // computed as 0.
        const std::optional<double> untouched;
        QTest::newRow("added") << 0.0 << 0 << u"500"_qs << none << 500.0 << u"500.00"_qs
                               << std::optional(500.0) << false;
        QTest::newRow("unchanged")
            << 500.0 << 2 << u"500.00"_qs << none << 500.0 << u"500.00"_qs << untouched << false;
        QTest::newRow("cleared") << 500.0 << 0 << u""_qs << none << 0.0 << u"0.00"_qs
                                 << std::optional(0.0) << false;
        // Two players are registered, but their fee is still unset, so the purse is the added
        // 75.50 alone.
        QTest::newRow("registered, Yes: the banner")
            << 0.0 << 2 << u"75.5"_qs << QList<int>{Msg::Yes} << 75.5 << u"75.50"_qs
            << std::optional(75.5) << true;
        QTest::newRow("registered, No") << 10.0 << 2 << u"75"_qs << QList<int>{Msg::No} << 10.0
                                        << u"10.00"_qs << untouched << false;
    }
    void added() {
        QFETCH(double, stored);
        QFETCH(int, players);
        QFETCH(QString, typed);
        QFETCH(QList<int>, answers);
        Setup s(players);
        s.r.AddedMoney = stored;
        s.f.setTypedText(SetupModel::Box::AddedMoney, typed);
        s.answer(answers);
        setup::leaveAddedMoney();
        QTEST(s.r.AddedMoney, "added");
        QTEST(s.f.amountText(SetupModel::Box::AddedMoney), "box");
        QTEST(s.f.totalPrize(), "purse");
        QTEST(s.f.adviceVisible(), "banner");
        // Each question uses up one reply, so the two counts must agree.
        QCOMPARE(s.t.messages.texts().size(), answers.size());
        // The question quotes the new amount formatted, not as typed: "75.5" appears as "75.50?".
        if (!answers.isEmpty())
            QCOMPARE(s.t.messages.texts().value(0),
                     addedQuestion + format::mask(format::leadingNumber(typed), u"####0.00") +
                         u'?');
    }

    // Changing the money added once play has started warns, and keeps the change.
    void addedInPlayWarns() {
        // No player is registered, so the consent question stays away and the warning about play
        // having started is the sole message. It asks for no decision, and the 50 is stored.
        Setup s;
        s.r.TourState = 1;
        s.f.setTypedText(SetupModel::Box::AddedMoney, u"50"_qs);
        setup::commitAddedMoney();
        QCOMPARE(s.r.AddedMoney, 50.0);
        QCOMPARE(s.t.messages.texts(),
                 QStringList{u"Making changes once the tournament has started is a bad idea.  "
                             "Please ensure that everyone gets advised."_qs});
    }

    void prizePct_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<double>("pct");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("refused");
        QTest::newRow("100") << u"100"_qs << 100.0 << u"100.00"_qs << false;
        QTest::newRow("0") << u"0"_qs << 0.0 << u"00.00"_qs << false;
        QTest::newRow("5 shows two digits") << u"5"_qs << 5.0 << u"05.00"_qs << false;
        // A typed percentage is stored in full though the box shows two decimals. Leaving the box
        // again without typing would store the 33.33 shown, as aBoxHoldsTheAmountItShows checks.
        QTest::newRow("kept as typed") << u"33.333"_qs << 33.333 << u"33.33"_qs << false;
        // Both ends of the range, 0 and 100, are accepted. Outside it the value returns to the 50
        // that Setup stored.
        QTest::newRow("100.5 refused") << u"100.5"_qs << 50.0 << u"50.00"_qs << true;
        QTest::newRow("a pasted sign refused") << u"-1"_qs << 50.0 << u"50.00"_qs << true;
        QTest::newRow("unchanged") << u"50"_qs << 50.0 << u"50.00"_qs << false;
    }
    void prizePct() {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        // Two players are registered to show that a percentage, unlike the fee, is changed without
        // a question.
        Setup s(2);
        s.f.setTypedText(SetupModel::Box::PrizePercent, typed);
        setup::commitPrizePercent();
        QTEST(s.r.PrizePct, "pct");
        QTEST(s.f.amountText(SetupModel::Box::PrizePercent), "box");
        QCOMPARE(s.t.messages.texts(),
                 refused ? QStringList{u"The percentage of registrations allocated to prize must "
                                       "be between 0 and 100.  Now resetting previous value..."_qs}
                         : QStringList());
        // The box takes the focus back after a refusal.
        QCOMPARE(s.focus.size(), refused ? 1 : 0);
        // The first 0 picks the first signal caught, the second its first argument, which is the
        // box that should get the focus.
        if (refused)
            QCOMPARE(s.focus.value(0).value(0).value<SetupModel::Box>(),
                     SetupModel::Box::PrizePercent);
    }

    // The break pool's starting pot: its bounds take back the old pot; registered players are
    // asked, in one of two wordings.
    void startingPot_data() {
        QTest::addColumn<double>("stored");
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("ticketed");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<double>("pot");
        QTest::addColumn<QString>("box");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<bool>("focusBack");
        const QList<int> none;
        const QString above =
            u"Break pool pot cannot exceed $100000. Now resetting previous value..."_qs;
        QTest::newRow("blank and not set")
            << -1.0 << 0 << 0 << u""_qs << none << -1.0 << u""_qs << QStringList() << false;
        // The limit itself is accepted; one cent more, in the next row, is refused.
        QTest::newRow("100000") << -1.0 << 0 << 0 << u"100000"_qs << none << 100000.0
                                << u"100000.00"_qs << QStringList() << false;
        QTest::newRow("above: the old pot") << 40.0 << 0 << 0 << u"100000.01"_qs << none << 40.0
                                            << u"40.00"_qs << QStringList{above} << true;
        // The old pot of 0.5 stays in the record, although the box shows nothing for it after the
        // refusal.
        QTest::newRow("above: an old pot below 1 shows empty")
            << 0.5 << 0 << 0 << u"200000"_qs << none << 0.5 << u""_qs << QStringList{above} << true;
        QTest::newRow("pasted below 0") << 40.0 << 0 << 0 << u"-3"_qs << none << 40.0 << u"40.00"_qs
                                        << QStringList{u"The breakpool Pot must be in the positive "
                                                       "range."_qs}
                                        << true;
        QTest::newRow("as typed") << 40.0 << 0 << 0 << u"12.5"_qs << none << 12.5 << u"12.50"_qs
                                  << QStringList() << false;
        // A No restores the pot but does not ask for the focus; that happens just when an amount
        // is out of bounds.
        QTest::newRow("registered, no ticket: No")
            << 40.0 << 2 << 0 << u"60"_qs << QList<int>{Msg::No} << 40.0 << u"40.00"_qs
            << QStringList{currentPotQuestion} << false;
        QTest::newRow("tickets sold: Yes")
            << 40.0 << 2 << 1 << u"60"_qs << QList<int>{Msg::Yes} << 60.0 << u"60.00"_qs
            << QStringList{cumulativePotQuestion} << false;
    }
    void startingPot() {
        QFETCH(double, stored);
        QFETCH(int, players);
        QFETCH(int, ticketed);
        QFETCH(QString, typed);
        QFETCH(QList<int>, answers);
        QFETCH(bool, focusBack);
        Setup s(players, ticketed);
        // Stored after the players are registered, replacing the -1 from Setup. The break option
        // is switched on and tickets get a price, so the pot is in use.
        s.r.BreakPot = stored;
        s.r.BreakOption = 1;
        s.r.TicketCost = 2;
        s.f.setTypedText(SetupModel::Box::StartingPot, typed);
        s.answer(answers);
        setup::commitStartingPot();
        QTEST(s.r.BreakPot, "pot");
        QTEST(s.f.amountText(SetupModel::Box::StartingPot), "box");
        QTEST(s.t.messages.texts(), "messages");
        // Emptiness is tested first, so a row without a focus request compares false with false.
        QCOMPARE(!s.focus.isEmpty() && s.focus.value(0).value(0).value<SetupModel::Box>() ==
                                           SetupModel::Box::StartingPot,
                 focusBack);
    }

    // A stored pot is in the cumulative pot at once: the pot and the tickets sold.
    void startingPotReachesTheCumulativePot() {
        Setup s(3, 2);
        s.r.BreakOption = 1;
        s.r.TicketCost = 2.5;
        s.f.setTypedText(SetupModel::Box::StartingPot, u"20"_qs);
        // Players are registered, so the change has to be confirmed before the pot is stored and
        // the total can move.
        s.answer({Msg::Yes});
        setup::commitStartingPot();
        QVERIFY(s.c.players.totals().cumulativePot == CumulativePot::of(30)); // 20 and 2 x 2 at 2.50
    }

    void ticketCost_data() {
        QTest::addColumn<int>("ticketed");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<double>("cost");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("messages");
        QTest::addColumn<bool>("banner");
        const QList<int> none;
        // No question is asked while no ticket is sold, yet the banner appears, because the cost
        // did change.
        QTest::newRow("no ticket sold") << 0 << u"2.5"_qs << none << 2.5 << u"2.50"_qs << 0 << true;
        QTest::newRow("1000") << 0 << u"1000"_qs << none << 1000.0 << u"1000.00"_qs << 0 << true;
        // 1000 is the highest cost accepted. Above it one message is shown and the cost returns to
        // 2, without the banner.
        QTest::newRow("above 1000")
            << 0 << u"1000.01"_qs << none << 2.0 << u"2.00"_qs << 1 << false;
        QTest::newRow("unchanged") << 1 << u"2"_qs << none << 2.0 << u"2.00"_qs << 0 << false;
        // Two steps guard a cost change after sales: a Yes or No question, then the notice of
        // recalculation with OK or Cancel. Refusing at either step keeps the cost at 2, as the
        // last two rows show.
        QTest::newRow("tickets sold: Yes, OK")
            << 1 << u"3"_qs << QList<int>{Msg::Yes, Msg::Ok} << 3.0 << u"3.00"_qs << 2 << true;
        QTest::newRow("tickets sold: No")
            << 1 << u"3"_qs << QList<int>{Msg::No} << 2.0 << u"2.00"_qs << 1 << false;
        QTest::newRow("tickets sold: Yes, Cancel")
            << 1 << u"3"_qs << QList<int>{Msg::Yes, Msg::Cancel} << 2.0 << u"2.00"_qs << 2 << false;
    }
    void ticketCost() {
        QFETCH(int, ticketed);
        QFETCH(QString, typed);
        QFETCH(QList<int>, answers);
        QFETCH(int, messages);
        Setup s(2, ticketed);
        s.r.BreakOption = 1;
        s.r.BreakPot = 0;
        s.r.TicketCost = 2;
        s.c.players.UpList2(s.r, true);
        s.f.setTypedText(SetupModel::Box::TicketCost, typed);
        s.answer(answers);
        setup::commitTicketCost();
        QTEST(s.r.TicketCost, "cost");
        QTEST(s.f.amountText(SetupModel::Box::TicketCost), "box");
        QTEST(s.f.adviceVisible(), "banner");
        const QStringList shown = s.t.messages.texts();
        QCOMPARE(shown.size(), messages);
        // The row above 1000 also shows a message, but a different one and with no ticket sold, so
        // it is left out of this wording check. The text quotes the old cost of 2.00, not the one
        // typed.
        if (ticketed && messages > 0) {
            QCOMPARE(shown.value(0),
                     u"Some player have already purchased BreakPool ticket at 2.00 each.  Although "
                     "this amount should not be changed at this time, if you wish to continue, all "
                     "player's balance due will be re-calculate accordingly.  Continue with change "
                     "of BreakPool ticket cost?"_qs);
            if (messages > 1) QCOMPARE(shown.value(1), recalculate);
        }
        // Every balance follows the cost stored.
        QCOMPARE(registrationLines(s.c.players).value(0), registrationLine(RegisteredPlayer::of(s.r, 1)));
    }

    void race_data() {
        QTest::addColumn<int>("stored");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("race");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("message");
        QTest::newRow("7") << 3 << u"7"_qs << 7 << u"7"_qs << false;
        QTest::newRow("07 shown plain") << 3 << u"07"_qs << 7 << u"7"_qs << false;
        // The number has not changed, so the box is not rewritten and keeps its "07". Over a
        // stored 3 the same text is a change and comes back as "7".
        QTest::newRow("07 over 7 changes nothing") << 7 << u"07"_qs << 7 << u"07"_qs << false;
        QTest::newRow("25") << 3 << u"25"_qs << 25 << u"25"_qs << false;
        // A race is at least 1, so 0 and an emptied box are raised silently, while a value above
        // 25 is lowered with a message.
        QTest::newRow("0 becomes 1 without a word") << 3 << u"0"_qs << 1 << u"1"_qs << false;
        QTest::newRow("emptied becomes 1") << 3 << u""_qs << 1 << u"1"_qs << false;
        QTest::newRow("26 drops to 25") << 3 << u"26"_qs << 25 << u"25"_qs << true;
        // Twenty digits exceed what an int can hold. The number must still count as too large, not
        // wrap round or read as 0, which would store 1.
        QTest::newRow("a huge number drops to 25")
            << 3 << u"99999999999999999999"_qs << 25 << u"25"_qs << true;
    }
    void race() {
        QFETCH(int, stored);
        QFETCH(QString, typed);
        QFETCH(bool, message);
        Setup s(1);
        // Boxes count from 0 and the record from 1, so box 4 belongs to Race(5).
        s.r.Race(5) = qint16(stored);
        s.f.setRaceText(4, typed);
        setup::commitRace(4);
        QTEST(int(s.r.Race(5)), "race");
        QTEST(s.f.raceText(4), "box");
        QCOMPARE(s.t.messages.texts(), message ? QStringList{raceMessage} : QStringList());
        for (int i = 1; i <= 6; ++i)
            if (i != 5) QCOMPARE(s.r.Race(i), qint16(0)); // only its own round group
        // The banner is expected wherever the stored race changes. The row with "07" over 7 is the
        // one that leaves it alone, and there both halves are false.
        QCOMPARE(s.f.adviceVisible(), s.r.Race(5) != stored || typed != u"07");
    }

    // While a tournament is applied the commits store silently: no warning, no banner.
    void loadingStoresSilently() {
        // Play has started and players are registered, so a change made by hand could draw a
        // warning or the banner. That makes their absence below meaningful.
        Setup s(2);
        s.r.TourState = 1;
        {
            // Holds the loading flag up until the block ends, so both commits run under it and the
            // checks come after it is released.
            const FlagScope loading(s.c.loading);
            s.f.setRaceText(0, u"9"_qs);
            setup::commitRace(0);
            s.f.setTypedText(SetupModel::Box::PrizePercent, u"40"_qs);
            setup::commitPrizePercent();
        }
        QCOMPARE(s.r.Race(1), qint16(9));
        QCOMPARE(s.r.PrizePct, 40.0);
        QVERIFY(s.t.messages.texts().isEmpty());
        QVERIFY(!s.f.adviceVisible());
    }

    void texts_data() {
        QTest::addColumn<int>("game");
        QTest::addColumn<QString>("other");
        QTest::addColumn<QString>("otherStored");
        QTest::addColumn<QString>("rule");
        QTest::addColumn<QString>("ruleStored");
        QTest::addColumn<QString>("footnote");
        QTest::addColumn<QString>("footnoteStored");
        // Sixty characters in two halves, so the stored 40 must be thirty a's and ten b's; a cut
        // from the wrong end would show.
        const QString sixty = QString(30, u'a') + QString(30, u'b');
        QTest::newRow("typed") << 3 << u" Bank pool "_qs << u"Bank pool"_qs << u" Call it "_qs
                               << u"Call it"_qs << u" Doors at 7 "_qs << u"Doors at 7"_qs;
        // A blank game name is stored as "Not set", while a blank highlight and footnote are
        // stored as empty.
        QTest::newRow("blank") << 3 << u"  "_qs << u"Not set"_qs << u""_qs << u""_qs << u" "_qs
                               << u""_qs;
        QTest::newRow("a highlight keeps 40 of its 60")
            << 3 << u"x"_qs << u"x"_qs << sixty << sixty.left(40) << u"y"_qs << u"y"_qs;
        // Option 0 is selected, not the option 3 that uses the name, so the commit must leave
        // "Kept" in the record.
        QTest::newRow("another game: the name is not touched")
            << 0 << u"Snooker"_qs << u"Kept"_qs << u"r"_qs << u"r"_qs << u"f"_qs << u"f"_qs;
    }
    void texts() {
        QFETCH(int, game);
        QFETCH(QString, other);
        QFETCH(QString, rule);
        QFETCH(QString, footnote);
        Setup s;
        // A known earlier name, so that a commit which writes nothing can be told from one which
        // stores a blank.
        s.r.OtherGame = u"Kept"_qs;
        s.f.setOptionSelected(SetupOption::Game, game);
        s.f.setOtherGameText(other);
        s.f.setHighlight(2, rule);
        s.f.setFootnoteText(footnote);
        setup::commitOtherGame();
        setup::commitHighlight(2);
        setup::commitFootnote();
        QTEST(s.r.OtherGame.text(), "otherStored");
        QTEST(s.r.Rule(2).text(), "ruleStored");
        QTEST(s.r.Comment.text(), "footnoteStored");
        QCOMPARE(s.f.highlight(2), rule.trimmed()); // the box keeps its whole line
        // A blank footnote is written as 250 spaces, the full width of the field. The raw text is
        // compared because isEmpty() also holds for a field that was never assigned, whose bytes
        // are NUL.
        QVERIFY(!s.r.Comment.isEmpty() || s.r.Comment.raw() == QString(250, u' '));
    }
};

// Creates a core application without a GUI, so these tests work on the setup model and need no
// display.
QTEST_GUILESS_MAIN(TestMoneyFields)
#include "tst_moneyfields.moc"
