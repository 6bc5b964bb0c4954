#pragma once

#include "platform/RecordCodec.h"
#include "players/PlayerDatabase.h"
#include "records/PlayerRecord.h"

#include <QByteArray>
#include <QFile>
#include <QString>

// The largest player database the list can number: every id active, the last one named
// "Player Number 9999". False when it could not be written.
inline bool writeFullPlayerDatabase(const QString& path) {
    QByteArray bytes;
    bytes.reserve(qsizetype(playerdb::MaxPlayers) * PlayerRecLen);
    for (int id = 1; id <= playerdb::MaxPlayers; ++id) {
        PlayerRecord r;
        if (id == 1) {
            r.DbId = QStringLiteral("BEN00001");
            r.RecordCount = qint16(playerdb::MaxPlayers);
        }
        r.Active = -1;
        r.Male = -1;
        r.Alias = QStringLiteral("P%1").arg(id, 4, 10, QChar(u'0'));
        r.FullName = QStringLiteral("Player Number %1").arg(id);
        r.PhoneEvg = QStringLiteral("555-%1").arg(id, 4, 10, QChar(u'0'));
        bytes += record::toBytes(r);
    }
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}
