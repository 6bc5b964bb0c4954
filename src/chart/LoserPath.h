#pragma once

#include <QList>
#include <QString>

class ChartModel;

// Two hints of the player pop-up that read the bracket: where a winners'-side player would go
// after a loss, and whose match a waiting position waits for.

// The positions the player of p passes through on the losers' side after losing p's match,
// p first: 127 gives 127 and 128; every other path ends with 253 and 254. Empty for 128 and
// above (the player is at the bar already).
QList<int> loserPath(int p);

// Blinks the loser's path of p (Timer2); "At the Bar" for 128 and above.
void DrillAllWay(int position);

// Which position a waiting hint is asked for.
enum class Waiting {
    Player, // p holds a player waiting for the opponent on its partner position
    Empty,  // p is the empty position itself
};

// The sentence about the match that will fill a waiting position, and that match's two
// positions (0 and 0 when no match feeds it).
struct WaitHint {
    QString text;
    int contenderA = 0;
    int contenderB = 0;
    friend bool operator==(const WaitHint&, const WaitHint&) = default;
};
WaitHint waitHint(const ChartModel& chart, int p, Waiting flag);

// Writes the hint into the pop-up's state line and keeps its match in ContenderA/ContenderB.
void WaitLog(int position, Waiting flag);
