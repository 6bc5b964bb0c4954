#pragma once

#include <QColor>
#include <QPoint>
#include <QRect>
#include <QSize>

// Windows measure places in twips (1/1440 inch): 15 twips to a pixel at the 96-dpi reference.
// Every conversion goes through here.
namespace twips {
constexpr int PerPixel = 15;

constexpr int toPx(int twips) {
    // Round half away from zero, as the original's scaling did.
    return twips >= 0 ? (twips + PerPixel / 2) / PerPixel : -((-twips + PerPixel / 2) / PerPixel);
}
constexpr int fromPx(int px) {
    return px * PerPixel;
}
inline QPoint point(int left, int top) {
    return {toPx(left), toPx(top)};
}
inline QSize size(int width, int height) {
    return {toPx(width), toPx(height)};
}
inline QRect rect(int left, int top, int width, int height) {
    return {point(left, top), size(width, height)};
}
// On a surface of any resolution (a printer, an image): the device units of `twips`.
constexpr double toDevice(double twips, double dotsPerInch) {
    return twips * dotsPerInch / 1440.0;
}
// The 96-dpi reference the windows are laid out for.
constexpr double ReferenceDpi = 1440.0 / PerPixel;
} // namespace twips

// Colours are written &H00BBGGRR: red in the low byte.
namespace vbcolour {
constexpr quint32 rgb(int r, int g, int b) {
    return quint32(r & 0xFF) | (quint32(g & 0xFF) << 8) | (quint32(b & 0xFF) << 16);
}
// The light grey of the windows' backs, the keys and the boxes not in use.
constexpr quint32 LightGrey = 0x00E0E0E0;
inline QColor toQColor(quint32 bbggrr) {
    return QColor(int(bbggrr & 0xFF), int((bbggrr >> 8) & 0xFF), int((bbggrr >> 16) & 0xFF));
}
inline quint32 fromQColor(const QColor& c) {
    return rgb(c.red(), c.green(), c.blue());
}
} // namespace vbcolour
