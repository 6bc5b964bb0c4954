// A hall file, loaded as start-up loads it, taken into a new tournament, saved, then loaded
// and saved again.
#include "fuzz/FuzzCheck.h"
#include "support/ScriptedClock.h"
#include "records/HallCommands.h"
#include "records/LoadTour.h"
#include "records/WindowsRecorder.h"

namespace {

void loadUseSave(const QByteArray& input) {
    TestContext t;
    WindowsRecorder windows;
    ScriptedClock clock;
    AppContext& c = t.app();
    c.windows = &windows;
    c.clock = &clock;
    const QString path = hallFilePath();
    fuzz::writeFile(path, input);

    SetDefaultCalcutta();
    LoadHall();
    if (c.myhall.Marker != HallRecord::initialised) InitHall();
    LoadHall();
    fuzz::noReports(t, "loading");

    // A new tournament takes the hall's defaults as they are: each within its range.
    LoadTour(TourLoad::NewBlank);
    fuzz::noReports(t, "a new tournament");
    const TourRecord& r = c.mytour;
    const HallRecord& h = c.myhall;
    fuzz::check(r.PrizePct == h.PrizePct, "the hall's prize share was out of range");
    for (int i = 1; i <= 6; ++i)
        fuzz::check(r.Race(i) == h.Race(i), "a race of the hall was out of range");
    for (int row = 1; row <= 8; ++row)
        for (int col = 1; col <= 16; ++col)
            fuzz::check(r.PayTable(col, row) == h.dbltable(col, row) ||
                            (r.PayTable(col, row) != r.PayTable(col, row) &&
                             h.dbltable(col, row) != h.dbltable(col, row)),
                        "a payout of the hall was out of range");

    // A file this run could not read is kept as it is; otherwise the hall is saved whole, and
    // what was saved comes back unchanged.
    if (c.records.hallFileKept) return;
    fuzz::check(SaveHall(), "the hall could not be saved");
    const QByteArray saved = fuzz::readFile(path);
    fuzz::check(saved == record::toBytes(c.myhall), "the file saved is not the record");
    fuzz::check(LoadHall() == hallfile::Read::Ok, "a saved hall could not be loaded");
    fuzz::check(SaveHall(), "a saved hall could not be saved again");
    fuzz::check(fuzz::readFile(path) == saved, "a saved hall changed when loaded and saved again");
    fuzz::noReports(t, "saving");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = fuzz::bytesOf(data, size);
    loadUseSave(input);
    if (input.size() != HallRecLen) loadUseSave(fuzz::fitted(input, HallRecLen));
    return 0;
}
