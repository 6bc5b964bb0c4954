/*
 * Prints the Calcutta report, and settles the places of a completed tournament on the way.
 * PrintCalcutta counts the auction into the shared printing state, draws the upper part of page 1
 * and then has PrintPage add the wager blocks. PrintPage relies on that stored count, slot list
 * and page total, so it must follow a PrintCalcutta run. The functions in calcuttareport build the
 * row texts and the page arithmetic without drawing. Prize rows are built on fixed character
 * columns and need a fixed-pitch face, while the rest is set in MS Serif.
 */
#include "printing/CalcuttaReport.h"

#include "calcutta/CalcuttaPrizes.h"
#include "context/AppContext.h"
#include "platform/Format.h"
#include "play/PlaceTexts.h"
#include "play/PlayerNames.h"
#include "printing/CalcuttaBlocks.h"
#include "printing/PageHelpers.h"
#include "printing/PrintSurface.h"
#include "records/DrawText.h"

#include <algorithm>

namespace {

using calcuttaprint::PFColumn;

// Padded to eight characters so that amounts line up in the prize rows; a longer amount is not
// cut, which allotment has to allow for.
QString amt(double v) {
    return format::mask(v, u"####0.00").rightJustified(8, u' ');
}
QString pct(double v) {
    return format::mask(v, u"##0.0");
}
QString separator(const char* title, int right) {
    return QString(100, u'-') + QLatin1String(title) + QString(right, u'-');
}

// "1 Place:  ": the rank and its ten characters.
QString placeText(int rank) {
    return QString::number(rank) + QStringLiteral(" Place:  ");
}

// Held to 0..64 so that the loops over registrations stay within the slots.
int registrations(const AppContext& c) {
    return std::clamp(c.players.registrationCount(), 0, 64);
}

// The beneficiary of what the prizes leave: the hall, or the one named.
struct Beneficiary {
    QString name, address, city;
};
Beneficiary beneficiary(const TourRecord& r, const HallRecord& h) {
    if (r.BenefKind == 0)
        return {h.Hall.text(), h.Street.text(),
                h.City.text() + QStringLiteral(", ") + h.State.text()};
    return {r.BenefName.text(), r.BenefAddress.text(), r.BenefCity.text()};
}

} // namespace

namespace calcuttareport {

// The first page takes three, and adding 5 before dividing by 6 rounds the rest up: 4 to 9
// competitors give 2 pages, 10 give 3.
int pageCount(int auctioned) {
    return auctioned < 4 ? 1 : 1 + (auctioned - 3 + 5) / 6;
}
// Page 2 starts at 6 * 2 - 8 = 4 and page 3 at 10, following the three entries of page 1. This
// must agree with entriesOn and pageCount, or entries would be skipped or printed twice.
int firstEntry(int page) {
    return page <= 1 ? 1 : 6 * page - 8;
}
int entriesOn(int page) {
    return page <= 1 ? 3 : 6;
}

QString tourLine(const TourRecord& r) {
    return r.TourName.text() + QLatin1Char(' ') + gameName(r) +
           QStringLiteral(" Billiard Tournament / Draw time: ") + drawtext::dateAndTime(r, u" at ");
}

QString allotment(double prize, double percent, bool decided) {
    // Written as a negation so that a NaN prize also gets hyphens. An open row's hyphens run
    // straight into the 80 that follow; a decided row ends them with a space before the alias.
    if (!(prize > 0)) return decided ? QStringLiteral("----------------- ") : QString(17, u'-');
    // 8 for the amount, 2 for the bracket, 5 for the percentage and 3 to close make 18. An amount
    // of nine characters, such as 123456.00, makes 19 and is printed alone below.
    const QString both = amt(prize) + QStringLiteral(" (") + pct(percent).rightJustified(5, u' ') +
                         QStringLiteral("%) ");
    // An amount too wide to leave room for its percentage keeps the row's columns without it.
    if (both.size() <= 18) return both;
    return amt(prize).rightJustified(17, u' ') + QLatin1Char(' ');
}

QString openRow(int rank, double prize, double percent) {
    return placeText(rank) + allotment(prize, percent, false) + QString(80, u'-');
}

namespace {
// The `true` in leftJustified cuts long texts as well as padding short ones, so a long name cannot
// push the columns after it. With a one-digit rank and an 18-character allotment the alias starts
// after 29 characters, the buyer after 65 and the wager after 90. The headings in prizeWinnerRows
// are spaced to match.
QString placedRow(int rank, double prize, double percent, const QString& alias,
                  const QString& fullName, const QString& buyer, const QString& wager) {
    return placeText(rank) + allotment(prize, percent, true) + QLatin1Char(' ') +
           alias.leftJustified(8, u' ', true) + QLatin1Char(' ') +
           fullName.leftJustified(25, u' ', true) + QStringLiteral("  ") +
           buyer.leftJustified(25, u' ', true) + wager;
}
} // namespace

QString decidedRow(int rank, double prize, double percent, const QString& alias,
                   const QString& fullName, const QString& buyer, double wager) {
    return placedRow(rank, prize, percent, alias, fullName, buyer, amt(wager));
}

QString notFoundRow(int rank, double prize, double percent, const QString& alias) {
    const QString na = QStringLiteral("N/A");
    // Padded to the eight characters of amt so that it ends under the other bids.
    return placedRow(rank, prize, percent, alias, na, na, na.rightJustified(8, u' '));
}

} // namespace calcuttareport

