#pragma once

#include "app/ui/ChartPlate.h"

class FitLabel;
class QLabel;

// The tournament panel Picture2 at the top left of the chart picture: the open tournament's
// name lblTourID and its status line lblMess, the hall page link Image4 in its top-left corner
// (hidden until the hall is published) and, across the rest of its top, the band that the
// open-tournament area lies over.
class TournamentPanel : public ChartPlate {
    Q_OBJECT
public:
    // Places in twips: the panel on the chart picture, the rest on the panel.
    static constexpr int Left = 90, Top = 90, Width = 2880, Height = 1260;
    static constexpr int BandHeight = 420;
    static constexpr int LinkLeft = 60, LinkTop = 60, LinkSize = 300;

    explicit TournamentPanel(QWidget* chartPicture);

    FitLabel* lblTourID() const { return m_tourId; }
    FitLabel* lblMess() const { return m_mess; }
    QLabel* Image4() const { return m_image4; }
    // The part of the band right of the link, in the panel's pixels: where the area that opens
    // a tournament goes.
    QRect openArea() const;

private:
    FitLabel* m_tourId = nullptr;
    FitLabel* m_mess = nullptr;
    QLabel* m_image4 = nullptr;
};
