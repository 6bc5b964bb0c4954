#pragma once

namespace publish {
// The setup window's "Upload...": locks the setup when it is not locked, asks for a web status,
// saves the tournament, asks whether the computer is online, then opens the publishing window
// on the tournament. The window lets the box being edited commit first.
// (once `cmdPublish_Click`)
void startUpload();
} // namespace publish
