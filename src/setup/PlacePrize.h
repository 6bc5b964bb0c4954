#pragma once

// Gives each of the first Calcutta places (only the champion's with championOnly) its prize of
// the last Calcutta settlement, by the Calcutta's one rule (awardPlaces): the first registration
// holding the place takes it when its competitor was bought, else it is unclaimed. Returns the
// champion's registration slot, 0 when no registration holds the champion's alias.
int SetPlacePrize(bool championOnly);
