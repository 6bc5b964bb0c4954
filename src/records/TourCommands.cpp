#include "records/TourCommands.h"

#include "app/FrameAnimations.h"
#include "app/NewRecordId.h"
#include "context/AppContext.h"
#include "platform/FileDialogService.h"
#include "platform/InputFile.h"
#include "platform/WindowService.h"
#include "play/Simulator.h"
#include "records/LoadTour.h"
#include "records/SetTour.h"
#include "records/Snapshot.h"
#include "records/TourFile.h"
#include "records/TourName.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString hallMissingText = QStringLiteral(
    "You must complete the minimum required fields in 'Pool Hall setup' before saving, "
    "creating or publishing a new tournament.  These fields identify the tournament location.  "
    "'Pool hall setup' is accessible from the main window's setup menu, or clicking 'Local "
    "setup' from section 9 of Tournament setup.");

// True when the file at `path` holds this very tournament (the same Tid).
bool holdsThisTournament(const QString& path) {
    TourRecord there;
    return tourfile::read(path, there, nullptr) && there.Tid == ctx().mytour.Tid;
}

// A file the tournament is about to be written over that holds another tournament (or no
// tournament at all): true when the user lets it be replaced.
bool mayReplace(const QString& path) {
    AppContext& c = ctx();
    // Only a regular file can hold a tournament; a save refuses anything else by itself.
    if (c.records.file.owns(path) || inputfile::kindOf(path) != inputfile::Kind::Regular ||
        holdsThisTournament(path))
        return true;
    return c.msgBox(QStringLiteral("The file ") + QDir::toNativeSeparators(path) +
                        QStringLiteral(" already holds another tournament.  Replace it with "
                                       "the ") +
                        c.mytour.TourName.text() +
                        QStringLiteral(" tournament?  Answer No to save it under another name."),
                    Msg::YesNo | Msg::Exclamation) == Msg::Yes;
}

// SaveAsTour's failures: the apology first, then the report (its box offers the e-mail).
class SaveAsErrorSink : public ErrorSink {
public:
    void report(const RunError& e, const QString& tag) override {
        AppContext& c = ctx();
        c.msgBox(QStringLiteral("Unkown error while saving Tournament ") +
                     c.mytour.FileTitle.raw() +
                     QStringLiteral(".  Please use the 'Email' button from the next window and "
                                    "include the tournament file (*.tor) as an attachment.  We "
                                    "will investigate the problem promptly.  We apologize for "
                                    "any inconvenience."),
                 Msg::OkOnly);
        if (c.errors) c.errors->report(e, tag);
    }
};

// The open command's failures put the default pointer back before they are reported.
class OpenErrorSink : public ErrorSink {
public:
    void report(const RunError& e, const QString& tag) override {
        AppContext& c = ctx();
        c.windows->setWaitCursor(false);
        if (c.errors) c.errors->report(e, tag);
    }
};

// Whether the open tournament may be replaced: false when the user cancelled or the save that
// keeps it failed.
bool keepOpenTournament(const QString& title) {
    AppContext& c = ctx();
    if (c.mytour.closed() || isUntitled(c.mytour.FileTitle.text())) return true;
    if (c.records.autoSave) return SaveTour();
    const int a = c.msgBox(QStringLiteral("Save ") + c.mytour.FileTitle.text() + QLatin1Char('?'),
                           Msg::YesNoCancel, title);
    if (a == Msg::Cancel) return false;
    return a != Msg::Yes || SaveTour();
}

// The blank tournament and the setup window, once the open one may go.
void openBlankTournament(const QString& tag) {
    guard(tag, [&] { CloseSim(); });
    guard(tag, [&] { LoadTour(TourLoad::NewBlank); });
    guard(tag, [&] { ctx().windows->showTourSetup(); });
}

} // namespace

QString notAbleToSave(const QString& what, const QString& path) {
    return QStringLiteral("Not able to save ") + what +
           QStringLiteral(", please verify that the file ") + QDir::toNativeSeparators(path) +
           QStringLiteral(" is not read-only and retry.");
}

QString tourFilePath() {
    const AppContext& c = ctx();
    return c.records.file.path(c.mytour);
}

void setTourFile(const QString& path, const QString& title) {
    AppContext& c = ctx();
    c.records.file.name(c.mytour, path, title);
}

// Writes mytour to `path`; a failed write says so and answers false.
static bool writeTour(const QString& path) {
    AppContext& c = ctx();
    if (tourfile::write(path, c.mytour) == RecordFile::Save::Ok) {
        c.records.file.own(path);
        return true;
    }
    c.msgBox(notAbleToSave(QStringLiteral("Tournament"), path), Msg::OkOnly);
    return false;
}

bool SaveTour() {
    AppContext& c = ctx();
    const QString tag = QStringLiteral("SaveTour");
    if (HallModel::identityIncomplete(c.myhall)) {
        c.msgBox(hallMissingText, Msg::OkOnly);
        return false;
    }
    if (isUntitled(c.mytour.FileTitle.text())) return SaveAsTour();
    const QString path = tourFilePath();
    if (!mayReplace(path)) return SaveAsTour();
    SaveData();
    BeginBusy();
    bool saved = false;
    guard(tag, [&] { saved = writeTour(path); });
    EndBusy();
    return saved;
}

