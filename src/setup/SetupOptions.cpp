/*
 * Turns a choice made in the setup window into tournament data, and takes it back when registered
 * players stand in its way. A selection enters through setOption or setOpenTo, which store it in
 * the setup model first and then run the matching handler, so the handler sees the new state and a
 * refusal has to undo it. The quiet undo goes through the same entry with c.inCode raised, which
 * makes the nested handler return at once. Accepted choices are written straight into the
 * tournament record of the shared context.
 */
#include "setup/SetupOptions.h"

#include "app/Sounds.h"
#include "context/AppContext.h"
#include "records/TourName.h"
#include "players/EntryCard.h"
#include "setup/Purse.h"
#include "setup/SetupWindowProcedures.h"

namespace {

// The warning after a stored change and the click sound; neither while a tournament loads.
void commonEnding() {
    AppContext& c = ctx();
    if (!c.loading) WarnSetupChange();
    if (!c.loading && !c.noClickSound) PlaySound(Sound::Click);
}

void runClick(SetupOption o, int i) {
    switch (o) {
    case SetupOption::Game: setup::gameChosen(i); break;
    case SetupOption::Elimination: setup::eliminationChosen(i); break;
    case SetupOption::Handicap: setup::handicapChosen(i); break;
    case SetupOption::Calcutta: setup::calcuttaChosen(i); break;
    case SetupOption::BreakPool: setup::breakPoolChosen(i); break;
    }
}

// Puts a refused option back under inCode; the handler the re-selection runs does nothing.
void putBack(SetupOption o, int i) {
    AppContext& c = ctx();
    {
        // The refused index is still the stored selection here, so setOption sees a difference and
        // really moves it back. The flag then stops the nested handler before it writes or asks
        // anything.
        FlagScope quiet(c.inCode);
        setup::setOption(o, i);
    }
    if (c.setup.isShown()) c.setup.requestFocus(SetupModel::Box::Parking);
}

int registrations() {
    return ctx().players.registrationCount();
}

} // namespace

// The selection is stored before the handler runs, because eliminationChosen reads it back from
// the model. Choosing the option already selected ends here, so no warning, click or recalculation
// follows.
void setup::setOption(SetupOption o, int i) {
    SetupModel& f = ctx().setup;
    const OptionState& g = f.option(o);
    if (i < 0 || i >= g.count || g.selected == i) return;
    f.setOptionSelected(o, i);
    runClick(o, i);
}

// Box numbers outside 0 to 3 are dropped here, which lets openToChanged treat its default case as
// box 3.
void setup::setOpenTo(int i, bool ticked) {
    SetupModel& f = ctx().setup;
    if (i < 0 || i > 3 || f.openTo(i) == ticked) return;
    f.setOpenTo(i, ticked);
    setup::openToChanged(i);
}

void setup::gameChosen(int i) {
    AppContext& c = ctx();
    SetupModel& f = c.setup;
    // Stored game codes are one above the index: index 0 gives 1, and index 3 gives 4, the game
    // whose name is typed in its own box.
    c.mytour.GameType = qint16(i + 1);
    f.setOtherGameVisible(i == 3);
    if (i == 3 && f.isShown()) f.requestFocus(SetupModel::Box::OtherGame);
    commonEnding();
}

// Works from the stored selection, not from the argument. The record gets its new code before the
// tour name and the prizes are redone, so neither runs on the old one.
void setup::eliminationChosen(int /*index*/) {
    AppContext& c = ctx();
    const QString tag = QStringLiteral("optSDC");
    // The payout grid's place texts and rows follow the elimination choice itself.
    c.mytour.Elimination = c.setup.eliminationChoice().selected == 0 ? 1 : 2;
    guard(tag, [&] {
        if (!c.simulation()) UpdateTourName();
    });
    EnterPrize();
    commonEnding();
}

void setup::handicapChosen(int i) {
    ctx().mytour.Handicap = qint16(i == 0 ? 1 : 2);
    commonEnding();
}

// Yes is taken at once; No is refused while a slot still carries a wager or an owner. On a refusal
// CalcOption has not been touched yet, so only the selection has to go back.
void setup::calcuttaChosen(int i) {
    AppContext& c = ctx();
    SetupModel& f = c.setup;
    TourRecord& r = c.mytour;
    if (c.takeInCode()) return;
    const QString tag = QStringLiteral("optCalcC");
    if (i == 0) {
        r.CalcOption = 1;
        f.setCalcuttaManagerVisible(true);
        commonEnding();
        return;
    }
    bool auctioned = false;
    // Slots count from 1 and stop at 64. One wager above 0 or one owner's name ends the scan, and
    // with no registrations nothing blocks the change.
    for (int k = 1; k <= registrations() && k <= 64 && !auctioned; ++k)
        auctioned = r.Wager(k) > 0 || !r.CalcOwner(k).text().isEmpty();
    if (auctioned) {
        c.msgBox(QStringLiteral("Some player have already been auctioned, please remove all "
                                "auctions from individual entry cards using the Calcutta manager "
                                "before removing the Calcutta option."),
                 Msg::OkOnly);
        putBack(SetupOption::Calcutta, 0);
        return;
    }
    commonEnding();
    f.setCalcuttaManagerVisible(false);
    r.CalcOption = 2;
}

