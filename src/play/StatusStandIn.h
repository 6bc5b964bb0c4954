#pragma once

class ChartModel;

// Until the status board is built: the recount of the matches by state and the choice of the
// hot rack, read from the chart model.
struct StatusCounts {
    int inProgress = 0;
    int waitingTable = 0;
    int terminated = 0;
    int notStarted = 0;
    int awaitingRival = 0;
    int unshown = 0; // byes and placed positions
    int hotRack = 0; // 0 when no match waits for a table
};

StatusCounts recountStatus(const ChartModel& chart, bool doubleElimination);
