/*
 * Paints the whole chart in one widget and turns presses, moves and drops on it into signals. The
 * background, connectors and drop numbers go once into m_image; paintEvent copies the exposed part
 * of that image, then lays the labels and racks over it from their cells. Only a placed cell is
 * painted or hit. A press emits its signal first, and a drag can follow only if a handler allows
 * it before that signal returns.
 */
#include "chart/ui/ChartPicture.h"

#include "chart/RackDrag.h"
#include "platform/RunError.h"
#include "platform/Twips.h"
#include "platform/ui/FontFaces.h"

#include <QApplication>
#include <QDrag>
#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QRegion>
#include <QToolTip>

using namespace chartgeo;

ChartPicture::ChartPicture(QWidget* parent)
    : QWidget(parent)
    , m_numberFont(fontfaces::font(fontfaces::Face::Terminal, 6, true)) {
    setObjectName(QStringLiteral("PicMain"));
    setGeometry(twips::rect(0, 0, PictureWidth, PictureHeight));
    // Drawn once and kept: at the screen's own pixel density, so that lines and numbers stay
    // sharp on a scaled screen.
    const qreal density = devicePixelRatioF();
    // The pixmap is sized in device pixels but drawn on in logical ones: at density 1.5 a width of
    // 800 takes 1200 pixels.
    m_image = QPixmap(twips::size(PictureWidth, PictureHeight) * density);
    m_image.setDevicePixelRatio(density);
    m_image.fill(Qt::black);
    // The image covers every pixel, so nothing underneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAcceptDrops(true);
}

QString ChartPicture::rackToolTip() {
    return QStringLiteral("Drag to a free table.  Hot rack is a priority suggestion.");
}

// Has to come before the connectors and drop numbers, since the picture covers what the image
// already holds. The assignment shares pixels with the caller's pixmap until something is drawn,
// when Qt gives m_image its own copy.
void ChartPicture::setBackground(const QPixmap& picture) {
    // A whole, opaque background becomes the image; anything else is drawn onto it.
    if (picture.size() == m_image.size() &&
        picture.devicePixelRatio() == m_image.devicePixelRatio() && !picture.hasAlphaChannel())
        m_image = picture;
    else
        QPainter(&m_image).drawPixmap(0, 0, picture);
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

const ChartPicture::Cell& ChartPicture::rack(int k) const {
    // m_racks has elements for even numbers too, so this test is what refuses a number such as 2.
    if (!isRack(k)) RunError::subscript(k);
    return m_racks(k);
}

ChartPicture::Cell& ChartPicture::rackCell(int k) {
    if (!isRack(k)) RunError::subscript(k);
    return m_racks(k);
}

void ChartPicture::updateCell(const Cell& c) {
    if (c.made) update(c.rect);
}

// Repaints the old rectangle as well as the new one, so a moved cell leaves no trace; on the first
// placing the first call does nothing.
void ChartPicture::place(Cell& c, const QRect& rect) {
    updateCell(c);
    c.rect = rect;
    c.made = true;
    updateCell(c);
}

void ChartPicture::placePosition(int p, const QRect& rect) {
    place(m_positions(p), rect);
}

void ChartPicture::setPosition(int p, const QString& text, const QColor& back, bool shown) {
    Cell& c = m_positions(p);
    // An unchanged label costs no repaint, so a caller may set every position again after a
    // change.
    if (c.text == text && c.back == back && c.shown == shown) return;
    c.text = text;
    c.back = back;
    c.shown = shown;
    updateCell(c);
}

void ChartPicture::placeRack(int k, const QRect& rect) {
    place(rackCell(k), rect);
}

void ChartPicture::setRackImage(int k, const QPixmap& image) {
    Cell& c = rackCell(k);
    c.image = image;
    // A hidden rack only stores its image; setRackShown repaints it when it appears.
    if (c.shown) updateCell(c);
}

void ChartPicture::setRackShown(int k, bool shown) {
    Cell& c = rackCell(k);
    if (c.shown == shown) return;
    c.shown = shown;
    updateCell(c);
}

int ChartPicture::rackAt(QPoint at) const {
    for (int k = 1; k <= 251; k += 2) {
        const Cell& c = m_racks(k);
        if (c.made && c.shown && c.rect.contains(at)) return k;
    }
    return 0;
}

int ChartPicture::positionAt(QPoint at) const {
    if (rackAt(at)) return 0;
    for (int p = 1; p <= 255; ++p) {
        const Cell& c = m_positions(p);
        if (c.made && c.rect.contains(at)) return p;
    }
    return 0;
}

// Has to fill the entire exposed area itself, because WA_OpaquePaintEvent stops Qt from clearing
// it first.
void ChartPicture::paintEvent(QPaintEvent* event) {
    const QRect area = event->rect();
    QPainter p(this);
    const QRect drawn(QPoint(0, 0), m_image.deviceIndependentSize().toSize());
    const QRect part = area & drawn;
    const qreal density = m_image.devicePixelRatio();
    // The source rectangle counts the pixmap's own pixels: at density 1.5 a part at x 100, 40
    // wide, is read from x 150, 60 wide.
    p.drawPixmap(QRectF(part), m_image,
                 QRectF(part.x() * density, part.y() * density, part.width() * density,
                        part.height() * density));
    // Widened beyond its image (the compact layout), the picture shows its black there.
    for (const QRect& beyond : QRegion(area).subtracted(drawn))
        p.fillRect(beyond, Qt::black);
    p.setFont(m_numberFont);
    p.setPen(Qt::black);
    for (int i = 1; i <= 255; ++i) {
        const Cell& c = m_positions(i);
        if (!c.made || !c.shown || !c.rect.intersects(area)) continue;
        p.fillRect(c.rect, c.back);
        // An empty label still shows its background colour, filled just above.
        if (c.text.isEmpty()) continue;
        // Plain text, cut at the label's edges: a name is never taken for markup.
        p.save();
        p.setClipRect(c.rect);
        p.drawText(c.rect, Qt::AlignCenter, c.text);
        // Without this the clip would stay on and cut off the next label's fill and the racks.
        p.restore();
    }
    // The racks lie in front of the labels.
    for (int k = 1; k <= 251; k += 2) {
        const Cell& c = m_racks(k);
        if (c.made && c.shown && !c.image.isNull() && c.rect.intersects(area))
            p.drawPixmap(c.rect.topLeft(), c.image);
    }
}

bool ChartPicture::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip) {
        const auto* help = static_cast<QHelpEvent*>(event);
        if (const int k = rackAt(help->pos())) {
            // Given the rack's rectangle, Qt hides the tip once the mouse leaves that rack.
            QToolTip::showText(help->globalPos(), rackToolTip(), this, m_racks(k).rect);
            return true;
        }
        QToolTip::hideText();
        // Ignored, the event goes on to the parent widget, which may have a tip of its own.
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}

