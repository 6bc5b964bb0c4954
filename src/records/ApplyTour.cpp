#include "records/ApplyTour.h"

#include "app/AppContext.h"
#include "records/Snapshot.h"

bool SetTour() {
    AppContext& c = ctx();
    const QString tag = QStringLiteral("SetTour");
    c.loading = true;
    c.muteSounds = true;
    guard(tag, [&] {
        // From here on the tournament is saved in the data folder under its title.
        c.mytour.FilePath = c.dataPath + c.mytour.FileTitle.raw();
    });
    guard(tag, [&] {
        if (c.mytour.MinEntries <= 1) c.mytour.MinEntries = 2;
    });
    guard(tag, [&] { LoadData(); });
    c.muteSounds = false;
    c.loading = false;
    return true;
}
