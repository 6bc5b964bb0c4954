/*
 * Turns the registration count and the tournament's money into the fee total, the purse and the
 * payout grid, which the setup model holds. TourStat stores the purse before it calls EnterPrize,
 * because EnterPrize reads the purse back from the model and not from an argument.
 */
#include "setup/Purse.h"

#include "context/AppContext.h"
#include "setup/PayoutGrid.h"

void TourStat() {
    AppContext& c = ctx();
    SetupModel& f = c.setup;
    const TourRecord& r = c.mytour;
    const int n = c.players.registrationCount();
    f.setPurse(purse::feesTotal(n, r.EntryFee),
               purse::cents(purse::purse(n, r.EntryFee, r.PrizePct, r.AddedMoney)));
    f.setAmount(SetupModel::Box::PrizePercent, r.PrizePct);
    EnterPrize();
}

void EnterPrize() {
    AppContext& c = ctx();
    SetupModel& f = c.setup;
    guard(QStringLiteral("EnterPrize"), [&] {
        // A purse that was never computed counts as 0 here, so the table is still searched.
        const std::optional<purse::Grid> g =
            purse::placePrizes(c.mytour.PayTable, f.eliminationOffset(), c.mytour.single(),
                               c.players.registrationCount(), f.totalPrize().value_or(0));
        if (!g) {
            c.msgBox(QStringLiteral("Could not match a player range with the tournament payout "
                                    "table.  Please make correction to the standard hall table."),
                     Msg::OkOnly);
            return;
        }
        f.setPayoutGrid(*g);
    });
}

void setup::reloadHallPayoutTable() {
    AppContext& c = ctx();
    if (c.msgBox(QStringLiteral("Reload as per current default payout table?"), Msg::YesNo) !=
        Msg::Yes)
        return;
    TourRecord& r = c.mytour;
    // Both tables are indexed column first, then row, and both indexes start at 1.
    for (int row = 1; row <= 8; ++row)
        for (int col = 1; col <= 16; ++col) r.PayTable(col, row) = c.myhall.dbltable(col, row);
    r.PrizePct = c.myhall.PrizePct;
    // Set here because EnterPrize refreshes the grid only, not the percentage box.
    c.setup.setAmount(SetupModel::Box::PrizePercent, r.PrizePct);
    EnterPrize();
}
