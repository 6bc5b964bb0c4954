/*
 * Decides and carries out the main window's commands: toolbar buttons, setup windows, auto-save
 * and the exit question. The refusal functions only choose a text, and an empty one means the
 * command may go on; their callers show the text and stop, or else open the window. A toolbar
 * click can meet two checks in turn, first the menu states in toolCommand(), then the record's own
 * conditions in the function that opens the window.
 */
#include "app/FrameCommands.h"

#include "app/Sounds.h"
#include "context/AppContext.h"
#include "platform/WindowService.h"
#include "printing/PrintRun.h"
#include "records/TourCommands.h"
#include "records/TourName.h"
#include "setup/Validation.h"

#include <algorithm>
#include <iterator>

namespace frame {

bool isToolIcon(int index) {
    return std::find(std::begin(ToolIcons), std::end(ToolIcons), index) != std::end(ToolIcons);
}

QString rankingUnavailableText() {
    return QStringLiteral("Current ranking is only available once the draw took place.\r\n\r\n"
                          "You may experiment using the Tournament simulator accessible from "
                          "the help menu.");
}

QString cannotSaveBeforeExitText() {
    return QStringLiteral("Marovex is not able to save the current tournament, please make a "
                          "hard copy for safety before exiting.");
}

// Only these three buttons follow a menu item. The Calcutta button passes here with an empty text
// and is checked in openCalcuttaManager().
QString toolbarRefusal(ToolButton button, const MenuStates& menus) {
    switch (button) {
    case ToolButton::Ranking: return menus.rankEnabled ? QString() : rankingUnavailableText();
    case ToolButton::Hall:
        return menus.hallEnabled ? QString()
                                 : QStringLiteral("Hall setup is unavailable during simulation.");
    case ToolButton::TourSetup:
        return menus.tourSetEnabled
                   ? QString()
                   : QStringLiteral("Tournament setup is unavailable during simulation.");
    default: return {};
    }
}

QString tourSetupRefusal(bool dbLinked) {
    if (dbLinked) return {};
    return QStringLiteral("You have no access to setup without the original player database.  "
                          "Hit the 'Print' icon and select 'Player list' to retrieve vital "
                          "tournament data.");
}

// The auction setting is tested before the database, so with option 2 and no linked database the
// user reads that the auction is set to 'No'. Any option other than 0 and 2 depends on the
// database alone.
QString calcuttaRefusal(int calcOption, bool dbLinked) {
    if (calcOption == 0)
        return QStringLiteral("The Calcutta manager is accessible once the Calcutta auction is "
                              "set to \"Yes\" within section 4 of the Tournament setup.");
    if (calcOption == 2)
        return QStringLiteral("Calcutta auction is currently set to 'No' for this Tournament.");
    if (!dbLinked)
        return QStringLiteral("You have no access to the Calcutta setup without the original "
                              "player database.  Hit the 'Print' icon and select 'Player list' "
                              "to retrieve vital tournament data.");
    return {};
}

void toolCommand(ToolButton button) {
    AppContext& c = ctx();
    const FrameState& f = c.app.frame;
    const MenuStates menus{f.enabled(MenuItem::mnuRank), f.enabled(MenuItem::mnuHall),
                           f.enabled(MenuItem::mnuTourSet)};
    const QString refusal = toolbarRefusal(button, menus);
    if (!refusal.isEmpty()) {
        c.msgBox(refusal, Msg::OkOnly);
        return;
    }
    switch (button) {
    case ToolButton::Open: mnuOpen_Click(); break;
    case ToolButton::New: mnuNew_Click(); break;
    case ToolButton::Print: printReport(Report::Tour8x11); break;
    case ToolButton::Ranking: c.windows->showRanking(); break;
    case ToolButton::Hall: openHallSetup(); break;
    case ToolButton::TourSetup: openTourSetup(); break;
    case ToolButton::Calcutta: openCalcuttaManager(); break;
    case ToolButton::ShowTables: break;
    }
}

void openHallSetup() {
    AppContext& c = ctx();
    const QString tag = QStringLiteral("mnuHallC");
    c.app.frame.closeInfoPanel();
    // The panel is already closed at this point, so it stays closed even if showing the hall fails
    // and is reported.
    guard(tag, [&] { c.windows->showHall(); });
}

void openTourSetup() {
    AppContext& c = ctx();
    const QString tag = QStringLiteral("mnuTourSet");
    const QString refusal = tourSetupRefusal(c.records.dbLinked);
    // A refusal returns before the info panel is closed, so a refused click leaves the window as
    // it was.
    if (!refusal.isEmpty()) {
        c.msgBox(refusal, Msg::OkOnly);
        return;
    }
    c.app.frame.closeInfoPanel();
    guard(tag, [&] { c.windows->showTourSetup(); });
}

void openCalcuttaManager() {
    AppContext& c = ctx();
    const QString refusal = calcuttaRefusal(c.mytour.CalcOption, c.records.dbLinked);
    if (!refusal.isEmpty()) {
        c.msgBox(refusal, Msg::OkOnly);
        return;
    }
    // The tournament is validated only once no refusal applies; if that fails, the manager stays
    // shut.
    if (ValidTour()) c.windows->showCalcutta();
}

void clickSound() {
    if (!ctx().noClickSound) PlaySound(Sound::Click);
}

bool switchAutoSave(bool checked, const std::function<bool()>& save) {
    AppContext& c = ctx();
    // The argument is the check mark before the click, so the new state is its opposite: true
    // coming in switches auto-save off.
    const bool now = !checked;
    c.records.autoSave = now;
    // When takeInCode() answers true, only the flag has been set: no click sound, no save, and the
    // menu items keep their state.
    if (c.takeInCode()) return now;
    const QString tag = QStringLiteral("mnuTAS");
    FrameState& w = c.app.frame;
    const MenuItem saveItem = MenuItem::mnuSave;
    PlaySound(Sound::Click);
    if (now) {
        // The outcome of the save is not looked at, so the menu changes below follow even when it
        // fails. Calling an empty std::function would throw, hence the test.
        guard(tag, [&] {
            if (save) save(); // its own messages say whether it worked
        });
        w.setEnabled(saveItem, false);
        w.setCaption(saveItem, QStringLiteral("Auto save ON"));
        w.setEnabled(MenuItem::mnuSaveAs, false);
    } else {
        w.setEnabled(saveItem, true);
        w.setCaption(saveItem, QStringLiteral("Save tournament"));
    }
    return now;
}

bool exitDialogue(const ExitRequest& request) {
    AppContext& c = ctx();
    const QString tag = QStringLiteral("PoolQueryUnload");
    // This step has its own guard, so a failure while saving the match definitions is reported and
    // the exit question still follows.
    guard(tag, [&] {
        if (request.simulatorVisible && request.racesChanged && request.saveMatchDefinitions)
            request.saveMatchDefinitions();
    });
    // Starts as a refusal, so a path that sets nothing keeps the program open.
    bool accept = false;
    const bool ran = guard(tag, [&] {
        const TourRecord& r = c.mytour;
        // A request without a save function counts as a failed save, which never lets the exit
        // through as if the tournament were stored.
        auto save = [&] { return request.saveTour && request.saveTour(); };
        if (r.closed() || isUntitled(r.FileTitle.text())) {
            // A closed tournament is kept already; a never-saved one is dropped.
            accept = c.msgBox(ExitQuestion, Msg::YesNo) == Msg::Yes;
        } else if (!c.records.autoSave) {
            const int a =
                c.msgBox(QStringLiteral("Save ") + r.FileTitle.text() + QStringLiteral("?"),
                         Msg::YesNoCancel, ExitTitle);
            // Yes leaves only if the save worked, No leaves without saving, and any other answer,
            // such as Cancel, stays.
            if (a == Msg::Yes)
                accept = save(); // a failed save has shown its own message
            else
                accept = a == Msg::No;
        } else if (!save()) {
            // The exit is not accepted here, so the program stays open and the user can still make
            // the hard copy.
            c.msgBox(cannotSaveBeforeExitText(), Msg::OkOnly);
        } else {
            accept = c.msgBox(r.TourName.text() +
                                  QStringLiteral(" tournament has been saved, exit Marovex?"),
                              Msg::YesNo) == Msg::Yes;
        }
    });
    // A failure inside the dialogue counts as a refusal too, even if an answer was being worked
    // on; closing is set only after a clear acceptance.
    if (!ran || !accept) return false;
    c.closing = true;
    return true;
}

} // namespace frame
