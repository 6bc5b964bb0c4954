#pragma once

#include <QImage>
#include <QSizeF>

struct HallRecord;

// The pictures of the letterhead, each drawn at its own size (its pixels those of the 96-dpi
// screen, 15 twips each), the hall's logo at most the size of its box on screen.
namespace letterhead {

// The built-in picture that stands for a hall without a logo of its own: 2460 x 1425 twips.
const QImage& defaultPicture();
// The program's banner at the right of every letterhead: 3810 x 1170 twips.
const QImage& banner();
// The hall's own logo, read from its file. A run-time error when it cannot be read.
QImage hallLogo(const HallRecord& hall);
// The size in twips the hall's logo of `pictureTwips` is printed at: its own, or, when it is
// wider or higher than the logo box of the main window (3840 x 1320), the largest that fits
// the box with its proportions kept.
QSizeF logoSize(QSize pictureTwips);

} // namespace letterhead
