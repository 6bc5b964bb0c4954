#pragma once

#include <QGroupBox>

class PlayersModel;
class QPushButton;

// The middle column of the setup window, frmRegist: the registration list with its entry card
// and totals, and "Print Player list". Its caption counts the registrations.
class RegistrationPanel : public QGroupBox {
    Q_OBJECT
public:
    RegistrationPanel(PlayersModel& model, QWidget* parent);

    QPushButton* Command4() const { return m_command4; }

private:
    void showLabels();

    PlayersModel& m_model;
    QPushButton* m_command4 = nullptr;
};
