#include "platform/ui/Resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must stand outside any namespace.
static bool registerResources() {
    Q_INIT_RESOURCE(marovex);
    return true;
}

void loadResources() {
    static const bool loaded = registerResources();
    Q_UNUSED(loaded);
}
