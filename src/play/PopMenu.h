#pragma once

#include <QString>

class ChartModel;

// The player pop-up: pressing a chart position or a player at a table builds the menu
// mnuPopPlayer for that position (its items' captions and states in the frame's model) and
// shows it through the windows; the chosen item runs inside, and the tournament is saved
// afterwards when auto-save is on, unless the item was information only.

// Buttons as the mouse gives them.
enum class PopButton { Left = 1, Right = 2 };

namespace play {
// A chart position 1..255 pressed. In a closed tournament only a completed match reacts, with
// the one-item pop-up mnuMatch. True when a left press began a starting player's drag
// (SwapFromName, SwapFromPos set).
bool positionPressed(int p, PopButton button);
// The first (player 1) or second (player 2) name at table t pressed.
void tablePlayerPressed(int t, int player, PopButton button);
} // namespace play

// Builds the menu for position p and, for the right button, shows it. fromSimulation: the
// simulation run asks, which registers the win at once without a menu. True when a left press
// began a drag.
bool PopMenu(int p, PopButton button, bool fromSimulation);

namespace play {
// The pop-up's own items.
void stateLineChosen();
void positionLineChosen();
void showLoserPath();
} // namespace play

// "Match completed.  " and who won the completed match of p.
QString completedMatchText(const ChartModel& chart, int p, bool dbl, int EndPos);
