#pragma once

#include "chart/ChartGeometry.h"
#include "platform/Arr.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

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

    // Match play's answer to a press, given while its signal runs: rack k pressed may be
    // dragged to a table, the player of position p pressed onto another position, once the
    // mouse moves past the start-drag distance with the button held.
    void allowRackDrag(int k);
    void allowPlayerDrag(int p);

signals:
    // A player dragged from the chart (or, with `rack`, a rack) was dropped on position p.
    void positionDropped(int p, bool rack);
    // Position p's label was pressed with `button`.
    void positionPressed(int p, Qt::MouseButton button);
    // A button went down on rack k.
    void rackPressed(int k);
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
    // The rack or position a press's signal is about, while it runs; then what may be dragged,
    // until it is dragged or let go.
    int m_pressingRack = 0;
    int m_pressingPosition = 0;
    QPoint m_pressedAt;
    int m_pressedRack = 0;
    int m_pressedPlayer = 0;
};
