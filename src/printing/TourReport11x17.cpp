/*
 * Draws the tabloid chart from a fixed map of positions to twips. tour17::place gives each box's
 * corner; it is handed to chartpage::drawPositions and then asked again for the ends of the long
 * lines round the finals, so a box moved there takes its lines along. The chart goes first and the
 * right-hand column of texts last, each text with its own size and weight.
 */
#include "printing/TourReport11x17.h"

#include "context/AppContext.h"
#include "printing/ChartPage.h"
#include "printing/PageHelpers.h"
#include "printing/PrintSurface.h"
#include "printing/ResultsBlock.h"
#include "records/DrawText.h"

#include <array>

namespace tour17 {

// Columns are 930 twips apart, except the two beside the first column at x 10000, which stand 945
// from it. The winners' side runs right from there, the losers' side left down to x 685. A number
// outside 1 to 255 gives the point (0, 0).
QPoint place(int p) {
    // These three losers' columns are unevenly spaced, so their heights are listed, indexed by the
    // position less the column's first number.
    static constexpr std::array<int, 8> y233{3270, 4770, 5130, 6630, 9990, 11490, 11820, 13350};
    static constexpr std::array<int, 4> y241{4035, 5880, 10740, 12585};
    static constexpr std::array<int, 4> y245{4950, 6870, 9735, 11655};
    // Boxes stand in pairs: 420 twips from pair to pair, 195 within one. Position 4 is the second
    // of the second pair: 1500 + 420 + 195 = 2115.
    if (p >= 1 && p <= 64) return {10000, 1500 + (p - 1) / 2 * 420 + (p - 1) % 2 * 195};
    if (p >= 65 && p <= 96) return {10945, 1585 + 420 * (p - 65)};
    if (p >= 97 && p <= 112) return {11875, 1800 + 840 * (p - 97)};
    // The spacing doubles with each column so that a box stands between the two that feed it: 113
    // at 2220 is halfway between 97 at 1800 and 98 at 2640.
    if (p >= 113 && p <= 120) return {12805, 2220 + 1680 * (p - 113)};
    if (p >= 121 && p <= 124) return {13735, 3060 + 3360 * (p - 121)};
    if (p == 125 || p == 126) return {14665, p == 125 ? 4740 : 11460};
    if (p == 127) return {15595, 8105};
    if (p == 253) return {15595, 15105};
    if (p == 128) return {16525, 10860};
    if (p == 255) return {16525, 11460};
    if (p == 254) return {16525, 12060};
    if (p >= 129 && p <= 160) return {9055, 1585 + 420 * (p - 129)};
    if (p >= 161 && p <= 192) return {8125, 1375 + 420 * (p - 161)};
    if (p >= 193 && p <= 208) return {7195, 1585 + 840 * (p - 193)};
    if (p >= 209 && p <= 224) return {6265, 2005 + 840 * (p - 209)};
    if (p >= 225 && p <= 232) return {5335, 2430 + 1680 * (p - 225)};
    if (p >= 233 && p <= 240) return {4405, y233[size_t(p - 233)]};
    if (p >= 241 && p <= 244) return {3475, y241[size_t(p - 241)]};
    if (p >= 245 && p <= 248) return {2545, y245[size_t(p - 245)]};
    if (p == 249 || p == 250) return {1615, p == 249 ? 5910 : 10695};
    if (p == 251 || p == 252) return {685, p == 251 ? 8310 : 13410};
    return {};
}

} // namespace tour17

void PrintGridLarge(PrintSurface& out) {
    AppContext& c = ctx();
    const TourRecord& r = c.mytour;
    const HallRecord& h = c.myhall;
    PrintHeader(out, Letterhead::Full);
    guard(QStringLiteral("PrintGridLarge"), [&] {
        // The surface keeps its font and colour between calls, so the chart's are set here, after
        // the letterhead.
        out.ForeColor = 0;
        out.Font = QStringLiteral("Courier New");
        out.FontSize = 8;
        out.FontBold = false;
        using chartpage::BoxHeight, chartpage::BoxWidth, chartpage::Step;
        chartpage::drawPositions(out, tour17::place, true);

        // The losers' champion's path from 251 and 252 round the foot of the page to 253, the
        // first final along 127 and 253, and the second final's short connectors.
        const QPoint p251 = tour17::place(251), p252 = tour17::place(252);
        const QPoint p253 = tour17::place(253), p127 = tour17::place(127);
        const double x = p251.x();
        out.Line(x, p251.y() + BoxHeight, x, p252.y());
        // Halfway between the top of 251's box and the bottom of 252's; dividing by 2.0 keeps a
        // half twip that integer division would drop.
        const double mid = p251.y() + (p252.y() - p251.y() + BoxHeight) / 2.0;
        const double outer = x - Step / 3.0;
        out.Line(x, mid, outer, mid);
        // LineTo starts where the last line ended, so these two calls must directly follow the
        // line to `outer`. They go down to 90 twips under the top of 253's box, at 15195, then
        // right to its left edge.
        out.LineTo(outer, p253.y() + 90);
        out.LineTo(p253.x(), p253.y() + 90);
        // Upwards along the right edge of 253's box, from its top to the height of the bottom of
        // 127's; both boxes share x 15595.
        out.Line(p253.x() + BoxWidth, p253.y(), p253.x() + BoxWidth, p127.y() + BoxHeight);
        const QPoint p128 = tour17::place(128), p255 = tour17::place(255);
        const QPoint p254 = tour17::place(254);
        // 128, 255 and 254 stand in one column, 600 twips apart from top to top, so one x serves
        // both connectors.
        const int finals = p255.x() + Step;
        out.Line(finals, p128.y() + BoxHeight, finals, p255.y());
        out.Line(finals, p255.y() + BoxHeight, finals, p254.y());

        // The right-hand column.
        QString title, draw;
        if (c.simulation()) {
            title = QStringLiteral("Tournament simulation");
            draw = QStringLiteral("Draw date & time: Not set");
        } else {
            title = r.TourName.text() + QLatin1Char(' ') + gameName(r) +
                    QStringLiteral(" Tournament");
            draw = drawtext::orNotSet(r, u"Draw time: ");
        }
        PF(out, title, Across::LargePrize, 12, true, 1700);
        PF(out, draw, Across::LargePrize, 12, true, 1900);
        PF(out, QStringLiteral("Current tournament ranking"), Across::LargeNames, 10, true, 2300);
        int y = 2700;
        Result17(out, y);
        PF(out, h.Hall.text(), Across::LargeNames, 7, false, 14500);
        QString inquiries = QStringLiteral("Tournaments inquiries: ") + h.Inquiry.text() +
                            QLatin1Char(' ') + h.Phone.raw();
        if (!h.Ext.text().isEmpty()) inquiries += QStringLiteral(" Ext: ") + h.Ext.text();
        PF(out, inquiries, Across::LargeNames, 7, false, 14700);
        // The first free height: without an e-mail the website moves up to 14900, with one it goes
        // to 15100.
        int next = 14900;
        if (!h.Email.text().isEmpty()) {
            PF(out, QStringLiteral("Email: ") + h.Email.text(), Across::LargeNames, 7, false, next);
            next = 15100;
        }
        if (!h.Web.text().isEmpty())
            PF(out, QStringLiteral("Website: ") + h.Web.text(), Across::LargeNames, 7, false, next);
    });
}
