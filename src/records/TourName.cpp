/*
 * Derives what the user sees of the tournament's identity and progress from mytour: its name in
 * captions and menus, and its state in the status line and the web-status options. UpdateTourName
 * gets the name through tourNameFromTitle and lets isUntitled decide about auto-save. SetPubStat
 * tests the record's state and shares showFinished between the closed and completed cases. Both
 * write straight into the shared AppContext, so mytour must be filled before they are called.
 */
#include "records/TourName.h"

#include "context/AppContext.h"

namespace {
// Options (0)..(3) cleared and disabled, "Completed" the one left.
void showFinished(AppContext& c) {
    SetupModel& w = c.setup;
    for (int i = 0; i <= 3; ++i) {
        w.setWebStatusChecked(i, false);
        w.setWebStatusEnabled(i, false);
    }
    w.setWebStatusChecked(4, true);
    w.setWebStatusEnabled(4, true);
    c.app.frame.setCaption(MenuItem::mnuSave, QStringLiteral("Save tournament"));
}
} // namespace

QString tourNameFromTitle(const QString& fileTitle) {
    // Trimmed before the ending is looked for and again once it is gone: " open .tor " becomes
    // "open .tor", then "open ", then "open", and comes out as "Open".
    QString name = fileTitle.trimmed();
    // Only the extension goes: "Big.Tornado.tor" is the "Big.Tornado" tournament.
    if (name.endsWith(QLatin1String(".tor"), Qt::CaseInsensitive)) name.chop(4);
    name = name.trimmed();
    // A title of just ".tor" leaves nothing, and an empty name has no first letter to raise.
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return name;
}

bool isUntitled(const QString& fileTitle) {
    return fileTitle.contains(QLatin1String("UNTITLED"), Qt::CaseInsensitive);
}

void UpdateTourName() {
    AppContext& c = ctx();
    FrameState& w = c.app.frame;
    // A failure ends the naming at once, silently, with the tournament called "Untitled".
    try {
        // The full title is needed here, not the record's cut copy: a 28-letter name with ".tor"
        // is 32 characters, and cut to 30 it would end in ".t", which tourNameFromTitle would not
        // take off.
        const QString title = c.records.file.title(c.mytour);
        c.mytour.TourName = tourNameFromTitle(title);
        // Read back from the record, so the captions show the name as its 30-character field holds
        // it.
        const QString name = c.mytour.TourName.text();

        switch (c.mytour.Elimination) {
        case 0: c.records.ElimSuffix.clear(); break;
        case 1: c.records.ElimSuffix = QStringLiteral(" / Single elimination"); break;
        case 2: c.records.ElimSuffix = QStringLiteral(" / Double elimination"); break;
        default: break; // an unknown type keeps the last suffix
        }

        if (c.simulation()) {
            w.setText(FrameText::TourLabel, QStringLiteral("Tournament Simulation"));
            w.setText(FrameText::PoolCaption, QStringLiteral("Marovex / Tournament simulation"));
            w.setCaption(MenuItem::mnuTourSet, QStringLiteral("Tournament simulation, setup N/A"));
        } else {
            w.setText(FrameText::TourLabel, name);
            c.setup.setWindowCaption(QStringLiteral("Marovex / Tournament ") + name +
                                     c.records.ElimSuffix + QStringLiteral(" / Setup"));
            w.setText(FrameText::PoolCaption, c.records.file.path(c.mytour));
            w.setCaption(MenuItem::mnuTourSet, name + QStringLiteral(" tournament setup..."));
        }

        if (isUntitled(title)) {
            c.records.autoSave = false;
            w.setChecked(MenuItem::mnuTAS, false);
            w.setEnabled(MenuItem::mnuTAS, false);
        } else {
            // A tournament with a file always saves itself; the menu item can switch it off.
            w.setEnabled(MenuItem::mnuTAS, true);
            // inCode is held until this block ends, which marks the tick set below as made by code
            // and not by the user.
            const FlagScope code(c.inCode);
            c.records.autoSave = true;
            w.setChecked(MenuItem::mnuTAS, true);
            w.setCaption(MenuItem::mnuSave, QStringLiteral("Auto save ON"));
            w.setEnabled(MenuItem::mnuSave, false);
        }

        c.setup.SetCaption(c.hall, c.mytour);
    } catch (const RunError&) {
        c.mytour.TourName = QStringLiteral("Untitled");
    }
}

void SetPubStat() {
    AppContext& c = ctx();
    SetupModel& w = c.setup;
    FrameState& frame = c.app.frame;
    const TourRecord& r = c.mytour;
    const QString tag = QStringLiteral("SetPubStat");

    // Closed is a field apart from TourState, so it is asked first: a record with Closed -1 and
    // TourState 2 shows as closed, not as completed. An open record whose TourState is outside 0
    // to 2 matches no branch and changes nothing.
    if (r.closed()) {
        frame.setText(FrameText::StatusLine, QStringLiteral("Tournament closed"));
        showFinished(c);
    } else if (r.completed()) {
        frame.setText(FrameText::StatusLine,
                      c.simulation()
                          ? QStringLiteral("Tournament simulation completed")
                          : QStringLiteral("Completed. Right click champion to close."));
        showFinished(c);
    } else if (r.inSetup()) {
        frame.setText(FrameText::StatusLine,
                      c.simulation() ? QStringLiteral("Simulation currently in setup")
                                     : QStringLiteral("Tournament currently in setup"));
        w.setWebStatusEnabled(0, true);
        w.setWebStatusEnabled(1, c.players.registrationCount() > 0);
        // A cancellation can be announced only for a saved tournament that was published.
        const bool canCancel = !isUntitled(r.FileTitle.text()) && !c.setup.webLink().isEmpty();
        w.setWebStatusEnabled(2, canCancel);
        for (int i = 3; i <= 4; ++i) {
            w.setWebStatusChecked(i, false);
            w.setWebStatusEnabled(i, false);
        }
        guard(tag, [&] {
            // A WebStatus of -1 ticks option 0; other values serve directly as the option's index.
            const int option = r.WebStatus == -1 ? 0 : r.WebStatus;
            w.setWebStatusChecked(option, true);
        });
    } else if (r.inProgress()) {
        frame.setText(FrameText::StatusLine, c.simulation()
                                                 ? QStringLiteral("Simulation in progress")
                                                 : QStringLiteral("Tournament in progress"));
        for (int i = 0; i <= 4; ++i) {
            w.setWebStatusChecked(i, false);
            w.setWebStatusEnabled(i, false);
        }
        w.setWebStatusChecked(3, true);
        w.setWebStatusEnabled(3, true);
    }
}
