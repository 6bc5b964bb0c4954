/*
 * Signals of the chart picture are handed to match play, whose answer to a press decides whether
 * the picture may start a drag. The picture is sender and context of each connection, so the
 * captured reference cannot outlive it.
 */
#include "app/ui/ChartActions.h"

#include "chart/ui/ChartPicture.h"
#include "play/PopMenu.h"
#include "play/Racks.h"
#include "play/Swap.h"

void connectChartActions(ChartPicture& picture) {
    QObject::connect(&picture, &ChartPicture::positionPressed, &picture,
                     [&picture](int p, Qt::MouseButton b) {
                         // Other buttons have no `PopButton` value and would otherwise count as
                         // Right.
                         if (b != Qt::LeftButton && b != Qt::RightButton) return;
                         const PopButton button =
                             b == Qt::LeftButton ? PopButton::Left : PopButton::Right;
                         if (play::positionPressed(p, button)) picture.allowPlayerDrag(p);
                     });
    QObject::connect(&picture, &ChartPicture::rackPressed, &picture, [&picture](int k) {
        if (play::rackPressed(k)) picture.allowRackDrag(k);
    });
    QObject::connect(&picture, &ChartPicture::positionDropped, &picture,
                     [](int p, bool rack) { play::droppedOnPosition(p, rack); });
}
