#pragma once

#include "platform/Arr.h"

#include <QObject>

class HallModel;
class QLabel;
class QWidget;

// The hall's identity in the tables panel Cap: the five labels lblHID(0..4) above the table
// grid, and the logo imaLogo in its frame picNew under it, as the hall model holds them. Each
// line shows whole, however long the hall's fields.
class HallIdentityPanel : public QObject {
    Q_OBJECT
public:
    // `grid`: the table grid in `cap`, whose place the identity goes round.
    HallIdentityPanel(QWidget* cap, QWidget* grid);

    // Places the lines and the logo round the grid where it stands now (the layouts move it).
    void layOut();

    QWidget* picNew() const { return m_picNew; }
    QLabel* imaLogo() const { return m_logo; }
    QLabel* lblHID(int i) const { return m_hid(i); }

private:
    void showIdentity();
    void showLogo();

    const HallModel& m_hall;
    QWidget* m_grid = nullptr;
    QWidget* m_picNew = nullptr;
    QLabel* m_logo = nullptr;
    Arr<QLabel*, 4> m_hid{};
};
