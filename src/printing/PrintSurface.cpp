#include "printing/PrintSurface.h"

#include "platform/FontFaces.h"
#include "platform/RunError.h"
#include "platform/Twips.h"

#include <QGuiApplication>
#include <QImage>
#include <QPaintDevice>
#include <cmath>

namespace {

constexpr double TwipsPerPoint = 20;
constexpr double TwipsPerInch = 1440;

// The faces the reports name, each as the metric twin the system has of it.
fontfaces::Face faceNamed(const QString& face) {
    const QString f = face.trimmed().toLower();
    if (f == u"courier new" || f == u"courier" || f == u"terminal")
        return fontfaces::Face::Terminal;
    if (f == u"ms serif" || f == u"times new roman") return fontfaces::Face::MSSerif;
    if (f == u"arial") return fontfaces::Face::Arial;
    if (f == u"tahoma") return fontfaces::Face::Tahoma;
    if (f == u"small fonts") return fontfaces::Face::SmallFonts;
    return fontfaces::Face::MSSansSerif;
}

void needScreenFonts() {
    // Fonts need the graphical application; a tool without one gets a report, not an abort.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        throw RunError(0, QStringLiteral("Text cannot be measured without the screen"));
}

} // namespace

QFont PrintSurface::fontFor(const QString& face, double points, bool bold, bool italic) {
    QFont f = fontfaces::font(faceNamed(face), points, bold);
    // Sized in twips, the unit the painter works in on every device, and laid out unhinted:
    // the advances are then the same whatever the device's resolution.
    f.setPixelSize(std::max(1, int(std::lround(points * TwipsPerPoint))));
    f.setItalic(italic);
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setKerning(false);
    return f;
}

double PrintSurface::textWidth(const QString& text, const QString& face, double points, bool bold,
                               bool italic) {
    needScreenFonts();
    return QFontMetricsF(fontFor(face, points, bold, italic)).horizontalAdvance(text);
}

PrintSurface::PrintSurface(std::unique_ptr<PrintBackEnd> backEnd, QSize pageTwips)
    : m_backEnd(std::move(backEnd))
    , m_page(pageTwips)
    , m_printer(m_backEnd->isPrinter()) {
    if (!m_backEnd->open() || !m_painter.begin(&m_backEnd->device())) {
        m_failed = true;
        m_ended = true;
        return;
    }
    m_sheets = 1;
    QPaintDevice& d = m_backEnd->device();
    // One unit, one twip, on every device.
    m_painter.scale(d.logicalDpiX() / TwipsPerInch, d.logicalDpiY() / TwipsPerInch);
    m_painter.setRenderHint(QPainter::TextAntialiasing);
    m_painter.setBrush(Qt::NoBrush);
}

PrintSurface::~PrintSurface() {
    if (!m_ended) end(m_printer);
}

bool PrintSurface::failed() const {
    return m_failed || m_backEnd->hasFailed();
}

bool PrintSurface::ready() {
    if (m_ended || failed()) return false;
    if (m_sheetDue) {
        m_sheetDue = false;
        if (!m_backEnd->nextSheet()) {
            m_failed = true;
            return false;
        }
        ++m_sheets;
    }
    return true;
}

const PrintSurface::Fonted& PrintSurface::current() const {
    const FontKey key{Font, FontSize, FontBold, FontItalic};
    if (m_current < m_fonts.size() && m_fonts[m_current].key == key) return m_fonts[m_current];
    for (size_t i = 0; i < m_fonts.size(); ++i)
        if (m_fonts[i].key == key) {
            m_current = i;
            return m_fonts[i];
        }
    needScreenFonts();
    const QFont f = fontFor(Font, FontSize, FontBold, FontItalic);
    // A report uses a handful; one that keeps changing sizes starts the list afresh.
    if (m_fonts.size() >= 32) {
        m_fonts.clear();
        m_painterFont = size_t(-1);
    }
    m_fonts.push_back({key, f, QFontMetricsF(f)});
    m_current = m_fonts.size() - 1;
    return m_fonts.back();
}

void PrintSurface::usePen(std::optional<quint32> colour) {
    const quint32 c = colour.value_or(ForeColor);
    if (m_penColour == c) return;
    // One device dot wide, as thin as the device draws.
    QPen p(vbcolour::toQColor(c));
    p.setCosmetic(true);
    p.setWidth(1);
    m_painter.setPen(p);
    m_penColour = c;
}

void PrintSurface::Print(const QString& text) {
    const Fonted& f = current();
    if (!text.isEmpty() && ready()) {
        // The painter's font and pen change only when the text's do.
        if (m_painterFont != m_current) {
            m_painter.setFont(f.font);
            m_painterFont = m_current;
        }
        usePen({});
        m_painter.drawText(QPointF(CurrentX, CurrentY + f.metrics.ascent()), text);
    }
    CurrentX = 0;
    CurrentY += f.metrics.lineSpacing();
}

void PrintSurface::PrintNumber(int number) {
    Print((number < 0 ? QString() : QStringLiteral(" ")) + QString::number(number));
}

double PrintSurface::TextWidth(const QString& text) const {
    return current().metrics.horizontalAdvance(text);
}

void PrintSurface::Line(double x1, double y1, double x2, double y2, std::optional<quint32> colour) {
    if (ready()) {
        usePen(colour);
        m_painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
    }
    CurrentX = x2;
    CurrentY = y2;
}

void PrintSurface::LineTo(double x2, double y2, std::optional<quint32> colour) {
    Line(CurrentX, CurrentY, x2, y2, colour);
}

void PrintSurface::Box(double x1, double y1, double x2, double y2, std::optional<quint32> colour) {
    if (ready()) {
        usePen(colour);
        m_painter.drawRect(QRectF(QPointF(x1, y1), QPointF(x2, y2)).normalized());
    }
    CurrentX = x2;
    CurrentY = y2;
}

void PrintSurface::PaintPicture(const QImage& picture, double x, double y) {
    PaintPicture(picture, x, y, twips::fromPx(picture.width()), twips::fromPx(picture.height()));
}

void PrintSurface::PaintPicture(const QImage& picture, double x, double y, double width,
                                double height) {
    if (picture.isNull()) throw RunError(481, QStringLiteral("Invalid picture"));
    if (!ready()) return;
    m_painter.drawImage(QRectF(x, y, width, height), picture);
}

void PrintSurface::Cls() {
    if (m_printer || !ready()) return;
    // fillRect leaves the painter's own pen and brush as they were.
    m_painter.fillRect(QRectF(QPointF(0, 0), QSizeF(m_page)), Qt::white);
}

void PrintSurface::NewPage() {
    if (m_printer && !m_ended) m_sheetDue = true;
}

bool PrintSurface::EndDoc() {
    if (m_ended) return !failed();
    end(false);
    return !failed();
}

void PrintSurface::KillDoc() {
    if (m_printer && !m_ended) end(true);
}

void PrintSurface::end(bool abandon) {
    m_ended = true;
    if (abandon || failed()) {
        m_backEnd->abandon();
        m_painter.end();
        m_failed = m_failed || !abandon;
        return;
    }
    // The engine writes the last of the job as painting ends.
    m_painter.end();
    if (!m_backEnd->finish()) m_failed = true;
}
