#pragma once

#include "chart/ChartGeometry.h"
#include "platform/Arr.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>
#include <functional>

class QMouseEvent;

// The chart picture: a persistent image that holds the background, the connectors and the drop
// numbers, drawn into it once while the chart is built, and over it the 255 position labels and
// the 126 racks. The labels and racks are painted by the picture itself rather than being
// widgets of their own, which would cost the window's build and first paint most of their time;
// a change of one repaints its own rectangle only. The picture hit-tests them and signals each
// thing the user does with them.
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

    // What the picture shows at `at`, in its own pixels. A shown rack lies in front of the
    // labels: rackAt gives it (or 0), and positionAt gives the label there that no shown rack
    // covers (or 0). A label hidden for a moment by blinking still counts.
    int positionAt(QPoint at) const;
    int rackAt(QPoint at) const;

    const QPixmap& image() const { return m_image; }
    static QString rackToolTip();

    // Asked when a button goes down on rack k: true lets the rack be dragged. Without it every
    // rack may be.
    void setRackPressHandler(std::function<bool(int k)> handler) {
        m_rackPress = std::move(handler);
    }

    // Asked when a button goes down on position p, after positionPressed: true lets the
    // position's player be dragged onto another position.
    void setPositionPressHandler(std::function<bool(int p, Qt::MouseButton button)> handler) {
        m_positionPress = std::move(handler);
    }

signals:
    // A player dragged from the chart (or, with `rack`, a rack) was dropped on position p.
    void positionDropped(int p, bool rack);
    // Position p's label was pressed with `button`.
    void positionPressed(int p, Qt::MouseButton button);
    // Rack k was pressed and moved past the start-drag distance: it is being dragged, as a
    // QDrag carrying rackdrag's data.
    void rackDragStarted(int k);

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    Cell& rackCell(int k);
    void updateCell(const Cell& c);
    void place(Cell& c, const QRect& rect);
    void startRackDrag(int k, QPoint grabbedAt);

    QPixmap m_image;
    QFont m_numberFont;
    Arr<Cell, 255> m_positions;
    Arr<Cell, 251> m_racks;
    int m_pressedRack = 0; // the rack a button went down on, until it is dragged or let go
    std::function<bool(int)> m_rackPress;
    QPoint m_pressedAt;
    int m_pressedPlayer = 0; // the position whose player may be dragged, until let go
    std::function<bool(int, Qt::MouseButton)> m_positionPress;
};
