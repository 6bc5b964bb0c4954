/*
 * Draws a raised border and a title bar for a frameless dialog and moves the dialog when the bar
 * is dragged. The frame and the client area are sibling children of the window: the frame covers
 * the whole window and the client lies on top, inset by the border and bar. setClientSize() sizes
 * all three together, so they stay aligned. Painting and mouse presses both take the bar from
 * titleBar(), so the blue area is exactly the area that can be dragged.
 */
#include "platform/ui/CaptionFrame.h"

#include "platform/ui/FontFaces.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace {
// The colours of a raised window edge and of an active title bar.
const QColor Face(0xC0, 0xC0, 0xC0);
const QColor Light(0xFF, 0xFF, 0xFF);
const QColor Shadow(0x80, 0x80, 0x80);
const QColor Dark(0x40, 0x40, 0x40);
const QColor Title(0x00, 0x00, 0x80);
const QColor TitleText(0xFF, 0xFF, 0xFF);
} // namespace

CaptionFrame::CaptionFrame(QWidget* window)
    : QWidget(window)
    , m_window(window)
    , m_client(new QWidget(window)) { // the window's own type and colours reach its controls
    setObjectName(QStringLiteral("captionFrame"));
    m_window->setWindowFlags(Qt::Dialog | Qt::FramelessWindowHint);
    m_client->setObjectName(QStringLiteral("client"));
    m_client->move(Border, Border + TitleHeight);
    m_client->setAutoFillBackground(true);
    setFont(fontfaces::font(fontfaces::Face::MSSansSerif, 8.25, true));
    m_window->installEventFilter(this);
    lower(); // under the client area
}

void CaptionFrame::setClientSize(const QSize& size) {
    m_client->resize(size);
    // A client of 300 by 200 gives a window of 308 by 228: 4 pixels of border on each side and 20
    // for the bar.
    const QSize outer(size.width() + 2 * Border, size.height() + 2 * Border + TitleHeight);
    m_window->setFixedSize(outer);
    setGeometry(QRect(QPoint(0, 0), outer));
}

QString CaptionFrame::caption() const {
    return m_window->windowTitle();
}

QRect CaptionFrame::titleBar() const {
    // One pixel short of TitleHeight: the bar fills rows 4 to 22 and the client starts at 24, so
    // row 23 stays grey between them.
    return QRect(Border, Border, width() - 2 * Border, TitleHeight - 1);
}

void CaptionFrame::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, Face);
    // A raised edge: light above and left, dark below and right, one line inside the other.
    const auto edge = [&p](const QRect& e, const QColor& topLeft, const QColor& bottomRight) {
        p.setPen(topLeft);
        p.drawLine(e.topLeft(), e.topRight());
        p.drawLine(e.topLeft(), e.bottomLeft());
        p.setPen(bottomRight);
        p.drawLine(e.bottomLeft(), e.bottomRight());
        p.drawLine(e.topRight(), e.bottomRight());
    };
    edge(r, Face, Dark);
    edge(r.adjusted(1, 1, -1, -1), Light, Shadow);
    const QRect bar = titleBar();
    p.fillRect(bar, Title);
    p.setPen(TitleText);
    p.setFont(font());
    p.drawText(bar.adjusted(3, 0, -3, 0), Qt::AlignLeft | Qt::AlignVCenter,
               fontMetrics().elidedText(caption(), Qt::ElideRight, bar.width() - 6));
}

void CaptionFrame::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || !titleBar().contains(event->position().toPoint()))
        return;
    // The window manager moves the window where it can; otherwise the window follows the mouse.
    if (QWindow* handle = m_window->windowHandle(); handle && handle->startSystemMove()) return;
    // The offset from the window's corner keeps the grabbed point under the pointer: a window at
    // (100, 50) pressed at (130, 60) stores (30, 10), and moving the mouse to (200, 90) puts the
    // window at (170, 80).
    m_dragging = true;
    m_grab = event->globalPosition().toPoint() - m_window->frameGeometry().topLeft();
}

void CaptionFrame::mouseMoveEvent(QMouseEvent* event) {
    if (m_dragging) m_window->move(event->globalPosition().toPoint() - m_grab);
}

void CaptionFrame::mouseReleaseEvent(QMouseEvent*) {
    m_dragging = false;
}

bool CaptionFrame::eventFilter(QObject* watched, QEvent* event) {
    // The title belongs to the window, so a change of it repaints nothing here without this
    // update. The event is only watched and still reaches the window.
    if (watched == m_window && event->type() == QEvent::WindowTitleChange) update();
    return QWidget::eventFilter(watched, event);
}
