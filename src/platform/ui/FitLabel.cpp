/*
 * Fits a label's text to its room and places it by its ink instead of by the font's line height.
 * Painting takes the type from shownFont(), measures the ink in that type and then works out where
 * to draw it.
 */
#include "platform/ui/FitLabel.h"

#include "platform/FittedFont.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {
QRect inkOf(const QFont& font, const QString& text) {
    return QFontMetrics(font).tightBoundingRect(text);
}
} // namespace

FitLabel::FitLabel(const QFont& design, QWidget* parent)
    : QLabel(parent)
    , m_design(design) {
    setFont(design);
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignCenter);
}

void FitLabel::setKeepClearLeft(int x) {
    m_keepLeft = x;
    update();
}

int FitLabel::keepClear() const {
    return m_keepLeft > 0 ? contentsRect().left() + m_keepLeft : 0;
}

QRect FitLabel::room() const {
    return contentsRect().adjusted(1, 1, -1, -1);
}

QFont FitLabel::shownFont() const {
    const QString t = text();
    QRect r = room();
    r.setLeft(std::max(r.left(), keepClear()));
    // Fitting is repeated only when the text or the size of the room differs from last time; the
    // design type needs no check because it is set once, in the constructor.
    if (t != m_fitText || r.size() != m_fitRoom) {
        m_fitText = t;
        m_fitRoom = r.size();
        m_fitFont = fitted::font(m_design, t, r.size());
    }
    return m_fitFont;
}

void FitLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawFrame(&p);
    const QString t = text();
    if (t.trimmed().isEmpty()) return;
    const QFont f = shownFont();
    const QRect ink = inkOf(f, t);
    const QRect r = room();
    // Centred on the ink, unless that runs into the strip kept clear.
    const int left = std::max(r.left() + (r.width() - ink.width()) / 2, keepClear());
    const int top = r.top() + (r.height() - ink.height()) / 2;
    p.setFont(f);
    p.setPen(palette().color(foregroundRole()));
    // drawText() takes the start of the baseline, while the ink's rectangle is measured from it:
    // ink reaching 9 above (top -9) that should begin at row 3 needs its baseline at row 12.
    p.drawText(QPoint(left - ink.left(), top - ink.top()), t);
}
