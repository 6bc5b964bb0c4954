#pragma once

#include "platform/ui/FontFaces.h"
#include "platform/ui/LabelAndFrame.h"

// What the Calcutta manager's frames make alike: captions that show whole, the colours, the
// boxes' height, the face.
namespace calcuttaui {

constexpr quint32 Back = 0xC5BB9E;
constexpr quint32 TitleColour = 0x800000;
constexpr int BoxHeight = 210;

inline QFont sansSerif(double points = 8.25, bool bold = false) {
    return fontfaces::font(fontfaces::Face::MSSansSerif, points, bold);
}

using kit::fittedLabel;

} // namespace calcuttaui
