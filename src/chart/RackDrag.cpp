/*
 * Packs a rack's or a player's number as decimal text under its own mime type, and reads it back
 * with 0 standing for every payload that is foreign, malformed or out of range.
 */
#include "chart/RackDrag.h"

#include "chart/ChartGeometry.h"

namespace rackdrag {

QMimeData* mimeData(int k) {
    auto* data = new QMimeData;
    data->setData(MimeType, QByteArray::number(k));
    return data;
}

int rack(const QMimeData* data) {
    if (!data || !data->hasFormat(MimeType)) return 0;
    bool ok = false;
    const int k = data->data(MimeType).toInt(&ok);
    // Text that parses can still name no rack: "2" gives 0 here.
    return ok && chartgeo::isRack(k) ? k : 0;
}

} // namespace rackdrag

namespace playerdrag {

QMimeData* mimeData(int p) {
    auto* data = new QMimeData;
    data->setData(MimeType, QByteArray::number(p));
    return data;
}

int position(const QMimeData* data) {
    if (!data || !data->hasFormat(MimeType)) return 0;
    bool ok = false;
    const int p = data->data(MimeType).toInt(&ok);
    return ok && p >= 1 && p <= 64 ? p : 0;
}

} // namespace playerdrag
