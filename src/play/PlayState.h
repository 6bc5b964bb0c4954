#pragma once

#include "play/SimulatorModel.h"
#include "play/StatusStandIn.h"
#include "play/TableModel.h"

struct TourRecord;

// Match play's state: the tables, the status board's counts, the simulator panel.
struct PlayState {
    explicit PlayState(TourRecord& tour)
        : tables(tour) {}

    TableModel tables; // on/off kept in the tournament record
    StatusCounts status;
    SimulatorModel sim;
};
