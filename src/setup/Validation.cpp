/*
 * Decides whether a tournament setup is complete and lets the lock depend on that answer. Pending
 * edits are committed to the record first, then an untitled tournament is saved, and only then is
 * the record searched for unanswered options. The lock box runs through this check and ends in
 * showLockState, which swaps the sections and the summary. The model holds the lock as displayed,
 * while SetupLocked in the record is written only once a change is accepted.
 */
#include "setup/Validation.h"

#include "context/AppContext.h"
#include "platform/WindowService.h"
#include "players/BreakPool.h"
#include "players/Registration.h"
#include "records/TourCommands.h"
#include "records/TourName.h"
#include "setup/MoneyFields.h"
#include "setup/SetupWindowProcedures.h"

// Each kind of field has its own mark for unanswered: strings of x for the draw date and time, 0
// for the choices, -1 for the entry fee. An entry fee of 0 is therefore an answer, a free
// tournament.
QString validation::missingItems(const TourRecord& r) {
    QString list;
    // The line break comes first, so the list can follow a heading and stays empty when nothing is
    // added.
    auto add = [&list](const char* text) {
        list += QLatin1Char('\n');
        list += QLatin1String(text);
    };
    if (r.DrawDay.text() == u"xx") add("- Draw day");
    if (r.DrawMonth.text() == u"xxxxxxxxx") add("- Draw month");
    if (r.DrawYear.text() == u"xxxx") add("- Draw year");
    if (r.DrawTime.text() == u"xx:xx xx") add("- Draw time");
    if (r.GameType == 0) add("- Game type");
    // Appended to the line before: the other game's name is part of the game's answer.
    if (r.GameType == 4 && r.OtherGame.text() == u"Not set") list += QStringLiteral(", game type");
    if (r.Elimination == 0) add("- Elimination");
    if (r.Handicap == 0) add("- Handicap");
    if (r.CalcOption == 0) add("- Calcutta");
    if (r.BreakOption < 1) add("- Breakpool");
    // These are asked only when there is a pool; without one, the -1 left by dropping it is not
    // reported. A starting pot of 0 is accepted.
    if (r.hasBreakPool()) {
        if (r.TicketsToDraw == -1) add("- Number of break pool ticket drawn");
        if (r.TicketCost == 0) add("- Breakpool ticket cost");
        if (r.BreakPot < 0) add("- Breakpool starting Pot");
    }
    if (r.EntryFee == -1) add("- Entry fee");
    if (r.MaxEntries < 2) add("- Maximum entries");
    if (r.OpenMen == 0 && r.OpenWomen == 0) add("- Gender (or both)");
    if (r.OpenPro == 0 && r.OpenAmateur == 0) add("- Pro/amateur (or both)");
    return list;
}

bool ValidTour() {
    AppContext& c = ctx();
    const QString tag = QStringLiteral("ValidTour");
    TourRecord& r = c.mytour;
    // Races are committed even while a tournament loads; the money, ticket and payment boxes below
    // are not.
    for (int k = 0; k <= 5; ++k) guard(tag, [k] { setup::commitRace(k); });
    // The edits must reach the record before it is searched below, or a value just typed would be
    // reported as missing.
    if (!c.loading) {
        if (r.hasBreakPool()) {
            guard(tag, [] { setup::commitTicketCost(); });
            guard(tag, [] { setup::commitStartingPot(); });
        }
        guard(tag, [] { setup::commitEntryFee(); });
        guard(tag, [] { setup::commitPrizePercent(); });
        guard(tag, [] { setup::commitAddedMoney(); });
        guard(tag, [] { TicketDrawWrap(); });
        guard(tag, [] { WrapBreakBought(); });
        guard(tag, [] { StorePaid(); });
    }
    if (c.loading || c.simulation()) return true;

    // The flag carries the failure out, because a return inside the lambda leaves only the lambda.
    bool saveFailed = false;
    guard(tag, [&] {
        r.FileTitle = r.FileTitle.text();
        if (!isUntitled(r.FileTitle.text())) return;
        c.msgBox(QStringLiteral("Please save this new tournament setup before continuing."),
                 Msg::OkOnly);
        saveFailed = !SaveTour();
    });
    if (saveFailed) return false;

    const QString list = validation::missingItems(r);
    if (list.isEmpty()) return true;
    const QString heading = QStringLiteral(
        "You must answer all options before continuing.  The following information is "
        "missing...");
    // With the setup on screen the user is told what to fill in; otherwise the same list comes
    // with an offer to open it.
    if (c.setup.isShown()) {
        if (r.GameType == 4 && r.OtherGame.text() == u"Not set")
            c.setup.requestFocus(SetupModel::Box::OtherGame);
        c.msgBox(heading + QLatin1Char('\n') + list, Msg::OkOnly);
        return false;
    }
    const QString question = heading + QLatin1Char('\n') + list + QStringLiteral(".\n\n") +
                             QStringLiteral("Would you like to open ") + r.TourName.text() +
                             QStringLiteral(" tournament setup?");
    // The answer stays false even when the setup is opened, so the caller has to check again after
    // the gaps are filled.
    if (c.msgBox(question, Msg::YesNo) == Msg::Yes) guard(tag, [&] { c.windows->showTourSetup(); });
    return false;
}

void setup::showLockState() {
    AppContext& c = ctx();
    SetupModel& f = c.setup;
    const bool locked = f.locked();
    f.setPayoutBoxesEnabled(!locked);
    f.setSectionsVisible(!locked);
    // The summary is drawn before it is made visible, and cleared on unlocking so that no old one
    // remains.
    if (locked) {
        DrawPicLock();
    } else {
        f.clearSummary();
    }
    f.setSummaryVisible(locked);
}

// The model already holds the new tick when this runs, so a refusal must set it back. ValidTour
// runs for unlocking too, for its commits and prompts, but its answer counts only when locking.
void setup::lockChanged() {
    AppContext& c = ctx();
    SetupModel& f = c.setup;
    TourRecord& r = c.mytour;
    const QString tag = QStringLiteral("chkLock");
    if (c.simulation() || c.inCode) {
        c.inCode = false;
        return;
    }
    // Starting from false makes a guarded check that never reaches the assignment count as a
    // refusal.
    bool valid = false;
    guard(tag, [&] { valid = ValidTour(); });
    if (f.locked() && !valid) {
        f.setLocked(false); // put back without a second run
        return;
    }
    // Unlocking is refused once play has started; the record still says locked, so only the box is
    // put back.
    if (!f.locked() && r.started()) {
        c.msgBox(r.closed()
                     ? QStringLiteral("This tournament is now closed.  No modifications allowed.")
                     : QStringLiteral("The draw took place and the tournament has started, the "
                                      "set-up options cannot be altered."),
                 Msg::OkOnly);
        f.setLocked(true);
        return;
    }
    r.SetupLocked = f.locked() ? -1 : 0;
    setup::showLockState();
    // After the draw nobody is removed or registered and the payout is not reloaded.
    if (!f.locked() || r.started()) {
        // Unlocking enables all three. Locking after the start disables them, while locking before
        // it skips this block and leaves them as they are.
        const bool open = !f.locked();
        c.players.setRemoveEnabled(open);
        c.players.setRegisterEnabled(open);
        f.setReloadTableEnabled(open);
    }
}

void setup::setLocked(bool on) {
    SetupModel& f = ctx().setup;
    // Without a real change the validation and its questions are not run.
    if (f.locked() == on) return;
    f.setLocked(on);
    setup::lockChanged();
}
