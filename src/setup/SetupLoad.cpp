#include "setup/SetupLoad.h"

#include "context/AppContext.h"
#include "platform/Format.h"

void LoadSetupWindow() {
    TableModel& tables = ctx().play.tables;
    if (!tables.minuteEntries().isEmpty()) return; // already loaded
    QStringList entries;
    for (int m = 5; m <= 120; m += 5)
        entries << format::mask(m, u"00") + QStringLiteral(" min.");
    tables.setMinuteEntries(entries);
    tables.setMinuteIndex(2); // 15 minutes
}
