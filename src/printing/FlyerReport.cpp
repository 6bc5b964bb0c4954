/*
 * Composes a one-page tournament flyer from the tournament and hall records held in the
 * application context. PrintFlyer works down the page: letterhead, centred text lines at fixed
 * heights, the comment with its picture, two payout tables side by side, then the footing. Both
 * tables start with gridFrame, which stores the cell size in the shared printing state; PrintCell
 * reads it from there, so the frame has to come before any cell text. Table rows are found by
 * adding an offset for the kind of elimination to the grid row.
 */
#include "printing/FlyerReport.h"

#include "context/AppContext.h"
#include "platform/Format.h"
#include "printing/PageHelpers.h"
#include "printing/PrintSurface.h"
#include "records/DrawText.h"
#include "records/PayoutTable.h"

#include <QImage>
#include <QPainter>
#include <cmath>

namespace flyer {

// Each pass cuts one line off the front of the text, and since the cut is at least one character
// long the loop must end. With a measure that counts characters and a width of 8, the comment
// "good luck all" gives the line "good with its opening mark, then luck, and leaves all for the
// last line.
QStringList commentLines(const QString& comment, double width,
                         const std::function<double(const QString&)>& measure) {
    QStringList lines;
    QString text = QLatin1Char('"') + comment;
    while (measure(text) > width) {
        qsizetype blank = -1, cut = -1;
        for (qsizetype i = 0; i < text.size(); ++i) {
            // The blank is noted before the width test, so a blank that is itself the first
            // character too many still counts: the text before it fits.
            if (text[i] == u' ') blank = i;
            if (measure(text.left(i + 1)) > width) {
                cut = i;
                break;
            }
        }
        // The last prefix tried is the whole text, which the loop condition has just found too
        // wide. No cut is therefore found only when measure answers differently for the same text,
        // and the loop then stops instead of breaking at an unknown place.
        if (cut < 0) break;
        // At the last blank; a line with none but its leading one breaks inside the word.
        const qsizetype at = blank > 0 ? blank : qMax<qsizetype>(1, cut);
        lines << text.left(at).trimmed();
        // The blank at the break stays at the front of the rest, which is why a blank at index 0
        // does not count as a place to break on the next pass.
        text = text.mid(at);
    }
    lines << text + QLatin1Char('"');
    return lines;
}

} // namespace flyer

namespace {

// The picture beside the manager's comment: 67 x 87 pixels.
const QImage& commentPicture() {
    // Drawn on the first call and kept, because drawing text needs the running QGuiApplication,
    // which does not exist while globals are being set up.
    static const QImage picture = [] {
        QImage img(67, 87, QImage::Format_RGB32);
        img.fill(Qt::white);
        QPainter p(&img);
        p.setPen(QPen(Qt::black, 2));
        p.drawRoundedRect(QRectF(2, 2, 63, 60), 8, 8);
        // These two strokes make the tail of a speech balloon: from the box's lower edge at y 62
        // down to (8, 76) and back up to it.
        p.drawLine(QPointF(14, 62), QPointF(8, 76));
        p.drawLine(QPointF(8, 76), QPointF(26, 62));
        QFont f(QStringLiteral("Liberation Serif"));
        f.setPixelSize(11);
        f.setBold(true);
        p.setFont(f);
        p.drawText(QRectF(4, 8, 59, 50), Qt::AlignCenter | Qt::TextWordWrap,
                   QStringLiteral("Manager's comment"));
        return img;
    }();
    return picture;
}

// Record flags hold -1 for yes and 0 for no. With a = -1 and b = 0 the result is `first`; two
// zeros, or any other value, give an empty text, so that part of the line vanishes.
QString either(qint16 a, qint16 b, const char* both, const char* first, const char* second) {
    if (a == -1 && b == -1) return QString::fromLatin1(both);
    if (a == -1 && b == 0) return QString::fromLatin1(first);
    if (a == 0 && b == -1) return QString::fromLatin1(second);
    return {};
}

// The heading row plus one row for each entry of placeLabels: 1 + 5 = 6 and 1 + 8 = 9. The two
// functions must change together. Any other elimination gives no rows and no labels.
int gridRows(int elimination) {
    return elimination == 1 ? 6 : elimination == 2 ? 9 : 0;
}

QStringList placeLabels(int elimination) {
    if (elimination == 1)
        return {u"1st"_qs, u"2nd"_qs, u"3rd & 4th"_qs, u"5 to 8th"_qs, u"9 to 16th"_qs};
    if (elimination == 2)
        return {u"1st"_qs,       u"2nd"_qs,       u"3rd"_qs,       u"4th"_qs,
                u"5th & 6th"_qs, u"7th & 8th"_qs, u"9 to 12th"_qs, u"13 to 16th"_qs};
    return {};
}

// The frame and the first column common to both grids.
void gridFrame(PrintSurface& out, int x0, int y0) {
    PrintingState& s = ctx().printing;
    const int elimination = ctx().mytour.Elimination;
    const int rows = gridRows(elimination);
    // Kept in the shared printing state for PrintCell. One column takes 615 + 15 = 630 twips and
    // one row 225 + 15 = 240, so the grid is 5040 wide and 1440 high with 6 rows or 2160 with 9.
    s.cellWidth = 615;
    s.cellHeight = 225;
    s.cellGap = 15;
    const int w = 8 * (s.cellWidth + s.cellGap), h = rows * (s.cellHeight + s.cellGap);
    for (int i = 1; i <= 7; ++i) {
        const int x = x0 + i * (s.cellWidth + s.cellGap);
        out.Line(x, y0 + s.cellGap, x, y0 + h, 0);
    }
    for (int j = 1; j <= rows - 1; ++j) {
        const int y = y0 + j * (s.cellHeight + s.cellGap);
        out.Line(x0 + s.cellGap, y, x0 + w, y, 0);
    }
    out.Box(x0, y0, x0 + w, y0 + h, 0);
    // The size must be set before the first cell, since PrintCell centres by the text's measured
    // width.
    out.FontSize = 8;
    out.FontBold = false;
    PrintCell(out, 1, 1, QStringLiteral("Players"), x0, y0);
    const QStringList labels = placeLabels(elimination);
    for (int j = 0; j < labels.size(); ++j) PrintCell(out, j + 2, 1, labels[j], x0, y0);
}

} // namespace

