#include "players/SlotFields.h"

#include "records/TourRecord.h"

#include <QList>
#include <type_traits>
#include <utility>

namespace {
// Calls f(array) for every per-slot array of the record that belongs to the registration.
template <class F>
void eachField(TourRecord& r, F&& f) {
    f(r.EmailReg);
    f(r.Alias);
    f(r.PlayerId);
    f(r.Sex);
    f(r.RegOrder);
    f(r.Paid);
    f(r.CalcOwner);
    f(r.Wager);
    f(r.Tickets);
    f(r.Seeded);
    f(r.OwnerAddress);
    f(r.OwnerCity);
    f(r.OwnerContact);
    f(r.CalcMemo);
    f(r.WagerPaid);
    f(r.OwnerIdCard);
    f(r.CalcPrize);
}
} // namespace

void slotfields::exchange(TourRecord& r, int i, int j) {
    if (i == j) return;
    eachField(r, [&](auto& a) { std::swap(a(i), a(j)); });
}

void slotfields::copy(TourRecord& r, int from, int to) {
    if (from == to) return;
    eachField(r, [&](auto& a) { a(to) = a(from); });
}

void slotfields::clear(TourRecord& r, int k) {
    eachField(r, [&](auto& a) {
        using T = std::decay_t<decltype(a(k))>;
        a(k) = T{};
    });
    // Texts of a freed slot are blank, as a new tournament leaves them.
    r.Alias(k) = QString();
    r.CalcOwner(k) = QString();
    r.OwnerAddress(k) = QString();
    r.OwnerCity(k) = QString();
    r.OwnerContact(k) = QString();
    r.CalcMemo(k) = QString();
    r.OwnerIdCard(k) = QString();
}

bool slotfields::repair(TourRecord& r) {
    bool changed = false;
    int next = 1; // the next slot a kept registration takes
    QList<int> ids;
    for (int k = 1; k <= 64; ++k) {
        if (r.Sex(k) < 1) continue;
        const bool twice = r.PlayerId(k) > 0 && ids.contains(r.PlayerId(k));
        if (twice) {
            clear(r, k);
            changed = true;
            continue;
        }
        ids.append(r.PlayerId(k));
        if (k != next) {
            copy(r, k, next);
            clear(r, k);
            changed = true;
        }
        ++next;
    }
    // Whatever a free slot still holds is not a registration.
    for (int k = next; k <= 64; ++k)
        if (r.Sex(k) != 0 || r.PlayerId(k) != 0) {
            clear(r, k);
            changed = true;
        }
    return changed;
}
