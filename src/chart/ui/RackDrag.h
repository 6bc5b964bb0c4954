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
