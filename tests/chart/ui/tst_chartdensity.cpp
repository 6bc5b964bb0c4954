// The chart on a screen scaled to twice its pixels, as a hall's 200 % screen shows it: its own
// drawing (lines, numbers) is kept at the screen's density, not drawn at one pixel a point and
// stretched.
#include "chart/ChartGeometry.h"
#include "chart/ui/ChartPicture.h"
#include "platform/Twips.h"
#include "support/TestContext.h"

#include <QApplication>
#include <QTest>

using namespace chartgeo;

namespace {
// Whether every 2 x 2 block of `image` holds one colour: what a picture drawn at half the
// density and stretched looks like.
bool inTwoByTwoBlocks(const QImage& image) {
    for (int y = 0; y + 1 < image.height(); y += 2)
        for (int x = 0; x + 1 < image.width(); x += 2) {
            const QRgb c = image.pixel(x, y);
            if (image.pixel(x + 1, y) != c || image.pixel(x, y + 1) != c ||
                image.pixel(x + 1, y + 1) != c)
                return false;
        }
    return true;
}
} // namespace

class TestChartDensity : public QObject {
    Q_OBJECT
private slots:
    void drawnAtTheScreensDensity() {
        TestContext tc;
        ChartPicture picture;
        picture.show();
        QVERIFY(QTest::qWaitForWindowExposed(&picture));
        QCOMPARE(picture.devicePixelRatioF(), 2.0);
        QCOMPARE(picture.image().devicePixelRatio(), 2.0);
        QCOMPARE(picture.image().deviceIndependentSize().toSize(),
                 twips::size(PictureWidth, PictureHeight));

        const DropNumber& n = dropNumbers().front();
        picture.drawDropNumber(n);
        const QRect around(twips::point(n.text.x(), n.text.y()), QSize(24, 12));
        // As the window shows it, at the screen's pixels.
        const QImage shown = picture.grab(around).toImage();
        QCOMPARE(shown.size(), around.size() * 2);
        QVERIFY(!inTwoByTwoBlocks(shown));
        // The layer itself holds the same fine drawing.
        const QImage layer = picture.image().toImage().copy(
            QRect(around.topLeft() * 2, around.size() * 2));
        QVERIFY(!inTwoByTwoBlocks(layer));
    }
};

int main(int argc, char** argv) {
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestChartDensity test;
    return QTest::qExec(&test, argc, argv);
}
#include "tst_chartdensity.moc"
