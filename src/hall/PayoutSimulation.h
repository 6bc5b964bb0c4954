#pragma once

#include "records/PayoutTable.h"

#include <QChar>
#include <QString>
#include <array>
#include <optional>

// What the hall's payout table would pay in money, for a number of players, an entry fee and
// added money, as the hall window's grid shows it instead of the percentages. Reads the table
// and the prize percentage; changes neither.
namespace payoutsim {

// The players scroll bar's limits and the values the window opens with.
constexpr int MinPlayers = 2;
constexpr int MaxPlayers = 64;
constexpr int StartPlayers = 32;
inline const QString StartFee = QStringLiteral("25.00");
inline const QString StartAdded = QStringLiteral("0.00");

// The purse: the whole part of prizePct % of the players' fees, then the added money.
double purse(double prizePct, double players, double fee, double added);
// A place's amount, pct % of the purse, with the mask "####0.00"; a halfway cent goes up.
QString amountText(double pct, double purse);

// The fee and added-money boxes: the keys they take (digits, the point, Backspace), the
// refusal of any other, and their text after Enter or leaving (the number as "###0.00").
bool takesKey(QChar c);
QString keyRefusal();
QString boxText(const QString& typed);

// What the grid and lblEx show: the amount of each place cell, by grid row 2..9 and grid
// column 2..8; an empty text is a blank cell.
struct Shown {
    std::array<std::array<QString, 7>, 8> cells;
    QString explanation;
    QString at(int row, int col) const;
    friend bool operator==(const Shown&, const Shown&) = default;
};

// SimPO: the amounts of the first range whose bound holds `players`, every other place cell
// blank; none when no range holds them. `fee` and `added` are the boxes' texts.
std::optional<Shown> simulate(const PayoutTable& table, int elimOffset, double prizePct,
                              int players, const QString& fee, const QString& added);
// "All range": each range's amounts for as many players as its bound (none without one).
Shown allRanges(const PayoutTable& table, int elimOffset, double prizePct, const QString& fee,
                const QString& added);

QString noRangeMessage();
// Refused while the kind shown carries the unbalanced mark.
QString unbalancedMessage(int elimOffset);

} // namespace payoutsim
