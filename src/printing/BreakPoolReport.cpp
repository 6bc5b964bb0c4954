/*
 * Prints the break-pool sequence held in the tour record, down the columns and across the sheets.
 * PrintBreak places each ticket, takes the names from holderOf and the text from entry, and puts
 * sheetTop and sheetFoot around each sheet. Two pieces of shared state change on the way: the
 * headings move ctx().printing.reportTop, and holderOf reads players into ctx().myplayer.
 */
#include "printing/BreakPoolReport.h"

#include "context/AppContext.h"
#include "platform/Format.h"
#include "printing/PageHelpers.h"
#include "printing/PrintSurface.h"
#include "records/DrawText.h"
#include "records/PlayerFile.h"
#include "records/PlayerRecord.h"

namespace breakpool {

// The range is tested before the read. A number outside the file, a failed read or a blank alias
// falls through to the 64 registrations, where a blank alias is passed over too.
Holder holderOf(int playerId) {
    AppContext& c = ctx();
    const TourRecord& r = c.mytour;
    if (c.records.dbLinked) {
        OpenRecordFile& file = c.players.playerFile;
        if (playerId >= 1 && playerId <= file.count() &&
            playerfile::read(file, playerId, c.myplayer) && !c.myplayer.Alias.isEmpty())
            return {c.myplayer.Alias.text(), c.myplayer.FullName.text()};
    }
    // Player numbers of another database name nobody here: the registration knows the alias.
    for (int k = 1; k <= 64; ++k)
        if (r.PlayerId(k) == playerId && !r.Alias(k).text().isEmpty())
            return {r.Alias(k).text(), {}};
    // A holder no registration holds (removed since the draw): the ticket still prints.
    return {QStringLiteral("N/A"), {}};
}

// Texts are padded but not cut, so a long name pushes the rest along. The long form has at least 4
// + 2 + 8 + 1 + 25 = 40 characters.
QString entry(int i, const Holder& h, bool shortForm) {
    const QString number = QString::number(i).leftJustified(4, u' ') + QStringLiteral("- ");
    if (shortForm) return number + h.alias;
    return number + h.alias.leftJustified(8, u' ') + QLatin1Char(' ') +
           h.fullName.leftJustified(25, u' ');
}

} // namespace breakpool

namespace {

// Leaves reportTop at 1500, with the title at 1700 and the dashes at 2000; the first entry follows
// at 2200.
void sheetTop(PrintSurface& out, const QString& title) {
    int& top = ctx().printing.reportTop;
    top = 0;
    PrintHeader(out, Letterhead::Full);
    top = 1500;
    out.Font = QStringLiteral("Courier New");
    PF(out, title, Across::Centred, 10, true, top + 200);
    PF(out, QString(200, u'-'), Across::Centred, 8, false, top + 500);
}

void sheetFoot(PrintSurface& out) {
    int y = 13100;
    PrintFooting(out, y, true);
    // The footing sets its own face: the entries go on in theirs.
    out.Font = QStringLiteral("Courier New");
    out.FontSize = 8;
}

} // namespace

void PrintBreak(PrintSurface& out) {
    AppContext& c = ctx();
    const TourRecord& r = c.mytour;
    const QString tag = QStringLiteral("PrintBreak");
    const double pot = c.players.totals().cumulativePot.value();
    const QString title = r.TourName.text() + QStringLiteral(" tournament / ") +
                          drawtext::dateAndTime(r, u"-") + QStringLiteral(" - Break Pool draw: ") +
                          QString::number(r.TicketsToDraw) + QStringLiteral(" tickets - Pot: ") +
                          format::mask(pot, u"####0.00");
    sheetTop(out, title);
    // A column holds 62 entries, row 700 to 12900 in steps of 200, so three long columns end at
    // ticket 186. Ticket 187 calls for the short form, 7 x 62 = 434 to a sheet.
    const bool shortForm = r.BreakTicket(187) != 0;
    const int width = shortForm ? 1600 : 3900;
    const int columns = shortForm ? breakpool::ShortColumns : 3;
    int row = 700, x = 500, column = 1;
    out.FontSize = 8;
    out.FontBold = true;
    out.FontItalic = true;
    for (int i = 1; i <= 640; ++i) {
        bool more = true;
        guard(tag, [&] {
            const int holder = r.BreakTicket(i);
            // return leaves only the lambda, so more tells the loop to end.
            if (holder == 0) {
                more = false;
                return;
            }
            if (1500 + row > 14400) {
                row = 700;
                x += width;
                if (++column > columns && out.toPrinter()) {
                    // The sheet is full: the sequence goes on over the next one.
                    const bool bold = out.FontBold;
                    // The weight was saved first because the headings set their own: with 450 to
                    // draw, ticket 435 opens the second sheet still in bold.
                    sheetFoot(out);
                    out.NewPage();
                    sheetTop(out, title);
                    out.FontSize = 8;
                    out.FontBold = out.FontItalic = bold;
                    x = 500;
                    column = 1;
                }
            }
            out.CurrentX = x;
            out.CurrentY = 1500 + row;
            out.Print(breakpool::entry(i, breakpool::holderOf(holder), shortForm));
            row += 200;
            // Switched after printing: with 20 to draw, ticket 20 is bold and 21 plain.
            if (i >= r.TicketsToDraw) out.FontBold = out.FontItalic = false;
        });
        if (!more) break;
    }
    sheetFoot(out);
    c.printing.reportTop = 0;
}
