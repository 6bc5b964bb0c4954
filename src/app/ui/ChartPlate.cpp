/*
 * Paints a rounded dark board as a child of the chart picture, with an optional band holding a
 * heading and a folder sign. Sizes come in as twips and are turned into pixels once, in the
 * constructor; painting and `band` then share the pixel height, where 0 means no band.
 */
#include "app/ui/ChartPlate.h"

#include "platform/FittedFont.h"
#include "platform/Twips.h"
#include "platform/ui/FontFaces.h"

#include <QPainter>
#include <QPainterPath>

namespace {
const QColor Plate(0x1b, 0x24, 0x2e);
const QColor Band(0x2a, 0x3a, 0x4b);
const QColor Rim(0x7d, 0x8c, 0x9b);
const QColor Sign(0xd8, 0xb0, 0x4a);
const QColor Heading(0xa8, 0xb8, 0xc8);

// An open folder, `r` its box.
void drawFolder(QPainter& p, const QRectF& r) {
    // Points are fractions of the box, so the sign scales with it. The darker back is drawn first
    // and the front flap covers its lower part.
    const qreal w = r.width(), h = r.height();
    QPainterPath back;
    back.moveTo(r.left(), r.top() + h * 0.15);
    back.lineTo(r.left() + w * 0.38, r.top() + h * 0.15);
    back.lineTo(r.left() + w * 0.48, r.top() + h * 0.3);
    back.lineTo(r.right() - w * 0.08, r.top() + h * 0.3);
    back.lineTo(r.right() - w * 0.08, r.bottom());
    back.lineTo(r.left(), r.bottom());
    back.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(Sign.darker(140));
    p.drawPath(back);
    QPainterPath front;
    front.moveTo(r.left() + w * 0.14, r.top() + h * 0.48);
    front.lineTo(r.right(), r.top() + h * 0.48);
    front.lineTo(r.right() - w * 0.14, r.bottom());
    front.lineTo(r.left(), r.bottom());
    front.closeSubpath();
    p.setBrush(Sign);
    p.drawPath(front);
}
} // namespace

ChartPlate::ChartPlate(QWidget* chartPicture, const QString& name, const QRect& place,
                       int bandHeight, const QString& heading)
    : QWidget(chartPicture)
    , m_band(twips::toPx(bandHeight))
    , m_heading(heading) {
    setObjectName(name);
    setGeometry(twips::rect(place.x(), place.y(), place.width(), place.height()));
}

QRect ChartPlate::band() const {
    return m_band > 0 ? QRect(0, 0, width(), m_band) : QRect();
}

void ChartPlate::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // Half a pixel inwards puts the centre of the 1-pixel rim on pixel centres, which keeps its
    // straight sides sharp and inside the widget.
    const QRectF plate = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath outline;
    outline.addRoundedRect(plate, 5, 5);
    p.fillPath(outline, Plate);
    if (m_band > 0) {
        p.save();
        // The band is a plain rectangle; the clip cuts its upper corners to the plate's rounding.
        // It must be lifted again before the rim is drawn, or the outer half of the rim's line
        // would be cut off.
        p.setClipPath(outline);
        p.fillRect(QRectF(0, 0, width(), m_band), Band);
        p.setPen(QPen(Rim.darker(130), 1));
        p.drawLine(QPointF(0, m_band - 0.5), QPointF(width(), m_band - 0.5));
        p.restore();
        // The heading right of the corner kept for a small picture, the folder at the right.
        const int s = m_band * 3 / 5;
        // With a band of 30 pixels `s` is 18: the folder starts 28 pixels from the right edge, 6
        // from the top, and is 21.6 wide.
        const QRectF folder(width() - s - m_band / 3.0, (m_band - s) / 2.0, s * 1.2, s);
        drawFolder(p, folder);
        // The heading starts 2 pixels right of a square as wide as the band is high, and ends
        // about 4 pixels before the folder.
        const QRect words(m_band + 2, 2, int(folder.left()) - m_band - 6, m_band - 4);
        const QFont design = fontfaces::font(fontfaces::Face::MSSansSerif, 8.25, true);
        p.setFont(fitted::font(design, m_heading, words.size()));
        p.setPen(Heading);
        p.drawText(words, Qt::AlignLeft | Qt::AlignVCenter, m_heading);
    }
    // Drawn last, so that the rim lies over the band's edges.
    p.setPen(QPen(Rim, 1));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);
}
