#include "play/PlayerNames.h"

#include "context/AppContext.h"
#include "platform/Format.h"
#include "records/PlayerFile.h"

namespace {

QString simulatedName(const AppContext& c, const QString& alias) {
    const QStringList& entries = SimulatorModel::playerEntries();
    const int i = c.play.sim.playersIndex();
    const int n = i >= 0 && i < entries.size() ? int(format::leadingNumber(entries[i].left(3))) : 0;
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
        const QStringList& lines = c.players.List2().items;
        for (int i = 1; i <= lines.size(); ++i) {
            if (lines[i - 1].mid(3, 8).trimmed() != alias) continue;
            const int id = c.mytour.PlayerId(i);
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
