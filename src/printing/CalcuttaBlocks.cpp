/*
 * Draws the parts of a Calcutta page that sit at fixed offsets: the payout table and a buyer's
 * block in three columns. Buyer texts go through PFColumn, which works out the column's limits and
 * has fitted shorten the value before PF prints it. The tournament record comes from the shared
 * context and is read, not changed; the grid's cell sizes are written to the shared printing
 * state. Text is measured in the surface's current face, so the font must be set before a value is
 * fitted.
 */
#include "printing/CalcuttaBlocks.h"

#include "context/AppContext.h"
#include "platform/Format.h"
#include "platform/Twips.h"
#include "printing/PageHelpers.h"
#include "printing/PrintSurface.h"

namespace calcuttaprint {

// The right-hand column ends as far from the page's right edge as the margin lies from the left
// one. Other Across values fall into that default too, so a new column between these needs its own
// case.
double columnEnd(const PrintSurface& out, Across column) {
    switch (column) {
    case Across::Margin: return placement::x(Across::SecondColumn, out.Width(), 0) - ColumnGap;
    case Across::SecondColumn:
        return placement::x(Across::ThirdColumn, out.Width(), 0) - ColumnGap;
    default: return out.Width() - placement::x(Across::Margin, out.Width(), 0);
    }
}

// The label is kept whole: when it alone passes `right`, the search ends at 0 characters and the
// bare label is returned.
QString fitted(const PrintSurface& out, const QString& label, const QString& value, int size,
               bool bold, double left, double right) {
    const auto width = [&](const QString& t) {
        return PrintSurface::textWidth(t, out.Font, size, bold);
    };
    QString text = label + value;
    if (left + width(text) <= right) return text;
    // Cut by halves: a value is at most a few dozen characters, measured a handful of times.
    qsizetype lo = 0, hi = value.size();
    while (lo < hi) {
        // Rounded up so that `lo = mid` moves forward; rounded down, lo 0 and hi 1 would give mid
        // 0 and loop for ever.
        const qsizetype mid = (lo + hi + 1) / 2;
        if (left + width(label + value.left(mid)) <= right)
            lo = mid;
        else
            hi = mid - 1;
    }
    // Trimming drops a space left at the cut, and leading spaces of the value as well; a value
    // that fits whole is returned untrimmed above.
    return label + value.left(lo).trimmed();
}

void PFColumn(PrintSurface& out, const QString& label, const QString& value, Across column,
              int size, bool bold, int y, double right) {
    const double left = placement::x(column, out.Width(), 0);
    // Zero or less stands for the column's own end; the receipt passes a limit of its own to stop
    // short of the grid.
    if (right <= 0) right = columnEnd(out, column);
    PF(out, fitted(out, label, value, size, bold, left, right), column, size, bold, y);
}

} // namespace calcuttaprint

namespace {

// A buyer's value fitted to its column, or the line of underscores left to write it on, which
// stops at the column's end too (in the right-hand column, at the page's margin).
void valueOrBlank(PrintSurface& out, const QString& label, const QString& value, int underscores,
                  Across column, int y) {
    // The underscores go in as the value, so the same fitting shortens them when the column is
    // narrow.
    calcuttaprint::PFColumn(out, label, value.isEmpty() ? QString(underscores, u'_') : value, column,
                            9, false, y);
}

} // namespace

void PrintCalcuttaGrid(PrintSurface& out, int x, int y) {
    AppContext& c = ctx();
    PrintingState& s = c.printing;
    const TourRecord& r = c.mytour;
    const QString tag = QStringLiteral("PrintCalcuttaGrid");
    const int columns = 6;
    // One heading row plus the places: four for single elimination, six otherwise.
    const int rows = r.single() ? 5 : 7;
    out.Font = QStringLiteral("MS Serif");
    // The sizes are kept in the shared state; PrintCell below is given just the row, the column,
    // the text and the grid's corner.
    s.cellWidth = 615;
    s.cellHeight = 225;
    s.cellGap = twips::PerPixel;
    const int cw = s.cellWidth + s.cellGap, ch = s.cellHeight + s.cellGap;
    const int w = columns * cw, h = rows * ch;
    guard(tag, [&] {
        out.CurrentX = x + 650;
        out.CurrentY = y - 250;
        out.FontSize = 9;
        out.FontBold = false;
        out.Print(QStringLiteral("Calcutta prizes distribution table"));
    });
    // Inner lines only, five down and rows - 1 across; the box below closes the outline.
    for (int i = 1; i <= columns - 1; ++i) out.Line(x + i * cw, y + s.cellGap, x + i * cw, y + h, 0);
    for (int j = 1; j <= rows - 1; ++j) out.Line(x + s.cellGap, y + j * ch, x + w, y + j * ch, 0);
    out.Box(x, y, x + w, y + h, 0);
    out.FontSize = 8;
    out.FontBold = false;
    PrintCell(out, 1, 1, QStringLiteral("Players"), x, y);
    QStringList places;
    if (r.single())
        places = {u"1st"_qs, u"2nd"_qs, u"3rd & 4th"_qs, u"5 to 8th"_qs};
    else if (r.doubleElimination())
        places = {u"1st"_qs, u"2nd"_qs, u"3rd"_qs, u"4th"_qs, u"5th & 6th"_qs, u"7th & 8th"_qs};
    // Index 0 goes to row 2, under the heading row. If the tournament is neither single nor double
    // elimination the list is empty and the rows stay unnamed.
    for (int j = 0; j < places.size(); ++j) PrintCell(out, j + 2, 1, places[j], x, y);
    // Row 1 of the table holds the upper player count of each range, the rows from 2 on the
    // percentages; columns 2 to 6 match the grid's own numbering. A zero leaves its cell blank.
    const auto& table = r.single() ? r.CalcS : r.CalcD;
    for (int k = 2; k <= 6; ++k) {
        if (table(1, k) > 0)
            PrintCell(out, 1, k, QStringLiteral("<= ") + format::mask(table(1, k), u"#0"), x, y);
        for (int j = 2; j <= rows; ++j)
            if (table(j, k) > 0)
                PrintCell(out, j, k, format::mask(table(j, k), u"#0.0") + QLatin1Char('%'), x, y);
    }
}

