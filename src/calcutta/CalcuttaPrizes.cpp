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

double GetCalcutta() {
    AppContext& c = ctx();
    const TourRecord& r = c.mytour;
    const QString tag = QStringLiteral("GetCalcutta");
    double pool = 0;
    guard(tag, [&] {
        const int n = registrations(c);
        double total = 0;
        for (int s = 1; s <= n; ++s) total += r.Wager(s);
        // Divided first, then multiplied, then cut to whole units.
        pool = format::truncate((r.CalcPrizePct / 100) * total);
        const bool dbl = r.Elimination != 1;
        const auto& table = dbl ? r.CalcD : r.CalcS;
        const int row = calcutta::rangeRow(table, n);
        if (row == 0) {
            c.msgBox(QString::fromUtf16(NoCalcuttaRangeText), Msg::OkOnly);
            pool = 0;
            return;
        }
        const int entries = calcutta::placeCount(dbl);
        int paid = 0;
        while (paid < entries && calcutta::Pct(table, row, paid + 1) > 0) ++paid;
        CalcuttaState& s = c.calcutta;
        s.CalcPlacePrize.fill(0);
        s.CalcPlacePct.fill(0);
        double sum = 0;
        int place = 1;
        for (int e = 1; e <= paid; ++e) {
            const double pct = calcutta::Pct(table, row, e);
            const double amount = format::roundHalfEven((pct / 100) * pool);
            const int share = calcutta::PlaceShare(dbl, e);
            for (int i = 0; i < share; ++i, ++place) {
                s.CalcPlacePrize(place) = amount;
                s.CalcPlacePct(place) = pct;
            }
            sum += amount * share;
        }
        // An unbalanced table or the rounding: place 1 absorbs the difference, either way.
        if (sum != pool) s.CalcPlacePrize(1) += pool - sum;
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
