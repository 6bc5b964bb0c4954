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
            const QImage direct = pictures::read(path);
            QVERIFY2(!direct.isNull(), qPrintable(name));
            QCOMPARE(argb(direct), argb(readGenerally(path, "bmp")));
        }
        const QImage back = pictures::read(ResourcePictures::chartBackgroundFile());
        QCOMPARE(back.size(), QSize(760, 713));
        QVERIFY(!back.hasAlphaChannel());
        const QImage rack = pictures::read(ResourcePictures::picturePath(104));
        QVERIFY(rack.hasAlphaChannel());
        QCOMPARE(qAlpha(rack.pixel(0, 0)), 0); // the corners are clear
    }

    void aMissingPictureIsNull() {
        QVERIFY(pictures::read(QStringLiteral(":/pictures/none.png")).isNull());
        QVERIFY(pictures::pixmap(QStringLiteral(":/pictures/none.bmp")).isNull());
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
