#include "platform/FittedFont.h"

#include <QFontInfo>
#include <QFontMetrics>
#include <algorithm>

namespace fitted {

namespace {
constexpr int MinPixels = 6;   // smaller than this, condensing alone goes on
constexpr int MinStretch = 66; // narrower than this, the type gets smaller first

QRect inkOf(const QFont& font, const QString& text) {
    return QFontMetrics(font).tightBoundingRect(text);
}
} // namespace

QFont font(const QFont& design, const QString& text, const QSize& room) {
    QFont f = design;
    const int designPixels =
        design.pixelSize() > 0 ? design.pixelSize() : QFontInfo(design).pixelSize();
    for (int px = std::max(designPixels, MinPixels); px >= MinPixels; --px) {
        f.setPixelSize(px);
        f.setStretch(100);
        const QRect ink = inkOf(f, text);
        if (ink.height() > room.height() && px > MinPixels) continue;
        if (ink.width() <= room.width()) return f;
        int stretch = ink.width() > 0 ? 100 * room.width() / ink.width() : 100;
        if (stretch < MinStretch && px > MinPixels) continue;
        // Condensed a little further at a time: the ink does not narrow in proportion.
        for (stretch = std::clamp(stretch, 1, 100); stretch > 1; --stretch) {
            f.setStretch(stretch);
            if (inkOf(f, text).width() <= room.width()) return f;
        }
        f.setStretch(1);
        return f;
    }
    return f;
}

} // namespace fitted