void PrintCalcuttaHeader(PrintSurface& out) {
    AppContext& c = ctx();
    const TourRecord& r = c.mytour;
    out.Font = QStringLiteral("MS Serif");
    PF(out, QStringLiteral("Tournament Calcutta Report"), Across::Centred, 14, true, 1600);
    // Read once, so that the date and the time printed belong to the same moment.
    const QDateTime now = c.clock->now();
    PF(out,
       format::monthName(now.date().month()) + QLatin1Char(' ') + now.toString(u"dd"_qs) +
           QStringLiteral("/20") + now.toString(u"yy"_qs) + QStringLiteral(" @ ") +
           now.toString(u"hh:mm"_qs),
       Across::Margin, 9, false, 1650);
    // Stays empty for a state other than 0, 1 or 2.
    QString state;
    switch (r.TourState) {
    case 0: state = QStringLiteral("Tournament not started"); break;
    case 1: state = QStringLiteral("Tournament in progress"); break;
    case 2:
        state = r.closed() ? QStringLiteral("Tournament closed")
                           : QStringLiteral("Tournament completed");
        break;
    default: break;
    }
    PF(out, state, Across::Margin, 9, true, 1925);
    PF(out, calcuttareport::tourLine(r), Across::Centred, 10, false, 2000);
    // A tournament in progress gets no note, and nothing is drawn for it.
    QString note;
    if (r.inSetup())
        note = QStringLiteral("(subject to change)");
    else if (r.completed())
        note =
            r.closed() ? QStringLiteral("(Final results)") : QStringLiteral("(unofficial results)");
    if (!note.isEmpty()) PF(out, note, Across::Margin, 9, true, 2200);
}

