#pragma once

#include <QString>

// The display name of a tournament from its file title: without a ".tor" ending (any case),
// trimmed, first letter upper case.
QString tourNameFromTitle(const QString& fileTitle);

// A title that contains "UNTITLED" in any case counts as never saved.
bool isUntitled(const QString& fileTitle);

// Sets mytour.TourName from its file title, sets the captions that carry it and switches
// auto-save on for a tournament with a file, off for an untitled one.
void UpdateTourName();

// The status line and the setup window's web-status options from the tournament's state.
void SetPubStat();
