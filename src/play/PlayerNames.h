#pragma once

#include <QString>
#include <optional>

// The name shown in results for a chart alias, and the player it belongs to.
struct MainId {
    QString name;
    // The player id of the registration the alias was found on; none in simulation, for a
    // tournament of another player database, or when no registration holds the alias.
    std::optional<int> playerId;
};

// In simulation the simulated name equal to the alias; for a tournament of another database
// the alias followed by " (alias)"; otherwise the full name of the registered player whose
// registration line holds the alias (the alias followed by " (alias)" when the record has
// none), whose record is then in myplayer. Empty when nothing holds the alias. LookupPlayerId
// is set when a registration is found and kept otherwise.
MainId lookupMainId(const QString& alias);

// The name alone.
QString GetMainID(const QString& alias);
