#pragma once

#include "play/WinConfModel.h"

#include <QString>

// The winner-confirmation window's procedures, on its model (ctx().play.winConf). Its caller
// sets resultPosition, the heading and the message, prepares it and shows it modally through
// the window service; the answer is also left in winConfOk. The per-game results of mytour are
// written here and nowhere else.

// Fills the window for the match of `position` (the winner's): names, race, boxes, buttons
// (editMode: editing a completed match's result), and starts the winner's blink.
void PrepareWinConf(int position, bool editMode);

namespace play {
// Each time the window shows: the check boxes take the tournament's flags, and one that
// changes acts as if clicked.
void winConfShown();
// "Record games won" / "Record scores" changed (the model holds the new check).
void recordGamesChanged();
void recordScoresChanged();

// "Correct" / "Save and Exit" (0) or "Incorrect" / "Cancel" (1). True when the window answered
// and hides; false after a refusal, which leaves it open with everything entered.
bool winConfAnswered(int index);
// A request to close the window other than its buttons: taken as "Incorrect".
void winConfClosing();

// The winner's name blinks.
void winConfBlinkTick();

// Keys typed into a box whose text was selected (as the focus leaves it): what the box's key
// filter lets through replaces the text; each refused key shows its message. The adding
// machine's keys are taken by it.
void winConfTyped(WinConfModel::Box box, const QString& keys);
} // namespace play

// The key filters' refusal.
inline constexpr char16_t DigitsOnlyText[] = u"Only Digits are accepted in this field.";
