#pragma once

#include "chart/ChartGeometry.h"
#include "platform/Arr.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

// The chart picture: a persistent image that holds the background, the connectors and the drop
// numbers, drawn into it once while the chart is built, and over it the 255 position labels and
// the 126 racks. The labels and racks are painted by the picture itself rather than being
// widgets of their own, which would cost the window's build and first paint most of their time;
// a change of one repaints its own rectangle only.
class ChartPicture : public QWidget {
    Q_OBJECT
public:
    // A position label or a rack on the picture.
    struct Cell {
        bool made = false; // placed while the chart was built
        bool shown = false;
        QRect rect;
        QString text;  // labels
        QColor back;   // labels
        QPixmap image; // racks
    };

    explicit ChartPicture(QWidget* parent = nullptr);

    void setBackground(const QPixmap& picture);
    void drawConnector(const chartgeo::Segment& s);
    void drawDropNumber(const chartgeo::DropNumber& n);

    // Positions 1..255 and racks 1, 3, .., 251; other numbers are a run-time error.
    const Cell& position(int p) const { return m_positions(p); }
    const Cell& rack(int k) const;
    void placePosition(int p, const QRect& rect);
    void setPosition(int p, const QString& text, const QColor& back, bool shown);
    void placeRack(int k, const QRect& rect);
    void setRackImage(int k, const QPixmap& image);
    void setRackShown(int k, bool shown);

    const QPixmap& image() const { return m_image; }
    static QString rackToolTip();

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;

private:
    Cell& rackCell(int k);
    void updateCell(const Cell& c);
    void place(Cell& c, const QRect& rect);

    QPixmap m_image;
    QFont m_numberFont;
    Arr<Cell, 255> m_positions;
    Arr<Cell, 251> m_racks;
};
