#pragma once

#include "platform/Arr.h"

#include <QDate>
#include <QString>

// The decisions of start-up that need no window: the layout for a screen, the fixed name lists
// and the splash wait. The hall's identity, logo and first setup are the hall model's.
namespace startup {

enum class Layout { TooNarrow, Compact, Wide };

// Below 800 pixels the program cannot run; below 1024 it uses the compact layout. Only the
// width counts.
Layout layoutFor(int screenWidthPx);
// The same, and the compact layout too when the screen's area left for windows (less the
// taskbar, in the pixels windows are laid out in) cannot hold the wide window whole.
Layout layoutFor(int screenWidthPx, int availableWidthPx, int availableHeightPx);
// The wide layout's window, title bar and borders included, in twips.
inline constexpr int WideWindowWidth = 15360;
inline constexpr int WideWindowHeight = 11010;
// Whole twips across divided by whole twips per pixel.
int screenWidthPixels(int screenWidthTwips, int twipsPerPixel);

inline const QString TooNarrowMessage = QStringLiteral(
    "We are sorry, but Marovex requires 800 x 600 minimum resolution, and is optimized for "
    "1024 x 768.");

void fillMonthNames(Arr<QString, 12>& names);
void fillSimNames(Arr<QString, 64>& names);
QString todayText(const QDate& date);

// The splash wait: the start in whole seconds (rounded), and whether more than 2 seconds have
// passed since it, with both read from the same clock in milliseconds.
qint64 roundedSeconds(qint64 ms);
bool splashWaitOver(qint64 startSeconds, qint64 nowMs);

// The main window's offer once the forced first hall setup closed accepted.
QString firstSetupOfferText();

} // namespace startup
