/*
 * Lists the matches of the chart in sequence order, one text row for each match that is ready or
 * done. A sequence number is turned into a pair of chart positions through the table of blocks,
 * and the same table gives the round's heading. Names and winners are read from the chart's
 * captions, while scores and games come from the tournament record under the match's game number.
 * Rows run down the left column and then go on in the right one.
 */
#include "printing/MatchResultsReport.h"

#include "chart/BracketMath.h"
#include "chart/PosState.h"
#include "context/AppContext.h"
#include "play/Tables.h"
#include "printing/PageHelpers.h"
#include "printing/PrintSurface.h"
#include "records/DrawText.h"

namespace {

// The sequences by round: the first sequence of each block, its first position, and its two
// headings (double, single).
struct Block {
    // A block runs up to the next block's `from`, and each of its matches takes two neighbouring
    // positions, the two finals apart.
    int from, firstPosition;
    const char* doubleText;
    const char* singleText;
};
// The rows must stay in ascending order of `from`, because blockOf keeps the last one that starts
// at or before the number sought.
constexpr Block blocks[] = {
    {1, 1, "32nd A div.", "32nd"},          {33, 129, "32nd B div.", "32nd B div."},
    {65, 65, "16th A div.", "16th"},        {81, 193, "16th B div.", "16th B div."},
    {97, 97, "8th A div.", "8th"},          {105, 225, "8th B div.", "8th B div."},
    {113, 113, "4th A div.", "4th"},        {117, 241, "4th B div.", "4th B div."},
    {121, 121, "Semi A div.", "Semi finale"}, {123, 249, "Champ B div.", "Champ B div."},
    {125, 125, "Champ A div.", "Finale"},   {126, 127, "Finale A/B div.", "Finale A/B div."},
    {127, 128, "Finale A/B div.", "Finale A/B div."},
};

// Number 70 passes the rows from 1, 33 and 65, so the 16th A block is found. Numbers outside 1 to
// 127 give null, which callers must test for.
const Block* blockOf(int s) {
    const Block* found = nullptr;
    for (const Block& b : blocks)
        if (s >= b.from) found = &b;
    return s >= 1 && s <= 127 ? found : nullptr;
}

// Puts the columns at characters 0, 15, 24 and 39. The match rows reach the same places with 14 +
// 1, 8 + 1 and 14 + 1 characters, as "defeated" and "opposing" are both 8 long.
QString header() {
    return QStringLiteral("Score/Player").leftJustified(13) + QStringLiteral("  ") +
           QStringLiteral("Status").leftJustified(8) + QLatin1Char(' ') +
           QStringLiteral("Score/Player").leftJustified(13) + QStringLiteral("  ") +
           QStringLiteral("Results");
}

QString scoreText(int score) {
    return score == -1 ? QStringLiteral("(N/A)") : QStringLiteral("(%1)").arg(score);
}

} // namespace

namespace matchresults {

Pair pairOf(int s) {
    const Block* b = blockOf(s);
    if (!b) return {0, 0};
    // Sequence 34 is the second of the block from 33, so its first position is 129 + 2 * 1 = 131
    // and its partner 132. The two finals, 126 and 127, meet opponents at 253 and 254 instead of
    // the next position.
    const int first = b->firstPosition + 2 * (s - b->from);
    if (first == 127) return {127, 253};
    if (first == 128) return {128, 254};
    return {first, first + 1};
}

} // namespace matchresults

QString RoundName(int sequence, bool doubleElimination) {
    const Block* b = blockOf(sequence);
    if (!b) return {};
    return QString::fromLatin1(doubleElimination ? b->doubleText : b->singleText);
}

