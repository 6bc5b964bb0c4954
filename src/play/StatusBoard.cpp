/*
 * Turns the chart's position states into match counts, and the counts into the board's six lines
 * of text. recountStatus keeps nothing between calls, so its result depends on the chart and the
 * elimination mode alone. StatusBoard stores the finished texts, not the counts, and signals only
 * when a text really differs.
 */
#include "play/StatusBoard.h"

#include "chart/BracketMath.h"
#include "chart/ChartModel.h"

#include <array>

namespace {
// An inclusive range of positions; its index in the table below is its rank, the lowest being
// served first.
struct Bucket {
    int first, last;
};
// Rounds of the losers' side interleave with the winners' side: the order a free table should
// take waiting matches in. Every odd position 1..251 lies in exactly one bucket.
constexpr std::array<Bucket, 12> priority = {{{1, 95},
                                              {129, 159},
                                              {161, 207},
                                              {97, 111},
                                              {209, 231},
                                              {113, 119},
                                              {233, 243},
                                              {121, 123},
                                              {245, 249},
                                              {125, 125},
                                              {251, 251},
                                              {127, 127}}};
} // namespace

StatusCounts recountStatus(const ChartModel& chart, bool doubleElimination) {
    StatusCounts c;
    std::array<int, priority.size()> best;
    best.fill(0);

    // One call stands for a whole match: the state is read at p, and the opposite cell is looked
    // at only when p is empty.
    auto count = [&](int p, bool lastFinal) {
        switch (chart.state(p)) {
        case PosState::PosEmpty:
            ++c.notStarted;
            // Either side of a pair may be the one waiting. This mirrors the PosWaiting case, so
            // both arrangements add one to each of the two counts.
            if (chart.state(Opponent(p)) == PosState::PosWaiting) ++c.awaitingRival;
            break;
        case PosState::PosReady:
            // A ready pair whose rack is hidden is at a table.
            if (lastFinal || !chart.rackShown(p)) {
                // The last final lands here even with its rack showing, which keeps it out of the
                // buckets and so from becoming the hot rack.
                ++c.inProgress;
                break;
            }
            ++c.waitingTable;
            // With 97 and 131 both ready and their racks shown, 131 falls in the second bucket and
            // 97 in the fourth, so 131 becomes the hot rack although its number is higher.
            for (size_t b = 0; b < priority.size(); ++b) {
                if (p < priority[b].first || p > priority[b].last) continue;
                if (best[b] == 0) best[b] = p; // ascending, so the first is the lowest
                break;
            }
            break;
        case PosState::PosWaiting:
            ++c.awaitingRival;
            ++c.notStarted;
            break;
        case PosState::PosBye:
        case PosState::PosPlaced: ++c.unshown; break;
        case PosState::PosDone: ++c.terminated; break;
        case PosState::PosReset: break;
        }
    };
    const int last = doubleElimination ? 251 : 125;
    for (int p = 1; p <= last; p += 2) count(p, false);
    // The loop has not met this position: 128 is even, and 127 lies beyond the single elimination
    // limit of 125.
    count(doubleElimination ? 128 : 127, true);

    for (int p : best) {
        if (p == 0) continue;
        c.hotRack = p;
        break;
    }
    return c;
}

StatusBoard::StatusBoard() {
    for (int i = 0; i <= 5; ++i) m_text(i) = lineText(i, StatusCounts());
}

QString StatusBoard::lineText(int i, const StatusCounts& c) {
    switch (i) {
    case 0: return QString::number(c.inProgress) + QStringLiteral(" in progress");
    case 1: return QString::number(c.waitingTable) + QStringLiteral(" waiting table");
    case 2: return QString::number(c.terminated) + QStringLiteral(" terminated");
    case 3: return QString::number(c.notStarted) + QStringLiteral(" not started");
    case 4:
        return QStringLiteral("Total matchs: ") + QString::number(c.total()) + QStringLiteral(" +");
    case 5: return QString::number(c.awaitingRival) + QStringLiteral(" awaiting rival");
    default: RunError::subscript(i);
    }
}

// Up to six changed lines give one signal, sent after all are stored, so a listener reads a
// consistent board. A line written through setLine is replaced here as soon as it differs from the
// counts.
void StatusBoard::show(const StatusCounts& counts) {
    bool changedAny = false;
    for (int i = 0; i <= 5; ++i) {
        const QString t = lineText(i, counts);
        if (m_text(i) == t) continue;
        m_text(i) = t;
        changedAny = true;
    }
    if (changedAny) emit changed();
}

void StatusBoard::setLine(int i, const QString& text) {
    if (m_text(i) == text) return;
    m_text(i) = text;
    emit changed();
}
