#pragma once

// Gives each of the first Calcutta places (only the champion's with championOnly) its prize of
// the last Calcutta settlement: every registration whose alias holds that place takes it as
// its Calcutta prize. Returns the champion's registration slot, 0 when no registration holds
// the champion's alias.
int SetPlacePrize(bool championOnly);
