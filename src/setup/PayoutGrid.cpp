#include "setup/PayoutGrid.h"

#include "platform/Format.h"

#include <cmath>

namespace purse {

double feesTotal(int registrations, double entryFee) {
    return registrations * (entryFee < 0 ? 0.0 : entryFee);
}

double purse(int registrations, double entryFee, double prizePct, double addedMoney) {
    return format::truncate(feesTotal(registrations, entryFee) * (prizePct / 100.0)) + addedMoney;
}

double cents(double value) {
    const double scaled = value * 100;
    if (!std::isfinite(scaled) || std::abs(scaled) >= 0x1p52) return value;
    double whole = std::round(scaled);
    // The product rounded onto a half: the exact product decides which way, as the masks
    // round the exact value.
    const double error = std::fma(value, 100, -scaled);
    if (std::abs(scaled - std::trunc(scaled)) == 0.5 && error != 0 && (error < 0) == (scaled > 0))
        whole -= std::copysign(1.0, scaled);
    return whole / 100;
}

namespace {
QString shown(const Cell& c, QStringView mask, QStringView suffix) {
    switch (c.shown) {
    case Cell::Shown::Blank: return {};
    case Cell::Shown::NotAvailable: return QStringLiteral("N/A");
    case Cell::Shown::Value: break;
    }
    return format::mask(c.value, mask).append(suffix);
}
} // namespace

QString Grid::amountText(int i) const {
    return shown(amount(i), u"###0.00", u"");
}

QString Grid::pctText(int i) const {
    return shown(pct(i), u"##0.0", u"%");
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
        g.amount(i) = Cell::of(amount);
        g.pct(i) = Cell::of(c);
        g.inUse(i) = true;
    }
    // The first place absorbs the rounding, and the whole purse when no place is paid.
    if (purse != total) g.amount(0) = Cell::of(cents(purse - total + g.amount(0).value));
    for (int i = g.paid; i <= 7; ++i) {
        if (i > 0 || g.paid > 0) g.amount(i) = Cell::notAvailable();
        g.pct(i) = Cell::notAvailable();
    }
    return g;
}

} // namespace purse
