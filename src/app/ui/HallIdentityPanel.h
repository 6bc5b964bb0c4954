#pragma once

#include "app/Startup.h"
#include "platform/Arr.h"

#include <QObject>

class QLabel;
class QWidget;
struct HallRecord;

// The hall's identity in the tables panel Cap: the five labels lblHID(0..4) above the table
// grid, and the logo imaLogo in its frame picNew under it. Each line shows whole, however long
// the hall's fields.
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

    // The five identity texts of the hall.
    void showIdentity(const HallRecord& hall);
    // The hall's logo, or the built-in one when the path is blank or the picture does not
    // load. Returns true when the built-in one shows (defaultLogo).
    bool showLogo(const HallRecord& hall);
    // Where the logo stands now, in twips, and whether it is stretched.
    startup::LogoPlacement logoPlacement() const { return m_placement; }

private:
    void showBuiltIn();
    void place(const startup::LogoPlacement& p);

    QWidget* m_grid = nullptr;
    QWidget* m_picNew = nullptr;
    QLabel* m_logo = nullptr;
    Arr<QLabel*, 4> m_hid{};
    startup::LogoPlacement m_placement;
};
