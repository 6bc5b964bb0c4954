#pragma once

// The standing read off the chart with the prizes of the paid places. With y nonzero the places
// are printed on the results window from y down, and y ends below the last line; with record
// true each registered player's result is appended to his history in Player.plr. Always 0.
int GetResult(int& y, bool record);

// A closed tournament of this player database whose closing stopped before every result was in
// the players' history (TourRecord::historyPending): the results missing are written now, and
// a player whose history already holds this very result keeps it as it is, so none is written
// twice; a message says how many were missing. True when the history is whole now (the mark
// is dropped from the record in memory; the caller saves it).
bool finishHistory();

// The widest a line of names on the results window may grow, in twips.
constexpr int ResultsNameLineWidth = 8700;
