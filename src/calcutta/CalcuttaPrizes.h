#pragma once

#include <QString>
#include <QStringView>

#include "platform/Arr.h"

struct TourRecord;

namespace calcutta {

// One settlement of a Calcutta: what the wagers of the first `competitors` slots, the prize
// allotment and the tournament's table of its elimination give. The manager's summary, the
// closing and the report all read it, so they cannot disagree.
struct Settlement {
    double total = 0;   // the wagers, added in slot order
    double pool = 0;    // allotment of the total, cut to whole units
    bool ranged = false; // a player range of the table holds the competitors
    int paidEntries = 0; // leading place entries with a percentage above 0
    // Places 1..8 (element 0 unused): amount won and the table percentage behind it. All 0
    // when no range holds the competitors.
    Arr<double, 8> prize;
    Arr<double, 8> pct;
    // Places 1..lastPlace carry an amount; with no paid entry place 1 takes the whole pool.
    int lastPlace = 0;
    double beneficiary() const { return total - pool; }
};

Settlement settle(const TourRecord& tour, int competitors);

// Who is paid the prize of a decided Calcutta place. Only a buyer can claim it: the prize of a
// competitor nobody bought is unclaimed and stays with the beneficiary, so it is never stored
// on a slot. The closing, the loading of a closed tournament and the Calcutta report all decide
// through this, so the champion's prize cannot be stored by one rule and counted by another.
struct PlaceClaim {
    int slot = 0;        // the first registration holding the place's alias; 0 when none does
    double prize = 0;    // the place's amount in the settlement
    bool bought = false; // that competitor was auctioned: the buyer takes the prize
    bool unclaimed() const { return slot > 0 && !bought; }
};
// The claim on `prize`, won by the competitor `alias`, among the first `competitors` slots.
PlaceClaim claimOf(const TourRecord& tour, int competitors, const QString& alias, double prize);
// Stores a bought place's prize on its slot; an unclaimed or unknown place stores nothing, and
// no prize is ever cleared.
void record(TourRecord& tour, const PlaceClaim& claim);

} // namespace calcutta

// The Calcutta settlement of the open tournament: from the wagers of the registrations, the
// prize allotment and the tournament's Calcutta table of its elimination, the prize pool (the
// result) and, in ctx().calcutta, each place's amount and table percentage. Each amount is
// rounded to whole units and place 1 takes what the rounding leaves over (or gives back).
// When no player range of the table holds the registrations it says so and returns 0, and the
// places keep the last settlement's figures.
double GetCalcutta();

// Gives Calcutta places 1..places of the open tournament's standing (TopPlaces) their claims on
// the last settlement's prizes, the bought ones stored on their slots; returns place 1's claim.
calcutta::PlaceClaim awardPlaces(int places);

// The champion panel's Calcutta line for the champion's claim, the prize written with
// `amountMask`: the buyer and the prize stored for him, the unclaimed prize of a champion nobody
// bought, or nothing when no registration holds the champion or there is no prize.
QString calcuttaWinnerLine(const TourRecord& tour, const calcutta::PlaceClaim& champion,
                           QStringView amountMask);

// Settles the Calcutta of the open tournament when it holds one, gives each decided place's
// prize to the registration that bought it, and returns the Calcutta line for the champion
// panel (empty without a Calcutta).
QString settleChampionCalcutta(QStringView amountMask);

inline constexpr char16_t NoCalcuttaRangeText[] =
    u"Could not match a player range with the Calcutta payout table.  Please make correction to "
    u"the Calcutta table in use.";
