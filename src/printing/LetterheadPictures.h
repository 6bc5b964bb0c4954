#pragma once

#include <QImage>

struct HallRecord;

// The pictures of the letterhead, each drawn at its own size (its pixels those of the 96-dpi
// screen, 15 twips each).
namespace letterhead {

// The built-in picture that stands for a hall without a logo of its own: 2460 x 1425 twips.
const QImage& defaultPicture();
// The program's banner at the right of every letterhead: 3810 x 1170 twips.
const QImage& banner();
// The hall's own logo, read from its file. A run-time error when it cannot be read.
QImage hallLogo(const HallRecord& hall);

} // namespace letterhead