void ChartPicture::allowRackDrag(int k) {
    // m_pressingRack is nonzero only while rackPressed is being emitted, so an answer that comes
    // later, or for another rack, changes nothing.
    if (k != 0 && k == m_pressingRack) m_pressedRack = k;
}

void ChartPicture::allowPlayerDrag(int p) {
    if (p != 0 && p == m_pressingPosition) m_pressedPlayer = p;
}

void ChartPicture::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    m_pressedAt = at;
    // A new press withdraws whatever the previous one was allowed to drag.
    m_pressedRack = 0;
    m_pressedPlayer = 0;
    // Any button takes hold of a rack; it is dragged once the mouse moves far enough, when
    // match play lets it go.
    if (const int k = rackAt(at)) {
        m_pressingRack = k;
        emit rackPressed(k);
        // Cleared as soon as the handlers return, which closes the time for allowRackDrag; a
        // queued connection would answer too late.
        m_pressingRack = 0;
    } else if (const int p = positionAt(at)) {
        m_pressingPosition = p;
        emit positionPressed(p, event->button());
        m_pressingPosition = 0;
    }
}

void ChartPicture::mouseMoveEvent(QMouseEvent* event) {
    if ((!m_pressedRack && !m_pressedPlayer) || event->buttons() == Qt::NoButton) return;
    const QPoint at = event->position().toPoint();
    // The distance is across plus down: with a start distance of 10, a move of 6 and 5 makes 11
    // and starts the drag.
    if ((at - m_pressedAt).manhattanLength() < QApplication::startDragDistance()) return;
    if (m_pressedRack) {
        // The permission is taken back before the drag runs, because the release that ends a drag
        // does not reach mouseReleaseEvent.
        startRackDrag(std::exchange(m_pressedRack, 0), m_pressedAt);
        return;
    }
    auto* drag = new QDrag(this);
    // The drag takes ownership of the mime data, and Qt deletes the drag itself when it is over.
    drag->setMimeData(playerdrag::mimeData(std::exchange(m_pressedPlayer, 0)));
    drag->exec(Qt::MoveAction);
}

void ChartPicture::mouseReleaseEvent(QMouseEvent*) {
    m_pressedRack = 0;
    m_pressedPlayer = 0;
}

void ChartPicture::dragEnterEvent(QDragEnterEvent* event) {
    const QMimeData* d = event->mimeData();
    // Judges only what is carried; without acceptance here no move or drop would follow. Where it
    // may land is left to dragMoveEvent.
    if (d->hasFormat(playerdrag::MimeType) || rackdrag::rack(d)) event->acceptProposedAction();
}

void ChartPicture::dragMoveEvent(QDragMoveEvent* event) {
    if (positionAt(event->position().toPoint()))
        event->acceptProposedAction();
    else
        event->ignore();
}

void ChartPicture::dropEvent(QDropEvent* event) {
    const int p = positionAt(event->position().toPoint());
    const QMimeData* d = event->mimeData();
    if (!p || (!d->hasFormat(playerdrag::MimeType) && !rackdrag::rack(d))) return;
    event->acceptProposedAction();
    // Past the test above, data that is not a player's must be a rack, so the flag needs no second
    // look at the number.
    emit positionDropped(p, !d->hasFormat(playerdrag::MimeType));
}

void ChartPicture::startRackDrag(int k, QPoint grabbedAt) {
    const Cell& c = m_racks(k);
    auto* drag = new QDrag(this);
    drag->setMimeData(rackdrag::mimeData(k));
    if (!c.image.isNull()) {
        drag->setPixmap(c.image);
        // Keeps the image under the cursor where it was grabbed: a press at 110, 60 on a rack at
        // 100, 50 gives the hot spot 10, 10.
        drag->setHotSpot(grabbedAt - c.rect.topLeft());
    }
    // Emitted before exec, which returns only when the drag has ended.
    emit rackDragStarted(k);
    drag->exec(Qt::MoveAction);
}
