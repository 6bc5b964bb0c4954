#include "platform/ui/FontFaces.h"
#include "platform/ui/ResourcePictures.h"
#include "platform/ui/WarmUp.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTest>

namespace {
// What the general image reader makes of a picture of ours.
QImage readGenerally(const QString& path, const char* format) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return QImageReader(&file, format).read();
}

QImage argb(const QImage& image) {
    return image.convertToFormat(QImage::Format_ARGB32);
}
} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    // The pictures start-up needs are read straight from their stored bytes; each must come
    // out as the general reader sees it: rows in order, colours and transparency in place.
    void storedPicturesReadAsTheImageReaderReadsThem() {
        QStringList stored =
            QDir(QStringLiteral(":/pictures")).entryList({QStringLiteral("*.bmp")});
        QVERIFY(stored.size() >= 17);
        for (const QString& name : stored) {
            const QString path = QStringLiteral(":/pictures/") + name;
            const QImage direct = pictures::take(path);
            QVERIFY2(!direct.isNull(), qPrintable(name));
            QCOMPARE(argb(direct), argb(readGenerally(path, "bmp")));
        }
        const QImage back = pictures::take(ResourcePictures::chartBackgroundFile());
        QCOMPARE(back.size(), QSize(760, 713));
        QVERIFY(!back.hasAlphaChannel());
        const QImage rack = pictures::take(ResourcePictures::picturePath(104));
        QVERIFY(rack.hasAlphaChannel());
        QCOMPARE(qAlpha(rack.pixel(0, 0)), 0); // the corners are clear
    }

    // Prefetched pictures are the pictures; one asked for before its worker is done waits for
    // it, one never prefetched or whose job never ran is read there and then, and one that
    // does not exist is null either way.
    void prefetchedPicturesAreThePictures() {
        const QString table = ResourcePictures::picturePath(101);
        const QString rack = ResourcePictures::picturePath(104);
        const QString none = QStringLiteral(":/pictures/none.png");
        {
            WarmUp warmUp;
            warmUp.start(pictures::prefetch({table, none}));
            QCOMPARE(argb(pictures::take(table)), argb(readGenerally(table, "bmp")));
            QVERIFY(pictures::take(none).isNull());
        }
        {
            auto job = pictures::prefetch({rack});
            job = nullptr; // never run: its promise is broken
            QVERIFY(!pictures::take(rack).isNull());
        }
        QVERIFY(pictures::pixmap(none).isNull());
    }

    // The warm-up jobs run on their threads and are joined when it goes.
    void warmUpJoinsItsJobs() {
        std::atomic<int> done = 0;
        {
            WarmUp warmUp;
            warmUp.start(fontfaces::prepare);
            warmUp.start(pictures::prepareReaders);
            warmUp.start([&] { ++done; });
            warmUp.start([&] { throw std::runtime_error("only speed is lost"); });
        }
        QCOMPARE(done.load(), 1);
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
