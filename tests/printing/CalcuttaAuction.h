#pragma once

#include "context/AppContext.h"
#include "players/PlayersModel.h"
#include "records/TourRecord.h"

#include <QList>
#include <QString>
#include <functional>

// Both Calcutta tables: one range up to 64 competitors, double paying 30, 20, 15, 10, 7.5, 5
// and single 40, 20, 10, 5.
inline void calcuttaTables(TourRecord& r) {
    for (auto* t : {&r.CalcD, &r.CalcS}) t->fill(0);
    r.CalcD(1, 2) = r.CalcS(1, 2) = 64;
    const QList<double> d{30, 20, 15, 10, 7.5, 5}, s{40, 20, 10, 5};
    for (int j = 0; j < d.size(); ++j) r.CalcD(2 + j, 2) = d[j];
    for (int j = 0; j < s.size(); ++j) r.CalcS(2 + j, 2) = s[j];
}

// n registrations P1..Pn with a Calcutta; the slots for which `sold` holds bought by "Buyer k"
// for `wager`.
inline void auction(AppContext& c, int n, const std::function<bool(int)>& sold,
                    double wager = 100) {
    TourRecord& r = c.mytour;
    r.CalcOption = 1;
    r.CalcPrizePct = 80;
    calcuttaTables(r);
    c.players.clearRegistrations();
    for (int k = 1; k <= n; ++k) {
        r.Alias(k) = QStringLiteral("P%1").arg(k);
        r.PlayerId(k) = k;
        r.Wager(k) = sold(k) ? wager : 0;
        r.CalcOwner(k) = sold(k) ? QStringLiteral("Buyer %1").arg(k) : QString();
        c.players.addRegistration(RegisteredPlayer::of(r, k));
    }
}
