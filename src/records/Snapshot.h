#pragma once

// The snapshot of the live chart and tables in the tournament record.
// Copies the chart, racks and tables into mytour, just before it is written.
void SaveData();
// Copies mytour's snapshot back onto the chart, racks and tables and restarts the clocks where
// they stood when the record was written.
void LoadData();
