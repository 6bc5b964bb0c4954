#pragma once

#include "chart/ui/ChartPicture.h"
#include "platform/Arr.h"

#include <QWidget>

class QScrollBar;
class ResourcePictures;

// The chart viewport PicSc: the chart picture PicMain with its 255 position labels PlayRoot and
// its 126 racks imaRack, and the vertical scroll bar VScroll1. Each label and rack follows the
// chart model: a change of one position repaints that label only.
class ChartView : public QWidget {
    Q_OBJECT
public:
    ChartView(ResourcePictures& pictures, QWidget* parent = nullptr);

    ChartPicture* PicMain() const { return m_picMain; }
    QScrollBar* VScroll1() const { return m_vScroll; }
    // Label p (1..255) and rack k (1, 3, .., 251) as the picture shows them; one that could
    // not be made is not `made`.
    const ChartPicture::Cell& PlayRoot(int p) const { return m_picMain->position(p); }
    const ChartPicture::Cell& imaRack(int k) const { return m_picMain->rack(k); }
    int rackPicture(int k) const; // the resource number the rack shows, 0 for none

    // The steps of building the chart, in this order. A rack whose picture is missing is
    // reported under "PoolLoad" and the building goes on with the next.
    void createPositions(); // labels 1..255 and their connectors
    void drawDropNumbers();
    void createRacks(); // racks 1, 3, .., 251

    // Shows resource picture `id` on rack k; a missing picture is a run-time error.
    void setRackPicture(int k, int id);
    // The picture of rack k's side: 104 for the winners' side, 103 for the losers'.
    static int sidePicture(int k) { return k < 129 ? 104 : 103; }

private:
    void showPosition(int p);
    void showRack(int k);

    ResourcePictures& m_pictures;
    ChartPicture* m_picMain = nullptr;
    QScrollBar* m_vScroll = nullptr;
    Arr<int, 251> m_rackPicture;
};
