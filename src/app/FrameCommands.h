#pragma once

#include <QString>
#include <functional>

// The main window frame's commands and decisions that need no window: the toolbar's and the
// menus' commands with their refusals, the auto-save switch, the click sound of the toolbar and
// the info panel, and the exit dialogue. The window's handlers call these; the windows they
// open are the window service's.
namespace frame {

// The toolbar icons that carry a command, left to right, by picture number.
inline constexpr int ToolIcons[] = {0, 1, 4, 5, 7, 6, 9, 8};
// The command of each of those icons, numbered as the icon's picture.
enum class ToolButton { Open = 0, New = 1, Print = 4, Ranking = 5, Hall = 6, TourSetup = 7,
                        ShowTables = 8, Calcutta = 9 };
bool isToolIcon(int index);

// The menu states the toolbar looks at.
struct MenuStates {
    bool rankEnabled = false;
    bool hallEnabled = true;
    bool tourSetEnabled = true;
};

// The button's refusal given the menu states; empty when the icon goes on with its command.
QString toolbarRefusal(ToolButton button, const MenuStates& menus);
// The setup command's refusal; empty when the setup window may open.
QString tourSetupRefusal(bool dbLinked);
// The Calcutta command's refusal (calcOption 0 not set, 1 yes, 2 no); empty when it goes on.
QString calcuttaRefusal(int calcOption, bool dbLinked);

// The toolbar button released: its refusal, or its command. "Show tables"
// changes the window's own layout, so the window handles it itself.
void toolCommand(ToolButton button);
// Setup: "Local Pool Hall set-up...": the player info panel closes, the hall window opens.
void openHallSetup();
// Setup: the tournament setup, refused without the original player database; the player info
// panel closes first.
void openTourSetup();
// Tool: "Calcutta Manager...": refused unless the tournament has a Calcutta auction and its
// player database; opens once the setup verifies.
void openCalcuttaManager();

QString rankingUnavailableText();
QString cannotSaveBeforeExitText();
inline const QString ExitQuestion = QStringLiteral("Exit Marovex?");
inline const QString ExitTitle = QStringLiteral("Exiting Marovex");

// The click of a toolbar icon pressed or of the info panel's boxes: sound 102 unless
// noClickSound is set.
void clickSound();

// "Tournament Auto-save" clicked while its check mark was `checked`: returns the new mark, also
// kept in ctx().records.autoSave. Switching on saves through `save` and disables Save and Save As;
// switching off enables Save only. Run-time errors are reported under "mnuTAS".
bool switchAutoSave(bool checked, const std::function<bool()>& save);

// What the exit dialogue needs of the window.
struct ExitRequest {
    bool simulatorVisible = false;
    bool racesChanged = false;
    std::function<void()> saveMatchDefinitions; // asks to keep the simulator's races
    std::function<bool()> saveTour;             // SaveTour
};

// The exit dialogue, run whenever the main window is about to close: true when it may close
// (ctx().closing is then set), false to keep it open. A run-time error is reported under
// "PoolQueryUnload" and keeps the window open, so nothing unsaved is dropped.
bool exitDialogue(const ExitRequest& request);

} // namespace frame
