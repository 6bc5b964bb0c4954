#include "printing/ResultsBlock.h"

#include "context/AppContext.h"
#include "printing/PageHelpers.h"
#include "printing/PrintSurface.h"

namespace {

struct Layout {
    Across prizeCode, placeCode, namesCode; // where each column starts
    int size;                            // points
    int step;                            // from one line to the next
    int gap;                             // after each place
    int wrap;                            // the widest a line of names grows
};
constexpr Layout Letter{Across::Margin, Across::PlaceColumn, Across::NamesColumn, 7, 150, 50, 8700};
constexpr Layout Large{Across::LargePrize, Across::LargePlace, Across::LargeNames, 8, 200, 100,
                       4500};

void resultsBlock(PrintSurface& out, int& y, const Layout& l, const QString& tag) {
    if (ctx().mytour.Elimination == 0) return;
    for (const PlaceGroup& g : placeGroups(tag)) {
        // Measured in the font the surface holds now: for the first place the caller's.
        std::array<QString, NameLinesKept> names;
        guard(tag, [&] {
            names = nameLines(g, l.wrap, [&](const QString& t) { return out.TextWidth(t); });
        });
        out.Font = QStringLiteral("MS Serif");
        PF(out, g.prize, l.prizeCode, l.size, true, y);
        PF(out, g.place, l.placeCode, l.size, true, y);
        PF(out, names[0], l.namesCode, l.size, false, y);
        y += l.step;
        for (size_t i = 1; i < PrintedNameLines; ++i) {
            if (names[i].isEmpty()) continue;
            PF(out, names[i], l.namesCode, l.size, false, y);
            y += l.step;
        }
        y += l.gap;
    }
}

} // namespace

void Result85(PrintSurface& out, int& y) {
    resultsBlock(out, y, Letter, QStringLiteral("Result85"));
}

void Result17(PrintSurface& out, int& y) {
    resultsBlock(out, y, Large, QStringLiteral("Result17"));
}
