/*
 * Moves payout tables between the manager's working copy and the built-in, hall and tournament
 * records. The elimination picks both the table of the kind and the number of rows copied, so
 * loading and storing must be given the same one. Everything happens in memory; writing the
 * records to file is left to the callers.
 */
#include "calcutta/CalcuttaWorkTable.h"

#include "records/HallRecord.h"
#include "records/RecordsState.h"
#include "records/TourRecord.h"

#include <algorithm>

namespace calcutta {

namespace {
// An elimination not yet set (0) counts as double here, and so everywhere below.
bool singleKind(int elimination) {
    return elimination == 1;
}
QString tourName(const TourRecord& tour) {
    return tour.TourName.text().trimmed();
}
} // namespace

// The extra row is the bound row above the places: 4 + 1 for single, 6 + 1 for double.
int workRows(int elimination) {
    return placeCount(!singleKind(elimination)) + 1;
}

void loadWorkTable(WorkTable& work, TableSource source, int elimination, const TourRecord& tour,
                   const HallRecord& hall, const RecordsState& builtin) {
    // Clears what the copy does not reach: after a double table, a single one fills only 5 rows
    // and rows 6 and 7 would keep old percentages.
    work.fill(0);
    const bool single = singleKind(elimination);
    const int rows = workRows(elimination);
    switch (source) {
    case TableSource::Builtin:
        single ? copy(work, builtin.TovikCalcS, rows) : copy(work, builtin.TovikCalcD, rows);
        break;
    case TableSource::Hall:
        single ? copy(work, hall.CalcS, rows) : copy(work, hall.CalcD, rows);
        break;
    case TableSource::Tournament:
        single ? copy(work, tour.CalcS, rows) : copy(work, tour.CalcD, rows);
        break;
    }
}

void storeWorkTable(const WorkTable& work, int elimination, TourRecord& tour) {
    const int rows = workRows(elimination);
    singleKind(elimination) ? copy(tour.CalcS, work, rows) : copy(tour.CalcD, work, rows);
}

void storeHallDefault(const WorkTable& work, int elimination, HallRecord& hall) {
    const int rows = workRows(elimination);
    singleKind(elimination) ? copy(hall.CalcS, work, rows) : copy(hall.CalcD, work, rows);
}

// The count is held to the 64 slots; zero or a negative count skips the loop and gives false.
bool wagersRegistered(const TourRecord& tour, int registrations) {
    const int last = std::clamp(registrations, 0, 64);
    for (int k = 1; k <= last; ++k)
        if (tour.Wager(k) > 0) return true;
    return false;
}

QString tableCaption(const TourRecord& tour) {
    return tourName(tour) + u" tournament / Calcutta payout table"_qs;
}

QString loadQuestion(TableSource source, const TourRecord& tour) {
    switch (source) {
    case TableSource::Builtin:
        return u"Load "_qs + tourName(tour) +
               u" tournament table as per Marovex Calcutta default?"_qs;
    case TableSource::Hall:
        return u"Load "_qs + tourName(tour) + u" tournament table as per Hall Calcutta default?"_qs;
    case TableSource::Tournament:
        return u"Reload "_qs + tourName(tour) + u" tournament table as previously saved?"_qs;
    }
    // Reached only by a value outside the three sources.
    return {};
}

} // namespace calcutta
