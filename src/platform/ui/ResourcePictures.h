#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>

// The program's own pictures (PNG files), read from its resources.
namespace pictures {
// The picture at `path`; a null image when it cannot be read.
QImage read(const QString& path);
QPixmap pixmap(const QString& path);
} // namespace pictures

// The program's pictures by resource number (101 closed table, 102 open table, 103/104 racks of
// the losers' and winners' side, 105 the hot rack) and the chart's background. A picture that
// cannot be loaded is a run-time error, so the caller's guard reports it.
class ResourcePictures {
public:
    virtual ~ResourcePictures() = default;

    QPixmap picture(int id);
    // Not kept: the chart draws its lines and numbers on it.
    QPixmap chartBackground();

    static constexpr int ResourceNotFound = 326;
    static QString picturePath(int id);
    static QString chartBackgroundFile();

protected:
    // The resource file holding a picture.
    virtual QString path(int id) const;
    virtual QString chartBackgroundPath() const;

private:
    static QPixmap load(const QString& path, const QString& what);
    QHash<QString, QPixmap> m_cache;
};
