#pragma once

#include <QString>

class ChartModel;

// The player pop-up: pressing a chart position or a player at a table builds the menu
// mnuPopPlayer for that position (its items' captions and states in the frame's model) and
// shows it through the windows; the chosen item runs inside, and the tournament is saved
// afterwards when auto-save is on, unless the item was information only.

// Buttons as the mouse gives them.
enum class PopButton { Left = 1, Right = 2 };

// A chart position 1..255 pressed. In a closed tournament only a completed match reacts, with
// the one-item pop-up mnuMatch. True when a left press began a starting player's drag
// (SwapFromName, SwapFromPos set).
bool PlayRoot_MouseDown(int p, PopButton button);
// The first (player 1) or second (player 2) name at table t pressed.
void lblP_MouseDown(int t, int player, PopButton button);

// Builds the menu for position p and, for the right button, shows it. fromSimulation: the
// simulation run asks, which registers the win at once without a menu. True when a left press
// began a drag.
bool PopMenu(int p, PopButton button, bool fromSimulation);

// The pop-up's own items.
void mnuMess_Click();
void mnuPosi_Click();
void mnuDefeat_Click();

// "Match completed.  " and who won the completed match of p.
QString completedMatchText(const ChartModel& chart, int p, bool dbl, int EndPos);
