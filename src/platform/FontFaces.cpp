/*
 * Maps the layout's six faces to three Liberation families, with a style hint for systems that
 * lack them.
 */
#include "platform/FontFaces.h"

#include <algorithm>
#include <cmath>

namespace fontfaces {

QFont font(Face face, double points, bool bold) {
    QFont f;
    switch (face) {
    case Face::Terminal:
        f.setFamily(QStringLiteral("Liberation Mono"));
        f.setStyleHint(QFont::Monospace);
        break;
    case Face::Tahoma:
    case Face::SmallFonts:
    case Face::MSSansSerif:
    case Face::Arial:
        f.setFamily(QStringLiteral("Liberation Sans"));
        f.setStyleHint(QFont::SansSerif);
        break;
    case Face::MSSerif:
        f.setFamily(QStringLiteral("Liberation Serif"));
        f.setStyleHint(QFont::Serif);
        break;
    }
    // A point is 1/72 inch, so 8.25 points become 11 pixels. The lower bound of 1 is there because
    // Qt takes only positive pixel sizes.
    f.setPixelSize(std::max(1, int(std::lround(points * 96.0 / 72.0))));
    f.setBold(bold);
    return f;
}

} // namespace fontfaces
