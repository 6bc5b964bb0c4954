#pragma once

// Until the prize per place is built: the prizes of the places, and the champion's slot
// (championOnly), 0 for none.
int SetPlacePrize(bool championOnly);
