/*
 * Drives one QPrinter through a print job. The constructor only stores the name and paper; open()
 * creates the printer, so it must succeed before device() or nextSheet(), which dereference it.
 * After that the printer's own error state decides what finish() and hasFailed() answer, and
 * m_opened picks which message failureText() gives.
 */
#include "platform/ui/PrinterOutput.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

namespace {

QPageSize pageSizeOf(Paper p) {
    return QPageSize(p == Paper::Letter ? QPageSize::Letter : QPageSize::Tabloid);
}

QPageLayout::Orientation orientationOf(Paper p) {
    return p == Paper::Letter ? QPageLayout::Portrait : QPageLayout::Landscape;
}

} // namespace

PrinterOutput::PrinterOutput(QString printerName, Paper paper)
    : m_name(std::move(printerName))
    , m_paper(paper) {}

PrinterOutput::~PrinterOutput() = default;

bool PrinterOutput::open() {
    const QPrinterInfo info = QPrinterInfo::printerInfo(m_name);
    if (info.isNull()) return false;
    m_printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
    // Both setters return false when the printer refuses the page. m_opened then stays false, so
    // failureText() says that nothing was printed.
    if (!m_printer->isValid() || !m_printer->setPageSize(pageSizeOf(m_paper)) ||
        !m_printer->setPageOrientation(orientationOf(m_paper)))
        return false;
    m_printer->setColorMode(QPrinter::GrayScale);
    m_printer->setFullPage(false);
    m_printer->setDocName(QStringLiteral("Marovex"));
    m_opened = true;
    return true;
}

QPaintDevice& PrinterOutput::device() {
    return *m_printer;
}

bool PrinterOutput::nextSheet() {
    return m_printer->newPage();
}

bool PrinterOutput::finish() {
    return !hasFailed();
}

void PrinterOutput::abandon() {
    if (m_printer) m_printer->abort();
}

bool PrinterOutput::hasFailed() const {
    return m_printer && m_printer->printerState() == QPrinter::Error;
}

QString PrinterOutput::failureText() const {
    if (!m_opened)
        return QStringLiteral("The printer ") + m_name +
               QStringLiteral(" is not available; nothing was printed.");
    return QStringLiteral("The printer ") + m_name +
           QStringLiteral(" failed; the print job was cancelled and no copy was printed.");
}

bool printerTakes(const QString& printerName, Paper paper) {
    const QPrinterInfo info = QPrinterInfo::printerInfo(printerName);
    if (info.isNull()) return false;
    const QPageSize wanted = pageSizeOf(paper);
    // isEquivalentTo compares dimensions, so a size listed under another name still matches. With
    // no match, a printer that accepts custom sizes still passes.
    for (const QPageSize& s : info.supportedPageSizes())
        if (s.isEquivalentTo(wanted)) return true;
    return info.supportsCustomPageSizes();
}