int PrintWagerBlock(PrintSurface& out, int& y, int slot) {
    using calcuttaprint::PFColumn;
    const TourRecord& r = ctx().mytour;
    y += 500;
    PF(out, QString(250, u'-'), Across::Centred, 9, false, y);
    // First of the five lines, 300 apart. With y at 7400 on entry the separator is at 7900, the
    // lines run from 8300 to 9500, and 9500 is handed back for the next block.
    const int t = y + 400;

    PF(out, QStringLiteral("PLAYER (Wager) INFORMATION"), Across::Margin, 9, true, t);
    PFColumn(out, QStringLiteral("Name: "), r.CalcOwner(slot).text(), Across::Margin, 9, false, t + 300);
    const QString address = r.OwnerAddress(slot).text();
    const QString city = r.OwnerCity(slot).text();
    const QString contact = r.OwnerContact(slot).text();
    valueOrBlank(out, QStringLiteral("Address: "), address, 25, Across::Margin, t + 600);
    valueOrBlank(out, QStringLiteral("City, State: "), city, 23, Across::Margin, t + 900);
    valueOrBlank(out, QStringLiteral("Contact: "), contact, 25, Across::Margin, t + 1200);

    PF(out, QStringLiteral("COMPETITOR: ") + r.Alias(slot).text() + QStringLiteral(" (Alias)"), Across::SecondColumn,
       9, true, t);
    PF(out,
       QStringLiteral("Wager amount: -----") + format::mask(r.Wager(slot), u"#####0.00") +
           QStringLiteral("-----"),
       Across::SecondColumn, 9, false, t + 300);
    // An empty value on purpose: it yields a line to fill in by hand, as do the prize date and the
    // signature below.
    valueOrBlank(out, QStringLiteral("Payment received by: "), QString(), 20, Across::SecondColumn, t + 600);
    if (r.WagerPaid(slot) != 0)
        PF(out, QStringLiteral("Thank you, best of luck !"), Across::SecondColumn, 9, false, t + 900);
    else
        PF(out, QStringLiteral("PAYMENT OF WAGER NOT RECEIVED"), Across::SecondColumn, 9, true, t + 900);
    const QString memo = r.CalcMemo(slot).text();
    valueOrBlank(out, QStringLiteral("Memo: "), memo, 32, Across::SecondColumn, t + 1200);

    // The winner heading waits for closed(), the amount for completed() alone, so a prize in a
    // completed but not yet closed tournament shows its amount under the plain heading.
    const double prize = r.CalcPrize(slot);
    PF(out,
       prize > 0 && r.closed() ? QStringLiteral("RECORD OF WIN: **** WINNER ****")
                               : QStringLiteral("RECORD OF WIN: "),
       Across::ThirdColumn, 9, true, t);
    QString cash = QStringLiteral("Cash Prize Amount: ");
    if (!r.completed())
        cash += QStringLiteral("To be determined");
    else if (prize > 0)
        cash += format::mask(prize, u"####0.00");
    else
        cash += QStringLiteral(" Better luck next time");
    PF(out, cash, Across::ThirdColumn, 9, false, t + 300);
    valueOrBlank(out, QStringLiteral("Prize received on : "), QString(), 27, Across::ThirdColumn, t + 600);
    valueOrBlank(out, QStringLiteral("Signature: "), QString(), 34, Across::ThirdColumn, t + 900);
    const QString id = r.OwnerIdCard(slot).text();
    valueOrBlank(out, QStringLiteral("Identification: "), id, 31, Across::ThirdColumn, t + 1200);
    y = t + 1200;
    return y;
}
