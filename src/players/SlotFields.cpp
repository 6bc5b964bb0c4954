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
    // The list stops at the first free slot; within it, a player's second registration goes,
    // the slots below moving up.
    int L = 0;
    while (L < 64 && r.Sex(L + 1) >= 1) ++L;
    bool changed = false;
    QList<int> ids;
    for (int k = 1; k <= L;) {
        const int id = r.PlayerId(k);
        if (id > 0 && ids.contains(id)) {
            for (int v = k + 1; v <= L; ++v) copy(r, v, v - 1);
            clear(r, L);
            --L;
            changed = true;
            continue;
        }
        ids.append(id);
        ++k;
    }
    return changed;
}
