/*
 * Maps each face to a Liberation family, with a style hint that guides the substitute where that
 * family is not installed, and gives prepare() to load fonts ahead of their first use.
 */
#include "platform/ui/FontFaces.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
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
    // Points become pixels at a fixed 96 dpi, whatever the screen's own resolution: 8.25 points
    // give 11 pixels. Zero is not a valid pixel size, hence the minimum of 1.
    f.setPixelSize(std::max(1, int(std::lround(points * 96.0 / 72.0))));
    f.setBold(bold);
    return f;
}

void prepare() {
    QFontDatabase::families();
    // Asking for a height makes Qt resolve and load each font now instead of when text is first
    // shown.
    for (const QFont& f : {font(Face::Terminal, 6, true), font(Face::Tahoma, 8.25, true),
                           font(Face::MSSerif, 8.25), QFont()})
        QFontMetrics(f).height();
}

} // namespace fontfaces
