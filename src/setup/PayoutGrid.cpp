#include "setup/PayoutGrid.h"

#include "platform/Format.h"

namespace purse {

double feesTotal(int registrations, double entryFee) {
    return registrations * (entryFee < 0 ? 0.0 : entryFee);
}

double purse(int registrations, double entryFee, double prizePct, double addedMoney) {
    return format::truncate(feesTotal(registrations, entryFee) * (prizePct / 100.0)) + addedMoney;
}

std::optional<Grid> placePrizes(const PayoutTable& t, int elimOffset, bool singleShares,
                                int players, double purse) {
    Grid g;
    for (int r = payout::FirstRange; r <= 8 && g.row == 0; ++r)
        if (payout::Bound(t, elimOffset, r) >= players) g.row = r;
    if (g.row == 0) return std::nullopt;

    // The paid places run from the first on, up to the first share that is not above 0.
    const int places = payout::placeCount(elimOffset);
    while (g.paid < places && payout::Pct(t, elimOffset, g.row, g.paid + 1) > 0) ++g.paid;
    g.noPrize = g.paid == 0;

    double total = 0;
    for (int i = 0; i < g.paid; ++i) {
        const double c = payout::Pct(t, elimOffset, g.row, i + 1);
        const double amount = format::roundHalfEven(c / 100.0 * purse);
        // Single elimination names five places; past them a place counts as in double.
        const bool single = singleShares && i < payout::placeCount(payout::SingleOffset);
        total += amount *
                 payout::PlaceShare(single ? payout::SingleOffset : payout::DoubleOffset, i + 1);
        g.amount(i) = format::mask(amount, u"###0.00");
        g.pct(i) = format::mask(c, u"##0.0") + QLatin1Char('%');
        g.inUse(i) = true;
    }
    // The first place absorbs the rounding, and the whole purse when no place is paid.
    if (purse != total)
        g.amount(0) = format::mask(purse - total + format::leadingNumber(g.amount(0)), u"###0.00");
    for (int i = g.paid; i <= 7; ++i) {
        if (i > 0 || g.paid > 0) g.amount(i) = QStringLiteral("N/A");
        g.pct(i) = QStringLiteral("N/A");
    }
    return g;
}

} // namespace purse
