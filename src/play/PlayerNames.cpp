/*
 * Resolves a chart alias to the name shown in results, choosing the source in a fixed order:
 * simulated names first, then the bare alias for a tournament of another database, then the
 * registered player's record. That last path also leaves its mark on shared state, filling
 * myplayer and LookupPlayerId.
 */
#include "play/PlayerNames.h"

#include "context/AppContext.h"
#include "records/PlayerFile.h"

namespace {

QString simulatedName(const AppContext& c, const QString& alias) {
    const int n = c.play.sim.players();
    for (int k = 1; k <= qMin(n, 64); ++k)
        if (c.app.startup.simNames(k) == alias) return alias;
    return {};
}

} // namespace

MainId lookupMainId(const QString& aliasIn) {
    AppContext& c = ctx();
    MainId out;
    guard(QStringLiteral("GetMainID"), [&] {
        const QString alias = aliasIn.trimmed();
        if (c.simulation()) {
            out.name = simulatedName(c, alias);
            return;
        }
        if (!c.records.dbLinked) {
            out.name = alias + QStringLiteral(" (alias)");
            return;
        }
        const int slot = c.players.slotOfAlias(alias);
        if (slot > 0) {
            // The id is stored before the record is read, so the caller gets it even when the read
            // fails.
            const int id = c.mytour.PlayerId(slot);
            c.play.LookupPlayerId = id;
            out.playerId = id;
            // A failed read is reported; the name is then what the buffer holds.
            if (!playerfile::read(c.players.playerFile, id, c.myplayer))
                c.errors->report(playerfile::unreadable(id), QStringLiteral("GetMainID"));
            const FixedText<25>& full = c.myplayer.FullName;
            out.name = full.isEmpty() ? alias + QStringLiteral(" (alias)") : full.text();
            return;
        }
    });
    return out;
}

QString GetMainID(const QString& alias) {
    return lookupMainId(alias).name;
}
