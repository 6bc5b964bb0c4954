/*
 * Supplies the images for the top of a report page. Two are drawn in code on first use and then
 * shared by reference; the hall's own logo is read from its file on each call, and a failure there
 * is thrown as a RunError for the caller to handle. The size at which a logo prints is worked out
 * separately, so the image keeps its own pixels.
 */
#include "printing/LetterheadPictures.h"

#include "hall/HallModel.h"
#include "platform/FontFaces.h"
#include "platform/InputFile.h"
#include "platform/RunError.h"
#include "records/HallRecord.h"

#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QPainterPath>

namespace letterhead {
namespace {

QImage blank(int width, int height) {
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.setDotsPerMeterX(3780); // 96 dots per inch
    image.setDotsPerMeterY(3780);
    // A new QImage has undefined pixels, and antialiased edges blend with what lies beneath them,
    // so it is cleared first.
    image.fill(Qt::transparent);
    return image;
}

// An 8-ball seen from the front, its "8" facing out, in a circle of `radius` round `centre`.
void eightBall(QPainter& p, QPointF centre, double radius) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::black);
    p.drawEllipse(centre, radius, radius);
    p.setBrush(Qt::white);
    p.drawEllipse(centre, radius * 0.45, radius * 0.45);
    // Text is drawn with the pen, which was switched off to keep the two discs without an outline.
    p.setPen(Qt::black);
    p.setFont(fontfaces::font(fontfaces::Face::Arial, radius * 0.5, true));
    const QRectF inner(centre.x() - radius * 0.45, centre.y() - radius * 0.45, radius * 0.9,
                       radius * 0.9);
    p.drawText(inner, Qt::AlignCenter, QStringLiteral("8"));
}

// At 15 twips a pixel, 2460 x 1425 makes 164 x 95. The ball takes rows 3 to 63 and the caption 66
// to 82.
QImage drawDefault() {
    // 2460 x 1425 twips.
    QImage image = blank(164, 95);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // Clear of its lowest rows, where the report's title line begins.
    eightBall(p, QPointF(82, 33), 30);
    p.setPen(Qt::black);
    p.setFont(fontfaces::font(fontfaces::Face::MSSerif, 9, true));
    p.drawText(QRectF(0, 66, 164, 16), Qt::AlignCenter, QStringLiteral("Billiards tournament"));
    return image;
}

QImage drawBanner() {
    // 3810 x 1170 twips.
    QImage image = blank(254, 78);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    // The ball spans 190 to 250 across, clear of the texts and the rule, which end at 184.
    eightBall(p, QPointF(220, 39), 30);
    p.setPen(Qt::black);
    p.setFont(fontfaces::font(fontfaces::Face::MSSerif, 20, true));
    p.drawText(QRectF(0, 6, 184, 40), Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("Marovex"));
    p.drawLine(QPointF(20, 48), QPointF(184, 48));
    p.setFont(fontfaces::font(fontfaces::Face::MSSerif, 8));
    p.drawText(QRectF(0, 52, 184, 20), Qt::AlignRight | Qt::AlignVCenter,
               QStringLiteral("Tournament manager"));
    return image;
}

} // namespace

const QImage& defaultPicture() {
    static const QImage picture = drawDefault();
    return picture;
}

const QImage& banner() {
    static const QImage picture = drawBanner();
    return picture;
}

QImage hallLogo(const HallRecord& hall) {
    QFile file(hall.Logo.text());
    if (!inputfile::open(file))
        throw RunError(53, QStringLiteral("File not found: ") + file.fileName());
    QImageReader reader(&file);
    const QImage image = reader.read();
    // QImageReader signals a failed read by a null image, with the reason kept in the reader.
    if (image.isNull())
        throw RunError(481, QStringLiteral("Invalid picture: ") + reader.errorString());
    return image;
}

QSizeF logoSize(QSize pictureTwips) {
    const QSizeF own(pictureTwips);
    // An empty size is returned as it is, since it has no proportions to scale by. For a box of
    // 3840 x 1320, a logo of 7680 x 1320 comes out as 3840 x 660.
    if (own.isEmpty() || !HallModel::exceedsBox(pictureTwips)) return own;
    return own.scaled(HallModel::LogoWidth, HallModel::LogoHeight, Qt::KeepAspectRatio);
}

} // namespace letterhead
