/*
 * Writes a rack number as decimal text into drag data and reads it back, giving 0 for absent,
 * foreign, unparsable or non-rack data.
 */
#include "chart/ui/RackDrag.h"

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
    return ok && chartgeo::isRack(k) ? k : 0;
}

} // namespace rackdrag
