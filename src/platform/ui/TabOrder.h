#pragma once

class QWidget;

// The Tab key's way through a window as its controls stand on the screen: row by row from the
// top, left to right within a row, and through a frame's controls before the frame's
// neighbours. Hidden and disabled controls keep their places, so the way holds whenever they
// show.
namespace taborder {
void followScreen(QWidget* window);
} // namespace taborder
