/*
 * Loads pictures from the compiled-in resources and turns a failed load into a RunError. picture()
 * asks the virtual path() for the file, so a subclass can redirect it, and keeps the result in
 * m_cache under that path. chartBackground() shares load() but bypasses the cache.
 */
#include "platform/ui/ResourcePictures.h"

#include "platform/RunError.h"
#include "platform/ui/Resources.h"

#include <QImageReader>

namespace pictures {
QImage read(const QString& path) {
    // The ":/" paths resolve only once the resources are registered, so this comes before the
    // read.
    loadResources();
    return QImageReader(path).read();
}

QPixmap pixmap(const QString& path) {
    return QPixmap::fromImage(read(path));
}
} // namespace pictures

QString ResourcePictures::picturePath(int id) {
    return QStringLiteral(":/pictures/bitmap%1.png").arg(id);
}

QString ResourcePictures::chartBackgroundFile() {
    return QStringLiteral(":/pictures/chartback.png");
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
    // load() throws before the insert, so a failed picture is not cached and the next call tries
    // again.
    QPixmap pm = load(file, QString::number(id));
    m_cache.insert(file, pm);
    return pm;
}

QPixmap ResourcePictures::chartBackground() {
    return load(chartBackgroundPath(), QStringLiteral("chartback"));
}

QPixmap ResourcePictures::load(const QString& path, const QString& what) {
    QPixmap pm = pictures::pixmap(path);
    if (pm.isNull())
        throw RunError(ResourceNotFound,
                       QStringLiteral("Resource with identifier '%1' not found").arg(what));
    return pm;
}
