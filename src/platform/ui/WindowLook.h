#pragma once

#include <QtGlobal>

// The title bar of the program's fixed dialogs: a fixed single border, the caption and the
// control box (system menu and close button), no minimise or maximise button. The flags name
// everything the window wants, so that no platform adds buttons of its own choosing. (A window
// with no control box at all draws its own caption: CaptionFrame.)
namespace windowlook {
constexpr Qt::WindowFlags FixedDialog = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint |
                                        Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                                        Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
} // namespace windowlook
