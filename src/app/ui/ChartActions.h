#pragma once

class ChartPicture;

// Match play takes what the user does on the chart picture: a press on a position (its pop-up,
// or a starting player taken for a swap), a press on a rack (taken to be dragged to a table),
// and what is dropped on a position.
void connectChartActions(ChartPicture& picture);
