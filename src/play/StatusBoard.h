#pragma once

#include "platform/Arr.h"

#include <QObject>
#include <QString>

class ChartModel;

// The matches of the chart counted by state, and the hot rack: the ready match a free table
// should take next.
struct StatusCounts {
    int inProgress = 0;
    int waitingTable = 0;
    int terminated = 0;
    int notStarted = 0;
    int awaitingRival = 0;
    int unshown = 0; // byes and placed positions
    int hotRack = 0; // 0 when no match waits for a table

    // The sum the board calls its total: every match but the ones awaiting a rival, which the
    // not-started count already holds.
    int total() const { return inProgress + notStarted + terminated + waitingTable; }
};

// Counts the chart: every match by its odd position (1..251 in double elimination, 1..125 in
// single), then the last final (128 against 254, or the champion's 127 against 253), which never
// waits for a table. Reads at most 128 positions.
StatusCounts recountStatus(const ChartModel& chart, bool doubleElimination);

// The status board lblStatus(0..5) as it reads: written by the status pass, shown by the board
// on the chart.
class StatusBoard : public QObject {
    Q_OBJECT
public:
    StatusBoard();

    const QString& line(int i) const { return m_text(i); }
    // The six lines for these counts.
    void show(const StatusCounts& counts);
    // One line by itself (the simulator writes its own words there).
    void setLine(int i, const QString& text);

    static QString lineText(int i, const StatusCounts& counts);

signals:
    void changed();

private:
    Arr<QString, 5> m_text;
};
