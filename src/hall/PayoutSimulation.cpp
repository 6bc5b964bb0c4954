/*
 * Turns the percentages of a payout table into money amounts for the grid, either for one number
 * of players or for every range at once. Both simulate and allRanges parse the typed fee and added
 * money, then let fillColumn work out the purse and write one column of a fresh Shown. Cells that
 * get no amount remain empty texts, which the grid shows as blanks.
 */
#include "hall/PayoutSimulation.h"

#include "platform/Format.h"

#include <cmath>

namespace payoutsim {

namespace {
constexpr int FirstCol = 2;
constexpr int LastCol = 8;

double number(const QString& text) {
    const double v = format::leadingNumber(text);
    // An infinite or undefined number counts as 0, so it cannot spread through the purse into the
    // amounts.
    return std::isfinite(v) ? v : 0;
}

// Column g's amounts for `players`; the other cells stay as they are.
void fillColumn(Shown& s, const PayoutTable& t, int elimOffset, double prizePct, double players,
                double fee, double added, int g) {
    const double p = purse(prizePct, players, fee, added);
    for (int place = 1; place <= payout::placeCount(elimOffset); ++place) {
        const double pct = payout::Pct(t, elimOffset, g, place);
        // Places count from 1 and range columns from 2, while the array starts at 0 in both
        // directions. Shown::at undoes the same shift for grid rows, where place 1 is row 2.
        if (pct > 0) s.cells[size_t(place - 1)][size_t(g - FirstCol)] = amountText(pct, p);
    }
}
} // namespace

double purse(double prizePct, double players, double fee, double added) {
    // Only the fees' part loses its fraction: 55.5 % of 3 players at 25.00 is 41.625, cut to 41,
    // and 10.50 added makes 51.50.
    return format::truncate(prizePct / 100 * players * fee) + added;
}

QString amountText(double pct, double purse) {
    // In cents, judged on the value meant: 2.5 % of 400.20 is 1000.5 cents, shown 10.01.
    const double cents = pct * purse;
    // Rounding works on the absolute value and puts the sign back, so halves move away from zero
    // on both sides.
    const double whole = std::copysign(format::truncate(std::abs(cents) + 0.5), cents);
    return format::mask(whole / 100, u"####0.00");
}

bool takesKey(QChar c) {
    return (c >= u'0' && c <= u'9') || c == u'.' || c == u'\b';
}

QString keyRefusal() {
    return QStringLiteral("Only Digits and the decimal separator are accepted in this field.");
}

QString boxText(const QString& typed) {
    return format::mask(number(typed), u"###0.00");
}

QString Shown::at(int row, int col) const {
    if (row < 2 || row > 9 || col < FirstCol || col > LastCol) return {};
    return cells[size_t(row - 2)][size_t(col - FirstCol)];
}

std::optional<Shown> simulate(const PayoutTable& t, int elimOffset, double prizePct, int players,
                              const QString& fee, const QString& added) {
    int range = 0;
    // Columns are tried from the left and the first bound that is high enough wins. With bounds 8,
    // 16 and 32, 20 players fall in column 4. Range 0 can mean "none" because the columns start at
    // 2.
    for (int r = FirstCol; r <= LastCol && range == 0; ++r)
        if (payout::Bound(t, elimOffset, r) >= players) range = r;
    if (range == 0) return std::nullopt;
    Shown s;
    const double addedMoney = number(added);
    fillColumn(s, t, elimOffset, prizePct, players, number(fee), addedMoney, range);
    // The fee appears exactly as typed, while the added money is shown as the number that was
    // used.
    s.explanation = QString::number(players) + u" players X "_qs + fee + u" fee, with "_qs +
              format::mask(prizePct, u"##0.00") + u"% to purse, + "_qs +
              format::mask(addedMoney, u"####0.00").trimmed() + u" added."_qs;
    return s;
}

Shown allRanges(const PayoutTable& t, int elimOffset, double prizePct, const QString& fee,
                const QString& added) {
    Shown s;
    const double f = number(fee);
    const double a = number(added);
    for (int g = FirstCol; g <= LastCol; ++g) {
        // A range without a bound counts as zero players, so its purse is the added money alone
        // and its places still share that.
        const double bound = payout::Bound(t, elimOffset, g);
        fillColumn(s, t, elimOffset, prizePct, bound > 0 ? bound : 0, f, a, g);
    }
    s.explanation = u"Showing all range payouts based on "_qs + format::mask(f, u"###0.00") +
              u" entry fee."_qs;
    return s;
}

QString noRangeMessage() {
    return QStringLiteral("Could not match a player range with the Pool Hall standard payout "
                          "table.  Please make correction to the table.");
}

QString unbalancedMessage(int elimOffset) {
    return elimOffset == payout::SingleOffset
               ? QStringLiteral("There are errors in your single elimination, cannot simulate "
                                "payout.")
               : QStringLiteral("There are errors in your double elimination, cannot simulate "
                                "payout.");
}

} // namespace payoutsim
