#pragma once

#include <QString>

// The program's eight sounds, resources 101..108, each a complete RIFF WAVE file:
// 101 the purse grows, 102 a click, 103 the starting positions are shuffled, 104 the draw (and a
// competitor picked at the auction), 105 a win, 106 a beep (a table clock ran over), 107 sold,
// 108 the auction opens or closes.
namespace sounds {
constexpr int First = 101;
constexpr int Last = 108;

// Where the sound lives among the program's resources.
QString resourcePath(int soundId);
} // namespace sounds

// Plays sound `soundId` (101..108) unless sound is off or muted. Returns at once; a new sound
// cuts off the one playing. A sound that is not there plays nothing.
void PlaySound(int soundId);

// "Sound On" of the Setup menu: inverts the check mark `checked` and returns the new one; sound
// is on exactly while the item is checked. Plays no click.
bool mnuSound_Click(bool checked);
