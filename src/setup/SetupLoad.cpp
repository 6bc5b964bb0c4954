#include "setup/SetupLoad.h"

#include "context/AppContext.h"

void LoadSetupWindow() {
    TableModel& tables = ctx().play.tables;
    if (!tables.minuteEntries().isEmpty()) return; // already loaded
    QStringList entries;
    for (int m = 5; m <= 120; m += 5)
        entries << QStringLiteral("%1 min.").arg(m, 2, 10, QLatin1Char('0'));
    tables.setMinuteEntries(entries);
    tables.setMinuteIndex(2); // 15 minutes
}