bool SaveAsTour() {
    AppContext& c = ctx();
    SaveAsErrorSink sink;
    const QString tag = QStringLiteral("SaveAsTour");
    auto step = [&](auto&& fn) { return errorguard::step(&sink, tag, fn); };

    std::optional<FileDialogService::Choice> choice;
    QString path;
    for (;;) {
        if (!c.fileDialog) return false;
        FileDialogService::Request request;
        request.title = QStringLiteral("Marovex / Saving currently opened Tournament");
        request.folder = c.dataPath;
        request.proposedName = c.mytour.FileTitle.text();
        request.filter = QStringLiteral("Tournament File (*.tor)|*.tor");
        request.overwritePrompt = true;
        choice = c.fileDialog->save(request);
        if (!choice) return false;
        path = choice->path;
        const bool added = !path.endsWith(QLatin1String(".tor"), Qt::CaseInsensitive);
        if (added) path += QStringLiteral(".tor");
        if (isUntitled(choice->title)) {
            c.msgBox(QStringLiteral("Please pick a more meaningfull name then 'Untitled'."),
                     Msg::OkOnly);
            continue;
        }
        // The dialog asked about the name as typed, not about the one with ".tor" added.
        if (added && QFileInfo::exists(path) && !c.records.file.owns(path) &&
            c.msgBox(QDir::toNativeSeparators(path) +
                         QStringLiteral(" already exists.\nDo you want to replace it?"),
                     Msg::YesNo | Msg::Exclamation,
                     QStringLiteral("Marovex / Saving currently opened Tournament")) != Msg::Yes)
            continue;
        break;
    }
    step([&] { setTourFile(path, choice->title); });
    // The first save gives the tournament its id and binds it to this player database.
    if (c.mytour.Tid.raw() == u"XXXXXXXX") {
        c.mytour.Tid = newRecordId();
        c.mytour.DbId = c.records.localDbId;
    }
    step([&] { UpdateTourName(); });
    SaveData();
    return writeTour(path);
}

void mnuSave_Click() {
    SaveTour();
}

void mnuSaveAs_Click() {
    SaveAsTour();
}

void mnuOpen_Click() {
    AppContext& c = ctx();
    WindowService& w = *c.windows;
    OpenErrorSink sink;
    const QString tag = QStringLiteral("mnuOpenC");
    auto step = [&](auto&& fn) { return errorguard::step(&sink, tag, fn); };

    if (c.simulation()) {
        if (c.msgBox(QStringLiteral("Exit simulation?"), Msg::YesNo) != Msg::Yes) return;
        step([&] { CloseSim(); });
        step([&] { LoadTour(TourLoad::NewBlank); });
    } else {
        bool keep = false;
        step([&] { keep = keepOpenTournament(QStringLiteral("Opening existing tournament")); });
        if (!keep) return;
    }

    if (!c.fileDialog) return;
    FileDialogService::Request request;
    request.title = QStringLiteral("Marovex / opening existing Tournament");
    request.folder = c.dataPath;
    request.filter = QStringLiteral("Tournament format (*.tor)|*.tor");
    const std::optional<FileDialogService::Choice> choice = c.fileDialog->open(request);
    if (!choice) return;

    // Read first: a file that cannot be taken leaves the open tournament as it was.
    TourRecord loaded;
    QString why;
    if (!tourfile::read(choice->path, loaded, &why)) {
        c.msgBox(why, Msg::OkOnly | Msg::Exclamation);
        return;
    }
    step([&] { ResetOperatingVariable(); });
    c.mytour = loaded;
    step([&] {
        setTourFile(choice->path, choice->title);
        c.records.file.own(choice->path);
    });
    w.setWaitCursor(true);
    step([&] { UpdateTourName(); });
    bool applied = false;
    step([&] { applied = SetTour(); });
    if (!applied) {
        // The refused record stays as it is in its own file: nothing is saved.
        openBlankTournament(QStringLiteral("mnuNewC"));
        w.setWaitCursor(false);
        return;
    }
    step([&] {
        if (c.mytour.inSetup() && c.records.dbLinked) w.showTourSetup();
    });
    w.setWaitCursor(false);
}

void mnuNew_Click() {
    AppContext& c = ctx();
    const QString tag = QStringLiteral("mnuNewC");
    if (c.simulation()) {
        if (c.msgBox(QStringLiteral("Exit simulation?"), Msg::YesNo) != Msg::Yes) return;
        guard(tag, [&] { CloseSim(); });
        guard(tag, [&] { LoadTour(TourLoad::NewBlank); });
        return;
    }
    bool keep = false;
    guard(tag, [&] { keep = keepOpenTournament(QStringLiteral("Marovex / New tournament")); });
    if (!keep) return;
    openBlankTournament(tag);
}
