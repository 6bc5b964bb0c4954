#pragma once

#include <QChar>
#include <QString>

// The confirmation window's adding machine, on its model (ctx().play.scoreCalc): the operator
// adds up a match's points straight into one of the two score boxes. It opens under the box it
// serves from the box's button or from "+", "-", "x" ("*") or Enter typed in the box, takes
// digits and operators from its keys or the keyboard, writes each running total into the box
// and refuses totals above 9999 or below 0.
namespace scorecalc {

// Opens the machine for score box `index` (0 winner, 1 loser) with `sign` ("+", "-", "x")
// pending, or closes it when it is already open for that box. Opening for the other box
// closes it for the first one.
void PicCalcOn(int index, QChar sign);
// A new calculation from what the served box holds; a box holding 0 is emptied.
void reset();
// Applies the pending operator to the total and the number typed; with nothing typed, closes.
void process();
// The entry shows the number being typed.
void enter();
// The total into the served box; a total of 0 shows as an empty box.
void DisplayOut();
// Closes the machine (when open) and gives the focus back to the served box; what was typed
// and not applied is dropped.
void CloseCalc();

void boxButton(int index);
// Keys of the panel: 0..9 the digits, 10 clear ("c"), 12 "+", 13 "-", 14 "x".
void key(int index);
void equals();

// Character codes of the keys the machine takes besides digits and operators.
inline constexpr int Enter = 13;
inline constexpr int Esc = 27;

// A key the window previews while the machine is open, by its character code. True when the
// key is discarded (every key but a digit), so that it does not reach the focused control.
// While closed nothing is previewed and this answers false.
bool previewKey(int keyAscii);
// A key typed in score box `index` while the machine is closed: "+", "-", "x", "*" and Enter
// open it for that box and are taken (true); any other key is the box's own.
bool boxKey(int index, int keyAscii);
// The focus entered score box `index`: the machine closes if open. The focus stays in the box
// it entered.
void boxFocused(int index);
// The window answered, or the score boxes were hidden: the machine closes if open, the focus
// left alone.
void dismiss();

inline constexpr char16_t TooHighText[] =
    u"The total score for a single match may not exceed 9999.";
inline constexpr char16_t NegativeText[] =
    u"The total score for a single match may not be negative.";

} // namespace scorecalc
