#pragma once

// The player database column's procedures over the players' model: the list from Player.plr,
// the card loaded from it, and the card's buttons (4: Save). Until they are wired to the
// player database they only note in the log that they are not there.

// The player list from Player.plr.
void LoadBook();
// The card shows its player again, unsaved edits dropped.
void LoadBank();
// The player selected in the list onto the card.
void LoadAny();
// The player card's buttons.
void cmdBank_Click(int index);
