#pragma once

#include <QMimeData>

// What a rack dragged off the chart carries to the tables: its number under a mime type of ours.
namespace rackdrag {
inline const QString MimeType = QStringLiteral("application/x-marovex-rack");

// New data carrying rack k; the caller owns it.
QMimeData* mimeData(int k);
// The rack `data` carries: 1, 3, .., 251, or 0 when it is not ours or not a rack.
int rack(const QMimeData* data);
} // namespace rackdrag

// What a starting player dragged off the chart for a swap carries: the position dragged from.
namespace playerdrag {
inline const QString MimeType = QStringLiteral("application/x-marovex-player");

// New data carrying starting position p; the caller owns it.
QMimeData* mimeData(int p);
// The starting position 1..64 `data` carries, or 0 when it is not ours or not such a position.
int position(const QMimeData* data);
} // namespace playerdrag
