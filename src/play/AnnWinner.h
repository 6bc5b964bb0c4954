#pragma once

#include <QString>

// The end of a tournament: the champion declared on the chart, confirmed by the operator, and
// the tournament closed with its winner panel, its Calcutta prize and the players' history.

// The side at `position` won the deciding final (125 or 126 single; 127, 128 or 254 double):
// its player goes into the champion's cell and the closing begins. Once per tournament: nothing
// while a champion is known (EndPos above 0).
void AnnWinner(int position);

// Marks the tournament completed and asks the operator to confirm the champion. Confirmed, the
// tournament closes: saved, its winner panel shown, each player's result recorded. Declined, it
// stays completed and open for corrections. Simulated tournaments are never saved or recorded;
// while the simulator plays, nothing happens.
void CloseTour();

namespace play {
// The winner panel moved with the mouse: a button pressed at (x, y) of the panel, the pointer
// moved to (x, y) of the panel, the button released. Twips.
void winnerPanelPressed(int x, int y);
void winnerPanelDragged(int x, int y);
void winnerPanelReleased();
} // namespace play

// The champion confirmation's message.
QString championConfirmationText();

inline constexpr char16_t SimulationRecordedText[] =
    u"During normal tournament, this action records ranking data in each individual player's "
    u"record. Simulation ended.";
inline constexpr char16_t SimulationDeclinedText[] =
    u"Under real tournament condition, you would be required to make your corrections, and right "
    u"click the tournament champion's position when ready to confirm and close the tournament.  "
    u"Simulation ended.";
inline constexpr char16_t ChampionDeclinedText[] =
    u"Make required corrections, and right click the tournament champion's position when ready "
    u"to confirm.";
// Closing went on after its save failed: the file does not know the tournament is closed.
inline constexpr char16_t ClosedUnsavedText[] =
    u"The tournament is closed in this program only: it could not be saved, so its file does "
    u"not know yet that the tournament is closed.  Save it again (File, \"Save tournament\", or "
    u"\"Save tournament as...\" for another file) before you leave Marovex or open another "
    u"tournament.";
