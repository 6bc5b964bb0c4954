/*
 * Forces a payout table's player bounds and percentages into their ranges.
 */
#include "records/ValueRange.h"

namespace valuerange {

void keepPayouts(PayoutTable& t) {
    for (int r = 1; r <= 8; ++r)
        for (int off : {payout::DoubleOffset, payout::SingleOffset}) {
            double& bound = t(off + 1, r);
            // An excessive bound becomes MaxPlayers here, before keepIn can see it as out of
            // range.
            if (bound > MaxPlayers) bound = MaxPlayers;
            keepIn(bound, 0.0, double(MaxPlayers), 0.0);
            for (int p = 1; p <= payout::placeCount(off); ++p)
                keepIn(t(off + 1 + p, r), 0.0, PctMax, 0.0);
        }
}

} // namespace valuerange
