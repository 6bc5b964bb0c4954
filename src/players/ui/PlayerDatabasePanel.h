#pragma once

#include <QGroupBox>

class PlayersModel;

// The right column of the setup window: the player database list, its search and the player
// card. Its caption tells the card's state.
class PlayerDatabasePanel : public QGroupBox {
    Q_OBJECT
public:
    PlayerDatabasePanel(PlayersModel& model, QWidget* parent);

private:
    void showCard();

    PlayersModel& m_model;
};