namespace {

// The auction's count: the auctioned competitors in slot order (kept for the later pages),
// and what they bid.
double countAuction(PrintingState& s, const TourRecord& r, int registered) {
    // Cleared first, so that slots from an earlier print do not linger behind a shorter list.
    s.auctionSlots.fill(0);
    s.auctionCount = 0;
    double total = 0;
    for (int k = 1; k <= registered; ++k)
        if (r.Wager(k) > 0) {
            // The list counts from 1: with bids on slots 2 and 5 alone, entry 1 is slot 2, entry 2
            // is slot 5 and the count is 2. PrintPage looks blocks up by this entry number.
            s.auctionSlots(++s.auctionCount) = k;
            total += r.Wager(k);
        }
    return total;
}

// The left column: who organised it, the percentage to prizes and the beneficiary.
void generalInformation(PrintSurface& out, const TourRecord& r, const HallRecord& hall) {
    PF(out, separator(" GENERAL  INFORMATION ", 100), Across::Centred, 9, false, 2400);
    PFColumn(out, QStringLiteral("Organized by: "), r.CalcOrganizer.text(), Across::Margin, 9, true, 2800);
    PF(out, QStringLiteral("Gaming stamp / Board #: ") + r.CalcStamp.text(), Across::Margin, 9, true, 3100);
    PF(out,
       QStringLiteral("Percentage allocated to prizes: ") + format::mask(r.CalcPrizePct, u"###.0") +
           QLatin1Char('%'),
       Across::Margin, 9, true, 3400);
    PF(out, QStringLiteral("Beneficiary of remaining & unclaimed"), Across::Margin, 9, true, 3700);
    const Beneficiary b = beneficiary(r, hall);
    PFColumn(out, QStringLiteral("Name: "), b.name, Across::Margin, 9, false, 4000);
    PFColumn(out, QStringLiteral("Address: "), b.address, Across::Margin, 9, false, 4300);
    PFColumn(out, QStringLiteral("City, State: "), b.city, Across::Margin, 9, false, 4600);
}

// The middle column: the registrations, the auction, its prizes and the beneficiary's share.
void auctionTotals(PrintSurface& out, const TourRecord& r, int registered, int auctioned,
                   double total, double benef) {
    PF(out, QStringLiteral("Competitor currently registered: ") + QString::number(registered), Across::SecondColumn,
       9, true, 2800);
    PF(out, QStringLiteral("Competitor auctionned : ") + QString::number(auctioned), Across::SecondColumn, 9, true,
       3100);
    PF(out, QStringLiteral("Total of Calcutta auction:") + amt(total), Across::SecondColumn, 9, true, 3400);
    // This prize total is asked of GetCalcutta(), while `benef` was worked out by PrintCalcutta;
    // changing the formula there does not change this line.
    PF(out,
       QStringLiteral("Total prizes: ") + amt(GetCalcutta()) + QStringLiteral("  (") +
           pct(r.CalcPrizePct) + QStringLiteral("%)"),
       Across::SecondColumn, 9, true, 3700);
    PF(out,
       QStringLiteral("To beneficiary: ") + amt(benef) + QStringLiteral("  (") +
           pct(100 - r.CalcPrizePct) + QStringLiteral("%)"),
       Across::SecondColumn, 9, false, 4000);
}

// Rank `rank`'s row, settling its prize once the place is decided; adds what nobody bought to
// `unclaimed`.
QString prizeWinnerRow(AppContext& c, int registered, int rank, double& unclaimed) {
    TourRecord& r = c.mytour;
    const QString alias = c.play.TopAlias(rank);
    const double prize = c.calcutta.CalcPlacePrize(rank);
    const double percent = c.calcutta.CalcPlacePct(rank);
    // The alias is compared with its trailing space, at its full eight characters. Returning here
    // keeps an undecided place, or a tournament not yet completed, from being settled.
    if (alias == u"Not set " || !r.completed())
        return calcuttareport::openRow(rank, prize, percent);
    const calcutta::PlaceClaim claim = calcutta::claimOf(r, registered, alias, prize);
    if (claim.slot == 0) {
        // Nobody registered holds the place: it shows who took it, and nothing is settled.
        c.msgBox(QStringLiteral("Error.. player not found."), Msg::OkOnly);
        return calcuttareport::notFoundRow(rank, prize, percent, alias);
    }
    // Settles before the wager blocks are drawn: PrintPage runs after these rows, and its blocks
    // read the prize kept on the slot.
    calcutta::record(r, claim);
    if (claim.unclaimed()) unclaimed += claim.prize;
    return calcuttareport::decidedRow(rank, prize, percent, alias, GetMainID(alias.trimmed()),
                                      claim.bought ? r.CalcOwner(claim.slot).text()
                                                   : QStringLiteral("Not auctionned"),
                                      r.Wager(claim.slot));
}

// The eight prize-winner rows, open until the tournament is completed and the place decided,
// with the state's note over row 4. Returns the prizes nobody bought.
double prizeWinnerRows(PrintSurface& out, AppContext& c, int registered) {
    const TourRecord& r = c.mytour;
    // The rows line up by character count, so they need this fixed-pitch face; beneficiaryTotals
    // puts MS Serif back for what follows.
    out.Font = QStringLiteral("Courier New");
    PF(out,
       QStringLiteral("Ranking   Prize allotment    Competitor alias & full name        Player "
                      "(Wager)               Bid"),
       Across::Margin, 8, true, 5300);
    // Called before the loop, which reads each rank's alias through TopAlias.
    TopPlaces();
    double unclaimed = 0;
    int y = 5400;
    for (int rank = 1; rank <= 8; ++rank) {
        // The rows run from 5675 to 7600, clear of the first wager block's separator at 7900. The
        // state's note falls between rows 4 and 5.
        y += 275;
        PF(out, prizeWinnerRow(c, registered, rank, unclaimed), Across::Margin, 8, true, y);
        if (rank == 4 && r.inSetup())
            PF(out, QStringLiteral("Tournament not started / Prizes subject to change."), Across::SecondColumn, 10,
               true, y + 125);
        else if (rank == 4 && r.inProgress())
            PF(out, QStringLiteral("Tournament currently in progress"), Across::SecondColumn, 10, true, y + 125);
    }
    return unclaimed;
}

// The middle column's last two lines, once the unclaimed prizes are known.
void beneficiaryTotals(PrintSurface& out, double unclaimed, double benef) {
    out.Font = QStringLiteral("MS Serif");
    // Drawn after the prize rows although it stands above them on the page, because the rows
    // produce the sum.
    PF(out, QStringLiteral("Plus Unclaimed: ") + amt(unclaimed), Across::SecondColumn, 9, false, 4300);
    PF(out, QStringLiteral("Beneficiary Total:") + amt(unclaimed + benef), Across::SecondColumn, 9, true, 4600);
}

} // namespace

