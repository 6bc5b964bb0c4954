#pragma once

// The player database list and the card's loading from it. Until they are built, each only
// notes in the log that it is not there.

// The player list from Player.plr.
void LoadBook();
// The card shows its player again, unsaved edits dropped.
void LoadBank();
// The player selected in the list onto the card.
void LoadAny();
