#include "records/PlayerDbId.h"

#include "context/AppContext.h"
#include "platform/Cp1252.h"
#include "platform/InputFile.h"
#include "records/PlayerFile.h"

#include <QFile>

namespace {
constexpr int IdLength = 8;
}

QString playerDbIdOf(const QString& path) {
    const QString notSet = QStringLiteral("DBNOTSET");
    QFile f(path);
    // Reading the id must not create the file; the player database does that when it opens.
    if (!inputfile::open(f)) return notSet;
    const QByteArray id = f.read(IdLength);
    if (id.size() < IdLength) return notSet;
    if (id == QByteArray(IdLength, ' ') || id == QByteArray(IdLength, '\0')) return notSet;
    return decodeCp1252(id);
}

void ReadPlayerDbId() {
    AppContext& c = ctx();
    c.records.localDbId = playerDbIdOf(playerfile::path(c.dataPath));
}
