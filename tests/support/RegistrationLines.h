#pragma once

#include "players/PlayersModel.h"

#include <QList>
#include <QStringList>

// The registration list as it shows: one line per registration, and the players' ids.
inline QStringList registrationLines(const PlayersModel& m) {
    QStringList lines;
    for (const RegisteredPlayer& r : m.registrations()) lines.append(registrationLine(r));
    return lines;
}

inline QList<int> registrationIds(const PlayersModel& m) {
    QList<int> ids;
    for (const RegisteredPlayer& r : m.registrations()) ids.append(r.playerId);
    return ids;
}
