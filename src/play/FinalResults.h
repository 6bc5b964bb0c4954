#pragma once

// The standing read off the chart with the prizes of the paid places. With y nonzero the places
// are printed on the results window from y down, and y ends below the last line; with record
// true each registered player's result is appended to his history in Player.plr. Always 0.
int GetResult(int& y, bool record);

// The widest a line of names on the results window may grow, in twips.
constexpr int ResultsNameLineWidth = 8700;
