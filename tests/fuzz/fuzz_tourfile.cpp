// A tournament file, opened, applied, saved, then opened and saved again, through the file
// commands as the program runs them.
#include "fuzz/FuzzCheck.h"
#include "support/ScriptedClock.h"
#include "support/ScriptedFileDialog.h"
#include "records/HallCommands.h"
#include "records/TourCommands.h"
#include "records/LoadTour.h"
#include "records/WindowsRecorder.h"

namespace {

void openApplySave(const QByteArray& input) {
    TestContext t;
    WindowsRecorder windows;
    ScriptedFileDialog dialog;
    ScriptedClock clock;
    AppContext& c = t.app();
    c.windows = &windows;
    c.fileDialog = &dialog;
    c.clock = &clock;
    c.records.localDbId = QStringLiteral("FUZZDB01");
    SetDefaultCalcutta();
    InitHall();
    fillHallIdentity(c.myhall);
    LoadTour(TourLoad::NewBlank);

    const QString path = c.dataPath + QStringLiteral("fuzz.tor");
    fuzz::writeFile(path, input);
    dialog.answerNext(path);
    mnuOpen_Click();
    fuzz::noReports(t, "opening");
    // Refused (not one record, or another database's tournament in setup): nothing to save.
    if (c.mytour.FileTitle.text() != QLatin1String("fuzz.tor")) return;

    fuzz::check(SaveTour(), "an opened tournament could not be saved");
    const QByteArray saved = fuzz::readFile(path);
    fuzz::check(saved == record::toBytes(c.mytour), "the file saved is not the record");
    fuzz::noReports(t, "saving");

    // What was saved is opened and saved again: nothing may change.
    dialog.answerNext(path);
    mnuOpen_Click();
    fuzz::check(c.mytour.FileTitle.text() == QLatin1String("fuzz.tor"),
                "a saved tournament was refused");
    fuzz::check(SaveTour(), "a saved tournament could not be saved again");
    fuzz::check(fuzz::readFile(path) == saved,
                "a saved tournament changed when opened and saved again");
    fuzz::noReports(t, "opening what was saved");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = fuzz::bytesOf(data, size);
    openApplySave(input);
    if (input.size() != TourRecLen) openApplySave(fuzz::fitted(input, TourRecLen));
    return 0;
}
