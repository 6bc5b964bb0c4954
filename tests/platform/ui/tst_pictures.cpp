/*
 * Reads the program's pictures from the resources and checks their size and the alpha of their top
 * left pixel, then what a missing one gives. One test body serves the whole table, whether a row
 * takes its path from ResourcePictures or spells it out. A missing path gives a null picture, a
 * number without a picture a RunError.
 */
#include "platform/RunError.h"
#include "platform/ui/ResourcePictures.h"

#include <QTest>

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    // Each picture of ours reads from the resources at the size the windows place it at;
    // the racks keep their clear corners, the chart's background has none.
    void picturesReadAtTheirSize_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<int>("cornerAlpha");
        QTest::newRow("chart background") << ResourcePictures::chartBackgroundFile()
                                          << QSize(760, 713) << 255;
        QTest::newRow("table off") << ResourcePictures::picturePath(101) << QSize(70, 46) << 255;
        QTest::newRow("table on") << ResourcePictures::picturePath(102) << QSize(70, 46) << 255;
        QTest::newRow("losers' rack") << ResourcePictures::picturePath(103) << QSize(18, 14) << 0;
        QTest::newRow("winners' rack") << ResourcePictures::picturePath(104) << QSize(18, 14) << 0;
        QTest::newRow("hot rack") << ResourcePictures::picturePath(105) << QSize(18, 14) << 0;
        QTest::newRow("built-in logo") << ResourcePictures::picturePath(106) << QSize(256, 88)
                                       << 255;
        QTest::newRow("busy ball") << u":/pictures/sprite8.png"_qs << QSize(119, 17) << 255;
        QTest::newRow("trophy") << u":/pictures/trophy.png"_qs << QSize(884, 91) << 255;
        QTest::newRow("splash") << u":/pictures/splash.png"_qs << QSize(467, 264) << 255;
        for (int i : {0, 1, 4, 5, 6, 7, 8, 9})
            QTest::addRow("tool %d", i)
                << QStringLiteral(":/pictures/tool%1.png").arg(i) << QSize(38, 21) << 255;
    }
    void picturesReadAtTheirSize() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QFETCH(int, cornerAlpha);
        // A picture that fails to read is null and has size 0 x 0, so the size check ends the test
        // before pixel(0, 0) is asked of it.
        const QImage image = pictures::read(path);
        QCOMPARE(image.size(), size);
        // 255 is opaque and 0 fully clear; a picture with no alpha channel reads as 255.
        QCOMPARE(qAlpha(image.pixel(0, 0)), cornerAlpha);
        QCOMPARE(pictures::pixmap(path).size(), size);
    }

    void aMissingPictureIsNullOrARunError() {
        QVERIFY(pictures::read(u":/pictures/none.png"_qs).isNull());
        QVERIFY(pictures::pixmap(u":/pictures/none.png"_qs).isNull());
        ResourcePictures pictures;
        // One past 106, the highest number in the table above. Any other exception type, or none,
        // fails the test.
        QVERIFY_THROWS_EXCEPTION(RunError, pictures.picture(107));
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