// Row 1 shows each range's upper bound, such as "<= 16", and a range without a bound gets no
// heading. Grid row j reads table row off + j, so the percentages start at off + 2, level with the
// first place label. Zero percentages leave their cell blank.
void PrintGrid(PrintSurface& out, int x0, int y0) {
    const TourRecord& r = ctx().mytour;
    gridFrame(out, x0, y0);
    const int off = payout::ElimOffset(r.Elimination);
    const int rows = gridRows(r.Elimination);
    for (int c = 2; c <= 8; ++c)
        if (payout::Bound(r.PayTable, off, c) > 0)
            PrintCell(out, 1, c,
                      QStringLiteral("<= ") +
                          format::mask(payout::Bound(r.PayTable, off, c), u"#0"),
                      x0, y0);
    for (int j = 2; j <= rows; ++j)
        for (int c = 2; c <= 8; ++c) {
            const double pct = r.PayTable(off + j, c);
            if (pct > 0)
                PrintCell(out, j, c, format::mask(pct, u"#0.0") + QLatin1Char('%'), x0, y0);
        }
}

void ExampleGrid(PrintSurface& out, int x0, int y0) {
    const TourRecord& r = ctx().mytour;
    gridFrame(out, x0, y0);
    const int off = payout::ElimOffset(r.Elimination);
    const int rows = gridRows(r.Elimination);
    for (int c = 2; c <= 8; ++c) {
        const double n = payout::Bound(r.PayTable, off, c);
        if (n > 0) PrintCell(out, 1, c, format::mask(n, u"#0"), x0, y0);
        const double gross = r.EntryFee * n;
        // Only the share of the fees is cut to whole units; the added money joins it uncut. With a
        // fee of 20, 16 players, 80 percent and 100 added, the fees bring 320, the share is 256
        // and the purse 356. A place paid 15 percent then gets 53.4, cut to 53 and shown as 53.00.
        const double purse = std::trunc(r.PrizePct / 100 * gross) + r.AddedMoney;
        for (int j = 2; j <= rows; ++j) {
            const double pct = r.PayTable(off + j, c);
            if (pct > 0)
                PrintCell(out, j, c, format::mask(std::trunc(pct / 100 * purse), u"####0.00"), x0,
                          y0);
        }
    }
}

