/*
 * Paints a help mark of 16 by 16 pixels (240 twips) once into a pixmap, which the clickable label
 * then shows.
 */
#include "platform/ui/HelpIcon.h"

#include "platform/Twips.h"

#include <QPainter>

HelpIcon::HelpIcon(int index, QWidget* parent)
    : ClickLabel(parent)
    , m_index(index) {
    setObjectName(QStringLiteral("imaHelp%1").arg(index));
    const QSize size = twips::size(240, 240);
    QPixmap pm(size);
    // A new pixmap's contents are undefined; clearing it keeps the corners outside the disc
    // see-through.
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 90, 200));
    p.drawEllipse(QRectF(0.5, 0.5, size.width() - 1, size.height() - 1));
    QFont f = font();
    f.setBold(true);
    f.setPixelSize(size.height() - 4);
    p.setFont(f);
    p.setPen(Qt::white);
    p.drawText(QRect(QPoint(0, 0), size), Qt::AlignCenter, QStringLiteral("?"));
    // The painter must let go of the pixmap before the label takes it.
    p.end();
    setPixmap(pm);
    resize(size);
    setCursor(Qt::PointingHandCursor);
}
