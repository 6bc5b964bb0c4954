/*
 * Lays out a one-page receipt for a single buyer, from the letterhead down to the foot, at fixed
 * heights. The slot is taken from the shared printing state, so it must be set there before the
 * call. The payout grid and the wager block are the ones the Calcutta report uses, which keeps
 * both documents alike.
 */
#include "printing/CalcuttaReceipt.h"

#include "context/AppContext.h"
#include "platform/Format.h"
#include "printing/CalcuttaBlocks.h"
#include "printing/CalcuttaReport.h"
#include "printing/PageHelpers.h"
#include "printing/PrintSurface.h"

void PrintCalcuttaReceipt(PrintSurface& out) {
    using calcuttaprint::PFColumn;
    AppContext& c = ctx();
    const TourRecord& r = c.mytour;
    const HallRecord& h = c.myhall;
    const int slot = c.printing.receiptSlot;
    // Tested before anything is drawn or any state is changed, since the slot indexes the
    // registration's fields below.
    if (!receiptPrintable(slot)) return;
    c.printing.reportTop = 0;
    PrintHeader(out, Letterhead::Full);
    PF(out, QStringLiteral("Calcutta Registration / Wager: ") + r.CalcOwner(slot).text(), Across::Centred, 14,
       true, 1600);
    PF(out, calcuttareport::tourLine(r), Across::Centred, 10, false, 2000);
    PrintCalcuttaGrid(out, 7800, 3000);
    // Beside the grid the general information stops short of it.
    const double right = 7800 - calcuttaprint::ColumnGap;
    PF(out, QString(100, u'-') + QStringLiteral(" GENERAL  INFORMATION ") + QString(100, u'-'), Across::Centred,
       9, false, 2400);
    PFColumn(out, QStringLiteral("Event organized by: "), r.CalcOrganizer.text(), Across::Margin, 9, true, 2800,
             right);
    PF(out, QStringLiteral("Calcutta Gaming stamp / Board #: ") + r.CalcStamp.text(), Across::Margin, 9, true,
       3100);
    PF(out,
       QStringLiteral("Percentage of Calcutta allocated to prizes: ") +
           format::mask(r.CalcPrizePct, u"###.0") + QLatin1Char('%'),
       Across::Margin, 9, true, 3700);
    // At 100 percent nothing remains, so the heading and the three lines below read N/A; at 80 the
    // heading shows the remaining 20 and the beneficiary is filled in.
    const bool shared = r.CalcPrizePct < 100;
    PF(out,
       QStringLiteral("Beneficiary of remaining ") + format::mask(100 - r.CalcPrizePct, u"##.0") +
           (shared ? QStringLiteral("% :") : QStringLiteral("% : N/A")),
       Across::Margin, 9, true, 4000);
    QString name = QStringLiteral("N/A"), address = name, city = name;
    // Kind 0 is the hall itself, taken from the hall record; other kinds use the name entered with
    // the tournament.
    if (shared && r.BenefKind == 0) {
        name = h.Hall.text();
        address = h.Street.text();
        city = h.City.text() + QStringLiteral(", ") + h.State.text();
    } else if (shared) {
        name = r.BenefName.text();
        address = r.BenefAddress.text();
        city = r.BenefCity.text();
    }
    PFColumn(out, QStringLiteral("Name: "), name, Across::Margin, 9, false, 4300, right);
    PFColumn(out, QStringLiteral("Address: "), address, Across::Margin, 9, false, 4600, right);
    PFColumn(out, QStringLiteral("City, State: "), city, Across::Margin, 9, false, 4900, right);
    // The height of the last information line. The block moves y on by 2100 to 7000, and the
    // closing separator lands at 7500.
    int y = 4900;
    PrintWagerBlock(out, y, slot);
    y += 500;
    PF(out, QString(250, u'-'), Across::Centred, 9, false, y);
    int foot = 14700;
    PrintFooting(out, foot, false);
}
