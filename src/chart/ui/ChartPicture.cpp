#include "chart/ui/ChartPicture.h"

#include "platform/Twips.h"
#include "platform/ui/FontFaces.h"

#include <QPaintEvent>
#include <QPainter>

using namespace chartgeo;

ChartPicture::ChartPicture(QWidget* parent)
    : QWidget(parent)
    , m_image(twips::size(PictureWidth, PictureHeight))
    , m_numberFont(fontfaces::font(fontfaces::Face::Terminal, 6, true)) {
    setObjectName(QStringLiteral("PicMain"));
    setGeometry(twips::rect(0, 0, PictureWidth, PictureHeight));
    m_image.fill(Qt::black);
    // The image covers every pixel, so nothing underneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void ChartPicture::setBackground(const QPixmap& picture) {
    QPainter p(&m_image);
    p.drawPixmap(0, 0, picture);
    update();
}

void ChartPicture::drawConnector(const Segment& s) {
    QPainter p(&m_image);
    p.setPen(QPen(vbcolour::toQColor(LineColour), 1));
    p.drawLine(twips::point(s.x1, s.y1), twips::point(s.x2, s.y2));
    update();
}

void ChartPicture::drawDropNumber(const DropNumber& n) {
    QPainter p(&m_image);
    if (n.hasMark) {
        p.setPen(QPen(vbcolour::toQColor(MarkColour), 1));
        p.drawLine(twips::point(n.markFrom.x(), n.markFrom.y()),
                   twips::point(n.markTo.x(), n.markTo.y()));
    }
    p.setPen(vbcolour::toQColor(n.colour));
    p.setFont(m_numberFont);
    const QPoint at = twips::point(n.text.x(), n.text.y());
    p.drawText(QRect(at, QSize(200, 40)), Qt::AlignLeft | Qt::AlignTop, n.caption());
    update();
}

void ChartPicture::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    p.drawPixmap(event->rect(), m_image, event->rect());
}
