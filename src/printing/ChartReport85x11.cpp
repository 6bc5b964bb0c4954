/*
 * Draws the tournament chart on a letter-size page: two title lines, the positions, and the long
 * lines that join the finals. place is a fixed table of box corners which PrintGridSmall hands to
 * chartpage::drawPositions and also uses itself for the closing lines, so boxes and lines move
 * together. Winners' columns run to the right from x 6600, losers' columns to the left from 5655.
 */
#include "printing/ChartReport85x11.h"

#include "context/AppContext.h"
#include "printing/ChartPage.h"
#include "printing/PageHelpers.h"
#include "printing/PrintSurface.h"
#include "records/DrawText.h"

#include <array>

namespace chart85 {

QPoint place(int p) {
    // Heights listed one by one where the losers' columns are not evenly spaced; the rest follow a
    // formula.
    static constexpr std::array<int, 8> y233{3170, 4670, 5030, 6530, 9890, 11390, 11720, 13250};
    static constexpr std::array<int, 4> y241{3935, 5780, 10640, 12485};
    static constexpr std::array<int, 4> y245{4850, 6770, 9635, 11555};
    // Boxes come in touching pairs, 195 being a box's height: 1 is at 1400, 2 at 1595, and the
    // next pair starts at 1820.
    if (p >= 1 && p <= 64) return {6600, 1400 + (p - 1) / 2 * 420 + (p - 1) % 2 * 195};
    if (p >= 65 && p <= 96) return {7545, 1485 + 420 * (p - 65)};
    if (p >= 97 && p <= 112) return {8165, 1700 + 840 * (p - 97)};
    if (p >= 113 && p <= 120) return {8785, 2120 + 1680 * (p - 113)};
    if (p >= 121 && p <= 124) return {9345, 2960 + 3360 * (p - 121)};
    if (p == 125 || p == 126) return {9905, 4640 + 6720 * (p - 125)};
    if (p == 127) return {10465, 8005};
    if (p == 128) return {11085, 10760};
    if (p >= 129 && p <= 160) return {5655, 1485 + 420 * (p - 129)};
    if (p >= 161 && p <= 192) return {5035, 1275 + 420 * (p - 161)};
    if (p >= 193 && p <= 208) return {4415, 1485 + 840 * (p - 193)};
    if (p >= 209 && p <= 224) return {3795, 1905 + 840 * (p - 209)};
    if (p >= 225 && p <= 232) return {3235, 2330 + 1680 * (p - 225)};
    if (p >= 233 && p <= 240) return {2675, y233[size_t(p - 233)]};
    if (p >= 241 && p <= 244) return {2115, y241[size_t(p - 241)]};
    if (p >= 245 && p <= 248) return {1555, y245[size_t(p - 245)]};
    if (p == 249 || p == 250) return {935, p == 249 ? 5810 : 10595};
    if (p == 251 || p == 252) return {375, p == 251 ? 8210 : 13310};
    if (p == 253) return {10465, 15005};
    if (p == 254) return {11085, 11960};
    if (p == 255) return {11085, 11360};
    // Reached for numbers outside 1..255, which get the corner (0, 0).
    return {};
}

} // namespace chart85

void PrintGridSmall(PrintSurface& out) {
    const AppContext& c = ctx();
    const TourRecord& r = c.mytour;
    guard(QStringLiteral("PrintGridSmall"), [&] {
        PrintHeader(out, Letterhead::WithoutManager);
        PF(out, r.TourName.text() + QLatin1Char(' ') + gameName(r) + QStringLiteral(" Tournament"),
           Across::Margin, 8, true, 1600);
        PF(out, drawtext::orNotSet(r), Across::Margin, 8, true, 1800);
        // The titles above are bold; the captions and numbers are to be plain.
        out.FontBold = false;

        chartpage::drawPositions(out, chart85::place, false);

        // The losers' champion's path from 251 and 252 round the foot of the page to 253, then
        // the two finals.
        const QPoint p251 = chart85::place(251), p252 = chart85::place(252);
        const QPoint p253 = chart85::place(253), p254 = chart85::place(254);
        const double mid = p251.x() + chartpage::BoxWidth / 3.0;
        out.Line(mid, p251.y() + chartpage::BoxHeight, mid, p252.y());
        // Halfway between the top of 251 and the bottom of 252: (8210 + 13310 + 195) / 2 =
        // 10857.5.
        const double joinY = (p251.y() + p252.y() + chartpage::BoxHeight) / 2.0;
        const double outer = p251.x() - 620 / 3.0;
        out.Line(mid, joinY, outer, joinY);
        // LineTo takes no starting point and goes on from the end of the line before, so these
        // calls must stay in this order with nothing drawn between them.
        out.LineTo(outer, p253.y() + 90);
        out.LineTo(p253.x(), p253.y() + 90);
        const QPoint p127 = chart85::place(127), p128 = chart85::place(128);
        const QPoint p255 = chart85::place(255);
        // 10465 + 620 = 11085 is also the left edge of 128, 255 and 254, so this line from 253 up
        // to 127 passes along those boxes.
        out.Line(p253.x() + 620, p253.y(), p253.x() + 620, p127.y() + chartpage::BoxHeight);
        const int second = p254.x() + 620;
        out.Line(second, p128.y() + chartpage::BoxHeight, second, p255.y());
        out.Line(second, p255.y() + chartpage::BoxHeight, second, p254.y());
    });
}
