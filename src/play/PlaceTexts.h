#pragma once

#include <QList>
#include <QString>

// Which place a player standing at a chart position is sure of and plays for, and the final
// standing read off the chart.

// Rebuilds the double elimination's headings and place groups for a field of `players`.
void SetPositionLabels(int players);

// The place text of position p, ending in " (info)"; PlaceGroup is set to its place group
// (0: no place).
QString GetRank(int p);

// The standing: every alias on the chart once, by its highest position, with its place group,
// highest position first.
struct Standing {
    QString alias;
    int placeGroup = 0;
    friend bool operator==(const Standing&, const Standing&) = default;
};
QList<Standing> standingScan();

// Fills TopAlias(1..8) with the aliases of the first places; always 0.
int TopPlaces();
