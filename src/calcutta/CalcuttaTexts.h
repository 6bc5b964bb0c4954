#pragma once

#include <QString>
#include <QStringList>
#include <array>

struct HallRecord;
struct HistoryEntry;
struct PlayerRecord;
struct TourRecord;

// What the Calcutta manager shows, as functions of the records: the prize summary, the lines
// of its two lists, its header and status texts and its help.
namespace calcutta {

// The summary frame as ShowPrize writes it.
struct Summary {
    QString wagersTotal;                    // the wagers' total
    QString prizePool;                      // the prize pool
    std::array<QString, 8> placeAmounts{};  // amount of places 1..8, or empty
    std::array<QString, 8> placePercents{}; // their table percentage with "%", or empty
    bool noPlacePaid = false;               // the range pays no place: 1st place gets all
    // A range holds the competitors. Without one the place labels keep what they showed.
    bool ranged = false;
    double pool = 0;
    double total = 0;
    friend bool operator==(const Summary&, const Summary&) = default;
};

// The summary of `tour` with `competitors` in the list, the allotment as stored.
Summary summaryOf(const TourRecord& tour, int competitors);

// The allotment as its box reads: the leading number rounded to one decimal, halves to even.
double allotmentValue(const QString& boxText);
// A percentage as the allotment box and the remainder show it ("##0.0").
QString percentText(double pct);
// One decimal, halves to even.
double roundOneDecimal(double value);

// The competitor line of `slot` with its player record.
QString competitorLine(const TourRecord& tour, int slot, const PlayerRecord& player);
// One line of the history list.
QString historyLine(const HistoryEntry& entry);
// The competitor's results, newest first.
QStringList historyLines(const PlayerRecord& player);

// The status line for the tournament's state.
QString statusText(int tourState);
// The three header lines printed on the window.
std::array<QString, 3> headerLines(const TourRecord& tour, const HallRecord& hall);

// The help of icon 0 (table), 2 (summary) or 3 (wager card).
QString helpText(int icon);

inline constexpr char16_t NoPrizeText[] = u"No table allocation, 1st place gets all.";

} // namespace calcutta
