#pragma once

#include <functional>

// How the main window's commands reach the windows and procedures of other subsystems. Each one
// starts as a stand-in that notes in the log what it would open; the subsystem that builds the
// real window (or the start-up that owns it) puts its own in place.
struct PoolOpeners {
    std::function<void(int printKind)> frmPrint; // the print window, report preselected
    std::function<void()> mnuRank_Click;         // the results window with the ranking
    std::function<void()> frmTour;               // the tournament setup window, modal
    std::function<bool()> ValidTour;             // frmTour.ValidTour(0)
    std::function<void()> frmHall;               // the hall setup window, modal
    std::function<void()> frmCalcutta;           // the Calcutta manager, modal
    std::function<void()> frmWelcome;            // "How to reach us...", modal
    std::function<void()> mnuATovik_Click;       // the About box
    std::function<void()> mnuSim_Click;          // the simulator opens
    std::function<void()> UpdateScore;           // edit a closed tournament's match result
    std::function<void()> cmdCloseInfo_Click;    // the player info panel's "Close"
    std::function<void()> ShowTable;             // "Show tables" of the compact layout
    std::function<void()> SaveMatchDefinitions;  // keep the simulator's races as the hall's
    std::function<bool()> SaveTour;              // the file command
};

class Pool;

// The openers as they stand until the real windows land: those of windows not built yet note in
// the log what they would open; the welcome and About windows, the file save, the simulator's
// race offer, the "Show tables" toggle and the simulator's opening are the real ones or do what
// their subsystem says of them.
PoolOpeners standInOpeners(Pool& pool);
