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

// An amount typed into a box: only digits and a point get in by the keys, and whatever gets in
// otherwise never reads below 0.
double amountIn(const QString& text) {
    return std::max(0.0, format::leadingNumber(text));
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

// `box` shows `text` (the stored value again, or the value just stored) and the window shows it.
void showInBox(AppContext& c, QString& box, const QString& text, Then then = Then::Stay,
               Box retry = Box::Parking) {
    box = text;
    c.setup.changed();
    if (then == Then::Park && c.setup.isShown()) c.setup.requestFocus(Box::Parking);
    if (then == Then::Retry) c.setup.requestFocus(retry);
}

// An amount not set (negative) shows blank.
QString moneyOrBlank(double v) {
    return v < 0 ? QString() : money(v);
}

const QString registeredQuestion =
    QStringLiteral("Some player have already register, are you sure you want to change the ");

} // namespace

void setup::commitEntryFee() {
    AppContext& c = ctx();
    SetupModel& f = c.setup;
    TourRecord& r = c.mytour;
    const QString tag = QStringLiteral("WrapFee");
    const bool empty = blank(f.entryFeeText);
    // Stored in cents, as the box shows it.
    const double value = empty ? 0 : purse::cents(amountIn(f.entryFeeText));
    if (!empty) f.entryFeeText = money(value);
    f.changed(); // shown formatted while the question is asked
    if (value == r.EntryFee) return showInBox(c, f.entryFeeText, money(r.EntryFee));
    if (empty && r.EntryFee == -1) return showInBox(c, f.entryFeeText, QString()); // stays not set
    if (registered(c) &&
        !yes(c, registeredQuestion + QStringLiteral("entry fee to ") + money(value) + u'?'))
        return showInBox(c, f.entryFeeText, moneyOrBlank(r.EntryFee), Then::Park);
    r.EntryFee = value;
    c.players.setEntryFee(r.EntryFee);
    showInBox(c, f.entryFeeText, money(value));
    guard(tag, [] { UpdateTotalDue(); });
    guard(tag, [&] { c.players.UpList2(r, true); });
    guard(tag, [] { TourStat(); });
}

void setup::leaveAddedMoney() {
    SetupModel& f = ctx().setup;
    if (!blank(f.addedMoneyText)) f.addedMoneyText = money(amountIn(f.addedMoneyText));
    f.changed();
    setup::commitAddedMoney();
}

void setup::commitAddedMoney() {
    AppContext& c = ctx();
    SetupModel& f = c.setup;
    TourRecord& r = c.mytour;
    const QString tag = QStringLiteral("WrapAdded");
    // Stored in cents, as the box shows it.
    const double value = purse::cents(amountIn(f.addedMoneyText));
    if (value == r.AddedMoney) return showInBox(c, f.addedMoneyText, money(r.AddedMoney));
    if (registered(c) && !yes(c, registeredQuestion + QStringLiteral("money added to ") +
                                     format::mask(value, u"####0.00") + u'?'))
        return showInBox(c, f.addedMoneyText, money(r.AddedMoney), Then::Park);
    if (value > r.AddedMoney) guard(tag, [] { PlaySound(Sound::PurseGrows); });
    r.AddedMoney = value;
    showInBox(c, f.addedMoneyText, money(value));
    guard(tag, [] { TourStat(); });
    guard(tag, [] { WarnSetupChange(); });
}

void setup::commitPrizePercent() {
    AppContext& c = ctx();
    SetupModel& f = c.setup;
    TourRecord& r = c.mytour;
    // Kept as typed; only shown with two decimals.
    const double value = format::leadingNumber(f.prizePercentText);
    if (value == r.PrizePct)
        return showInBox(c, f.prizePercentText, format::mask(r.PrizePct, u"00.00"));
    if (value >= 0 && value <= 100) {
        r.PrizePct = value;
        f.prizePercentText = format::mask(value, u"00.00");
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
    if (blank(f.startingPotText) && r.BreakPot < 0) return; // stays not set
    const double value = format::leadingNumber(f.startingPotText);
    QString refusal;
    if (value > 100000)
        refusal = QStringLiteral("Break pool pot cannot exceed $100000. Now resetting previous "
                                 "value...");
    else if (value < 0)
        refusal = QStringLiteral("The breakpool Pot must be in the positive range.");
    if (!refusal.isEmpty()) {
        c.msgBox(refusal, Msg::OkOnly);
        return showInBox(c, f.startingPotText, r.BreakPot < 1 ? QString() : money(r.BreakPot),
                         Then::Retry, Box::StartingPot);
    }
    if (value == r.BreakPot) return showInBox(c, f.startingPotText, money(r.BreakPot));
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
        return showInBox(c, f.startingPotText, moneyOrBlank(r.BreakPot), Then::Park);
    r.BreakPot = value;
    showInBox(c, f.startingPotText, money(value));
    guard(tag, [&] { c.players.UpList2(r, true); });
}

void setup::commitTicketCost() {
    AppContext& c = ctx();
    SetupModel& f = c.setup;
    TourRecord& r = c.mytour;
    const QString tag = QStringLiteral("BreakCostWrap");
    const double value = purse::cents(amountIn(f.ticketCostText));
    const auto refused = [&] { showInBox(c, f.ticketCostText, money(r.TicketCost), Then::Park); };
    if (value == r.TicketCost) return showInBox(c, f.ticketCostText, money(value));
    if (value > 1000) {
        c.msgBox(QStringLiteral("The maximum cost per BreakPool ticket is 1000.00  Now resetting "
                                "previous value..."),
                 Msg::OkOnly);
        return refused();
    }
    bool sold = false;
    guard(tag, [&] { sold = ticketsSold(c); });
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
    showInBox(c, f.ticketCostText, money(value));
    guard(tag, [] { UpdateTotalDue(); });
    guard(tag, [&] { c.players.UpList2(r, true); });
    guard(tag, [] { WarnSetupChange(); });
}

void setup::commitRace(int k) {
    AppContext& c = ctx();
    SetupModel& f = c.setup;
    TourRecord& r = c.mytour;
    QString& box = f.raceTexts(k);
    const double value = format::leadingNumber(box);
    if (value == r.Race(k + 1)) return; // the box keeps what was typed
    int race = int(format::roundHalfEven(std::min(value, 1000.0)));
    if (race < 1) {
        race = 1;
        box = QStringLiteral("1");
        f.requestSelectAll(Box::Race, k);
    } else if (race > 25) {
        c.msgBox(QString::fromUtf16(RaceLimitText), Msg::OkOnly);
        race = 25;
    }
    box = QString::number(race);
    r.Race(k + 1) = qint16(race);
    f.changed();
    WarnSetupChange();
}

void setup::commitOtherGame() {
    AppContext& c = ctx();
    SetupModel& f = c.setup;
    if (f.gameChoice.selected != 3) return;
    f.otherGameText = f.otherGameText.trimmed();
    c.mytour.OtherGame = f.otherGameText.isEmpty() ? QStringLiteral("Not set") : f.otherGameText;
    f.changed();
}

void setup::commitFootnote() {
    AppContext& c = ctx();
    c.setup.footnoteText = c.setup.footnoteText.trimmed();
    c.mytour.Comment = c.setup.footnoteText; // blanks when empty
    c.setup.changed();
}

void setup::commitHighlight(int i) {
    AppContext& c = ctx();
    QString& line = c.setup.highlights(i);
    line = line.trimmed();
    c.mytour.Rule(i) = line.left(40); // the line keeps its first 40 characters
    c.setup.changed();
}
