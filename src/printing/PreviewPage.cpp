/*
 * Makes the white picture a preview is drawn on and wraps it in a surface.
 */
#include "printing/PreviewPage.h"

#include "printing/PrintSurface.h"

#include <cmath>

// Letter at 96 dots per inch: 12240 * 96 / 1440 = 816 dots across.
PreviewPage::PreviewPage(QSize pageTwips, double dotsPerInch)
    : m_image(int(std::lround(pageTwips.width() * dotsPerInch / 1440)),
              int(std::lround(pageTwips.height() * dotsPerInch / 1440)), QImage::Format_RGB32) {
    // The surface takes its twip scale from this resolution.
    const int perMetre = int(std::lround(dotsPerInch / 0.0254));
    m_image.setDotsPerMeterX(perMetre);
    m_image.setDotsPerMeterY(perMetre);
    m_image.fill(Qt::white);
}

Preview openPreview(Paper paper, double dotsPerInch) {
    auto page = std::make_unique<PreviewPage>(paper::preview(paper), dotsPerInch);
    Preview p;
    // Taken before the move below empties `page`.
    p.page = page.get();
    p.surface = std::make_unique<PrintSurface>(std::move(page), paper::preview(paper));
    return p;
}
