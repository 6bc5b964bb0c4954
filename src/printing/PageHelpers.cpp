/*
 * Puts single texts, the letterhead, the footing, grid cells and chart captions on a report page,
 * with places in twips. Texts go through a common pattern: set height and font, measure, set the
 * x, print. Most steps run in a guard of their own, so one that fails is reported and the next
 * still runs. Hall, tournament, chart and cell sizes are read from the application context, which
 * must be filled before a report starts.
 */
#include "printing/PageHelpers.h"

#include "chart/PosState.h"
#include "context/AppContext.h"
#include "platform/Twips.h"
#include "printing/LetterheadPictures.h"
#include "printing/PrintSurface.h"

#include <limits>

namespace placement {

// Fixed columns ignore both widths. On a page 12240 wide, a text of 2240 starts at 5000 when
// centred and at 9400 when right-aligned. A centred text wider than the page gets a negative
// start.
double x(Across where, double pageWidth, double textWidth) {
    switch (where) {
    case Across::Margin: return 500;
    case Across::Centred: return (pageWidth - textWidth) / 2;
    case Across::TwoThirds: return 2 * (pageWidth / 3);
    case Across::PlaceColumn: return 1300;
    case Across::NamesColumn: return 2500;
    case Across::LargePrize: return 17600;
    case Across::LargePlace: return 18200;
    case Across::LargeNames: return 19300;
    case Across::RightAligned: return pageWidth - textWidth - 600;
    case Across::SecondColumn: return 4100;
    case Across::ThirdColumn: return 8500;
    case Across::MatchesRight: return 6500;
    case Across::Column4500: return 4500;
    }
    return 500;
}

} // namespace placement

namespace {

// The grid's places are worked out in 16-bit integers, as they always were; a grid that far
// off the page overflows.
long long int16(long long v) {
    // The sums are made in long long and tested afterwards, so a value too large is seen whole and
    // not wrapped. Row 200 at 240 twips a row gives 199 * 240 = 47760, above 32767, and throws.
    if (v < std::numeric_limits<qint16>::min() || v > std::numeric_limits<qint16>::max())
        throw RunError(6, QStringLiteral("Overflow"));
    return v;
}

void centred(PrintSurface& out, const QString& line, int y) {
    // The width is that of the current font, so size and weight must be set before the call.
    out.CurrentX = (out.Width() - out.TextWidth(line)) / 2;
    out.CurrentY = y;
    out.Print(line);
}

} // namespace

namespace {
// Font, height, then the text at the x `across` works out from its width.
template <class X>
void printAcross(PrintSurface& out, const QString& text, int size, bool bold, int y, X across) {
    const QString tag = QStringLiteral("PF");
    out.CurrentY = y;
    // Size and weight come before the measuring below, or the text would be placed by the width of
    // the previous font.
    out.FontSize = size;
    out.FontBold = bold;
    if (text.isEmpty()) {
        guard(tag, [&] { out.Print(); });
        return;
    }
    // A text whose place cannot be worked out prints where the current point stands.
    guard(tag, [&] { out.CurrentX = across(out.TextWidth(text)); });
    guard(tag, [&] { out.Print(text); });
}
} // namespace

void PF(PrintSurface& out, const QString& text, Across where, int size, bool bold, int y) {
    printAcross(out, text, size, bold, y, [&](double textWidth) {
        return placement::x(where, out.Width(), textWidth);
    });
}

void PF(PrintSurface& out, const QString& text, XTwips x, int size, bool bold, int y) {
    printAcross(out, text, size, bold, y, [x](double) { return double(x.value); });
}

void PrintHeader(PrintSurface& out, Letterhead kind) {
    const AppContext& c = ctx();
    const QString tag = QStringLiteral("PrintHeader");
    const HallRecord& h = c.myhall;
    // A picture that cannot be read leaves its place empty; the texts still print.
    guard(tag, [&] {
        // The built-in picture is used when the hall has chosen it or has named no logo file.
        if (c.hall.defaultLogo() || h.Logo.isEmpty())
            out.PaintPicture(letterhead::defaultPicture(), 800, 200);
        else {
            const QImage logo = letterhead::hallLogo(h);
            const QSizeF size = letterhead::logoSize(
                QSize(twips::fromPx(logo.width()), twips::fromPx(logo.height())));
            out.PaintPicture(logo, 200, 200, size.width(), size.height());
        }
    });
    // By the banner's own width, so that it ends 200 twips from the right edge.
    guard(tag, [&] {
        const QImage& banner = letterhead::banner();
        out.PaintPicture(banner, out.Width() - twips::fromPx(banner.width()) - 200, 200);
    });
    guard(tag, [&] {
        out.FontSize = 14;
        out.FontBold = true;
        centred(out, h.Hall.text(), 200);
    });
    // Reset outside the guards, so that a failure in the hall's name cannot leave the address
    // lines large and bold.
    out.FontBold = false;
    out.FontSize = 8;
    guard(tag, [&] { centred(out, h.Street.text(), 500); });
    guard(tag, [&] { centred(out, h.City.text() + QStringLiteral(", ") + h.State.text(), 700); });
    guard(tag, [&] {
        centred(out, QStringLiteral("Tel: ") + h.Area.text() + QLatin1Char(' ') + h.Phone.text(),
                900);
    });
    if (kind == Letterhead::Full)
        guard(tag, [&] {
            centred(out, QStringLiteral("Tournament manager: ") + h.Inquiry.text(), 1100);
        });
}

