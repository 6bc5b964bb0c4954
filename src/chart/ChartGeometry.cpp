/*
 * Computes where the chart's labels, connectors, drop numbers, racks and tables stand. Label
 * places come from three sources that positionPlace joins: evenly spaced columns, runs with listed
 * tops, and a switch for the first round's successors at the very end. Drop numbers, racks and the
 * columns' connectors are offsets from a label's place, so moving a label moves them too, while
 * the connectors of the later positions are written out and must be changed by hand. The connector
 * and drop number lists are built at first use and kept.
 */
#include "chart/ChartGeometry.h"
#include "chart/ChartTables.h"

#include "platform/RunError.h"

#include <array>

namespace chartgeo {
namespace {

// A column of evenly spaced labels; each odd position's connector runs at Left + dx from
// Top + y1 to Top + y2.
struct Column {
    int first, last, left, top, step, dx, y1, y2;
};
// Worked for the first row: 65 has its top at 240 and 66 at 540. The connector stands at x 7230 +
// 555 = 7785 and runs from 240 + 135 = 375, the lower edge of 65, to 540, the top of 66.
constexpr std::array<Column, 10> columns = {{
    {65, 96, 7230, 240, 300, 555, 135, 300},
    {97, 112, 7800, 390, 600, 570, 135, 720},
    {113, 120, 8385, 690, 1200, 400, 135, 1305},
    {121, 124, 8805, 1290, 2400, 475, 135, 2505},
    {125, 126, 9300, 2490, 4800, 505, 135, 4905},
    {129, 160, 5670, 240, 300, 155, 135, 300},
    {161, 192, 5055, 90, 300, -15, 0, 435}, // stands left of the labels, across both
    {193, 208, 4275, 240, 600, 185, 135, 600},
    {209, 224, 3690, 540, 600, 140, 135, 600},
    {225, 232, 3060, 840, 1200, 260, 135, 1200},
}};

const Column* columnOf(int p) {
    for (const Column& c : columns)
        if (p >= c.first && p <= c.last) return &c;
    return nullptr;
}

// The end of the losers' side, placed one by one.
struct Run {
    int first, left;
    std::array<int, 8> tops;
    // How many entries of tops are in use; the rest are zero and stand for no position.
    int count;
};
constexpr std::array<Run, 5> runs = {{
    {233, 2550, {1440, 2415, 2865, 3840, 6240, 7215, 7665, 8640}, 8},
    {241, 1995, {1890, 3390, 6690, 8190}, 4},
    {245, 1470, {2565, 4665, 5265, 7365}, 4},
    {249, 915, {3615, 6240}, 2},
    {251, 390, {4890, 8115}, 2},
}};

void checkPosition(int p) {
    if (p < 1 || p > chart::LastPos) RunError::subscript(p);
}

Segment vertical(int x, int from, int to) {
    return {x, from, x, to};
}

} // namespace

QPoint positionPlace(int p) {
    checkPosition(p);
    if (p <= 64) {
        // Pairs touch: odd labels come 165 below the previous one, even ones 135.
        const int j = (p + 1) / 2;
        // j is the number of the pair, so the tops of 1 to 4 are 165, 300, 465 and 600.
        return {TemplateLeft, TemplateTop + (p % 2 ? 300 * j - 135 : 300 * j)};
    }
    if (const Column* c = columnOf(p)) return {c->left, c->top + c->step * (p - c->first)};
    for (const Run& r : runs)
        if (p >= r.first && p < r.first + r.count) return {r.left, r.tops[size_t(p - r.first)]};
    switch (p) {
    case 127: return {9825, 4815};
    case 128: return {10305, 6345};
    case 253: return {9810, 9750};
    case 254: return {10305, 8220};
    default: return {10305, 7275}; // 255
    }
}

QRect positionRect(int p) {
    return {positionPlace(p), QSize(LabelWidth, LabelHeight)};
}

std::vector<Segment> connectorsAfter(int p) {
    checkPosition(p);
    if (p <= 64) return {}; // first-round pairs touch
    if (const Column* c = columnOf(p)) {
        // A pair has one connector, and it hangs on the odd position.
        if (p % 2 == 0) return {};
        const QPoint at = positionPlace(p);
        return {vertical(at.x() + c->dx, at.y() + c->y1, at.y() + c->y2)};
    }
    // These are absolute numbers tied to the tops in positionPlace: 127 has its top at 4815, so
    // its line starts at 4815 + 135 = 4950 and ends at 9750, the top of 253.
    switch (p) {
    case 127: return {vertical(10285, 4950, 9750)}; // down to 253
    case 128: return {vertical(10675, 6480, 7275)}; // down to 255
    case 233: return {vertical(2765, 1575, 2550)};
    case 235: return {vertical(2765, 3000, 3840)};
    case 237: return {vertical(2765, 6375, 7215)};
    case 239: return {vertical(2765, 7800, 8640)};
    case 241: return {vertical(2240, 2025, 3390)};
    case 243: return {vertical(2240, 6825, 8190)};
    case 245: return {vertical(1685, 2700, 4665)};
    case 247: return {vertical(1685, 5400, 7365)};
    case 249: return {vertical(1160, 3750, 6240)};
    // 6570 is halfway between 5025 and 8115. The route ends at (240, 9805), where the segment of
    // 253 takes over.
    case 251:
        // The pair, then the route towards 253 from the middle of its connector.
        return {vertical(635, 5025, 8115), {635, 6570, 240, 6570}, vertical(240, 6570, 9805)};
    case 253: return {{240, 9805, 9810, 9805}};     // along the bottom to 253
    case 255: return {vertical(10675, 7410, 8220)}; // down to 254
    default: return {};
    }
}

const std::vector<Segment>& connectors() {
    // Built once, so the returned reference stays valid and callers can keep it.
    static const std::vector<Segment> all = [] {
        std::vector<Segment> v;
        for (int p = 1; p <= chart::LastPos; ++p)
            for (const Segment& s : connectorsAfter(p)) v.push_back(s);
        return v;
    }();
    return all;
}

const std::vector<DropNumber>& dropNumbers() {
    static const std::vector<DropNumber> all = [] {
        std::vector<DropNumber> v;
        auto losers = [&v](int p, int value) {
            // 765 is the label's width, so the tick starts at its right edge.
            const QPoint at = positionPlace(p);
            v.push_back({p, value, true, at + QPoint(810, 15), true, at + QPoint(765, 60),
                         at + QPoint(855, 60), LosersNumberColour});
        };
        // Each value must equal the one on the winners' side position fed by the same match, so
        // these lists go with chart::loserTarget. The match of 65 and 66 sends its winner to 97,
        // numbered 1, and its loser to 191, numbered 16 - 15 = 1.
        for (int i = 0; i < 16; ++i) losers(161 + 2 * i, 16 - i);
        // Likewise 97 and 98 play for 113, numbered 17, and their loser drops to 216, numbered 20
        // - 3 = 17.
        for (int i = 0; i < 4; ++i) losers(210 + 2 * i, 20 - i);
        for (int i = 0; i < 4; ++i) losers(218 + 2 * i, 24 - i);
        for (auto [p, value] :
             {std::pair{234, 28}, {235, 27}, {238, 26}, {239, 25}, {246, 30}, {247, 29}, {252, 31}})
            losers(p, value);

        auto winners = [&v](int w, int value) {
            const QPoint at = positionPlace(w);
            v.push_back(
                {w, value, false, at + QPoint(-390, 15), false, {}, {}, WinnersNumberColour});
        };
        for (int w = 97; w <= 120; ++w) winners(w, w - 96);
        // The fifth round and the finals cross over: 121 carries 26, 122 carries 25, ...
        for (auto [w, value] :
             {std::pair{121, 26}, {122, 25}, {123, 28}, {124, 27}, {125, 29}, {126, 30}, {127, 31}})
            winners(w, value);
        return v;
    }();
    return all;
}

// A match is known by its odd position. 253 is left out because its match already has rack 127.
bool isRack(int k) {
    return k >= 1 && k <= 251 && k % 2 == 1;
}

QPoint rackPlace(int k) {
    if (!isRack(k)) RunError::subscript(k);
    // Over the label the match's winner moves to.
    QPoint offset;
    // The tests go upwards and each takes what the earlier ones left, so their order matters. Rack
    // 1 lands at (6450 + 765, 165 + 30) = (7215, 195), just above label 65 at (7230, 240).
    if (k <= 63)
        offset = {765, 30};
    else if (k <= 95)
        offset = {765, 105};
    else if (k <= 111)
        offset = {585, 255};
    else if (k <= 119)
        offset = {420, 555};
    else if (k <= 123)
        offset = {510, 1155};
    else if (k == 125)
        offset = {540, 2290};
    else if (k == chart::WinnersChampPos)
        offset = {510, 2395}; // over 255
    else if (k <= 191)
        offset = {-270, 105};
    else if (k <= 207)
        offset = {-90, 255};
    else if (k <= 223)
        offset = {-135, 255};
    else if (k <= 231)
        offset = {-30, 570};
    else if (k == 233 || k == 237)
        offset = {-60, 405};
    else if (k == 235 || k == 239)
        offset = {-60, 465};
    else if (k <= 243)
        offset = {-45, 615};
    else if (k == 245)
        offset = {-60, 995};
    else if (k == 247)
        offset = {-60, 930};
    else if (k == 249)
        offset = {-45, 1230};
    else
        offset = {-45, 1590}; // 251, on the route to 253
    return positionPlace(k) + offset;
}

QPoint tablePlace(int t) {
    if (t < 0 || t >= TableCount) RunError::subscript(t);
    // Three tables to a row: table 4 is in column 1 of row 1, at (1410, 795). The last row holds
    // just 30 and 31, and minutesListPlace uses the free third column.
    return {180 + 1230 * (t % 3), 105 + 690 * (t / 3)};
}

} // namespace chartgeo
