#pragma once

#include <QString>

struct TourRecord;

// One registration of the open tournament as the registration list holds it: who holds slot
// k and what the slot has paid, bought and been auctioned for. Read from the tournament record;
// what the registration itself owns (the slot's player, alias and sex) is written back to it.
struct RegisteredPlayer {
    int slot = 0;         // 1..64, the player's starting number until the Draw
    int playerId = 0;     // the record number in Player.plr
    QString alias;        // trimmed
    bool male = false;    // the record's Sex 1; any other registered sex shows as female
    double paid = 0;
    int tickets = 0;      // break-pool tickets bought
    bool seeded = false;  // keeps its slot when the positions are randomized
    bool emailMark = false; // registered by e-mail
    double wager = 0;     // the Calcutta amount
    double balance = 0;   // what the slot still owes (BalanceDue)

    static RegisteredPlayer of(const TourRecord& tour, int slot);
    friend bool operator==(const RegisteredPlayer&, const RegisteredPlayer&) = default;
};

// The registration list's line of a registration, in its fixed columns (Courier New):
// the slot, "=" when seeded, the alias in 8, the Calcutta amount in 6, the tickets, the
// balance due in 6 and the sex. A number longer than its column is shown whole and pushes
// the later columns right.
QString registrationLine(const RegisteredPlayer& registration);
