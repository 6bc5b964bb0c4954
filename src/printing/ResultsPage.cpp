#include "printing/ResultsPage.h"

#include "context/AppContext.h"
#include "platform/FontFaces.h"
#include "platform/RunError.h"
#include "platform/Twips.h"
#include "printing/PageHelpers.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPaintDevice>

QFont resultsFont(double points, bool bold) {
    return fontfaces::font(fontfaces::Face::MSSerif, points, bold);
}

double resultsTextWidth(const QString& text, double points, bool bold) {
    // Fonts need the graphical application; a tool without one gets a report, not an abort.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw RunError(0, QStringLiteral("Text cannot be measured without the screen"));
    // The face is sized in pixels of the 96-dpi reference: its advance in those is the window's.
    return QFontMetricsF(resultsFont(points, bold)).horizontalAdvance(text) * twips::PerPixel;
}

ResultsPage::ResultsPage(QPaintDevice& device)
    : m_painter(&device)
    , m_dpi(device.logicalDpiY()) {
    m_painter.setRenderHint(QPainter::TextAntialiasing);
}

void ResultsPage::clear(const QImage& picture) {
    const double scale = m_dpi / twips::ReferenceDpi;
    m_painter.fillRect(QRectF(0, 0, twips::toDevice(Width, m_dpi), twips::toDevice(Height, m_dpi)),
                       Qt::white);
    // The picture's pixels are those of the screen's reference resolution.
    if (!picture.isNull())
        m_painter.drawImage(QRectF(0, 0, picture.width() * scale, picture.height() * scale),
                            picture);
}

void ResultsPage::print(const QString& text, Across where, int points, bool bold, int y) {
    // The places of the printed page; only those that depend on it measure the text.
    const bool measured = where == Across::Centred || where == Across::RightAligned;
    const double left =
        placement::x(where, Width, measured ? resultsTextWidth(text, points, bold) : 0);
    if (text.isEmpty()) return; // printed like any other: nothing shows
    QFont font = resultsFont(points, bold);
    font.setPixelSize(qMax(1, qRound(font.pixelSize() * m_dpi / twips::ReferenceDpi)));
    m_painter.setFont(font);
    m_painter.setPen(Qt::black);
    // The text's top stands at y: the pen goes down by the ascent.
    const QFontMetricsF metrics(font, m_painter.device());
    m_painter.drawText(
        QPointF(twips::toDevice(left, m_dpi), twips::toDevice(y, m_dpi) + metrics.ascent()), text);
}

void PFR(const QString& text, Across where, int size, bool bold, int y) {
    guard(QStringLiteral("PFR"), [&] {
        ResultsPage* page = ctx().printing.frmWinner;
        if (!page) throw RunError(91, QStringLiteral("The results window is not being drawn"));
        page->print(text, where, size, bold, y);
    });
}
