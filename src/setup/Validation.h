#pragma once

#include "records/TourRecord.h"

#include <QString>

namespace validation {
// The list of unanswered options of a setup, each item a line break and its text; empty when
// every option is answered.
QString missingItems(const TourRecord& tour);
} // namespace validation

// Whether the tournament's setup is complete: commits the boxes being edited, asks for the
// first save of an untitled tournament, and tells the user what is missing. Always yes while a
// tournament loads and in simulation mode.
bool ValidTour();
namespace setup {

// The lock box was changed (by the user or by code outside inCode): validates and locks, or
// unlocks while play has not started; a refusal puts the box back.
void lockChanged();
// Shows the model's lock: the sections or the summary in their place.
void showLockState();
// Ticks or clears the lock box by code, through the same path as a click.
void setLocked(bool on);

} // namespace setup
