#pragma once

#include <QString>

// The setup window's own procedures, the ones that belong to no single section: the location
// line, the warning after a change, the help texts, the text block switch, the link, the
// summary and the closing.

// The location line from the hall and the tournament.
void SetCaption();
// A setting was changed: once play has started or ended a message says so; in setup, with
// players registered, the banner shows for two seconds. Nothing while a tournament loads.
void WarnSetupChange();
// The help text of icon 0..5; empty for any other.
QString helpText(int index);
namespace setup {

void showHelp(int index);
// 0 "Highlights": the five lines; 1 "Manager's footnote": the footnote over them.
void switchTextBlock(int index);
// Opens the published tournament's page (http or https only); before any upload, says so.
void openWebLink();

} // namespace setup
// The locked summary, drawn afresh.
void DrawPicLock();

// What closing the window comes to.
enum class CloseAnswer {
    Unload, // the program is ending: no question
    Stay,   // cancelled, or a save that had to happen did not: the window stays open
    Hide,   // closed: the window is hidden, its state kept
};
// The closing, once the box being edited has committed: the card's unsaved edits and the
// tournament's first save are offered, a tournament with a file is saved.
CloseAnswer Form_QueryUnload();
