#pragma once

class ChartView;
class QLabel;
class QWidget;
class SimulatorPanel;
class TablesPanel;
struct StatusCounts;

// What the main window's construction asks of windows and panels that are not built yet: each
// does only what the construction needs of it, so the real one can take its place.
namespace poolstandins {

// The winner-confirmation window, loaded without being shown. No window yet.
void loadWinConf();
// The hall page link Image4 of the tournament panel, at the chart picture's top-left corner,
// hidden as designed; shown for a published hall with the hall's name as its tooltip.
QLabel* makeHallLink(QWidget* chartPicture);
void showHallLink(QLabel* image4);
// The player info panel picInfo at 2715, 1710 of the window. No panel yet.
void placeInfoPanel();
// The setup window's load: fills cmbTimeA with 05 .. 120 minutes and selects 15. It loads once,
// on its first reference.
void loadSetupWindow(TablesPanel& tables);
// The status pass: recounts the chart, moves the hot rack's picture and, in simulation mode,
// shows the tables on in cmbTable.
StatusCounts UpdateStatus(ChartView& chart, TablesPanel& tables, SimulatorPanel& sim);

} // namespace poolstandins
