#pragma once

#include <QObject>

class QLabel;
class QWidget;
class TournamentPanel;

// The pictures of the main window that lead out of the program: the FAQ picture Image1 at the
// top of the chart, the hall page picture Image4, the home page logo imamxloGo at the bottom
// left of the chart, and the transparent "Open existing Tournament..." area imaBCA over the
// top of the tournament panel. The three pictures show the hand pointer.
class PoolLinkPictures : public QObject {
    Q_OBJECT
public:
    PoolLinkPictures(QWidget* chartPicture, QLabel* image4, TournamentPanel* tournamentPanel);

    QLabel* Image1() const { return m_image1; }
    QLabel* imamxloGo() const { return m_logo; }
    QWidget* imaBCA() const { return m_open; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* m_image1 = nullptr;
    QLabel* m_image4 = nullptr;
    QLabel* m_logo = nullptr;
    QWidget* m_open = nullptr;
};
