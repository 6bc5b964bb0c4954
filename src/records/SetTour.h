#pragma once

#include <QString>
#include <QStringList>

struct HallRecord;
struct TourRecord;

// Shows the open tournament (mytour) in the windows: the setup window's options and
// registration list, the chart, the tables, the status line, the save menus and the champion
// panel. Binds a new tournament to this computer's player database and catches aliases changed
// in Player.plr. False when the tournament cannot be used here (registrations made with
// another computer's player database, still in setup): the caller opens a new one.
bool SetTour();

// Values a file can hold that no control or list has are taken as "not set" (or the nearest
// safe value) for that field, so nothing later indexes or computes with them. A race or prize
// share out of range takes the hall's, as a new tournament does.
void sanitizeTour(TourRecord& tour, const HallRecord& hall);

