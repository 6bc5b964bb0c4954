#pragma once

#include <QHash>
#include <QImage>
#include <QPixmap>
#include <QString>

// The program's own pictures, read from its resources.
namespace pictures {
// The picture at `path`; a null image when it cannot be read.
QImage read(const QString& path);
QPixmap pixmap(const QString& path);
// A job for another thread: loads the image plugins, which the first window otherwise waits
// for when its style reads an icon.
void prepareReaders();
} // namespace pictures

// The program's pictures by resource number (101 closed table, 102 open table, 103/104 racks of
// the losers' and winners' side, 105 the hot rack) and the chart's background. A picture that
// cannot be loaded is a run-time error, so the caller's guard reports it.
class ResourcePictures {
public:
    virtual ~ResourcePictures() = default;

    QPixmap picture(int id);
    // Not kept: its one user paints on it, on a thread of its own.
    QImage chartBackground();

    static constexpr int ResourceNotFound = 326;
    static QString picturePath(int id);
    static QString chartBackgroundFile();

protected:
    // The resource file holding a picture.
    virtual QString path(int id) const;
    virtual QString chartBackgroundPath() const;

private:
    static QPixmap load(const QString& path, const QString& what);
    [[noreturn]] static void notFound(const QString& what);
    QHash<QString, QPixmap> m_cache;
};
