/*
 * Drives the chart picture with real mouse events and checks what it reports: which position or
 * rack lies under a point, which presses it signals and when a rack begins to be dragged. Chart
 * builds the view as a window, and the tests then change racks through the app's model and watch
 * the picture follow. A press on a shown rack is first offered through rackPressed, and only after
 * allowRackDrag does a long enough move start the drag. The last test checks the drag's data by
 * itself, without a chart.
 */
#include "chart/ui/ChartPicture.h"
#include "chart/ui/ChartView.h"
#include "chart/RackDrag.h"
#include "platform/ui/ResourcePictures.h"
#include "support/TestContext.h"

#include <QApplication>
#include <QDrag>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <functional>

namespace {
// The chart as the main window builds it, shown on its own.
struct Chart {
    // The picture has labels and racks to hit only after these calls, so they come before the
    // window is shown.
    Chart() {
        view.createPositions();
        view.drawDropNumbers();
        view.createRacks();
        view.show();
    }
    ChartPicture& picture() { return *view.PicMain(); }
    // The order of the members counts: the context exists before the view, the view is given the
    // pictures, and on the way out they go in reverse.
    TestContext tc;
    ResourcePictures pictures;
    ChartView view{pictures};
};

using Where = std::function<QPoint(const ChartPicture&)>;

// Sends a move with its held buttons spelled out. As in a real move, the event's own button is
// NoButton and only the set of held ones tells a drag from a passing mouse. sendEvent delivers at
// once, so the signals can be checked right after the call.
void moveHeld(QWidget* w, QPoint to, Qt::MouseButton held) {
    QMouseEvent move(QEvent::MouseMove, QPointF(to), w->mapToGlobal(QPointF(to)), Qt::NoButton,
                     held, Qt::NoModifier);
    QApplication::sendEvent(w, &move);
}
} // namespace

class TestChartPicture : public QObject {
    Q_OBJECT
private slots:
    // What lies under a point, and what a press there says: a label gives its position with
    // the button pressed; a shown rack lies in front of the label beneath it and is no press
    // on that position; a hidden rack lets the label through.
    void hitTestingAndPresses_data() {
        // A function and not a point, since the rows are made before any chart exists; the test
        // calls it once the picture has its geometry.
        QTest::addColumn<Where>("where");
        // 0 stands for no rack here, and in the two columns below for nothing under the point.
        QTest::addColumn<int>("shownRack");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("rack");
        const auto centre = [](int p) {
            return Where([p](const ChartPicture& c) { return c.position(p).rect.center(); });
        };
        // Rack 97 stands over label 113, where its winner goes.
        const Where under97 = [](const ChartPicture& c) {
            // The centre of the overlap lies in both rectangles, so only whether the rack is shown
            // decides which of the two answers.
            return (c.rack(97).rect & c.position(113).rect).center();
        };
        QTest::newRow("first label") << centre(1) << 0 << 1 << 0;
        QTest::newRow("last label") << centre(255) << 0 << 255 << 0;
        QTest::newRow("a losers' label") << centre(200) << 0 << 200 << 0;
        // QRect's bottomRight is still inside the rectangle, so this pixel belongs to 1. The next
        // row tests the other side of the border.
        QTest::newRow("last pixel of 1")
            << Where([](const ChartPicture& c) { return c.position(1).rect.bottomRight(); }) << 0
            << 1 << 0;
        QTest::newRow("first pixel of 2, touching 1")
            << Where([](const ChartPicture& c) { return c.position(2).rect.topLeft(); }) << 0 << 2
            << 0;
        QTest::newRow("just left of 1")
            << Where([](const ChartPicture& c) {
                   return c.position(1).rect.topLeft() - QPoint(1, 0);
               })
            << 0 << 0 << 0;
        QTest::newRow("the background") << Where([](const ChartPicture&) { return QPoint(5, 5); })
                                        << 0 << 0 << 0;
        QTest::newRow("hidden rack over 113") << under97 << 0 << 113 << 0;
        QTest::newRow("shown rack over 113") << under97 << 97 << 0 << 97;
        // Only the rack over the point may cover the label; 99 being shown elsewhere changes
        // nothing.
        QTest::newRow("another rack shown") << under97 << 99 << 113 << 0;
        QTest::newRow("corner of a shown rack")
            << Where([](const ChartPicture& c) { return c.rack(251).rect.bottomRight(); }) << 251
            << 0 << 251;
    }
    void hitTestingAndPresses() {
        QFETCH(Where, where);
        QFETCH(int, shownRack);
        QFETCH(int, position);
        QFETCH(int, rack);
        Chart chart;
        if (shownRack) chart.tc.app().chart.model.setRackShown(shownRack, true);
        ChartPicture& picture = chart.picture();
        const QPoint at = where(picture);
        QCOMPARE(picture.positionAt(at), position);
        QCOMPARE(picture.rackAt(at), rack);

        QSignalSpy pressed(&picture, &ChartPicture::positionPressed);
        QSignalSpy dragged(&picture, &ChartPicture::rackDragStarted);
        // The release after each press ends it, so the second button starts afresh.
        for (Qt::MouseButton button : {Qt::LeftButton, Qt::RightButton}) {
            QTest::mousePress(&picture, button, {}, at);
            QTest::mouseRelease(&picture, button, {}, at);
        }
        // One signal for each button, carrying the button as well. Over a rack or the background
        // position is 0 and neither press may be signalled.
        if (position) {
            QCOMPARE(pressed.size(), 2);
            QCOMPARE(pressed.at(0), (QVariantList{position, QVariant::fromValue(Qt::LeftButton)}));
            QCOMPARE(pressed.at(1), (QVariantList{position, QVariant::fromValue(Qt::RightButton)}));
        } else {
            QVERIFY(pressed.isEmpty());
        }
        QVERIFY(dragged.isEmpty()); // a press alone drags nothing
    }

