/*
 * Builds the search controls on the chart picture and ties them to PlayerSearch, which decides
 * when the box and the label are shown. Clicks, keys and text changes go into m_search; its
 * signals come back to show, hide or focus the widgets. Each change of visibility also recomputes
 * the panel's mask, which keeps the rest of its rectangle open to the chart.
 */
#include "app/ui/SearchPanel.h"

#include "platform/Twips.h"
#include "platform/ui/FontFaces.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>

namespace {
// Places on the chart picture, in twips.
constexpr int PanelLeft = 180;
constexpr int PanelTop = 2265;
constexpr int PanelRight = 1245;  // the magnifier's right edge
constexpr int PanelBottom = 3255; // the box's bottom edge

// Converts a place on the chart picture to one inside the panel by taking off the panel's corner:
// the box at 330, 3015 lands at about 150, 750 twips. The controls can thus keep their chart
// picture coordinates.
QRect onPanel(int left, int top, int width, int height) {
    return twips::rect(left, top, width, height).translated(-twips::point(PanelLeft, PanelTop));
}

// The magnifier: a lens with its handle, drawn once.
QPixmap magnifier(QSize size) {
    QPixmap pm(size);
    pm.fill(Qt::transparent);
    QPainter g(&pm);
    g.setRenderHint(QPainter::Antialiasing);
    const qreal r = size.height() * 0.28;
    const QPointF centre(size.width() * 0.42, size.height() * 0.42);
    // An offset of 0.72 r on both axes is about 1.02 r along the diagonal, so the handle starts
    // just at the lens's rim.
    const QPointF handleFrom = centre + QPointF(r * 0.72, r * 0.72);
    const QPointF handleTo = centre + QPointF(r * 1.9, r * 1.9);
    g.setPen(QPen(vbcolour::toQColor(0x00204060), r * 0.45, Qt::SolidLine, Qt::RoundCap));
    // The handle is drawn before the lens, so that the lens's outline covers its rounded inner
    // end.
    g.drawLine(handleFrom, handleTo);
    g.setPen(QPen(vbcolour::toQColor(0x00C5BB9E), r * 0.22));
    g.setBrush(QColor(200, 225, 255, 110));
    g.drawEllipse(centre, r, r);
    g.setPen(QPen(QColor(255, 255, 255, 180), r * 0.1, Qt::SolidLine, Qt::RoundCap));
    g.setBrush(Qt::NoBrush);
    // Qt counts arc angles in sixteenths of a degree, counter-clockwise from three o'clock. The
    // highlight runs from 100 to 170 degrees, at the lens's upper left.
    g.drawArc(QRectF(centre - QPointF(r * 0.6, r * 0.6), QSizeF(r * 1.2, r * 1.2)), 100 * 16,
              70 * 16);
    return pm;
}
} // namespace

SearchPanel::SearchPanel(QWidget* chartPicture)
    : QWidget(chartPicture) {
    setObjectName(QStringLiteral("SearchPanel"));
    setGeometry(twips::rect(PanelLeft, PanelTop, PanelRight - PanelLeft, PanelBottom - PanelTop));

    m_image5 = new QLabel(this);
    m_image5->setObjectName(QStringLiteral("Image5"));
    m_image5->setGeometry(onPanel(180, 2265, 1065, 825));
    m_image5->setPixmap(magnifier(m_image5->size()));
    m_image5->setToolTip(QStringLiteral("Where is..."));
    m_image5->installEventFilter(this);

    m_lblNoMatch = new QLabel(QStringLiteral("No match"), this);
    m_lblNoMatch->setObjectName(QStringLiteral("lblNoMatch"));
    m_lblNoMatch->setGeometry(onPanel(330, 2790, 870, 180));
    m_lblNoMatch->setFont(fontfaces::font(fontfaces::Face::MSSansSerif, 8.25, true));
    QPalette yellow = m_lblNoMatch->palette();
    // These colour values keep red in the lowest byte: 0x0000FFFF is full red and green, hence
    // yellow.
    yellow.setColor(QPalette::WindowText, vbcolour::toQColor(0x0000FFFF));
    m_lblNoMatch->setPalette(yellow);
    m_lblNoMatch->hide();

    m_txtSearch = new QLineEdit(this);
    m_txtSearch->setObjectName(QStringLiteral("txtSearch"));
    m_txtSearch->setGeometry(onPanel(330, 3015, 810, 240));
    m_txtSearch->setFrame(false);
    m_txtSearch->setMaxLength(PlayerSearch::MaxLength);
    QPalette box = m_txtSearch->palette();
    box.setColor(QPalette::Base, vbcolour::toQColor(0x00404040));
    box.setColor(QPalette::Text, vbcolour::toQColor(0x00C5BB9E));
    m_txtSearch->setPalette(box);
    m_txtSearch->hide();
    // The filter sees each key before the line edit does, which is what allows a character to be
    // refused.
    m_txtSearch->installEventFilter(this);

    connect(m_txtSearch, &QLineEdit::textChanged, &m_search, &PlayerSearch::textChanged);
    connect(&m_search, &PlayerSearch::boxVisibleChanged, this, [this](bool on) {
        m_txtSearch->setVisible(on);
        // The mask must follow every change of visibility, or a newly shown control would be
        // clipped away and a hidden one would still hold back clicks from the chart.
        updateMask();
    });
    connect(&m_search, &PlayerSearch::noMatchVisibleChanged, this, [this](bool on) {
        m_lblNoMatch->setVisible(on);
        updateMask();
    });
    connect(&m_search, &PlayerSearch::selectAllRequested, this, [this] {
        m_txtSearch->setFocus(Qt::OtherFocusReason);
        m_txtSearch->selectAll();
    });
    // No signal has arrived yet, so the first mask is set by hand.
    updateMask();
}

// Clicks between the controls reach the chart beneath.
void SearchPanel::updateMask() {
    // The children's geometries are already in the panel's coordinates, as setMask expects.
    // Visibility is taken from m_search, not from the widgets.
    QRegion region(m_image5->geometry());
    if (m_search.noMatchVisible()) region += m_lblNoMatch->geometry();
    if (m_search.boxVisible()) region += m_txtSearch->geometry();
    setMask(region);
}

bool SearchPanel::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_image5 && event->type() == QEvent::MouseButtonRelease) {
        auto* e = static_cast<QMouseEvent*>(event);
        // A click counts only if the left button is let go over the magnifier; dragging off it
        // first cancels the click.
        if (e->button() == Qt::LeftButton && m_image5->rect().contains(e->position().toPoint()))
            m_search.magnifierClicked();
        return false;
    }
    if (watched == m_txtSearch && event->type() == QEvent::KeyPress) {
        auto* e = static_cast<QKeyEvent*>(event);
        // Every key keeps the box open a while longer, editing and moving about included; only
        // keys that type a character are filtered.
        m_search.SearchIdle = 0;
        // Delete and the Tab keys are named because they can carry a control character as text and
        // would not be caught by the empty-text test. Backspace carries text too and does go on to
        // keyTyped.
        if (e->key() == Qt::Key_Tab || e->key() == Qt::Key_Backtab || e->key() == Qt::Key_Delete ||
            e->text().isEmpty())
            return false;
        // A result of 0 swallows the key. Any other result lets the original event through to the
        // box, so the returned value itself is not inserted.
        return m_search.keyTyped(e->text().at(0).unicode()) == 0;
    }
    return QWidget::eventFilter(watched, event);
}