void PrintFlyer(PrintSurface& out) {
    AppContext& c = ctx();
    const TourRecord& r = c.mytour;
    const HallRecord& h = c.myhall;
    const QString tag = QStringLiteral("PrintFlyer");
    PrintHeader(out, Letterhead::Full);
    // Set after the letterhead, which prints in the face the surface already holds. The lines and
    // grid cells below keep this face, as neither PF nor PrintCell changes it.
    out.Font = QStringLiteral("MS Serif");
    const QString game = gameName(r);
    // Moves the text lines from the tournament's name to the web line as one block. The first line
    // at 1800, the comment's picture at 7600 and everything from 12000 down stand at their own
    // heights and do not follow it.
    constexpr int Offset = 900;
    const auto line = [&](const QString& text, int size, bool bold, int y) {
        PF(out, text, Across::Centred, size, bold, y);
    };
    line(either(r.OpenMen, r.OpenWomen, "Open to Men & Women / ", "Open to Men / ",
                "Open to Women / ") +
             either(r.OpenPro, r.OpenAmateur, "Pro & Amateur", "Pro", "Amateur"),
         18, true, 1800);
    line(r.TourName.text() + QLatin1Char(' ') + game + QStringLiteral(" Billiard Tournament"), 24,
         true, 1600 + Offset);
    line(QStringLiteral("Draw time: ") + drawtext::dateAndTime(r, u" at ") +
             QStringLiteral(" sharp."),
         18, false, 2400 + Offset);
    line(QStringLiteral("Format: ") + game + QStringLiteral(" / ") +
             (r.single() ? QStringLiteral("Single elimination")
                         : QStringLiteral("Double elimination")) +
             QStringLiteral(" / ") +
             (r.handicapped() ? QStringLiteral("Handicap") : QStringLiteral("No handicap")),
         18, false, 3000 + Offset);
    line(QStringLiteral("Entry fee: ") + format::mask(r.EntryFee, u"###0.00") +
             QStringLiteral(" / ") + format::mask(r.PrizePct, u"###") +
             QStringLiteral("% goes to prizes") +
             (r.AddedMoney > 0
                  ? QStringLiteral(" + ") + format::mask(r.AddedMoney, u"####0.00").trimmed() +
                        QStringLiteral(" added!")
                  : QStringLiteral(".")),
         18, false, 3600 + Offset);
    line(r.hasBreakPool()
             ? QStringLiteral("BreakPool ticket sold at ") + format::mask(r.TicketCost, u"##0.00") +
                   QStringLiteral(" each / Current pot at ") + format::mask(r.BreakPot, u"###0.00")
             : QStringLiteral("BreakPool contest N/A"),
         18, false, 4200 + Offset);
    line(r.hasCalcutta() ? QStringLiteral("Player's Calcutta auction: YES.")
                         : QStringLiteral("Player's Calcutta auction: N/A"),
         18, false, 4800 + Offset);
    line(QStringLiteral("Register early to ensure your spot and avoid cancellation."), 18, true,
         5600 + Offset);
    line(QStringLiteral("Entries limited to ") + QString::number(r.MaxEntries) +
             QStringLiteral(" players"),
         18, false, 6300 + Offset);
    line(QStringLiteral("Minimum entries required for event to take place: ") +
             QString::number(r.MinEntries),
         10, false, 6800 + Offset);

    const QString comment = r.Comment.text();
    // Without a comment neither the picture nor a pair of empty quotation marks appears.
    if (!r.Comment.isEmpty() && !comment.isEmpty()) {
        guard(tag, [&] { out.PaintPicture(commentPicture(), 1500, 7600); });
        guard(tag, [&] {
            // Size and weight are set before the comment is broken into lines, because TextWidth
            // measures with the current font; they must equal those given to PF below.
            out.FontSize = 8;
            out.FontBold = true;
            // The lines fall at 8100, 8350, 8600 and 8850; the first feature line stands at 9100.
            int y = 7200 + Offset;
            for (const QString& l : flyer::commentLines(
                     comment, 8500, [&](const QString& t) { return out.TextWidth(t); })) {
                PF(out, l, Across::NamesColumn, 8, true, y);
                y += 250;
            }
        });
    }
    // The five lines stand at 9100 to 10700, 400 apart. An empty one keeps its space, so the
    // others do not move up.
    for (int i = 1; i <= 5; ++i) line(r.Rule(i).text(), 14, false, 8200 + Offset + 400 * (i - 1));
    line(h.Published ? QStringLiteral("Contact us for more details or to reserve your position.  "
                                      "Full listing at ") +
                           h.InfoUrl.text() + QStringLiteral("index.php?phall=") + h.WebUser.text()
                     : QStringLiteral("Contact us for more details or to reserve your position."),
         10, false, 10300 + Offset);
    if (!r.WebLink.text().isEmpty())
        line(QStringLiteral("View ") + r.TourName.text() + QLatin1Char(' ') + game +
                 QStringLiteral(" tournament status online at ") + r.WebLink.text(),
             10, false, 10600 + Offset);
    PF(out, QStringLiteral("Tournament / Payout table"), Across::PlaceColumn, 10, true, 12000);
    // The left grid covers 500 to 5540 across and the right one, starting at 6200, ends at 11240,
    // within the 12240 twips of a letter page. With 9 rows both end at 14460, above the footing's
    // starting height of 14700.
    PrintGrid(out, 500, 12300);
    PF(out, QStringLiteral("Payout example / Various entry range"), XTwips{6800}, 10, true, 12000);
    ExampleGrid(out, 6200, 12300);
    int y = 14700;
    PrintFooting(out, y, false);
}