void PrintMatchResults(PrintSurface& out) {
    const AppContext& c = ctx();
    const TourRecord& r = c.mytour;
    const ChartModel& chart = c.chart.model;
    const bool twoSides = c.setup.eliminationChoice().selected == 1;
    PrintHeader(out, Letterhead::Full);
    PF(out, QStringLiteral("Individual match results"), Across::Centred, 10, true, 1400);
    const QString second =
        c.simulation()
            ? QStringLiteral("Simulated Billiard Tournament / Draw time: Not set")
            : r.TourName.text() + QLatin1Char(' ') + gameName(r) +
                  QStringLiteral(" Billiard Tournament / Draw time: ") +
                  drawtext::dateAndTime(r, u" ");
    PF(out, second, Across::Centred, 10, true, 1700);

    PF(out, header(), Across::Margin, 8, false, 2050);
    int y = 2000;
    Across column = Across::Margin;
    QString heading;
    // Single elimination stops at 125, its finale. The losers' sequences below that are still
    // visited, and print only if their positions are ready or done.
    const int last = twoSides ? 127 : 125;
    for (int s = 1; s <= last; ++s) {
        const auto [first, partner] = matchresults::pairOf(s);
        const PosState state = chart.state(first);
        if (state == PosState::PosReady || state == PosState::PosDone) {
            const int g = GameID(first);
            // 0 under way, 1 the first position won, 2 its partner.
            int result = 0;
            if (state == PosState::PosDone) {
                // The winner is found by name: the caption at the position the winner moves to is
                // compared with the first position's. In the first final, position 127 has won
                // when its name stands at 255 and 128 reads N/A; otherwise its partner won.
                bool firstWon;
                if (first == 127)
                    firstWon = chart.caption(255) == chart.caption(127) &&
                               chart.caption(128) == u"N/A";
                else
                    firstWon = chart.caption(chart::winnerTarget(first)) == chart.caption(first);
                result = firstWon ? 1 : 2;
            }
            // A heading prints when the text changes, so the two finals, which share one text,
            // come under a single heading.
            if (const QString name = RoundName(s, twoSides); name != heading) {
                heading = name;
                y += 100;
                PF(out, QString(), column, 8, true, y);
                y += 175;
                PF(out, heading, column, 8, true, y);
            }
            // Eight characters of name and a five-character score such as (N/A) make 13, within
            // the 14 that the row allows.
            const QString a = chart.caption(first).left(8).trimmed();
            const QString b = chart.caption(partner).left(8).trimmed();
            // While a match is under way result is 0, so the partner stands on the left and the
            // first position on the right.
            const QString winner = result == 1 ? a : b;
            const QString loser = result == 1 ? b : a;
            const QString status =
                result ? QStringLiteral("defeated") : QStringLiteral("opposing");
            QString results;
            if (!result)
                results = QStringLiteral("in progress");
            else if (r.RecordGames) {
                const int race = TellGame(first, Tell::Race);
                const int lost = r.LoserGames(g);
                results = QString::number(race) + QStringLiteral(" to ") +
                          (lost == -1 ? QStringLiteral("N/A") : QString::number(lost));
            } else {
                results = QStringLiteral("--- to ---");
            }
            QString winnerScore = QStringLiteral("(---)"), loserScore = winnerScore;
            if (r.RecordScores) {
                // Score 1 belongs to the winner and score 2 to the loser, whichever position each
                // of them held.
                winnerScore = result ? scoreText(r.Score(g, 1)) : QStringLiteral("(N/A)");
                loserScore = result ? scoreText(r.Score(g, 2)) : QStringLiteral("(N/A)");
            }
            // The next column repeats the header at 2050, and its first row then falls at 2200 +
            // 175 = 2375.
            if (y > 15000) {
                column = Across::MatchesRight;
                y = 2050;
                PF(out, header(), column, 8, false, y);
                y = 2200;
            }
            const QString line = (winnerScore + winner).leftJustified(14) + QLatin1Char(' ') +
                                 status + QLatin1Char(' ') +
                                 (loserScore + loser).leftJustified(14) + QLatin1Char(' ') +
                                 results;
            y += 175;
            PF(out, line, column, 8, false, y);
        }
        // The winners' champion won the first final: there is no second one.
        if (s == 126 && chart.caption(128) == u"N/A") break;
    }
}
