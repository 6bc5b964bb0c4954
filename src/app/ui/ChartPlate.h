#pragma once

#include <QPixmap>
#include <QWidget>

// A board on the chart picture: a dark plate with a light rim, and optionally a band across its
// top with a heading and an open-folder sign. What the board tells sits on it as labels.
class ChartPlate : public QWidget {
    Q_OBJECT
public:
    // `place` in twips on the chart picture; `bandHeight` in twips, 0 for none.
    ChartPlate(QWidget* chartPicture, const QString& name, const QRect& place, int bandHeight = 0,
               const QString& heading = {});

    // The band across the top, in the board's pixels (empty without one).
    QRect band() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int m_band = 0; // pixels
    QString m_heading;
};
