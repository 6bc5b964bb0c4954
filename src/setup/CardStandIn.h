#pragma once

// What the setup window calls of the player database half until that half is built: the
// registration card's total due, and the player card's list, reload and save.

// The selected registration's total due (its tickets and the entry fee) and its tickets on
// the entry card; nothing while none is selected.
void UpdateTotalDue();

// Until the player card is built, each of these only notes in the log that it is not there.
// The player list from Player.plr.
void LoadBook();
// The card shows its player again, unsaved edits dropped.
void LoadBank();
// The player selected in the list onto the card.
void LoadAny();
// The card's buttons (4: Save).
void cmdBank_Click(int index);
