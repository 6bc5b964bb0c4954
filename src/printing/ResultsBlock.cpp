#include "printing/ResultsBlock.h"

#include "chart/ChartTables.h"
#include "context/AppContext.h"
#include "platform/Format.h"
#include "play/PlaceTexts.h"
#include "play/PlayerNames.h"
#include "printing/PageHelpers.h"
#include "printing/PrintSurface.h"

#include <array>

namespace {

struct Layout {
    int prizeCode, placeCode, namesCode; // PF placement codes
    int size;                            // points
    int step;                            // from one line to the next
    int gap;                             // after each place
    int wrap;                            // the widest a line of names grows
};
constexpr Layout Letter{1, 4, 5, 7, 150, 50, 8700};
constexpr Layout Large{6, 7, 8, 8, 200, 100, 4500};

const QString noPrize = QStringLiteral("--------");

// The names of one place, line by line. A line takes the next name while it stays narrow
// enough; otherwise the name starts the next line. Once every line is used, names that do not
// fit any more are left out.
class NameLines {
public:
    template <class Measure>
    void add(const QString& name, int wrap, Measure&& width) {
        QString& line = m_lines[size_t(m_at)];
        if (line.isEmpty()) {
            line = name;
            return;
        }
        const QString longer = line + QStringLiteral(" - ") + name;
        if (width(longer) <= wrap) {
            line = longer;
            return;
        }
        if (m_at + 1 >= NameLinesKept) return;
        m_lines[size_t(++m_at)] = name;
    }
    const QString& line(int i) const { return m_lines[size_t(i)]; }

private:
    std::array<QString, NameLinesKept> m_lines;
    int m_at = 0;
};

void resultsBlock(PrintSurface& out, int& y, const Layout& l, const QString& tag) {
    const AppContext& c = ctx();
    if (c.mytour.Elimination == 0) return;
    QList<Standing> players;
    guard(tag, [&] { players = standingScan(); });
    const bool single = c.mytour.Elimination == 1;
    const int rows = single ? 7 : 12;
    const int paid = single ? 5 : 8;
    for (int p = 1; p <= rows; ++p) {
        QString place, prize = noPrize;
        guard(tag, [&] {
            if (p <= paid) {
                place = c.setup.optDP(p - 1).leftJustified(13, u' ');
                const purse::Cell& amount = c.setup.payoutGrid.amount(p - 1);
                if (amount.isValue() && amount.value > 0)
                    prize = c.setup.payoutGrid.amountText(p - 1).trimmed();
            } else {
                place = single ? chart::PlaceLabelS()[size_t(p)] : chart::PlaceLabelD()[size_t(p)];
            }
        });
        // Measured in the font the surface holds now: for the first place the caller's.
        NameLines names;
        for (const Standing& s : std::as_const(players)) {
            if (s.placeGroup != p) continue;
            guard(tag, [&] {
                names.add(GetMainID(s.alias), l.wrap,
                          [&](const QString& t) { return out.TextWidth(t); });
            });
        }
        guard(tag, [&] { out.Font = QStringLiteral("MS Serif"); });
        PF(out, prize, l.prizeCode, l.size, true, y);
        PF(out, place, l.placeCode, l.size, true, y);
        PF(out, names.line(0), l.namesCode, l.size, false, y);
        y += l.step;
        for (int i = 1; i < PrintedNameLines; ++i) {
            if (names.line(i).isEmpty()) continue;
            PF(out, names.line(i), l.namesCode, l.size, false, y);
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
