/*
 * Turns the contents of the setup window's boxes into values of the tournament record. A money box
 * is read through boxAmount and compared with the stored value, so an unchanged one asks nothing
 * and recomputes nothing. A refusal or a No leaves the record as it was and brings the stored
 * value back into the box. Only an accepted value is written, and the totals and lists that depend
 * on it are refreshed after that. The race and the texts are adjusted to fit and stored without a
 * question.
 */
#include "setup/MoneyFields.h"

#include "app/Sounds.h"
#include "context/AppContext.h"
#include "platform/Format.h"
#include "players/EntryCard.h"
#include "setup/PayoutGrid.h"
#include "setup/Purse.h"
#include "setup/SetupWindowProcedures.h"

#include <algorithm>

namespace {

using Box = SetupModel::Box;

QString money(double v) {
    return format::mask(v, u"###0.00");
}

bool blank(const QString& text) {
    return text.trimmed().isEmpty();
}

bool registered(const AppContext& c) {
    return c.players.registrationCount() > 0;
}

bool ticketsSold(const AppContext& c) {
    const int lines = std::min(c.players.registrationCount(), 64);
    for (int k = 1; k <= lines; ++k)
        if (c.mytour.Tickets(k) > 0) return true;
    return false;
}

bool yes(AppContext& c, const QString& question) {
    return c.msgBox(question, Msg::YesNo) == Msg::Yes;
}

// Where the focus goes once a box shows its value again.
enum class Then {
    Stay,  // the value was taken, or was already the stored one
    Park,  // refused or answered No: to the parking place while the window is up
    Retry, // refused: back into the box for another try
};

// `box` shows `amount` (the stored value again, or the value just stored; none: blank), which
// ends the edit.
void showInBox(AppContext& c, Box box, std::optional<double> amount, Then then = Then::Stay) {
    c.setup.setAmount(box, amount);
    // A commit can also run while the window is not up, and then no parking is requested.
    if (then == Then::Park && c.setup.isShown()) c.setup.requestFocus(Box::Parking);
    if (then == Then::Retry) c.setup.requestFocus(box);
}

// An amount not set (negative) shows blank.
std::optional<double> amountOrBlank(double v) {
    return v < 0 ? std::nullopt : std::optional(v);
}

// What a money box holds: the text typed into it, read here once (a blank text holds none), or
// else the amount it shows.
std::optional<double> boxAmount(const SetupModel& f, Box box) {
    // Typed text wins over the amount, even when blank: erasing a shown 25.00 gives none, not 25.
    if (const std::optional<QString>& typed = f.typedText(box))
        return blank(*typed) ? std::nullopt : std::optional(format::leadingNumber(*typed));
    return f.amount(box);
}

// An amount in a box: whatever gets in never reads below 0; a blank box reads 0.
double amountIn(std::optional<double> held) {
    return std::max(0.0, held.value_or(0));
}

// The caller completes the sentence with the name of the value and the new amount.
const QString registeredQuestion =
    QStringLiteral("Some player have already register, are you sure you want to change the ");

} // namespace

void setup::commitEntryFee() {
    AppContext& c = ctx();
    SetupModel& f = c.setup;
    TourRecord& r = c.mytour;
    const QString tag = QStringLiteral("WrapFee");
    const std::optional<double> held = boxAmount(f, Box::EntryFee);
    const bool empty = !held;
    // Stored in cents, as the box shows it.
    const double value = empty ? 0 : purse::cents(amountIn(held));
    if (!empty) f.setAmount(Box::EntryFee, value); // shown formatted while the question is asked
    if (value == r.EntryFee) return showInBox(c, Box::EntryFee, r.EntryFee);
    // An empty box reads as 0, which differs from the stored -1, so this case needs its own test.
    // An empty box over a stored 25.00 goes on and, once confirmed, sets the fee to 0.
    if (empty && r.EntryFee == -1) return showInBox(c, Box::EntryFee, {}); // stays not set
    if (registered(c) &&
        !yes(c, registeredQuestion + QStringLiteral("entry fee to ") + money(value) + u'?'))
        return showInBox(c, Box::EntryFee, amountOrBlank(r.EntryFee), Then::Park);
    r.EntryFee = value;
    c.players.setEntryFee(r.EntryFee);
    showInBox(c, Box::EntryFee, value);
    // UpdateTotalDue reads the fee from the record, so it must follow the store.
    guard(tag, [] { UpdateTotalDue(); });
    guard(tag, [&] { c.players.UpList2(r, true); });
    guard(tag, [] { TourStat(); });
}

