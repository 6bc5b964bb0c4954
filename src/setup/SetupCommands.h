#pragma once

// The setup window's buttons and links that open another window: the hall setup, the print
// window on the player list or the flyer, the Calcutta manager. The window lets the box being
// edited commit first, then calls these.
namespace frmtour {

// The caption line: the hall setup window; an error while opening it (it is up already) is
// no news to the user.
void openHallFromCaption();
// "Local setup": the same.
void openLocalSetup();
// "Print Player list".
void printPlayerList();
// "Manager": the Calcutta manager, once the setup verifies.
void openCalcuttaManager();
// "Print Flyer": asks first when the tournament has no web link yet, locks the setup when it
// is not locked, and prints only a locked setup.
void printFlyer();

} // namespace frmtour
