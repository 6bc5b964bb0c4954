/*
 * Works out what the selected registration owes and puts it in the setup model, while the player
 * list and card calls log a line; reloading the card also switches its Save button off.
 */
#include "setup/CardStandIn.h"

#include "context/AppContext.h"
#include "platform/Format.h"

#include <QtDebug>

void UpdateTotalDue() {
    AppContext& c = ctx();
    const int k = c.players.regSlot;
    if (k < 1 || k > 64) return;
    const TourRecord& r = c.mytour;
    // A fee not set is negative and counts 0, so 3 tickets at 5.00 show 15.00.
    const double fee = r.EntryFee >= 0 ? r.EntryFee : 0;
    c.setup.lblTotalDue = format::mask(r.Tickets(k) * r.TicketCost + fee, u"###0.00");
    c.setup.txtED = QString::number(r.Tickets(k));
    c.setup.changed();
}

void LoadBook() {
    qInfo("The player database list is not built yet.");
}

void LoadBank() {
    // The edits are dropped: nothing is left to save.
    ctx().setup.card.cmdBank4Enabled = false;
    qInfo("The player card is not built yet.");
}

void LoadAny() {
    LoadBank();
}

void cmdBank_Click(int index) {
    qInfo("The player card's button %d is not built yet.", index);
}