void setup::leaveAddedMoney() {
    SetupModel& f = ctx().setup;
    // Setting the amount formats the box and ends the typing. A blank box is passed over here and
    // read as 0 by the commit.
    if (const std::optional<double> held = boxAmount(f, Box::AddedMoney))
        f.setAmount(Box::AddedMoney, amountIn(held));
    setup::commitAddedMoney();
}

void setup::commitAddedMoney() {
    AppContext& c = ctx();
    TourRecord& r = c.mytour;
    const QString tag = QStringLiteral("WrapAdded");
    // Stored in cents, as the box shows it.
    const double value = purse::cents(amountIn(boxAmount(c.setup, Box::AddedMoney)));
    if (value == r.AddedMoney) return showInBox(c, Box::AddedMoney, r.AddedMoney);
    if (registered(c) && !yes(c, registeredQuestion + QStringLiteral("money added to ") +
                                     format::mask(value, u"####0.00") + u'?'))
        return showInBox(c, Box::AddedMoney, r.AddedMoney, Then::Park);
    // Compared before the store, while the record still holds the old amount; a smaller one makes
    // no sound.
    if (value > r.AddedMoney) PlaySound(Sound::PurseGrows);
    r.AddedMoney = value;
    showInBox(c, Box::AddedMoney, value);
    guard(tag, [] { TourStat(); });
    guard(tag, [] { WarnSetupChange(); });
}

void setup::commitPrizePercent() {
    AppContext& c = ctx();
    SetupModel& f = c.setup;
    TourRecord& r = c.mytour;
    // Kept as typed; only shown with two decimals.
    const double value = boxAmount(f, Box::PrizePercent).value_or(0);
    if (value == r.PrizePct) return showInBox(c, Box::PrizePercent, r.PrizePct);
    if (value >= 0 && value <= 100) {
        r.PrizePct = value;
        f.setAmount(Box::PrizePercent, value);
        TourStat();
        WarnSetupChange();
        return;
    }
    c.msgBox(QStringLiteral("The percentage of registrations allocated to prize must be between 0 "
                            "and 100.  Now resetting previous value..."),
             Msg::OkOnly);
    TourStat(); // shows the stored percentage again
    f.requestFocus(Box::PrizePercent);
}

void setup::commitStartingPot() {
    AppContext& c = ctx();
    SetupModel& f = c.setup;
    TourRecord& r = c.mytour;
    const QString tag = QStringLiteral("CheckBPot");
    const std::optional<double> held = boxAmount(f, Box::StartingPot);
    if (!held && r.BreakPot < 0) return; // stays not set
    // Taken without a lower bound, so that a negative pot can be refused with its own message. A
    // blank box over a stored pot means 0.
    const double value = held.value_or(0);
    QString refusal;
    if (value > 100000)
        refusal = QStringLiteral("Break pool pot cannot exceed $100000. Now resetting previous "
                                 "value...");
    else if (value < 0)
        refusal = QStringLiteral("The breakpool Pot must be in the positive range.");
    if (!refusal.isEmpty()) {
        c.msgBox(refusal, Msg::OkOnly);
        return showInBox(c, Box::StartingPot,
                         r.BreakPot < 1 ? std::nullopt : std::optional(r.BreakPot), Then::Retry);
    }
    if (value == r.BreakPot) return showInBox(c, Box::StartingPot, r.BreakPot);
    // Whether tickets are sold only chooses the wording; the question itself is asked whenever
    // someone is registered.
    bool sold = false;
    guard(tag, [&] { sold = ticketsSold(c); });
    const QString question =
        sold ? QStringLiteral("The cumulative Breakpool pot is updated as tickets are sold.  The "
                              "starting pot should be enter prior to any registration and should "
                              "definitely not be changed once tickets have been sold.  Continue "
                              "with change of starting BreakPool pot?")
             : QStringLiteral("The current pot should be entered prior to any registration to the "
                              "tournament, and is automatically updated as tickets are sold.  "
                              "Continue with change of current BreakPool Pot?");
    if (registered(c) && !yes(c, question))
        return showInBox(c, Box::StartingPot, amountOrBlank(r.BreakPot), Then::Park);
    r.BreakPot = value;
    showInBox(c, Box::StartingPot, value);
    guard(tag, [&] { c.players.UpList2(r, true); });
}

