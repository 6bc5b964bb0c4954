#pragma once

#include "platform/OpenRecordFile.h"

#include <QString>

// The setup window's load, once, on its first reference: Player.plr opened for the rest of the
// run, the player list, and the main window's minutes per game filled (15 selected). The
// setup's own fixed lists come filled with the setup model. It runs with or without the window.
void LoadSetupWindow();

// What the user is told when Player.plr could not be taken into use; empty when it could.
QString playerFileMessage(OpenRecordFile::Opened opened, const OpenRecordFile& file);
