#pragma once

// Clears what the open tournament put into the windows: chart, racks, tables, status board,
// registration list and setup options.
void ResetOperatingVariable();

// What LoadTour does once the windows are reset.
enum class TourLoad {
    NewBlank,  // a new blank tournament from the hall's defaults
    ShowAgain, // the record shown again unchanged
    ResetOnly, // nothing more
};
void LoadTour(TourLoad what);
