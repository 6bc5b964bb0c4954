#include "chart/ui/ChartPicture.h"

#include "platform/RunError.h"
#include "platform/Twips.h"
#include "platform/ui/FontFaces.h"

#include <QHelpEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QToolTip>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

using namespace chartgeo;

// Draws into the chart's image on a thread of its own, one drawing after another, until the
// image is taken.
class ChartPicture::Drawer {
public:
    explicit Drawer(QImage start)
        : m_image(std::move(start))
        , m_thread([this] { run(); }) {}
    ~Drawer() { take(); }

    void post(Drawing drawing) {
        bool wasEmpty = false;
        {
            std::lock_guard<std::mutex> locked(m_lock);
            wasEmpty = m_queue.empty();
            m_queue.push_back(std::move(drawing));
        }
        if (wasEmpty) m_wake.notify_one(); // else the drawer is at work and takes it in turn
    }

    // Waits for every drawing posted, then gives the image.
    QImage take() {
        {
            std::lock_guard<std::mutex> locked(m_lock);
            m_closing = true;
        }
        m_wake.notify_one();
        if (m_thread.joinable()) m_thread.join();
        return std::move(m_image);
    }

private:
    void run() {
        const QSize size = twips::size(PictureWidth, PictureHeight);
        if (m_image.size() != size || m_image.hasAlphaChannel()) {
            QImage full(size, QImage::Format_RGB32);
            full.fill(Qt::black);
            QPainter(&full).drawImage(0, 0, m_image);
            m_image = std::move(full);
        }
        QPainter painter(&m_image);
        for (;;) {
            std::vector<Drawing> batch; // all that is waiting, at one go
            {
                std::unique_lock<std::mutex> locked(m_lock);
                m_wake.wait(locked, [this] { return m_closing || !m_queue.empty(); });
                if (m_queue.empty()) return;
                batch.swap(m_queue);
            }
            for (const Drawing& drawing : batch) drawing(painter);
        }
    }

    QImage m_image;
    std::mutex m_lock;
    std::condition_variable m_wake;
    std::vector<Drawing> m_queue;
    bool m_closing = false;
    std::thread m_thread; // last: it starts once the rest is there
};

ChartPicture::ChartPicture(QWidget* parent)
    : QWidget(parent)
    , m_numberFont(fontfaces::font(fontfaces::Face::Terminal, 6, true)) {
    setObjectName(QStringLiteral("PicMain"));
    setGeometry(twips::rect(0, 0, PictureWidth, PictureHeight));
    // The image covers every pixel, so nothing underneath needs painting first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ChartPicture::~ChartPicture() = default;

QString ChartPicture::rackToolTip() {
    return QStringLiteral("Drag to a free table.  Hot rack is a priority suggestion.");
}

QPixmap& ChartPicture::canvas() const {
    if (m_drawer) {
        m_image = QPixmap::fromImage(m_drawer->take());
        m_drawer.reset();
    }
    if (m_image.isNull()) {
        m_image = QPixmap(twips::size(PictureWidth, PictureHeight));
        m_image.fill(Qt::black);
    }
    return m_image;
}

void ChartPicture::draw(Drawing drawing) {
    if (m_image.isNull()) { // the drawer's turn
        if (!m_drawer) m_drawer = std::make_unique<Drawer>(QImage());
        m_drawer->post(std::move(drawing));
    } else {
        QPainter p(&m_image);
        drawing(p);
    }
    update();
}

void ChartPicture::setBackground(const QImage& picture) {
    if (m_image.isNull() && !m_drawer) {
        m_drawer = std::make_unique<Drawer>(picture);
        update();
        return;
    }
    draw([picture](QPainter& p) { p.drawImage(0, 0, picture); });
}

void ChartPicture::drawConnector(const Segment& s) {
    draw([s](QPainter& p) {
        p.setPen(QPen(vbcolour::toQColor(LineColour), 1));
        p.drawLine(twips::point(s.x1, s.y1), twips::point(s.x2, s.y2));
    });
}

void ChartPicture::drawDropNumber(const DropNumber& n) {
    draw([n, font = m_numberFont](QPainter& p) {
        if (n.hasMark) {
            p.setPen(QPen(vbcolour::toQColor(MarkColour), 1));
            p.drawLine(twips::point(n.markFrom.x(), n.markFrom.y()),
                       twips::point(n.markTo.x(), n.markTo.y()));
        }
        p.setPen(vbcolour::toQColor(n.colour));
        p.setFont(font);
        const QPoint at = twips::point(n.text.x(), n.text.y());
        p.drawText(QRect(at, QSize(200, 40)), Qt::AlignLeft | Qt::AlignTop, n.caption());
    });
}

const ChartPicture::Cell& ChartPicture::rack(int k) const {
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
    if (c.shown) updateCell(c);
}

void ChartPicture::setRackShown(int k, bool shown) {
    Cell& c = rackCell(k);
    if (c.shown == shown) return;
    c.shown = shown;
    updateCell(c);
}

void ChartPicture::paintEvent(QPaintEvent* event) {
    const QRect area = event->rect();
    QPainter p(this);
    p.drawPixmap(area, canvas(), area);
    p.setFont(m_numberFont);
    p.setPen(Qt::black);
    for (int i = 1; i <= 255; ++i) {
        const Cell& c = m_positions(i);
        if (!c.made || !c.shown || !c.rect.intersects(area)) continue;
        p.fillRect(c.rect, c.back);
        if (c.text.isEmpty()) continue;
        // Plain text, cut at the label's edges: a name is never taken for markup.
        p.save();
        p.setClipRect(c.rect);
        p.drawText(c.rect, Qt::AlignCenter, c.text);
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
        for (int k = 1; k <= 251; k += 2) {
            const Cell& c = m_racks(k);
            if (c.made && c.shown && c.rect.contains(help->pos())) {
                QToolTip::showText(help->globalPos(), rackToolTip(), this, c.rect);
                return true;
            }
        }
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QWidget::event(event);
}
