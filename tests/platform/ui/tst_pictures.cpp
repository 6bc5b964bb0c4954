#include "platform/ui/FontFaces.h"
#include "platform/ui/ResourcePictures.h"
#include "platform/ui/WarmUp.h"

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
    // The chart background is read straight from its stored bytes; it must come out as the
    // general reader sees it, rows in order and colours in place.
    void storedBackgroundReadsAsTheImageReaderReadsIt() {
        const QString path = ResourcePictures::chartBackgroundFile();
        const QImage direct = pictures::take(path);
        QCOMPARE(direct.size(), QSize(760, 713));
        QCOMPARE(direct.format(), QImage::Format_RGB32);
        QCOMPARE(direct, readGenerally(path, "bmp").convertToFormat(QImage::Format_RGB32));
        QVERIFY(!direct.hasAlphaChannel());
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
            QCOMPARE(argb(pictures::take(table)), argb(readGenerally(table, "png")));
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
