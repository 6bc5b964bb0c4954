#pragma once

#include <QString>

// The open tournament's registrations: registering the card's player, the registration list
// List2 and the entry card of the selected registration.

namespace players {
// "<-- Register in Tournament": the card's player (myplayer, curPlayerId) as the next slot
// (once `cmdBank2_Click`).
void registerCardPlayer();

// A line of List2 picked (index 0..): its registration on the entry card (once `List2_Click`).
void showRegistration(int index);
} // namespace players

// The entry card's boxes committed as they are left: the tickets (txtED) and the amount paid
// (txtPaid). The text typed is the model's txtED / txtPaid.
void WrapBreakBought();
void StorePaid();
// The e-mail registration mark clicked.
void ImaMR_Click();

// The registrations' part of the window as the record holds them: List2 rebuilt slot by slot
// until the first free one, and the caption of frmRegist.
void rebuildList2();
QString registrationCaption(int registrations);
// The entry card of regSlot redrawn from the record.
void showEntryCard();
