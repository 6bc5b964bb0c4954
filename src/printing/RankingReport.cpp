/*
 * Lays out the ranking page in twips around one shared offset, reportTop. PrintResults holds it at
 * 0 for the letterhead, raises it to 1500 for what stands below and clears it at the end.
 * HardResults adds it to each line it prints but keeps it out of y, so a y of 800 prints at 2300.
 */
#include "printing/RankingReport.h"

#include "context/AppContext.h"
#include "printing/PageHelpers.h"
#include "printing/PlaceGroups.h"
#include "printing/PrintSurface.h"
#include "printing/ResultsWindow.h"

void HardResults(PrintSurface& out, int& y) {
    const QString tag = QStringLiteral("HardResults");
    const int& top = ctx().printing.reportTop;
    for (const PlaceGroup& g : placeGroups(tag)) {
        std::array<QString, NameLinesKept> names;
        // Wrapping is measured in the font the surface holds now; in PrintResults the dashed rule
        // has just left it at 8 points regular, as the names need.
        guard(tag, [&] {
            names = nameLines(g, 8700, [&](const QString& t) { return out.TextWidth(t); });
        });
        PF(out, g.prize, Across::Margin, 8, true, y + top);
        PF(out, g.place, Across::PlaceColumn, 8, true, y + top);
        PF(out, names[0], Across::NamesColumn, 8, false, y + top);
        y += 200;
        for (size_t i = 1; i < PrintedNameLines; ++i) {
            // A blank line takes no height: two lines of names use 200 + 200 + 100 = 500 twips.
            if (names[i].isEmpty()) continue;
            PF(out, names[i], Across::NamesColumn, 8, false, y + top);
            y += 200;
        }
        y += 100;
    }
}

void PrintResults(PrintSurface& out) {
    AppContext& c = ctx();
    int& top = c.printing.reportTop;
    top = 0;
    PrintHeader(out, Letterhead::Full);
    top = 1500;
    out.Font = QStringLiteral("MS Serif");
    // The results window's own title.
    const QString title = results::title(c.mytour, c.simulation());
    if (!title.isEmpty()) PF(out, title, Across::Centred, 12, true, top + 200);
    PF(out, QString(200, u'-'), Across::Centred, 8, false, top + 500);
    int y = 800;
    HardResults(out, y);
    int foot = 13100;
    PrintFooting(out, foot, true);
    top = 0;
}
