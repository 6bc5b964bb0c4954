#pragma once

#include "platform/Arr.h"

#include <QString>

// The player card's boxes txtBank(0..11) by what they hold.
namespace cardbox {
enum : int {
    Alias = 0,
    FullName = 1,
    Street = 2,
    City = 3,
    State = 4,
    Zip = 5,
    PhoneDay = 6,
    Ext = 7,
    PhoneEvg = 8,
    Email = 9,
    Handicap = 10,
    Note = 11,
    Count = 12
};
} // namespace cardbox

// What the player card shows: its boxes, the e-mail check box and the sex options.
struct PlayerCardValues {
    // The card's twelve boxes (once `txtBank(0..11)`).
    Arr<QString, 11> boxes;
    // The player asked to be told of new tournaments by e-mail (once `chkEmail`).
    bool emailMark = false;
    int sex = -1; // optSex: 0 Male, 1 Female, -1 neither chosen

    friend bool operator==(const PlayerCardValues&, const PlayerCardValues&) = default;
};

// The card's state, shown in its frame's caption.
enum class CardState {
    EmptyDatabase, // "Player database (empty)"
    NoPlayer,      // "Player database"
    Shown,         // "Player database Id#" + the player's id
    Adding,        // "Adding new player / bank Id#" + the next id
};
