#pragma once

// Shows the open tournament (mytour) in the windows: its file path in the data folder, the
// chart, the racks and the tables. Returns true when the tournament can be used.
bool SetTour();
