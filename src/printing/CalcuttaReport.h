#pragma once

#include <QString>

class PrintSurface;
struct TourRecord;

// The Calcutta report: page 1 with the header, the payout grid, the auction's information and
// totals, the eight prize-winner rows and the first three wager blocks; the other auctioned
// competitors' blocks six to a page. On a printer every page, each ended with a page break; on
// the preview page 1, the others through the preview's page selector (PrintPage).
//
// For a completed tournament it settles the Calcutta places as it prints them: each decided
// place held by a bought competitor has its prize stored on that slot, by the Calcutta's one
// rule (calcutta::claimOf); the report never clears a prize and does not save.
void PrintCalcutta(PrintSurface& out);

// The wager blocks of page `page` and its foot, from the count the last PrintCalcutta made.
// Page 1 completes what PrintCalcutta drew; a later page is drawn whole (the preview's page
// cleared first).
void PrintPage(PrintSurface& out, int page);

// The report's page header: title, print date, the tournament's state and its line.
void PrintCalcuttaHeader(PrintSurface& out);

namespace calcuttareport {
// Pages for `auctioned` competitors: 1 up to 3, then one more per six.
int pageCount(int auctioned);
// The first auction entry of `page` (1, 4, 10, 16, ...) and how many the page holds at most.
int firstEntry(int page);
int entriesOn(int page);
// The tournament line of the report's header and of the receipt.
QString tourLine(const TourRecord& tour);
// The allotment of a prize-winner row (18 characters): the amount and its percentage, the
// amount alone when it is too wide for both, hyphens when there is none.
QString allotment(double prize, double pct, bool decided);
// A prize-winner row: its place text and allotment, then for a decided place the alias, the
// full name, the buyer and the wager at their fixed character columns; an open place's row
// runs on in hyphens.
QString openRow(int rank, double prize, double pct);
QString decidedRow(int rank, double prize, double pct, const QString& alias,
                   const QString& fullName, const QString& buyer, double wager);
// A decided place whose alias no registration holds: the alias, and "N/A" for the full name,
// the buyer and the wager.
QString notFoundRow(int rank, double prize, double pct, const QString& alias);
} // namespace calcuttareport
