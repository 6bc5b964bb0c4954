#pragma once

// Racks onto tables: a ready match's rack is taken off the chart and dropped on a pool table
// (0..31), which takes its two players and starts its clock.

namespace play {
// A mouse button went down on rack p (the odd position of its pair, 127 for both finals):
// true when it may be dragged, with DragRack set to it.
bool rackPressed(int p);
} // namespace play

// What was dragged onto a table: a rack, or a chart player being moved for a swap.
enum class Dragged { Rack, Player };
namespace play {
// Something dragged was dropped on table t. A rack (DragRack) sits its match down there when
// the table is on and free; anything else is refused with its message.
void droppedOnTable(int t, Dragged what);
} // namespace play
