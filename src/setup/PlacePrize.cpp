/*
 * Passes awardPlaces a limit of one or eight places and returns its slot.
 */
#include "setup/PlacePrize.h"

#include "calcutta/CalcuttaPrizes.h"

int SetPlacePrize(bool championOnly) {
    return awardPlaces(championOnly ? 1 : 8).slot;
}
