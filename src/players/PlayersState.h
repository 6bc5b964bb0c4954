#pragma once

// The registration's and the draw's state.
struct PlayersState {
    int regSlot = 0;    // the selected registration slot, 0 = none
    int numPlayers = 0; // players placed by the last draw
};
