/*
 * Holds the setup window's actions that reach beyond one section, working on the shared context
 * rather than on state of their own. Most are short passes from the records to the model or to a
 * message box. The closing is the longest path: it settles the player card first, then the
 * tournament file, and its answer tells the caller whether to unload, hide or keep the window. An
 * earlier step is not undone when a later one keeps the window open.
 */
#include "setup/SetupWindowProcedures.h"

#include "app/Links.h"
#include "context/AppContext.h"
#include "records/TourCommands.h"
#include "records/TourName.h"
#include "players/PlayerBook.h"

#include <QUrl>

void SetCaption() {
    AppContext& c = ctx();
    c.setup.SetCaption(c.hall, c.mytour);
}

void WarnSetupChange() {
    AppContext& c = ctx();
    if (c.loading) return;
    // State 1 and state 2 each interrupt with a message box. In other states the advice is shown
    // in the window instead, and only if someone is registered who could be affected.
    switch (c.mytour.TourState) {
    case 1:
        c.msgBox(QStringLiteral("Making changes once the tournament has started is a bad idea.  "
                                "Please ensure that everyone gets advised."),
                 Msg::OkOnly);
        break;
    case 2:
        c.msgBox(QStringLiteral("Making changes once the tournament has ended is irrelevant."),
                 Msg::OkOnly);
        break;
    default:
        if (c.players.registrationCount() > 0) c.setup.showAdvice();
        break;
    }
}

// An index outside 0 to 5 gives an empty text, which showHelp takes as a sign to open no box.
QString helpText(int index) {
    switch (index) {
    case 0:
        return QStringLiteral(
            "The tournament payout table is initially loaded according to the current Pool Hall "
            "setup.  Changing the Hall table does not affect existing tournaments, unless hitting "
            "the reload button.  Prizes & places will adjust dynamically as registrations are "
            "entered to the tournament.  To change the payout values for this tournament, adjust "
            "the local setup and hit 'Update to Hall standards'.  You may access local setup "
            "from the tournament's main window 'Setup' menu, or hit 'Local setup' from section 9 "
            "(Finalize).  The percentage allocated to prizes can be adjusted for each individual "
            "tournament using the 'Prize %' box.  'Added money' is not part of any Hall "
            "standards, and is entered per individual tournaments.");
    case 1:
        return QStringLiteral(
            "Default races are inserted on new tournaments according to the local Pool Hall "
            "setup.  Races can be adjusted for each individual tournaments using this section.  "
            "Once the tournament is in progress, each race is identified within the small "
            "triangle at the top right of the pool table where the player's rack has been "
            "dragged.  To change the default local setup, select 'Local Pool hall setup' from "
            "the main window's 'Setup' menu, or hit 'Local setup' from section 9 (Finalize).");
    case 2:
        return QStringLiteral(
            "Main tournament player's database.  In order to participate in any tournament, a "
            "new player must first be entered in this database.  The minimum information "
            "required is an Alias and sex.  Note that once a new record is entered, the Alias "
            "will be allowed to be modified only once.  The Database is accessible from ANY "
            "tournament setup.");
    case 3:
        return QStringLiteral(
            "These are tournament-specific highlights and features.  They will first default to "
            "the Hall setup, and may then be modified or adjusted for each tournament.  They "
            "appear on the flyer & the Web. ");
    case 4:
        return QStringLiteral(
            "Upload this tournament to the Web.  Pick one of the available 5 options and have "
            "your Username and Password ready.\r\n\r\n"
            "New event:\t'Planned', taking registration.\r\n"
            "Regs. status:\t'Planned', showing current number of registree, taking "
            "registration.\r\n"
            "Cancelled:\t'Tournament cancelled'.\r\n"
            "In progress:\t'Tournament started', with current ranking of all players.\r\n"
            "Completed:\t'Tournament ended', with final ranking results of all players.");
    case 5:
        return QStringLiteral(
            "Open the manager's comment.  This tournament-specific comment (Max. 250 "
            "characters) appears on the flyer & on the Web.  Use it to specify any other "
            "event-relevant details, or the tournament location if using a generic Tour ID.");
    default: return {};
    }
}

void setup::showHelp(int index) {
    const QString text = helpText(index);
    if (!text.isEmpty()) ctx().msgBox(text, Msg::OkOnly);
}

void setup::switchTextBlock(int index) {
    SetupModel& f = ctx().setup;
    // Just index 1 selects the footnote; another index brings back the lines and leaves the focus
    // where it is.
    const bool footnote = index == 1;
    f.showTextBlock(footnote);
    if (footnote) f.requestFocus(SetupModel::Box::Footnote);
}

// The model's link decides whether there is something to open, while the address itself is taken
// from the tournament record.
void setup::openWebLink() {
    AppContext& c = ctx();
    if (c.setup.webLink().isEmpty()) {
        c.msgBox(QStringLiteral("You must upload the tournament before using this hyperlink."),
                 Msg::OkOnly);
        return;
    }
    // Only a web page: the address comes from a file.
    const QUrl link(c.mytour.WebLink.text(), QUrl::StrictMode);
    const QString scheme = link.scheme().toLower();
    if (link.isValid() && !link.host().isEmpty() && (scheme == u"http" || scheme == u"https"))
        ShellOpen(link);
}

// Drawn from c.myhall and the current tournament. The records are read at the moment of the call,
// so a later change needs another call to appear.
void DrawPicLock() {
    AppContext& c = ctx();
    guard(QStringLiteral("DrawPicLock"), [&] { c.setup.drawSummary(c.myhall, c.mytour); });
}

CloseAnswer Form_QueryUnload() {
    AppContext& c = ctx();
    // When the program itself is ending, this returns before the card and the file are looked at,
    // so nothing is asked or saved here.
    if (c.closing) return CloseAnswer::Unload;
    PlayersModel& players = c.players;
    const PlayersModel::PlayerCard& card = players.card();
    if (card.saveEnabled) {
        if (c.msgBox(cardClosingQuestion(), Msg::YesNo) == Msg::Yes) {
            players::pressCardButton(players::CardButton::Save);
            // The card is held by reference and its flag is read again after the button press.
            // Still enabled means the edits are not stored, and closing now would lose them.
            if (card.saveEnabled) return CloseAnswer::Stay; // the save was refused
        } else {
            // On a No the edits are dropped by loading the card again.
            LoadBank();
        }
    }
    // A player still being added is abandoned: the card is loaded anew, adding mode ends and
    // refreshing is allowed again. Otherwise the hidden window would keep its adding state and
    // show it when reopened.
    if (card.adding) {
        LoadAny();
        players.setAdding(false);
        players.setRefreshEnabled(true);
    }
    TourRecord& r = c.mytour;
    r.FileTitle = r.FileTitle.text();
    if (isUntitled(r.FileTitle.text())) {
        // Yes closes only if the save succeeds, and No closes without a file. Cancel or another
        // answer keeps the window open, but card edits saved or dropped above stay that way.
        switch (c.msgBox(QStringLiteral("Save this new tournament setup?."), Msg::YesNoCancel)) {
        case Msg::Yes:
            if (!SaveTour()) return CloseAnswer::Stay;
            break;
        case Msg::No: break;
        default: return CloseAnswer::Stay;
        }
    } else {
        // The result is not used: a tournament that already has a title is hidden even if this
        // save fails.
        SaveTour(); // a failure has told the user already
    }
    // The advice is taken down so that it is not still showing when the window comes back.
    c.setup.setAdviceVisible(false);
    return CloseAnswer::Hide;
}
