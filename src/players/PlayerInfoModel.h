#pragma once

#include "players/PlayerCardValues.h"

#include <QObject>

// The main window's player info panel picInfo: one player's database record shown over the
// chart while a tournament is played, in boxes of its own (not the setup window's card). Hidden,
// or shown for one player number (shown in lblRecord), which it keeps from the opening to the save.
class PlayerInfoModel : public QObject {
    Q_OBJECT
public:
    bool visible() const { return m_id > 0; }
    // The player shown; 0 while the panel is closed.
    int playerId() const { return m_id; }
    // What the boxes, the e-mail mark and Male/Female show.
    const PlayerCardValues& values() const { return m_values; }

    // Shown for player `id` with `values`.
    void show(int id, const PlayerCardValues& values);
    // No player shown and the panel hidden; what the boxes held is dropped.
    void hide();
    void setValues(const PlayerCardValues& values);
    void setBox(int box, const QString& text);

    // Box `box` takes the focus, its whole text selected.
    void requestFocus(int box) { emit focusRequested(box); }

signals:
    void visibleChanged(); // shown for another player, or hidden
    void valuesChanged();
    void focusRequested(int box);

private:
    int m_id = 0;
    PlayerCardValues m_values;
};
