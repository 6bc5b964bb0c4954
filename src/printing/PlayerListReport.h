#pragma once

#include <QString>

class PrintSurface;
struct PlayerRecord;

// The player list on one letter page: every registration in slot order with the player's
// history (tournaments and gain), tickets, balance due and Calcutta wager with its owner, in
// fixed-width columns of the surface's fixed-pitch face; the simulated players in a simulation.
void PrintPlayerList(PrintSurface& out);

namespace playerlist {
// The column header, 99 characters.
QString header();
// Slot k's line with the player database in use; `player` is the slot's record, or none when
// it could not be read (the registration's alias then, and "N/A" for the rest of the record).
QString databaseLine(int k, const PlayerRecord* player);
// Slot k's line of a tournament from another player database.
QString noDatabaseLine(int k);
// Slot k's line in a simulation.
QString simulationLine(int k);
} // namespace playerlist