void PrintFooting(PrintSurface& out, int& y, bool withNote) {
    const AppContext& c = ctx();
    const HallRecord& h = c.myhall;
    // Heights passed to PF are y + reportTop, but y itself stays without it, so the caller gets
    // back a height in its own terms. From 14700 without the note, the inquiry line is at 14900,
    // and with both an email and a website the last line is at 15300.
    const int top = c.printing.reportTop;
    out.Font = QStringLiteral("MS Serif");
    if (withNote) {
        if (c.mytour.inProgress())
            PF(out,
               QStringLiteral("Note: Above listing represents the CURRENT position of each player "
                              "registered to the tournament"),
               Across::Centred, 7, false, y + top);
        y += 300;
    }
    PF(out, h.Hall.text(), Across::Centred, 7, false, y + top);
    y += 200;
    // The telephone with all its characters, blanks included.
    QString inquiry = QStringLiteral("Tournaments inquiries: ") + h.Inquiry.text() +
                      QLatin1Char(' ') + h.Phone.raw();
    if (!h.Ext.isEmpty()) inquiry += QStringLiteral(" Ext: ") + h.Ext.text();
    PF(out, inquiry, Across::Centred, 7, false, y + top);
    if (!h.Email.isEmpty()) {
        y += 200;
        PF(out, QStringLiteral("Email: ") + h.Email.text(), Across::Centred, 7, false, y + top);
    }
    if (!h.Web.isEmpty()) {
        y += 200;
        PF(out, QStringLiteral("Website: ") + h.Web.text(), Across::Centred, 7, false, y + top);
    }
}

void PrintCell(PrintSurface& out, int row, int col, const QString& text, int xOff, int yOff) {
    const PrintingState& p = ctx().printing;
    const QString tag = QStringLiteral("PrintCell");
    // Stays 0 if the column's place overflows, so the text still prints, centred as if its cell
    // began at the page's left edge.
    int x = 0;
    // With cells of 615 x 225, a gap of 15 and the grid at (500, 12300), cell (2, 2) has its text
    // at height 240 + 15 + 12300 = 12555 and its left edge at 630 + 15 + 500 = 1145. A text 115
    // wide then starts 250 further on, at 1395.
    guard(tag, [&] {
        out.CurrentY =
            double(int16(int16((row - 1LL) * (p.cellHeight + p.cellGap)) + p.cellGap + yOff));
    });
    guard(tag, [&] {
        x = int(int16(int16((col - 1LL) * (p.cellWidth + p.cellGap)) + p.cellGap + xOff));
    });
    guard(tag, [&] { out.CurrentX = x + (p.cellWidth - out.TextWidth(text)) / 2; });
    guard(tag, [&] { out.Print(text); });
}

QString gameName(const TourRecord& r) {
    switch (r.GameType) {
    case 1: return QStringLiteral("9 Ball");
    case 2: return QStringLiteral("14.1");
    case 3: return QStringLiteral("8 Ball");
    // Type 4 takes its name from the tournament record, so it can be empty too.
    case 4: return r.OtherGame.text();
    default: return {};
    }
}

void PrintPos(PrintSurface& out, int x, int y, int p) {
    const ChartModel& chart = ctx().chart.model;
    const PosState s = chart.state(p);
    out.CurrentX = x;
    out.CurrentY = y;
    // Weight is set for each caption from the position's state, while face and size are left as
    // the caller set them. The reset to not bold below applies even if the caller had bold on.
    out.FontBold = s == PosState::PosReady || s == PosState::PosWaiting;
    out.Print(chart.caption(p));
    out.FontBold = false;
}
