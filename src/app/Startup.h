#pragma once

#include "app/AppState.h"
#include "platform/Arr.h"
#include "records/HallRecord.h"

#include <QDate>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>

// The decisions of start-up that need no window: the layout for a screen, the hall identity
// texts, where the logo goes, whether the first hall setup must run, and the fixed name lists.
namespace startup {

enum class Layout { TooNarrow, Compact, Wide };

// Below 800 pixels the program cannot run; below 1024 it uses the compact layout. Only the
// width counts.
Layout layoutFor(int screenWidthPx);
// Whole twips across divided by whole twips per pixel.
int screenWidthPixels(int screenWidthTwips, int twipsPerPixel);

inline const QString TooNarrowMessage = QStringLiteral(
    "We are sorry, but Marovex requires 800 x 600 minimum resolution, and is optimized for "
    "1024 x 768.");

// The texts of lblHID(0..4): name; street; city and state; phone with area code and
// extension; e-mail.
std::array<QString, 5> hallIdentityLabels(const HallRecord& hall);

// The logo box inside picNew, in twips.
constexpr int LogoLeft = 15;
constexpr int LogoTop = 0;
constexpr int LogoWidth = 3840;
constexpr int LogoHeight = 1320;

// Where imaLogo stands (twips) and whether its picture is stretched over it.
struct LogoPlacement {
    QRect place;
    bool stretch = false;
    friend bool operator==(const LogoPlacement&, const LogoPlacement&) = default;
};
// The built-in placeholder: stretched over the whole box.
LogoPlacement builtInLogoPlacement();
// The hall's own picture of `size` twips: centred at its own size when it fits, squeezed into
// the box (proportions lost) when it is wider or higher.
LogoPlacement hallLogoPlacement(QSize pictureTwips);

// One of the seven fields a hall must have (name, street, city, state, country, area code,
// phone) is blank or was never written.
bool hallIdentityIncomplete(const HallRecord& hall);
// The welcome window and the forced hall setup run: first run, or an incomplete identity.
bool needsFirstSetup(bool firstRun, const HallRecord& hall);

void fillMonthNames(Arr<QString, 12>& names);
void fillSimNames(Arr<QString, 64>& names);
QString todayText(const QDate& date);

// The splash wait: the start in whole seconds (rounded), and whether more than 2 seconds have
// passed since it, with both read from the same clock in milliseconds.
qint64 roundedSeconds(qint64 ms);
bool splashWaitOver(qint64 startSeconds, qint64 nowMs);

// The main window's activation after the forced first hall setup: true once, when both flags
// are set; clears them.
bool takeFirstSetupOffer(StartupGlobals& g);
QString firstSetupOfferText();

} // namespace startup
