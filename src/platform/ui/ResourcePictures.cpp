#include "platform/ui/ResourcePictures.h"

#include "platform/RunError.h"
#include "platform/ui/Resources.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QResource>

namespace {
// The pictures the first window needs at once are uncompressed BMP files of ours, stored as
// they are: 24-bit, or 32-bit with an alpha mask, read in one pass over their pixels; the large
// chart background is 32-bit with its rows from the top, which is the image's own layout, and
// is used where it lies in the program. Anything else about a file leaves it to the image
// reader.
QImage readStoredBmp(const QString& path) {
    const QResource res(path);
    if (!res.isValid() || res.compressionAlgorithm() != QResource::NoCompression) return {};
    const uchar* d = res.data();
    const qint64 n = res.size();
    if (!d || n < 54 || d[0] != 'B' || d[1] != 'M') return {};
    auto u16 = [d](int at) { return quint32(d[at]) | quint32(d[at + 1]) << 8; };
    auto u32 = [&](int at) { return u16(at) | u16(at + 2) << 16; };
    const quint32 offset = u32(10);
    const quint32 header = u32(14);
    const auto w = qint32(u32(18));
    const auto rows = qint32(u32(22)); // positive: bottom to top; negative: top to bottom
    const bool topDown = rows < 0;
    const qint64 h = topDown ? -qint64(rows) : rows;
    const quint32 bits = u16(28);
    const bool rgb = bits == 24 && u32(30) == 0 && !topDown;
    const bool inPlace = bits == 32 && u32(30) == 0 && topDown;
    const bool argb = bits == 32 && u32(30) == 3 && header >= 56 && u32(54) == 0x00FF0000 &&
                      u32(58) == 0x0000FF00 && u32(62) == 0x000000FF && u32(66) == 0xFF000000 &&
                      !topDown;
    if (header < 40 || u16(26) != 1 || !(rgb || argb || inPlace) || w <= 0 || h <= 0 || w > 8192 ||
        h > 8192)
        return {};
    const int px = int(bits / 8);
    const qint64 stride = (qint64(w) * px + 3) & ~qint64(3);
    if (qint64(offset) < 14 + qint64(header) || qint64(offset) + stride * h > n) return {};
    if (inPlace) // the resource's bytes live as long as the program; a change copies them
        return QImage(d + offset, w, int(h), int(stride), QImage::Format_RGB32);
    QImage image(w, int(h), argb ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    if (image.isNull()) return {};
    for (int y = 0; y < h; ++y) {
        const uchar* src = d + offset + stride * (h - 1 - y);
        auto* dst = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < w; ++x, src += px)
            dst[x] = qRgba(src[2], src[1], src[0], argb ? src[3] : 0xFF);
    }
    return image;
}

// Our pictures are PNG files but for such a BMP: naming the format spares probing each image
// plugin.
QImage readPicture(const QString& path) {
    const bool bmp = path.endsWith(QLatin1String(".bmp"));
    if (bmp) {
        if (QImage image = readStoredBmp(path); !image.isNull()) return image;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QImageReader reader(&file, bmp ? "bmp" : "png");
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    // An opaque picture is painted fastest without an alpha channel.
    if (image.format() == QImage::Format_ARGB32 && !image.hasAlphaChannel())
        image.convertTo(QImage::Format_RGB32);
    return image;
}

} // namespace

namespace pictures {
QImage read(const QString& path) {
    loadResources();
    return readPicture(path);
}

void prepareReaders() {
    // Guessing the format of bytes no plugin knows asks every plugin in turn.
    QBuffer unknown;
    unknown.setData(QByteArrayLiteral("?"));
    unknown.open(QIODevice::ReadOnly);
    QImageReader(&unknown).format();
}

QPixmap pixmap(const QString& path) {
    return QPixmap::fromImage(read(path));
}
} // namespace pictures

QString ResourcePictures::picturePath(int id) {
    return QStringLiteral(":/pictures/bitmap%1.bmp").arg(id);
}

QString ResourcePictures::chartBackgroundFile() {
    return QStringLiteral(":/pictures/chartback.bmp");
}

QString ResourcePictures::path(int id) const {
    return picturePath(id);
}

QString ResourcePictures::chartBackgroundPath() const {
    return chartBackgroundFile();
}

QPixmap ResourcePictures::picture(int id) {
    const QString file = path(id);
    // Pictures are shared: every rack of a side shows the same one.
    if (auto it = m_cache.constFind(file); it != m_cache.constEnd()) return *it;
    QPixmap pm = load(file, QString::number(id));
    m_cache.insert(file, pm);
    return pm;
}

QImage ResourcePictures::chartBackground() {
    QImage image = pictures::read(chartBackgroundPath());
    if (image.isNull()) notFound(QStringLiteral("chartback"));
    return image;
}

QPixmap ResourcePictures::load(const QString& path, const QString& what) {
    QPixmap pm = pictures::pixmap(path);
    if (pm.isNull()) notFound(what);
    return pm;
}

void ResourcePictures::notFound(const QString& what) {
    throw RunError(ResourceNotFound,
                   QStringLiteral("Resource with identifier '%1' not found").arg(what));
}
