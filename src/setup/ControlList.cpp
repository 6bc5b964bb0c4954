/*
 * Moves the selection only to an entry that exists; clearing drops items, data and selection
 * together, leaving no stale index.
 */
#include "setup/ControlList.h"

bool ControlList::selectText(const QString& t) {
    const qsizetype i = items.indexOf(t);
    if (i < 0) return false;
    index = int(i);
    return true;
}

bool ControlList::select(int i) {
    if (i < 0 || i >= items.size()) return false;
    index = i;
    return true;
}

void ControlList::clear() {
    items.clear();
    itemData.clear();
    index = -1;
}
