/*
 * Builds a record id from four draws on the context's random service: 1 gives A, 26 gives Z.
 */
#include "app/NewRecordId.h"

#include "context/AppContext.h"
#include "platform/Format.h"
#include "platform/RandomService.h"

QString newRecordId() {
    RandomService& random = *ctx().random;
    QString id;
    for (int i = 0; i < 3; ++i) id += QChar(64 + random.between(1, 26));
    return id + format::mask(random.between(1, 99999), u"00000");
}
