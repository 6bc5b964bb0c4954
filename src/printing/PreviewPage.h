#pragma once

#include "printing/Paper.h"
#include "printing/PrintBackEnd.h"

#include <QImage>
#include <memory>

class PrintSurface;

// The preview's page picture: one white page, at the screen's 96 dots per inch unless told
// otherwise. What is drawn shows in image() at once; the preview window shows that picture.
class PreviewPage : public PrintBackEnd {
public:
    explicit PreviewPage(QSize pageTwips, double dotsPerInch = 96);

    QPaintDevice& device() override { return m_image; }
    bool isPrinter() const override { return false; }
    QString failureText() const override { return {}; }

    const QImage& image() const { return m_image; }

private:
    QImage m_image;
};

// The preview's surface for `paper`, and its page.
struct Preview {
    PreviewPage* page = nullptr; // owned by the surface
    std::unique_ptr<PrintSurface> surface;
};
Preview openPreview(Paper paper, double dotsPerInch = 96);
