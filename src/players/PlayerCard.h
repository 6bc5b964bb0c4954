#pragma once

// The player card's buttons (4: Save). Until the card is built it only notes in the log that
// the button is not there.
void cmdBank_Click(int index);
