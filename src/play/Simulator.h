#pragma once

#include "setup/MoneyFields.h" // RaceLimitText: the race boxes share their limit

#include <QString>

// The simulator panel's procedures: entering and leaving simulation mode, the simulated field
// (single or double, the number of players, Assign), the tables open, the minutes per game,
// the races of the six round groups and their display on the chart, Reset and Close. The runs
// are in SimulationRun.

namespace play {
// "Tournament simulator...": the open tournament saved when the user wants it, then a blank
// simulated tournament with the panel shown.
void enterSimulation();
// OptSim(index): 0 single, 1 double elimination, through the setup window's optSD.
void chooseSimulatedType(int index);
// "Assign": the simulated players onto the chart, play started.
void assignSimulatedPlayers();
// Entry `index` of the open-tables list was chosen: the run buttons follow, and unless the
// status board moved the list (inCode), the first n tables are switched on and the others off.
void chooseOpenTables(int index);
// Entry `index` of the minutes list was chosen: the minutes per game, and the tables panel's
// minutes list follows.
void chooseSimulatedMinutes(int index);
// After a key in race box `index` (0..5), whose text is now `text`: a changed race is taken,
// put right when outside 1..25.
void raceTyped(int index, const QString& text);
// "Show races", and the races painted on the chart.
void showRacesClicked();
// "Reset": a blank simulated tournament; the races typed stay.
void resetSimulation();
// "Close": after "Exit simulation?", simulation mode ends and a blank tournament opens.
void closeSimulator();
// The panel moved with the mouse; x, y inside the panel (pixels).
void simulatorPanelPressed(int x, int y);
void simulatorPanelDragged(int x, int y);
void simulatorPanelReleased();
} // namespace play

// The simulated players into the draw order, byes after them, and play started.
void SimLoadPlayer();
// Paints the races on the chart.
void ShowRaces();
// Leaves simulation mode (outside it, only the controls and menus are enabled again).
void CloseSim();
// Offers to keep the panel's races as the hall's defaults.
void SaveMatchDefinitions();
