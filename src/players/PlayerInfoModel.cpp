/*
 * Holds the panel's player number and box values and signals only a real difference; edits funnel
 * through setValues, and values change before the number, so a visibleChanged listener finds them
 * in place.
 */
#include "players/PlayerInfoModel.h"

void PlayerInfoModel::show(int id, const PlayerCardValues& values) {
    setValues(values);
    if (m_id == id) return;
    m_id = id;
    emit visibleChanged();
}

void PlayerInfoModel::hide() {
    setValues({});
    if (m_id == 0) return;
    m_id = 0;
    emit visibleChanged();
}

void PlayerInfoModel::setValues(const PlayerCardValues& values) {
    if (m_values == values) return;
    m_values = values;
    emit valuesChanged();
}

void PlayerInfoModel::setBox(int box, const QString& text) {
    if (box < 0 || box >= cardbox::Count) return;
    PlayerCardValues v = m_values;
    v.boxes(box) = text;
    setValues(v);
}
