#pragma once

#include "chart/ChampionAnnouncer.h"

// Declares the champion on the chart and closes the tournament in the record. The champion
// panel and its trophy are shown by the main window.
class ChampionStandIn : public ChampionAnnouncer {
public:
    void AnnWinner(int position) override;
};
