#pragma once

#include <QString>

class PrintSurface;

// The match results on one letter page: every ready or completed match round by round, each
// winners' round followed by the losers' round of the same rank under its heading, in two
// columns. Failures are left to the print run.
void PrintMatchResults(PrintSurface& out);

// The heading of sequence number 1..127 of the match list ("A div." texts while double
// elimination is chosen); empty above 127.
QString RoundName(int sequence, bool doubleElimination);

namespace matchresults {
// The first position of sequence s and its partner.
struct Pair {
    int first, partner;
};
Pair pairOf(int sequence);
} // namespace matchresults
