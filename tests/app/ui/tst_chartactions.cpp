#include "play/PlayFixture.h"
#include "chart/ui/ChartPicture.h"
#include "chart/ui/ChartView.h"
#include "chart/RackDrag.h"
#include "platform/ui/ResourcePictures.h"
#include "play/Tables.h"
#include "app/ui/ChartActions.h"

#include <QApplication>
#include <QDrag>
#include <QDropEvent>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

namespace {
using Popup = WindowService::Popup;

// A started field of 64 on the chart picture, with match play taking what is done on it.
struct Board : Field {
    Board()
        : Field(64, 2) {
        view.createPositions();
        view.createRacks();
        connectChartActions(picture());
        view.show();
    }
    ChartPicture& picture() { return *view.PicMain(); }
    QPoint label(int p) { return picture().position(p).rect.center(); }
    QPoint rack(int k) { return picture().rack(k).rect.center(); }
    void press(QPoint at, Qt::MouseButton button) {
        QTest::mousePress(&picture(), button, {}, at);
        QTest::mouseRelease(&picture(), button, {}, at);
    }
    // A press at `at` and the mouse moved well past the start-drag distance with the button
    // held: what the drag started then carries (a null text when none started).
    QString dragged(QPoint at) {
        QString carried;
        QTimer::singleShot(0, &picture(), [&] {
            if (auto* drag = picture().findChild<QDrag*>()) {
                const QMimeData* d = drag->mimeData();
                carried = d->hasFormat(playerdrag::MimeType)
                              ? u"player %1"_qs.arg(playerdrag::position(d))
                              : u"rack %1"_qs.arg(rackdrag::rack(d));
            }
            QDrag::cancel();
        });
        QTest::mousePress(&picture(), Qt::LeftButton, {}, at);
        const QPoint to = at + QPoint(3 * QApplication::startDragDistance(), 0);
        QMouseEvent move(QEvent::MouseMove, QPointF(to), picture().mapToGlobal(QPointF(to)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&picture(), &move);
        QTest::mouseRelease(&picture(), Qt::LeftButton, {}, to);
        QCoreApplication::processEvents(); // the check above, when no drag ran it
        return carried;
    }
    ResourcePictures pictures;
    ChartView view{pictures};
};
} // namespace

class TestChartActions : public QObject {
    Q_OBJECT
private slots:
    // A press on a position reaches match play once: the right button opens the player
    // pop-up, the left one takes a starting player for a swap, any other does nothing.
    void aPressReachesMatchPlayOnce() {
        Board b;
        b.press(b.label(1), Qt::RightButton);
        QCOMPARE(b.t.windows.popups, QList<Popup>{Popup::PopPlayer});
        QCOMPARE(b.c().play.resultPosition, 1);
        b.press(b.label(3), Qt::MiddleButton);
        b.press(b.label(3), Qt::LeftButton);
        QCOMPARE(b.t.windows.popups.size(), 1);
        QCOMPARE(b.c().play.SwapFromPos, 3);
        QVERIFY(b.t.messages.texts().isEmpty());
        QVERIFY(b.t.errors.reports.isEmpty());
    }

    // Only what match play lets go is dragged: a starting player, a rack while the
    // tournament is open; not an empty position, nor a rack once the tournament is closed.
    void matchPlayDecidesWhatIsDragged() {
        Board b;
        b.chart().setRackShown(1, true);
        QCOMPARE(b.dragged(b.label(3)), u"player 3"_qs);
        QCOMPARE(b.dragged(b.rack(1)), u"rack 1"_qs);
        QCOMPARE(b.c().play.DragRack, 1);
        QVERIFY(b.t.messages.texts().isEmpty());

        QCOMPARE(b.dragged(b.label(65)), QString());
        b.c().mytour.Closed = -1;
        QCOMPARE(b.dragged(b.rack(1)), QString());
        QCOMPARE(b.t.messages.texts(), QStringList{QString::fromUtf16(ClosedText)});
    }

    // A rack let go over a position is match play's to refuse.
    void aDropOnAPositionGoesToMatchPlay() {
        Board b;
        const std::unique_ptr<QMimeData> data(rackdrag::mimeData(1));
        const QPoint at = b.label(5);
        QDragEnterEvent enter(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&b.picture(), &enter);
        QDragMoveEvent move(at, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&b.picture(), &move);
        QDropEvent drop(QPointF(at), Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(&b.picture(), &drop);
        QCOMPARE(b.t.messages.texts(), QStringList{u"The rack must be dragged on a table."_qs});
    }
};

QTEST_MAIN(TestChartActions)
#include "tst_chartactions.moc"