namespace {
// The break pool dropped: its boxes closed and emptied, every slot's tickets back to 0.
void resetBreakPool() {
    AppContext& c = ctx();
    SetupModel& f = c.setup;
    PlayersModel& players = c.players;
    TourRecord& r = c.mytour;
    const QString tag = QStringLiteral("OptBreakC");
    r.TicketCost = 0;
    r.BreakOption = 2;
    players.setTicketsText(QString());
    // -1 stands for a number of draws not answered: missingItems asks for it again once the
    // tournament has a break pool.
    r.TicketsToDraw = -1;
    r.BreakDraws = 0;
    players.setBreakDraws(0);
    players.setTicketsToDraw(QString());
    f.setAmount(SetupModel::Box::TicketCost, 0.0);
    players.setCumulativePot(CumulativePot::notAvailable());
    for (int k = 1; k <= registrations() && k <= 64; ++k) r.Tickets(k) = 0;
    // The tickets must be back to 0 before this point, so that the totals and the player list are
    // refreshed from the emptied slots.
    guard(tag, [] { UpdateTotalDue(); });
    guard(tag, [&] { players.UpList2(r, true); });
}
} // namespace

// Removing the pool is immediate when no ticket is sold; otherwise two questions must both be
// accepted before anything is reset.
void setup::breakPoolChosen(int i) {
    AppContext& c = ctx();
    SetupModel& f = c.setup;
    TourRecord& r = c.mytour;
    if (c.inCode) return;
    const QString tag = QStringLiteral("OptBreakC");
    if (i == 0) {
        r.BreakOption = 1;
        c.players.setCumulativePot({});
        if (f.isShown()) f.requestFocus(SetupModel::Box::TicketCost);
        commonEnding();
        guard(tag, [&] { c.players.UpList2(r, true); });
        return;
    }
    bool sold = false;
    for (int k = 1; k <= registrations() && k <= 64 && !sold; ++k) sold = r.Tickets(k) > 0;
    if (!sold) {
        commonEnding();
        resetBreakPool();
        return;
    }
    const QString question = QStringLiteral(
        "Some player have already purchased BreakPool tickets.  Removing this option will "
        "recalculate the balance due of each player accordingly, and reset their ticket "
        "purchased to 0.  A negative balance makes them eligible for an equivalent refund.  (You "
        "may want to 'Print players list' before continuing.) Continue with removal of BreakPool "
        "from this tournament?");
    // Nothing has been written to the record yet, so after a No it is enough to return the
    // selection quietly.
    if (c.msgBox(question, Msg::YesNo) != Msg::Yes) {
        putBack(SetupOption::BreakPool, 0);
        return;
    }
    // Cancelling here differs from declining the first question: inCode stays down, so the Yes
    // branch runs again in full, with its warning, the cumulative pot set to its default and the
    // list refreshed. The tickets sold are kept.
    if (c.msgBox(QStringLiteral("The balance due of all registered players will now be "
                                "recalculate..."),
                 Msg::OkCancel) != Msg::Ok) {
        // Back to Yes with its whole handling.
        setup::setOption(SetupOption::BreakPool, 0);
        if (f.isShown()) f.requestFocus(SetupModel::Box::Parking);
        return;
    }
    resetBreakPool();
}

void setup::openToChanged(int i) {
    AppContext& c = ctx();
    SetupModel& f = c.setup;
    TourRecord& r = c.mytour;
    if (c.takeInCode()) return;
    // Just the men's and women's boxes are checked, and only when they are cleared. Clearing box 0
    // with one man registered is refused; pro and amateur can be cleared whoever is registered.
    if ((i == 0 || i == 1) && !f.openTo(i)) {
        const bool men = i == 0;
        bool registered = false;
        for (const RegisteredPlayer& p : c.players.registrations())
            registered = registered || p.male == men;
        if (registered) {
            c.msgBox(i == 0 ? QStringLiteral("Please remove all registered men from the "
                                             "tournament before turning off this option.")
                            : QStringLiteral("Please remove all registered Women from the "
                                             "tournament before turning off this option."),
                     Msg::OkOnly);
            {
                FlagScope quiet(c.inCode);
                setup::setOpenTo(i, true);
            }
            c.inCode = false;
            return;
        }
    }
    // Ticked is stored as -1 and clear as 0. The summary tests for -1 and missingItems for 0, so
    // another value would match neither.
    const qint16 v = f.openTo(i) ? -1 : 0;
    switch (i) {
    case 0: r.OpenMen = v; break;
    case 1: r.OpenWomen = v; break;
    case 2: r.OpenPro = v; break;
    default: r.OpenAmateur = v; break;
    }
    commonEnding();
}

void setup::seededChanged(bool ticked) {
    AppContext& c = ctx();
    PlayersModel& players = c.players;
    const int k = players.regSlot();
    if (k < 1 || k > 64) return;
    c.mytour.Seeded(k) = ticked ? -1 : 0;
    PlayersModel::RegistrationCard card = players.registrationCard();
    card.seeded = ticked;
    players.setRegistrationCard(card);
    // The record and the card are updated by now, so filling the card keeps both in step without a
    // sound or a change to the list.
    if (c.inCode) return; // the card is being filled
    if (!c.noClickSound) PlaySound(Sound::Click);
    // Only the mark changes on its line.
    const RegisteredPlayer* listed = players.registration(k);
    if (!listed) return;
    // The line is copied, marked and handed back whole, which leaves its other fields as they
    // were.
    RegisteredPlayer marked = *listed;
    marked.seeded = ticked;
    players.setRegistration(k, marked);
}
