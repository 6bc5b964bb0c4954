#pragma once

#include <QString>

// The program's eight sounds, each a complete RIFF WAVE file among the resources; the value is
// the resource's number.
enum class Sound : int {
    PurseGrows = 101,   // the added money grows
    Click = 102,        // a button or option clicked
    Shuffle = 103,      // the starting positions are shuffled
    Draw = 104,         // the draw, and a competitor picked at the auction
    Win = 105,          // a match or the tournament won
    Beep = 106,         // a table clock ran over
    Sold = 107,         // a competitor sold at the auction
    AuctionOpenClose = 108,
};

namespace sounds {
constexpr Sound First = Sound::PurseGrows;
constexpr Sound Last = Sound::AuctionOpenClose;

// Where the sound lives among the program's resources.
QString resourcePath(Sound sound);
} // namespace sounds

// Plays `sound` unless sound is off or muted. Returns at once; a new sound cuts off the one
// playing. A sound that is not there plays nothing.
void PlaySound(Sound sound);

// "Sound On" of the Setup menu: inverts the check mark `checked` and returns the new one; sound
// is on exactly while the item is checked. Plays no click.
namespace sounds {
bool switchSound(bool checked); // (once mnuSound_Click)
} // namespace sounds