void setup::commitTicketCost() {
    AppContext& c = ctx();
    TourRecord& r = c.mytour;
    const QString tag = QStringLiteral("BreakCostWrap");
    const double value = purse::cents(amountIn(boxAmount(c.setup, Box::TicketCost)));
    // The record is written only after all checks, so at each refusal it still holds the previous
    // cost to show.
    const auto refused = [&] { showInBox(c, Box::TicketCost, r.TicketCost, Then::Park); };
    if (value == r.TicketCost) return showInBox(c, Box::TicketCost, value);
    // The limit applies to the rounded cost: 1000.004 becomes 1000.00 and passes, 1000.01 is
    // refused.
    if (value > 1000) {
        c.msgBox(QStringLiteral("The maximum cost per BreakPool ticket is 1000.00  Now resetting "
                                "previous value..."),
                 Msg::OkOnly);
        return refused();
    }
    bool sold = false;
    guard(tag, [&] { sold = ticketsSold(c); });
    // Registrations without tickets owe nothing that depends on this cost, so the questions wait
    // for the first ticket sold. Both must be accepted, and Cancel at the second still keeps the
    // old cost.
    if (sold) {
        if (!yes(c, QStringLiteral("Some player have already purchased BreakPool ticket at ") +
                        money(r.TicketCost) +
                        QStringLiteral(" each.  Although this amount should not be changed at "
                                       "this time, if you wish to continue, all player's balance "
                                       "due will be re-calculate accordingly.  Continue with "
                                       "change of BreakPool ticket cost?")))
            return refused();
        if (c.msgBox(QStringLiteral("The balance due of all registered players will now be "
                                    "recalculate..."),
                     Msg::OkCancel) != Msg::Ok)
            return refused();
    }
    r.TicketCost = value;
    showInBox(c, Box::TicketCost, value);
    // The total due multiplies the tickets by the stored cost: with 3 tickets, going from 5.00 to
    // 6.00 adds 3.00.
    guard(tag, [] { UpdateTotalDue(); });
    guard(tag, [&] { c.players.UpList2(r, true); });
    guard(tag, [] { WarnSetupChange(); });
}

// Boxes count from 0 and the record's races from 1, so box k belongs to Race(k + 1).
void setup::commitRace(int k) {
    AppContext& c = ctx();
    SetupModel& f = c.setup;
    TourRecord& r = c.mytour;
    const double value = format::leadingNumber(f.raceText(k));
    if (value == r.Race(k + 1)) return; // the box keeps what was typed
    // The cap at 1000 brings a huge number into the range of int while leaving it above 25. Halves
    // go to the even neighbour: 6.5 gives 6, 7.5 gives 8, and 0.5 gives 0, which is then raised to
    // 1.
    int race = int(format::roundHalfEven(std::min(value, 1000.0)));
    if (race < 1) {
        race = 1;
        f.setRaceText(k, QStringLiteral("1"));
        f.requestSelectAll(Box::Race, k);
    } else if (race > 25) {
        // Shown before the drop to 25, as its text announces; a race below 1 is raised without a
        // message.
        c.msgBox(QString::fromUtf16(RaceLimitText), Msg::OkOnly);
        race = 25;
    }
    f.setRaceText(k, QString::number(race));
    r.Race(k + 1) = qint16(race);
    WarnSetupChange();
}

void setup::commitOtherGame() {
    AppContext& c = ctx();
    SetupModel& f = c.setup;
    // The text counts only while the fourth game choice is selected; otherwise the stored name
    // stays untouched.
    if (f.gameChoice().selected != 3) return;
    f.setOtherGameText(f.otherGameText().trimmed());
    // An empty box stays empty on screen, while the record gets the words "Not set".
    c.mytour.OtherGame = f.otherGameText().isEmpty() ? QStringLiteral("Not set") : f.otherGameText();
}

void setup::commitFootnote() {
    AppContext& c = ctx();
    c.setup.setFootnoteText(c.setup.footnoteText().trimmed());
    c.mytour.Comment = c.setup.footnoteText(); // blanks when empty
}

void setup::commitHighlight(int i) {
    AppContext& c = ctx();
    c.setup.setHighlight(i, c.setup.highlight(i).trimmed());
    // The cut applies to the record alone; the box keeps the whole trimmed text.
    c.mytour.Rule(i) = c.setup.highlight(i).left(40); // the line keeps its first 40 characters
}
