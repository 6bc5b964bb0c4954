#pragma once

#include <QString>

// Sections 1 and 6 of the setup window: the draw's day, month, year and time, and the maximum
// and minimum entries. Each choice is stored in the tournament at once. Code moves a list with
// setList, which runs the list's click as the user's choice does.

#include "setup/SetupModel.h"

// Keeps the chosen day possible in the chosen month; while a tournament loads it corrects
// without a message.
void FixDay();
// Fewer registrations than the minimum: the offer to lower the minimum to `registrations`,
// which Yes does (the minimum list follows). False when the answer is No.
bool offerLowerMinimum(int registrations);

namespace setup {

// The lists' clicks (once cmbDay_Click .. cmbTime_Click, cmbEntry_Click, cmbMin_Click).

void dayChosen();
void monthChosen();
void yearChosen();
void timeChosen();
void maxEntriesChosen();
void minEntriesChosen();

// Selects entry `index` of `list`; the click runs when the selection changes. An index outside
// the list changes nothing.
void setList(SetupList list, int index);

} // namespace setup

// While a tournament is applied: the lists moved to the stored date (year first, so a stored
// 29 February stays) and entry limits. A stored text no list holds becomes the placeholder; a
// date that does not exist its month's last day; limits that contradict each other or the
// registrations the nearest allowed values.
void applyDrawDate();
void applyEntries();

namespace drawdate {
// The last day of month m (1..12) in year y; y 0 is a year not chosen (February has 28 days).
int lastDay(int month, int year);
} // namespace drawdate
