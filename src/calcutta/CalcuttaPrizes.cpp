#include "calcutta/CalcuttaPrizes.h"

#include "context/AppContext.h"
#include "platform/Format.h"
#include "records/CalcuttaTable.h"
#include "setup/PlacePrize.h"

#include <algorithm>

namespace {

// The registrations: the lines of the registration list, as many as the record has slots.
int registrations(const AppContext& c) {
    return std::min(c.players.registrationCount(), 64);
}

} // namespace

namespace calcutta {

Settlement settle(const TourRecord& r, int n) {
    Settlement s;
    n = std::clamp(n, 0, 64);
    for (int k = 1; k <= n; ++k) s.total += r.Wager(k);
    // Divided first, then multiplied, then cut to whole units.
    s.pool = format::truncate((r.CalcPrizePct / 100) * s.total);
    const bool dbl = r.Elimination != 1;
    const auto& table = dbl ? r.CalcD : r.CalcS;
    const int row = rangeRow(table, n);
    if (row == 0) return s;
    s.ranged = true;
    const int entries = placeCount(dbl);
    while (s.paidEntries < entries && Pct(table, row, s.paidEntries + 1) > 0) ++s.paidEntries;
    double sum = 0;
    int place = 1;
    for (int e = 1; e <= s.paidEntries; ++e) {
        const double pct = Pct(table, row, e);
        const double amount = format::roundHalfEven((pct / 100) * s.pool);
        const int share = PlaceShare(dbl, e);
        for (int i = 0; i < share; ++i, ++place) {
            s.prize(place) = amount;
            s.pct(place) = pct;
        }
        sum += amount * share;
    }
    s.lastPlace = std::max(place - 1, 1);
    // An unbalanced table or the rounding: place 1 absorbs the difference, either way.
    if (sum != s.pool) s.prize(1) += s.pool - sum;
    return s;
}

} // namespace calcutta

double GetCalcutta() {
    AppContext& c = ctx();
    double pool = 0;
    guard(QStringLiteral("GetCalcutta"), [&] {
        const calcutta::Settlement s = calcutta::settle(c.mytour, registrations(c));
        if (!s.ranged) {
            c.msgBox(QString::fromUtf16(NoCalcuttaRangeText), Msg::OkOnly);
            return;
        }
        c.calcutta.CalcPlacePrize = s.prize;
        c.calcutta.CalcPlacePct = s.pct;
        pool = s.pool;
    });
    return pool;
}

QString calcuttaWinnerLine(const TourRecord& r, int slot, QStringView amountMask) {
    if (slot < 1 || slot > 64) return QString();
    const double prize = r.CalcPrize(slot);
    if (!(prize > 0)) return QString();
    if (r.Wager(slot) > 0)
        return QStringLiteral("Calcutta winner: ") + r.CalcOwner(slot).text() +
               QStringLiteral(" / Prize: ") + format::mask(prize, amountMask);
    if (r.Wager(slot) == 0)
        return QStringLiteral("Calcutta winner: Not auctionned / Unclaimed prize: ") +
               format::mask(prize, amountMask);
    return QString();
}

QString settleChampionCalcutta(QStringView amountMask) {
    AppContext& c = ctx();
    if (c.mytour.CalcOption != 1) return QString();
    GetCalcutta();
    const int slot = SetPlacePrize(true);
    return calcuttaWinnerLine(c.mytour, slot, amountMask);
}