void PrintCalcutta(PrintSurface& out) {
    AppContext& c = ctx();
    PrintingState& s = c.printing;
    const TourRecord& r = c.mytour;
    s.reportTop = 0;
    PrintHeader(out, Letterhead::Full);

    const int n = registrations(c);
    const double total = countAuction(s, r, n);
    // The beneficiary gets the total less the truncated prizes, so the two add up to the total and
    // what truncation drops goes to the beneficiary. At 80 percent of 1000, prizes are 800 and the
    // share is 200.
    const double prizes = format::truncate((r.CalcPrizePct / 100) * total);
    const double benef = total - prizes;
    const int pages = calcuttareport::pageCount(s.auctionCount);
    // Kept for PrintPage, which prints it in "Page n of m", also when the preview asks for a later
    // page.
    s.calcPages = pages;
    // Four is the first count for which pageCount gives a second page.
    if (s.auctionCount >= 4) s.calcPageSelector = true;

    PrintCalcuttaHeader(out);
    PrintCalcuttaGrid(out, 7900, 2850);
    generalInformation(out, r, c.myhall);
    c.app.startup.today = c.clock->date().toString(u"ddMMyy"_qs);
    auctionTotals(out, r, n, s.auctionCount, total, benef);
    PF(out, separator(" CALCUTTA PRIZE WINNER ", 99), Across::Centred, 9, false, 5000);
    const double unclaimed = prizeWinnerRows(out, c, n);
    beneficiaryTotals(out, unclaimed, benef);

    // A printer takes every page, each ended by its break; the preview shows page 1.
    if (out.toPrinter()) {
        for (int p = 1; p <= pages; ++p) {
            PrintPage(out, p);
            out.NewPage();
        }
    } else {
        PrintPage(out, 1);
    }
}

void PrintPage(PrintSurface& out, int page) {
    AppContext& c = ctx();
    PrintingState& s = c.printing;
    s.reportTop = 0;
    // Page 1 goes on below the prize rows already drawn. Three blocks of 2100 bring y to 13700 and
    // the closing line to 14000, above the foot at 14700.
    int y = 7400;
    if (page != 1) {
        // On a printer the NewPage in PrintCalcutta has already given a fresh page; the preview
        // reuses one surface and must be wiped.
        if (!out.toPrinter()) out.Cls();
        PrintHeader(out, Letterhead::Full);
        PrintCalcuttaHeader(out);
        y = 1900;
    }
    const int first = calcuttareport::firstEntry(page);
    // The last page may be part full: with 5 auctioned, page 2 runs from entry 4 to 5. With none
    // auctioned the range is 1 to 0 and no block is drawn.
    const int last = std::min(first + calcuttareport::entriesOn(page) - 1, s.auctionCount);
    for (int entry = std::max(first, 1); entry <= last; ++entry)
        PrintWagerBlock(out, y, s.auctionSlots(entry));
    y += 300;
    PF(out, QString(250, u'-'), Across::Centred, 9, false, y);
    int foot = 14700;
    PrintFooting(out, foot, false);
    PF(out,
       QStringLiteral("Page ") + QString::number(page) + QStringLiteral(" of ") +
           QString::number(s.calcPages),
       Across::RightAligned, 9, true, 14700);
}
