#pragma once

#include "platform/Arr.h"

#include <QRect>
#include <QWidget>
#include <functional>

class HelpIcon;
class NumberBox;
class QLineEdit;
struct HallRecord;

// The hall window's tournament defaults, under the window's heading "Default race definition &
// tournament features": the frame "Default race" with a race box per round group, taken into
// the hall record as it is typed, and the frame of the five default feature lines, each frame
// with its help icon.
class HallDefaultsPanel : public QWidget {
    Q_OBJECT
public:
    // Where the panel stands in the window, in twips.
    static constexpr QRect PlaceTwips{6690, 5130, 5040, 2130};

    // `msg` shows a message as the window does.
    HallDefaultsPanel(std::function<int(const QString&, int)> msg, QWidget* parent);

    // The races and the feature lines as `hall` holds them; a race below 1 becomes 0 in it.
    void load(HallRecord& hall);
    // The feature lines as typed.
    QString feature(int i) const;

    NumberBox* txtOF(int i) const { return m_txtOF(i); }
    QLineEdit* txtADD(int i) const { return m_txtADD(i); }
    // The help icons of the feature lines (0) and of the races (3).
    HelpIcon* featureHelp() const { return m_featureHelp; }
    HelpIcon* raceHelp() const { return m_raceHelp; }

private:
    void txtOF_Change(int index);

    std::function<int(const QString&, int)> m_msg;
    Arr<NumberBox*, 5> m_txtOF{};
    Arr<QLineEdit*, 4> m_txtADD{};
    HelpIcon* m_featureHelp = nullptr;
    HelpIcon* m_raceHelp = nullptr;
};
