/*
 * Draws the boxes, captions, connectors and drop numbers of a 255-position chart, leaving the
 * coordinates to the page that calls it. drawPositions walks the positions and asks the caller's
 * `place` for each corner; drawPosition adds the connector whose length reach gives, then the drop
 * number. Lines joining the last finals are left to the caller.
 */
#include "printing/ChartPage.h"

#include "chart/ChartGeometry.h"
#include "printing/PageHelpers.h"
#include "printing/PrintSurface.h"

#include <array>
#include <vector>

namespace chartpage {

// The lengths are tied to the spacing of the pages' columns. On the letter page 113 stands at
// 2120, so its connector runs from 1910, just under box 97, to 2540, the top of box 98. Moving a
// column there means changing its value here.
int reach(int p) {
    if (p >= 113 && p <= 120) return 210;
    if (p >= 121 && p <= 124) return 630;
    if (p == 125 || p == 126) return 1485;
    if (p == 127) return 3150;
    if (p >= 209 && p <= 223 && p % 2 == 1) return 210;
    if (p >= 225 && p <= 232) return 210;
    if (p == 233 || p == 236 || p == 237 || p == 240) return 630;
    if (p == 241 || p == 242) return 540;
    if (p == 243 || p == 244) return 555;
    if (p == 245 || p == 248) return 720;
    if (p == 249 || p == 250) return 750;
    if (p == 251) return 2190;
    return 0;
}

namespace {

struct Drop {
    int value = 0;
    bool losersSide = false;
};

// Built once, on first use, and indexed by position; a value of 0 marks a position without a drop
// number.
const std::array<Drop, 256>& drops() {
    static const std::array<Drop, 256> table = [] {
        std::array<Drop, 256> t{};
        for (const chartgeo::DropNumber& d : chartgeo::dropNumbers())
            t[size_t(d.position)] = {d.value, d.losersSide};
        return t;
    }();
    return table;
}

void drawDrop(PrintSurface& out, Place place, int p) {
    const Drop& d = drops()[size_t(p)];
    if (!d.value) return;
    const QPoint at = place(p);
    const int x = at.x(), y = at.y();
    // The losers' side is fed from the right, so number and tick go there; otherwise they stand
    // left of the box.
    if (d.losersSide) {
        out.CurrentX = x + 945;
        out.CurrentY = y - 15;
        out.PrintNumber(d.value);
        out.Line(x + BoxWidth, y + 105, x + 1035, y + 105);
    } else {
        out.CurrentX = x - 405;
        out.CurrentY = y - 15;
        out.PrintNumber(d.value);
        out.Line(x, y + 105, x - 105, y + 105);
    }
}

void drawPosition(PrintSurface& out, Place place, int p, bool withDrop) {
    const QPoint at = place(p);
    const int x = at.x(), y = at.y();
    PrintPos(out, x + 30, y - 15, p);
    // The losers' first column pairs its boxes up: odd ones lower, even ones higher.
    const int shift = p >= 129 && p <= 160 ? (p % 2 ? 15 : -15) : 0;
    out.Box(x, y + shift, x + BoxWidth, y + shift + BoxHeight);
    if (const int h = reach(p)) {
        // Winners' positions advance to the right and are fed at their left edge, losers'
        // positions the other way round.
        const int edge = p < 128 ? x : x + BoxWidth;
        out.Line(edge, y - h, edge, y + h + 210);
    }
    if (withDrop) drawDrop(out, place, p);
}

} // namespace

void drawPositions(PrintSurface& out, Place place, bool dropsAfterColumn) {
    // Only the drawing order changes: these six numbers are held back here and drawn once their
    // column's boxes are done, so each is still drawn once.
    const auto deferred = [&](int p) { return dropsAfterColumn && p >= 121 && p <= 126; };
    for (int p = 1; p <= 127; ++p) {
        drawPosition(out, place, p, !deferred(p));
        if (dropsAfterColumn && p == 124)
            for (int q = 121; q <= 124; ++q) drawDrop(out, place, q);
        if (dropsAfterColumn && p == 126)
            for (int q = 125; q <= 126; ++q) drawDrop(out, place, q);
    }
    for (int p = 129; p <= 253; ++p) drawPosition(out, place, p, true);
    for (const int p : {255, 128, 254}) drawPosition(out, place, p, true);
}

} // namespace chartpage
