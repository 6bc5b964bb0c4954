#pragma once

#include <QString>

// The main window's player info panel over the players' model: a registered player's database
// record opened from the chart's pop-up, corrected, and saved by the player card's own save, so
// the setup window's list and card follow. The alias and the sex stay as they are.
namespace picinfo {

// "View ...'s info..." of the player pop-up: the player at popPosition, found by his alias
// among the registrations, is shown on the panel; otherwise the user is told and the panel
// stays closed.
void mnuInfo_Click();
// "Save updates": the record written back with the panel's boxes, the setup window's list line
// (and its card, when it shows this player) rewritten in place, the panel closed. A box the
// card's checks refuse keeps the panel open with the focus in it.
void cmdSaveInfo_Click();
// "Close": the panel hidden, edits dropped.
void cmdCloseInfo_Click();

// The panel's boxes and its e-mail mark, as the user changes them: a box's text typed, a box
// left (the card's checks on leaving), the mark clicked.
void txtBank_Change(int box, const QString& text);
void txtBank_LostFocus(int box);
void chkEmail_Click(bool checked);

// The message when the chart's alias is no registration's (or its record holds no player).
QString notFoundText();

} // namespace picinfo
