#pragma once

// The setup window's buttons and links that open another window: the hall setup, the print
// window on the player list or the flyer, the Calcutta manager. The window lets the box being
// edited commit first, then calls these.
namespace frmtour {

// The caption line: the hall setup window; an error while opening it (it is up already) is
// no news to the user.
void lblLocation_Click();
// "Local setup": the same.
void Command3_Click();
// "Print Player list".
void Command4_Click();
// "Manager": the Calcutta manager, once the setup verifies.
void cmdManager_Click();
// "Print Flyer": asks first when the tournament has no web link yet, locks the setup when it
// is not locked, and prints only a locked setup.
void cmdFlyer_Click();

} // namespace frmtour
