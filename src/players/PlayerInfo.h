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
// "Save updates": the record written back with the panel's boxes as they stand (trimmed, each
// cut to its field, nothing checked; the alias, the sex and what the panel does not show keep
// their stored values), the setup window's list line (and its card, when it shows this
// player) rewritten in place, the panel closed.
void saveInfo();
// "Close": the panel hidden, edits dropped.
void closeInfo();

// The most characters the panel's box `box` takes: more than most fields keep, since the save
// cuts each text to its field.
int boxLimit(int box);

// The panel's boxes and its e-mail mark, as the user changes them: a box's text typed, the
// mark clicked. The panel filters no key and checks no box.
void typeInInfoBox(int box, const QString& text);
void clickInfoEmailMark(bool checked);

// The message when the chart's alias is no registration's (or its record holds no player).
QString notFoundText();

} // namespace picinfo
