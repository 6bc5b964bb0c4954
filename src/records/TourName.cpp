#include "records/TourName.h"

#include "app/AppContext.h"
#include "app/Windows.h"

namespace {
const QString& noLinkYet() {
    static const QString text = QStringLiteral("Link to published tournament");
    return text;
}

// The full title and path when the ones in memory are the record's (the record keeps only
// their first 30 and 100 characters), else the record's.
QString fullTitle(const AppContext& c) {
    FixedText<30> cut;
    cut = c.tourTitle;
    return !c.tourTitle.isEmpty() && cut == c.mytour.FileTitle ? c.tourTitle
                                                               : c.mytour.FileTitle.text();
}

QString fullPath(const AppContext& c) {
    FixedText<100> cut;
    cut = c.tourPath;
    return !c.tourPath.isEmpty() && cut == c.mytour.FilePath ? c.tourPath
                                                             : c.mytour.FilePath.text();
}

// Options (0)..(3) cleared and disabled, "Completed" the one left.
void showFinished(Windows& w, const QString& tag) {
    for (int i = 0; i <= 3; ++i) {
        guard(tag, [&] {
            w.setWebStatusChecked(i, false);
            w.setWebStatusEnabled(i, false);
        });
    }
    guard(tag, [&] {
        w.setWebStatusChecked(4, true);
        w.setWebStatusEnabled(4, true);
    });
    guard(tag,
          [&] { w.setMenuCaption(QStringLiteral("mnuSave"), QStringLiteral("Save tournament")); });
}
} // namespace

QString tourNameFromTitle(const QString& fileTitle) {
    QString name = fileTitle.trimmed();
    // Only the extension goes: "Big.Tornado.tor" is the "Big.Tornado" tournament.
    if (name.endsWith(QLatin1String(".tor"), Qt::CaseInsensitive)) name.chop(4);
    name = name.trimmed();
    if (!name.isEmpty()) name[0] = name[0].toUpper();
    return name;
}

bool isUntitled(const QString& fileTitle) {
    return fileTitle.contains(QLatin1String("UNTITLED"), Qt::CaseInsensitive);
}

void UpdateTourName() {
    AppContext& c = ctx();
    Windows& w = *c.windows;
    // A failure ends the naming at once, silently, with the tournament called "Untitled".
    try {
        const QString title = fullTitle(c);
        c.mytour.TourName = tourNameFromTitle(title);
        const QString name = c.mytour.TourName.text();

        switch (c.mytour.Elimination) {
        case 0: c.ElimSuffix.clear(); break;
        case 1: c.ElimSuffix = QStringLiteral(" / Single elimination"); break;
        case 2: c.ElimSuffix = QStringLiteral(" / Double elimination"); break;
        default: break; // an unknown type keeps the last suffix
        }

        if (c.simulation) {
            w.setTourLabel(QStringLiteral("Tournament Simulation"));
            w.setPoolCaption(QStringLiteral("Marovex / Tournament simulation"));
            w.setMenuCaption(QStringLiteral("mnuTourSet"),
                             QStringLiteral("Tournament simulation, setup N/A"));
        } else {
            w.setTourLabel(name);
            w.setSetupCaption(QStringLiteral("Marovex / Tournament ") + name + c.ElimSuffix +
                              QStringLiteral(" / Setup"));
            w.setPoolCaption(fullPath(c));
            w.setMenuCaption(QStringLiteral("mnuTourSet"),
                             name + QStringLiteral(" tournament setup..."));
        }

        if (isUntitled(title)) {
            c.autoSave = false;
            w.setMenuChecked(QStringLiteral("mnuTAS"), false);
            w.setMenuEnabled(QStringLiteral("mnuTAS"), false);
        } else {
            // A tournament with a file always saves itself; the menu item can switch it off.
            w.setMenuEnabled(QStringLiteral("mnuTAS"), true);
            c.inCode = true;
            try {
                c.autoSave = true;
                w.setMenuChecked(QStringLiteral("mnuTAS"), true);
                w.setMenuCaption(QStringLiteral("mnuSave"), QStringLiteral("Auto save ON"));
                w.setMenuEnabled(QStringLiteral("mnuSave"), false);
            } catch (...) {
                c.inCode = false;
                throw;
            }
            c.inCode = false;
        }

        c.frmTour.SetCaption(c.myhall, c.mytour);
    } catch (const RunError&) {
        c.mytour.TourName = QStringLiteral("Untitled");
    }
}

void SetPubStat() {
    AppContext& c = ctx();
    Windows& w = *c.windows;
    const TourRecord& r = c.mytour;
    const QString tag = QStringLiteral("SetPubStat");

    if (r.Closed == -1) {
        guard(tag, [&] { w.setStatusMessage(QStringLiteral("Tournament closed")); });
        showFinished(w, tag);
    } else if (r.TourState == 2) {
        guard(tag, [&] {
            w.setStatusMessage(c.simulation
                                 ? QStringLiteral("Tournament simulation completed")
                                 : QStringLiteral("Completed. Right click champion to close."));
        });
        showFinished(w, tag);
    } else if (r.TourState == 0) {
        guard(tag, [&] {
            w.setStatusMessage(c.simulation ? QStringLiteral("Simulation currently in setup")
                                          : QStringLiteral("Tournament currently in setup"));
        });
        guard(tag, [&] { w.setWebStatusEnabled(0, true); });
        guard(tag, [&] { w.setWebStatusEnabled(1, !c.frmTour.List2.items.isEmpty()); });
        guard(tag, [&] {
            // A cancellation can be announced only for a saved tournament that was published.
            const bool canCancel =
                !isUntitled(r.FileTitle.text()) && c.frmTour.lblWebLink != noLinkYet();
            c.frmTour.optWS2Enabled = canCancel;
            w.setWebStatusEnabled(2, canCancel);
        });
        for (int i = 3; i <= 4; ++i) {
            guard(tag, [&] {
                w.setWebStatusChecked(i, false);
                w.setWebStatusEnabled(i, false);
            });
        }
        guard(tag, [&] {
            const int option = r.WebStatus == -1 ? 0 : r.WebStatus;
            if (option < 0 || option > 4)
                throw RunError(
                    340, QStringLiteral("Control array element '%1' doesn't exist").arg(option));
            w.setWebStatusChecked(option, true);
        });
    } else if (r.TourState == 1) {
        guard(tag, [&] {
            w.setStatusMessage(c.simulation ? QStringLiteral("Simulation in progress")
                                          : QStringLiteral("Tournament in progress"));
        });
        for (int i = 0; i <= 4; ++i) {
            guard(tag, [&] {
                w.setWebStatusChecked(i, false);
                w.setWebStatusEnabled(i, false);
            });
        }
        guard(tag, [&] {
            w.setWebStatusChecked(3, true);
            w.setWebStatusEnabled(3, true);
        });
    }
}
