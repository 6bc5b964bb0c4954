/*
 * Turns the setup's payouts and the chart's standing into one row per place group, and lays a
 * group's names out in lines. The rows are built first, in order, so that players can then be
 * dropped in by index. Text is measured only through the function the caller hands in.
 */
#include "printing/PlaceGroups.h"

#include "chart/ChartTables.h"
#include "context/AppContext.h"
#include "play/PlaceTexts.h"

QList<PlaceGroup> placeGroups(const QString& tag) {
    const AppContext& c = ctx();
    QList<PlaceGroup> groups;
    QList<Standing> standing;
    // If the scan fails the list stays empty, and the rows still carry their places and prizes.
    guard(tag, [&] { standing = standingScan(); });
    const bool single = c.mytour.single();
    const int count = single ? 7 : 12;
    const int paid = single ? 5 : 8;
    for (int g = 1; g <= count; ++g) {
        PlaceGroup row;
        row.group = g;
        row.prize = QStringLiteral("--------");
        guard(tag, [&] {
            // Paid places are counted from 0, but the label tables are indexed by g itself: single
            // elimination's groups 6 and 7 read labels 6 and 7.
            if (g <= paid) {
                row.place = c.setup.placeText(g - 1).leftJustified(13, u' ');
                const purse::Grid& grid = c.setup.payoutGrid();
                const purse::Cell& amount = grid.amount(g - 1);
                if (amount.isValue() && amount.value > 0) {
                    row.prize = grid.amountText(g - 1).trimmed();
                    row.prizeValue = amount.value;
                }
            } else {
                row.place =
                    single ? chart::PlaceLabelS()[size_t(g)] : chart::PlaceLabelD()[size_t(g)];
            }
        });
        // Outside the guard, so row g - 1 is group g even when its texts failed.
        groups.append(row);
    }
    // Each player is looked up once, whatever group he is listed in.
    for (const Standing& s : std::as_const(standing)) {
        if (s.placeGroup < 1 || s.placeGroup > count) continue;
        groups[s.placeGroup - 1].players.append({s.alias, lookupMainId(s.alias)});
    }
    return groups;
}

std::array<QString, NameLinesKept> nameLines(const PlaceGroup& g, double wrap,
                                             const std::function<double(const QString&)>& width) {
    std::array<QString, NameLinesKept> lines;
    size_t at = 0;
    for (const PlaceGroup::Player& p : g.players) {
        const QString& name = p.id.name;
        QString& line = lines[at];
        // The first name goes in unmeasured, so one wider than `wrap` still gets a line.
        if (line.isEmpty()) {
            line = name;
            continue;
        }
        const QString longer = line + QStringLiteral(" - ") + name;
        if (width(longer) <= wrap) {
            line = longer;
            continue;
        }
        if (at + 1 >= lines.size()) break;
        lines[++at] = name;
    }
    return lines;
}
