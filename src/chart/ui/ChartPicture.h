#pragma once

#include "chart/ChartGeometry.h"

#include <QPixmap>
#include <QWidget>

// The chart picture: a persistent image that holds the background, the connectors and the drop
// numbers. They are drawn into it once while the chart is built; painting the widget (on
// scrolling, or when a label over it changes) only copies the image.
class ChartPicture : public QWidget {
    Q_OBJECT
public:
    explicit ChartPicture(QWidget* parent = nullptr);

    void setBackground(const QPixmap& picture);
    void drawConnector(const chartgeo::Segment& s);
    void drawDropNumber(const chartgeo::DropNumber& n);

    const QPixmap& image() const { return m_image; }
    QFont numberFont() const { return m_numberFont; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QPixmap m_image;
    QFont m_numberFont;
};
