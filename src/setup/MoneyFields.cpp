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
               Box retry = Box::PicGuard) {
    box = text;
    c.setup.changed();
    if (then == Then::Park && c.setup.isShown()) c.setup.requestFocus(Box::PicGuard);
    if (then == Then::Retry) c.setup.requestFocus(retry);
}

// An amount not set (negative) shows blank.
QString moneyOrBlank(double v) {
    return v < 0 ? QString() : money(v);
}

const QString registeredQuestion =
    QStringLiteral("Some player have already register, are you sure you want to change the ");

} // namespace

void WrapFee() {
    AppContext& c = ctx();
    SetupModel& f = c.setup;
    TourRecord& r = c.mytour;
    const QString tag = QStringLiteral("WrapFee");
    const bool empty = blank(f.txtFee);
    // Stored in cents, as the box shows it.
    const double value = empty ? 0 : purse::cents(amountIn(f.txtFee));
    if (!empty) f.txtFee = money(value);
    f.changed(); // shown formatted while the question is asked
    if (value == r.EntryFee) return showInBox(c, f.txtFee, money(r.EntryFee));
    if (empty && r.EntryFee == -1) return showInBox(c, f.txtFee, QString()); // stays not set
    if (registered(c) &&
        !yes(c, registeredQuestion + QStringLiteral("entry fee to ") + money(value) + u'?'))
        return showInBox(c, f.txtFee, moneyOrBlank(r.EntryFee), Then::Park);
    r.EntryFee = value;
    c.players.setEntryFee(r.EntryFee);
    showInBox(c, f.txtFee, money(value));
    guard(tag, [] { UpdateTotalDue(); });
    guard(tag, [&] { c.players.UpList2(r, true); });
    guard(tag, [] { TourStat(); });
}

void txtAdded_LostFocus() {
    SetupModel& f = ctx().setup;
    if (!blank(f.txtAdded)) f.txtAdded = money(amountIn(f.txtAdded));
    f.changed();
    WrapAdded();
}

void WrapAdded() {
    AppContext& c = ctx();
    SetupModel& f = c.setup;
    TourRecord& r = c.mytour;
    const QString tag = QStringLiteral("WrapAdded");
    // Stored in cents, as the box shows it.
    const double value = purse::cents(amountIn(f.txtAdded));
    if (value == r.AddedMoney) return showInBox(c, f.txtAdded, money(r.AddedMoney));
    if (registered(c) && !yes(c, registeredQuestion + QStringLiteral("money added to ") +
                                     format::mask(value, u"####0.00") + u'?'))
        return showInBox(c, f.txtAdded, money(r.AddedMoney), Then::Park);
    if (value > r.AddedMoney) guard(tag, [] { PlaySound(Sound::PurseGrows); });
    r.AddedMoney = value;
    showInBox(c, f.txtAdded, money(value));
    guard(tag, [] { TourStat(); });
    guard(tag, [] { WarnSetupChange(); });
}

void WrapPrizePct() {
    AppContext& c = ctx();
    SetupModel& f = c.setup;
    TourRecord& r = c.mytour;
    // Kept as typed; only shown with two decimals.
    const double value = format::leadingNumber(f.txtPprize);
    if (value == r.PrizePct) return showInBox(c, f.txtPprize, format::mask(r.PrizePct, u"00.00"));
    if (value >= 0 && value <= 100) {
        r.PrizePct = value;
        f.txtPprize = format::mask(value, u"00.00");
        TourStat();
        WarnSetupChange();
        return;
    }
    c.msgBox(QStringLiteral("The percentage of registrations allocated to prize must be between 0 "
                            "and 100.  Now resetting previous value..."),
             Msg::OkOnly);
    TourStat(); // shows the stored percentage again
    f.requestFocus(Box::txtPprize);
}

void CheckBPot() {
    AppContext& c = ctx();
    SetupModel& f = c.setup;
    TourRecord& r = c.mytour;
    const QString tag = QStringLiteral("CheckBPot");
    if (blank(f.txtCurPot) && r.BreakPot < 0) return; // stays not set
    const double value = format::leadingNumber(f.txtCurPot);
    QString refusal;
    if (value > 100000)
        refusal = QStringLiteral("Break pool pot cannot exceed $100000. Now resetting previous "
                                 "value...");
    else if (value < 0)
        refusal = QStringLiteral("The breakpool Pot must be in the positive range.");
    if (!refusal.isEmpty()) {
        c.msgBox(refusal, Msg::OkOnly);
        return showInBox(c, f.txtCurPot, r.BreakPot < 1 ? QString() : money(r.BreakPot),
                         Then::Retry, Box::txtCurPot);
    }
    if (value == r.BreakPot) return showInBox(c, f.txtCurPot, money(r.BreakPot));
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
        return showInBox(c, f.txtCurPot, moneyOrBlank(r.BreakPot), Then::Park);
    r.BreakPot = value;
    showInBox(c, f.txtCurPot, money(value));
    guard(tag, [&] { c.players.UpList2(r, true); });
}

void BreakCostWrap() {
    AppContext& c = ctx();
    SetupModel& f = c.setup;
    TourRecord& r = c.mytour;
    const QString tag = QStringLiteral("BreakCostWrap");
    const double value = purse::cents(amountIn(f.txtBreakCost));
    const auto refused = [&] { showInBox(c, f.txtBreakCost, money(r.TicketCost), Then::Park); };
    if (value == r.TicketCost) return showInBox(c, f.txtBreakCost, money(value));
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
    showInBox(c, f.txtBreakCost, money(value));
    guard(tag, [] { UpdateTotalDue(); });
    guard(tag, [&] { c.players.UpList2(r, true); });
    guard(tag, [] { WarnSetupChange(); });
}

void WrapRace(int k) {
    AppContext& c = ctx();
    SetupModel& f = c.setup;
    TourRecord& r = c.mytour;
    QString& box = f.txtOF(k);
    const double value = format::leadingNumber(box);
    if (value == r.Race(k + 1)) return; // the box keeps what was typed
    int race = int(format::roundHalfEven(std::min(value, 1000.0)));
    if (race < 1) {
        race = 1;
        box = QStringLiteral("1");
        f.requestSelectAll(Box::txtOF, k);
    } else if (race > 25) {
        c.msgBox(QString::fromUtf16(RaceLimitText), Msg::OkOnly);
        race = 25;
    }
    box = QString::number(race);
    r.Race(k + 1) = qint16(race);
    f.changed();
    WarnSetupChange();
}

void txtOther_LostFocus() {
    AppContext& c = ctx();
    SetupModel& f = c.setup;
    if (f.optType.selected != 3) return;
    f.txtOther = f.txtOther.trimmed();
    c.mytour.OtherGame = f.txtOther.isEmpty() ? QStringLiteral("Not set") : f.txtOther;
    f.changed();
}

void txtPublic_LostFocus() {
    AppContext& c = ctx();
    c.setup.txtPublic = c.setup.txtPublic.trimmed();
    c.mytour.Comment = c.setup.txtPublic; // blanks when empty
    c.setup.changed();
}

void txtRule_LostFocus(int i) {
    AppContext& c = ctx();
    QString& line = c.setup.txtRule(i);
    line = line.trimmed();
    c.mytour.Rule(i) = line.left(40); // the line keeps its first 40 characters
    c.setup.changed();
}
