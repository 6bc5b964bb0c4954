/*
 * Prints the letter-size chart by shifting the chart geometry's positions onto the sheet.
 * PrintDraw writes the drop numbers first, then for each position its connectors, caption and box,
 * and last the ranking under the chart. The boxes, numbers and connectors all start from topLeft,
 * so they move together when the shift changes. connectors only computes lines; PrintDraw draws
 * them.
 */
#include "printing/TourReport85x11.h"

#include "chart/ChartGeometry.h"
#include "chart/PosState.h"
#include "context/AppContext.h"
#include "printing/PageHelpers.h"
#include "printing/PrintSurface.h"
#include "printing/ResultsBlock.h"
#include "records/DrawText.h"

namespace tour85 {
namespace {

QPoint topLeft(int p) {
    return chartgeo::positionPlace(p) + QPoint(ShiftX, ShiftY);
}

// A vertical line at x from `above` twips over the box's top edge to `below` twips under its
// bottom edge.
QLine across(int x, int top, int above, int below) {
    return {x, top - above, x, top + chartgeo::LabelHeight + below};
}

// Lengths in twips beyond the box's top and bottom edges. An `above` of 0 marks a position without
// a vertical, so a real span needs a value there.
struct Span {
    int above, below;
};

// The vertical connectors of the winners' side (at the box's left edge) and of the losers'
// side (at its right edge); position 0 when there is none.
Span winnersSpan(int p) {
    if (p >= 113 && p <= 120) return {165, 165};
    if (p >= 121 && p <= 124) return {465, 465};
    if (p == 125 || p == 126) return {1050, 1050};
    if (p == 127) return {2190, 2325};
    if (p == 128) return {1395, 3275};
    return {0, 0};
}

Span losersSpan(int p) {
    // Only the odd positions of this column carry a line; the even ones fall through to the empty
    // span.
    if (p >= 209 && p <= 223 && p % 2 == 1) return {165, 165};
    if (p >= 225 && p <= 232) return {165, 165};
    if (p == 233 || p == 236 || p == 237 || p == 240) return {450, 465};
    if (p == 241 || p == 243) return {300, 390};
    if (p == 242 || p == 244) return {375, 330};
    if (p == 245 || p == 248) return {540, 705};
    if (p == 249) return {900, 915};
    if (p == 250) return {840, 990};
    if (p == 251) return {1125, 1215};
    return {0, 0};
}

} // namespace

// The winners' spans (113 to 128), 255 and the losers' spans (209 to 251) do not overlap, so the
// order of the tests does not matter. Other positions give an empty list, and the caller's loop
// draws nothing.
std::vector<QLine> connectors(int p) {
    const QPoint at = topLeft(p);
    const int l = at.x(), t = at.y(), bottom = t + chartgeo::LabelHeight;
    if (const Span s = winnersSpan(p); s.above) return {across(l, t, s.above, s.below)};
    // 255 has two verticals, 400 twips in from its left edge: 790 up from its top and 810 down
    // from its bottom.
    if (p == 255) return {{l + 400, t, l + 400, t - 790}, {l + 400, bottom, l + 400, bottom + 810}};
    const Span s = losersSpan(p);
    if (!s.above) return {};
    std::vector<QLine> lines{across(l + chartgeo::LabelWidth, t, s.above, s.below)};
    if (p == 251) {
        // On to 253: down, across to the left, down again and across to its box.
        const QPoint end = topLeft(253);
        // This vertical runs on to 3090 under the box. The path to 253 branches off it at t +
        // 1610, which is counted from the box's top, and enters 253's box 75 twips under its top
        // edge.
        lines.push_back({l + 200, bottom, l + 200, bottom + 3090});
        lines.push_back({l + 200, t + 1610, l - 200, t + 1610});
        lines.push_back({l - 200, t + 1610, l - 200, end.y() + 75});
        lines.push_back({l - 200, end.y() + 75, end.x(), end.y() + 75});
    }
    return lines;
}

} // namespace tour85

void PrintDraw(PrintSurface& out) {
    AppContext& c = ctx();
    const TourRecord& r = c.mytour;
    const ChartModel& chart = c.chart.model;
    const QString tag = QStringLiteral("PrintDraw");
    PrintHeader(out, Letterhead::Full);

    const QString game = gameName(r);
    if (c.simulation()) {
        PF(out, QStringLiteral("Tournament simulation"), Across::Margin, 8, true, 1600);
        PF(out, QStringLiteral("Draw date & time: Not set"), Across::Margin, 8, true, 1800);
    } else {
        PF(out, r.TourName.text() + QLatin1Char(' ') + game + QStringLiteral(" Tournament"), Across::Margin, 8,
           true, 1600);
        PF(out, drawtext::orNotSet(r), Across::Margin, 8, true, 1800);
    }

    // PrintNumber takes the surface's current font, and the PF calls above have left theirs, so
    // size and weight are set again.
    out.FontSize = 6;
    out.FontBold = true;
    // The losers' side numbers stand right of their boxes, joined to them by a short line; the
    // winners' side numbers stand left of theirs.
    for (const chartgeo::DropNumber& d : chartgeo::dropNumbers()) {
        if (!d.losersSide) continue;
        guard(tag, [&] {
            const QPoint at = tour85::topLeft(d.position);
            // PrintNumber puts a blank before the digits, so they begin a blank's width to the
            // right of this x.
            out.CurrentX = at.x() + 810;
            out.CurrentY = at.y();
            out.PrintNumber(d.value);
            out.Line(at.x() + 765, at.y() + 60, at.x() + 855, at.y() + 60, 0x000000);
        });
    }
    for (const chartgeo::DropNumber& d : chartgeo::dropNumbers()) {
        if (d.losersSide) continue;
        guard(tag, [&] {
            const QPoint at = tour85::topLeft(d.position);
            out.CurrentX = at.x() - 255;
            out.CurrentY = at.y();
            out.PrintNumber(d.value);
        });
    }

    out.FontSize = 7;
    out.FontBold = false;
    for (int p = 1; p <= 255; ++p) {
        // Outside the guard and before the caption; each line has explicit end points, so the
        // current point left by earlier text does not matter.
        for (const QLine& l : tour85::connectors(p)) out.Line(l.x1(), l.y1(), l.x2(), l.y2());
        guard(tag, [&] {
            const QPoint at = tour85::topLeft(p);
            const quint32 colour = chart.colour(p);
            out.CurrentX = at.x() + 45;
            // The colour only picks the weight here: ready and waiting positions are bold, and the
            // text itself is drawn in ForeColor. The weight is assigned on every turn because the
            // surface keeps it from one position to the next.
            out.FontBold = colour == stateColour(PosState::PosReady) ||
                           colour == stateColour(PosState::PosWaiting);
            out.CurrentY = at.y() - 15;
            out.Print(chart.caption(p).toUpper());
        });
        // Worked out again outside the guard, so the box is drawn even when its caption failed.
        const QPoint at = tour85::topLeft(p);
        out.Box(at.x(), at.y(), at.x() + chartgeo::LabelWidth, at.y() + chartgeo::LabelHeight);
    }

    // Simulation is tested first, so the record's state counts only for a real tournament.
    const QString title = c.simulation()  ? QStringLiteral("Simulated Tournament results / Ranking")
                          : !r.completed() ? QStringLiteral("Current ranking of all players")
                                           : QStringLiteral("Final tournament results");
    PF(out, title, Across::Centred, 10, true, 11500);
    // Result85 moves y on by 150 for each line of names and 50 after each place: if the first
    // place has one line, the second starts at 11700.
    int y = 11500;
    Result85(out, y);
}