    // A shown rack pressed with either button, and let go by match play, is dragged once the
    // mouse moves past the start-drag distance, carrying its number; a hidden one is not, nor
    // one match play keeps.
    void aRackIsDraggedPastTheStartDistance_data() {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::newRow("left") << Qt::LeftButton;
        QTest::newRow("right") << Qt::RightButton;
    }
    void aRackIsDraggedPastTheStartDistance() {
        QFETCH(Qt::MouseButton, button);
        Chart chart;
        ChartPicture& picture = chart.picture();
        chart.tc.app().chart.model.setRackShown(97, true);
        // Plays the part of match play, which decides for each press whether the rack may be
        // taken. The connection is kept so that the permission can be withdrawn at the end of the
        // test.
        const QMetaObject::Connection letGo = connect(
            &picture, &ChartPicture::rackPressed, this, [&](int k) { picture.allowRackDrag(k); });
        QSignalSpy dragged(&picture, &ChartPicture::rackDragStarted);
        QSignalSpy pressed(&picture, &ChartPicture::positionPressed);
        int carried = 0;
        connect(&picture, &ChartPicture::rackDragStarted, this, [&] {
            // The drag object is the picture's child and already has its data when the signal
            // comes, so the number is read here, before the drag is over.
            if (auto* drag = picture.findChild<QDrag*>()) carried = rackdrag::rack(drag->mimeData());
            // The drag would otherwise wait for a drop. The timer fires once events are handled
            // again and cancels it, which lets the move that began it return.
            QTimer::singleShot(0, this, [] { QDrag::cancel(); }); // the drop is not tried here
        });
        // Over label 113, which the rack covers while it is shown.
        const QPoint at = (picture.rack(97).rect & picture.position(113).rect).center();
        const int distance = QApplication::startDragDistance();

        QTest::mousePress(&picture, button, {}, at);
        // One pixel short. With a distance of 10, a move of 9 must not start the drag and the move
        // of 10 below must.
        moveHeld(&picture, at + QPoint(distance - 1, 0), button);
        QVERIFY(dragged.isEmpty());
        moveHeld(&picture, at + QPoint(distance, 0), button);
        QCOMPARE(dragged.size(), 1);
        QCOMPARE(dragged.at(0).at(0).toInt(), 97);
        QCOMPARE(carried, 97);
        moveHeld(&picture, at + QPoint(2 * distance, 0), button); // one drag per press
        QTest::mouseRelease(&picture, button, {}, at);
        QCOMPARE(dragged.size(), 1);

        // A move with no button held drags nothing; nor does a rack taken off the chart.
        QTest::mousePress(&picture, button, {}, at);
        QTest::mouseRelease(&picture, button, {}, at);
        moveHeld(&picture, at + QPoint(2 * distance, 0), Qt::NoButton);
        chart.tc.app().chart.model.setRackShown(97, false);
        QTest::mousePress(&picture, button, {}, at);
        moveHeld(&picture, at + QPoint(2 * distance, 0), button);
        QTest::mouseRelease(&picture, button, {}, at);
        // Still the one drag from the first press.
        QCOMPARE(dragged.size(), 1);
        QCOMPARE(pressed.size(), 1);
        // With the rack hidden, the same point belongs to label 113, so the press went there. The
        // earlier presses were the rack's and did not count.
        QCOMPARE(pressed.at(0).at(0).toInt(), 113);

        chart.tc.app().chart.model.setRackShown(97, true);
        // From here nobody allows the drag, so a shown rack, a held button and a long move
        // together are not enough.
        disconnect(letGo);
        QTest::mousePress(&picture, button, {}, at);
        moveHeld(&picture, at + QPoint(2 * distance, 0), button);
        QTest::mouseRelease(&picture, button, {}, at);
        QCOMPARE(dragged.size(), 1);
    }

    void rackDataCarriesOnlyRacks_data() {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("rack");
        QTest::newRow("a rack") << rackdrag::MimeType << QByteArray("97") << 97;
        QTest::newRow("the last rack") << rackdrag::MimeType << QByteArray("251") << 251;
        // 0 is the answer for data that names no rack. 96 is within range but even; 253 below is
        // odd but beyond 251.
        QTest::newRow("an even number") << rackdrag::MimeType << QByteArray("96") << 0;
        QTest::newRow("past the last") << rackdrag::MimeType << QByteArray("253") << 0;
        // The whole text has to be a number; the leading 9 is not taken by itself.
        QTest::newRow("not a number") << rackdrag::MimeType << QByteArray("9x") << 0;
        // The bytes alone would do, but only data under the chart's own format counts.
        QTest::newRow("someone else's text") << u"text/plain"_qs << QByteArray("97") << 0;
    }
    void rackDataCarriesOnlyRacks() {
        QFETCH(QString, format);
        QFETCH(QByteArray, bytes);
        QFETCH(int, rack);
        QMimeData data;
        data.setData(format, bytes);
        QCOMPARE(rackdrag::rack(&data), rack);
        // The caller owns what mimeData returns here, as no drag takes it over. Reading it back
        // shows that writer and reader agree on format and text.
        const std::unique_ptr<QMimeData> ours(rackdrag::mimeData(97));
        QCOMPARE(rackdrag::rack(ours.get()), 97);
        // A drop without data is answered with 0 as well and needs no check by the caller.
        QCOMPARE(rackdrag::rack(nullptr), 0);
    }
};

// The tests show widgets and send them mouse events, which takes a full QApplication.
QTEST_MAIN(TestChartPicture)
#include "tst_chartpicture.moc"
