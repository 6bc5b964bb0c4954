/*
 * Turns the registered wagers into a prize pool, divides it over the finishing places and credits
 * the prizes to the competitors whose buyers hold them. settle() only calculates; GetCalcutta()
 * publishes its result in the context, where awardPlaces() reads it. The order therefore matters:
 * GetCalcutta() first, then awardPlaces(), then the winner's line.
 */
#include "calcutta/CalcuttaPrizes.h"

#include "context/AppContext.h"
#include "platform/Format.h"
#include "play/PlaceTexts.h"
#include "records/CalcuttaTable.h"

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
    const bool dbl = !r.single();
    const auto& table = dbl ? r.CalcD : r.CalcS;
    const int row = rangeRow(table, n);
    // Without a row for n entrants the total and pool are returned, but ranged stays unset and no
    // place is paid.
    if (row == 0) return s;
    s.ranged = true;
    // Counting stops at the first percentage that is not above zero; later ones in the row are
    // ignored.
    const int entries = placeCount(dbl);
    while (s.paidEntries < entries && Pct(table, row, s.paidEntries + 1) > 0) ++s.paidEntries;
    double sum = 0;
    int place = 1;
    for (int e = 1; e <= s.paidEntries; ++e) {
        const double pct = Pct(table, row, e);
        const double amount = format::roundHalfEven((pct / 100) * s.pool);
        // Every place sharing an entry gets the full amount, so 10 percent over two places uses 20
        // percent of the pool.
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

// The first slot with the alias wins. Without a match, bought is not set and record() stores
// nothing.
PlaceClaim claimOf(const TourRecord& r, int competitors, const QString& alias, double prize) {
    PlaceClaim claim;
    claim.prize = prize;
    const QString wanted = alias.trimmed();
    competitors = std::clamp(competitors, 0, 64);
    for (int k = 1; k <= competitors; ++k) {
        if (r.Alias(k).text() != wanted) continue;
        claim.slot = k;
        claim.bought = r.Wager(k) > 0;
        break;
    }
    return claim;
}

void record(TourRecord& r, const PlaceClaim& claim) {
    if (claim.slot >= 1 && claim.slot <= 64 && claim.bought) r.CalcPrize(claim.slot) = claim.prize;
}

} // namespace calcutta

// With no matching range it shows a message, returns 0 and leaves the published prizes as they
// were.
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

calcutta::PlaceClaim awardPlaces(int places) {
    AppContext& c = ctx();
    calcutta::PlaceClaim champion;
    TopPlaces();
    // Places 1..8 at most, and slots within the record's 64.
    const int n = registrations(c);
    for (int i = 1; i <= std::clamp(places, 0, 8); ++i) {
        const calcutta::PlaceClaim claim =
            calcutta::claimOf(c.mytour, n, c.play.TopAlias(i), c.calcutta.CalcPlacePrize(i));
        calcutta::record(c.mytour, claim);
        if (i == 1) champion = claim;
    }
    return champion;
}

// A bought champion's prize is read from his slot, so record() must have run before; an unbought
// one has it only in the claim. A prize of zero gives no line.
QString calcuttaWinnerLine(const TourRecord& r, const calcutta::PlaceClaim& champion,
                           QStringView amountMask) {
    const int slot = champion.slot;
    if (slot < 1 || slot > 64) return QString();
    if (champion.bought) {
        const double prize = r.CalcPrize(slot);
        if (!(prize > 0)) return QString();
        return QStringLiteral("Calcutta winner: ") + r.CalcOwner(slot).text() +
               QStringLiteral(" / Prize: ") + format::mask(prize, amountMask);
    }
    if (!(champion.prize > 0)) return QString();
    return QStringLiteral("Calcutta winner: Not auctionned / Unclaimed prize: ") +
           format::mask(champion.prize, amountMask);
}

QString settleChampionCalcutta(QStringView amountMask) {
    AppContext& c = ctx();
    if (!c.mytour.hasCalcutta()) return QString();
    GetCalcutta();
    // Every decided place's buyer has his prize on his slot at once, as the report settles it:
    // the manager's card shows what each one won.
    return calcuttaWinnerLine(c.mytour, awardPlaces(8), amountMask);
}
