#pragma once

#include "records/CalcuttaTable.h"

#include <QString>

struct HallRecord;
struct RecordsState;
struct TourRecord;

// The Calcutta manager's working table (WorkTable), what fills it and where it goes. Element
// (j, k) is grid cell (row j, column k): j = 1 the range's bound, j = 2.. the places; k = 2..6
// the five competitor ranges. The kind is the tournament's Elimination: 1 single, any other
// value (2, or 0 while not set) double.
namespace calcutta {

using WorkTable = CalcuttaTable<10>;

// The grid's rows (GridRows): the bound row and the kind's places, 5 single and 7 otherwise.
int workRows(int elimination);
// The grid's columns (GridCols): the label column and the five ranges.
inline constexpr int WorkCols = LastRange;

// Where a table is loaded from: the built-in one, the hall's default, the tournament's as
// last stored.
enum class TableSource { Builtin, Hall, Tournament };

// Every element 0, then elements (j, k) for j = 1..workRows and k = 1..6 of the source's table
// of the kind.
void loadWorkTable(WorkTable& work, TableSource source, int elimination, const TourRecord& tour,
                   const HallRecord& hall, const RecordsState& builtin);
// The working table into the tournament's table of the kind, j = 1..workRows, k = 1..6; the
// table's other elements stay as they are.
void storeWorkTable(const WorkTable& work, int elimination, TourRecord& tour);
// The same into the hall's default table of the kind.
void storeHallDefault(const WorkTable& work, int elimination, HallRecord& hall);

// A registered slot (1..registrations) holds a wager.
bool wagersRegistered(const TourRecord& tour, int registrations);

// The frame's caption while the table is not edited.
QString tableCaption(const TourRecord& tour);
// The question asked before loading from `source`.
QString loadQuestion(TableSource source, const TourRecord& tour);

} // namespace calcutta
