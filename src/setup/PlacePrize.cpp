#include "setup/PlacePrize.h"

int SetPlacePrize(bool /*championOnly*/) {
    return 0;
}
