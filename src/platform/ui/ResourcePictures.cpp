#include "platform/ui/ResourcePictures.h"

#include "platform/RunError.h"
#include "platform/ui/Resources.h"

QString ResourcePictures::path(int id) const {
    return QStringLiteral(":/pictures/bitmap%1.png").arg(id);
}

QString ResourcePictures::chartBackgroundPath() const {
    return QStringLiteral(":/pictures/chartback.png");
}

QPixmap ResourcePictures::picture(int id) {
    return load(path(id), QString::number(id));
}

QPixmap ResourcePictures::chartBackground() {
    return load(chartBackgroundPath(), QStringLiteral("chartback"));
}

QPixmap ResourcePictures::load(const QString& path, const QString& what) {
    loadResources();
    // Pictures are shared: every rack of a side shows the same one.
    if (auto it = m_cache.constFind(path); it != m_cache.constEnd()) return *it;
    QPixmap pm(path);
    if (pm.isNull())
        throw RunError(ResourceNotFound,
                       QStringLiteral("Resource with identifier '%1' not found").arg(what));
    m_cache.insert(path, pm);
    return pm;
}
