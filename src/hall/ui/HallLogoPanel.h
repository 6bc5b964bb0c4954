#pragma once

#include "hall/HallModel.h"

#include <QWidget>
#include <functional>

class QLabel;
class QPushButton;

// The hall window's logo section: the logo box Picture1 with the picture imaHallLogo (a click
// chooses another picture file), its caption and advice, and the button that goes back to the
// built-in logo. A choice that loads, and the reset, save the hall and show in the main window;
// a file that does not load, or a path the hall record cannot keep, leaves the logo as it was.
class HallLogoPanel : public QWidget {
    Q_OBJECT
public:
    // The panel's size, in twips.
    static constexpr int WidthTwips = 6420;
    static constexpr int HeightTwips = HallModel::LogoHeight + 30;

    // `commitPending` moves the focus to the window's guard before a button acts.
    HallLogoPanel(HallModel& hall, std::function<void()> commitPending, QWidget* parent = nullptr);

    // The saved logo, as the window opens; a path that does not load shows the built-in logo
    // with a message, and stays in the record.
    void LoadLogo();

    QLabel* imaHallLogo() const { return m_logo; }
    QPushButton* Command1() const { return m_command1; }
    // Where the picture stands in the box (twips from the box's top left) and whether it is
    // stretched over it.
    HallModel::LogoPlacement placement() const { return m_placement; }
    bool showsBuiltIn() const { return m_builtIn; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void imaHallLogo_Click();
    void Command1_Click();
    void showBuiltIn();
    void showPicture(const QImage& picture);

    HallModel& m_hall;
    std::function<void()> m_commitPending;
    QWidget* m_picture1 = nullptr;
    QLabel* m_logo = nullptr;
    QPushButton* m_command1 = nullptr;
    HallModel::LogoPlacement m_placement;
    bool m_builtIn = true;
};
