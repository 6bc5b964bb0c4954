#pragma once

#include "play/PlayerNames.h"

#include <QList>
#include <QString>
#include <array>
#include <functional>

// The standing as the ranking prints it, built in one place for the ranking report, the
// results window, closing's record of the results and the results block of the tour charts:
// every place group of the elimination from the winner down, with its place text, its prize,
// and the players who hold it, each collected once off the chart (by his highest position).
struct PlaceGroup {
    int group = 0;        // 1..12 (double), 1..7 (single)
    QString place;        // paid places padded to 13 characters
    QString prize;        // the amount, or "--------"
    double prizeValue = 0; // 0 when the place pays nothing
    struct Player {
        QString alias;
        MainId id; // the name shown, and the player it belongs to
    };
    QList<Player> players; // in the chart's order, highest position first
};

// Seven groups in single elimination, twelve otherwise. Failures are reported under `tag`, and the group
// or player that failed is left out.
QList<PlaceGroup> placeGroups(const QString& tag);

// A place keeps this many lines of names; the first PrintedNameLines of them are printed.
constexpr int NameLinesKept = 20;
constexpr int PrintedNameLines = 12;

// The names of a place joined by " - " into lines no wider than `wrap` (as `width` measures
// them): a name that does not fit starts the next line; once every line is used, further names
// are left out.
std::array<QString, NameLinesKept> nameLines(const PlaceGroup& g, double wrap,
                                             const std::function<double(const QString&)>& width);
