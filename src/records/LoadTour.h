#pragma once

#include <QByteArray>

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

// The open tournament as its bytes stand, to tell later whether anything changed it.
QByteArray tourImage();
// Makes the blank tournament again from the hall's defaults when the open one is still the
// untitled one whose image was `blank`; true when it did.
bool renewUntouchedBlankTour(const QByteArray& blank);
