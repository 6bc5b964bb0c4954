/*
 * Builds the summary of a tournament in two independent stages. First the hall and tournament
 * records become a list of positioned texts, with no drawing involved; later that list is put on a
 * painter at whatever resolution the caller gives. Places stay in twips and sizes in points until
 * the drawing stage converts both with the same dpi, which keeps their proportions on screen and
 * paper. The picture is chosen by number apart from the lines and reaches the drawing as an image.
 */
#include "setup/SetupSummary.h"

#include "platform/FittedFont.h"
#include "platform/Format.h"
#include "platform/Twips.h"
#include "records/DrawText.h"
#include "records/HallRecord.h"
#include "records/TourRecord.h"

#include <QFontMetricsF>
#include <QPainter>
#include <cmath>

namespace summary {

namespace {

QString gameText(const TourRecord& r) {
    // A code outside 1 to 4, such as 0 for a game not chosen, gives an empty text and leaves the
    // format line without a game name.
    switch (r.GameType) {
    case 1: return QStringLiteral("9 Ball");
    case 2: return QStringLiteral("14.1");
    case 3: return QStringLiteral("8 Ball");
    case 4: return r.OtherGame.text();
    default: return {};
    }
}

QString openTo(const TourRecord& r) {
    // The two halves are chosen independently: men and women both at -1 with only pro set gives
    // "Open to Men & Women / Pro". With neither gender set the text starts at the level, and with
    // nothing set it is empty.
    QString s;
    if (r.OpenMen == -1 && r.OpenWomen == -1)
        s = QStringLiteral("Open to Men & Women / ");
    else if (r.OpenMen == -1)
        s = QStringLiteral("Open to Men / ");
    else if (r.OpenWomen == -1)
        s = QStringLiteral("Open to Women / ");
    if (r.OpenPro == -1 && r.OpenAmateur == -1)
        s += QStringLiteral("Pro & Amateur");
    else if (r.OpenPro == -1)
        s += QStringLiteral("Pro");
    else if (r.OpenAmateur == -1)
        s += QStringLiteral("Amateur");
    return s;
}

QString fee(const TourRecord& r) {
    QString s = QStringLiteral("Fee: ") + format::mask(r.EntryFee, u"###0.00") +
                QStringLiteral(" / ") + format::mask(r.PrizePct, u"###") +
                QStringLiteral("% goes to purse");
    // An amount of 0 or less is not mentioned; the sentence just ends with a full stop.
    if (r.AddedMoney > 0)
        s += QStringLiteral(" + ") + format::mask(r.AddedMoney, u"####0.00").trimmed() +
             QStringLiteral(" added!");
    else
        s += QLatin1Char('.');
    return s;
}

} // namespace

int picture(int gameType, int current) {
    switch (gameType) {
    case 1: return NineBall;
    case 2: return StraightPool;
    case 3: return EightBall;
    case 4: return NoPicture;
    default: return current;
    }
}

QList<Line> lines(const HallRecord& h, const TourRecord& r) {
    // The hall's lines stand at fixed tops, the others at 600 twips plus their offset.
    constexpr int base = 600;
    // The title's offset of 200 lands at 800 twips and the entry limit's 2800 at 3400. These lines
    // are present whatever the records hold, so an unanswered option still takes up its place.
    QList<Line> out{
        {h.Hall.text(), 100, 7, false},
        {h.Street.text(), 300, 7, false},
        {h.State.text() + QLatin1Char(' ') + h.Country.text(), 500, 7, false},
        {r.TourName.text() + QStringLiteral(" Tournament"), base + 200, 12, true},
        {openTo(r), base + 500, 10, false},
        {QStringLiteral("Draw time: ") + drawtext::dateAndTime(r, u" at ") +
             QStringLiteral(" sharp."),
         base + 900, 8, false},
        {QStringLiteral("Format: ") + gameText(r) + QStringLiteral(" / ") +
             (r.single() ? QStringLiteral("Single elimination")
                         : QStringLiteral("Double elimination")) +
             QStringLiteral(" / ") +
             (r.handicapped() ? QStringLiteral("Handicap") : QStringLiteral("No handicap")),
         base + 1200, 8, false},
        {fee(r), base + 1500, 8, false},
        {r.hasBreakPool()
             ? QStringLiteral("BreakPool ticket: ") + format::mask(r.TicketCost, u"##0.00") +
                   QStringLiteral(" each / Pot: ") + format::mask(r.BreakPot, u"###0.00")
             : QStringLiteral("BreakPool contest N/A"),
         base + 1800, 8, false},
        {r.hasCalcutta() ? QStringLiteral("Calcutta auction: YES.")
                         : QStringLiteral("Player's Calcutta auction: N/A"),
         base + 2100, 8, false},
        {QStringLiteral("Register early !"), base + 2500, 10, true},
        {QStringLiteral("Entries limited to %1 players").arg(r.MaxEntries), base + 2800, 8, false},
    };
    QString inquiry =
        QStringLiteral("Inquiry: ") + h.Inquiry.text() + QLatin1Char(' ') + h.Phone.raw();
    if (!h.Ext.isEmpty()) inquiry += QStringLiteral(" Ext: ") + h.Ext.text();
    out.append({inquiry, base + 3100, 7, false});
    // Each contact keeps its place when the one above it is missing.
    if (!h.Email.isEmpty())
        out.append({QStringLiteral("Email: ") + h.Email.text(), base + 3300, 7, false});
    // The top is fixed at 600 + 3500 = 4100 twips, so a missing e-mail leaves a gap at 3900.
    if (!h.Web.isEmpty())
        out.append({QStringLiteral("Website: ") + h.Web.text(), base + 3500, 7, false});
    return out;
}

void draw(QPainter& p, double dpi, int widthTwips, const QList<Line>& lines, const QImage& picture,
          const QFont& face) {
    // The picture's pixels are those of the screen's reference resolution.
    if (!picture.isNull()) {
        const double scale = dpi / twips::ReferenceDpi;
        p.drawImage(QRectF(0, 0, picture.width() * scale, picture.height() * scale), picture);
    }
    // At 96 dpi a width of 3480 twips becomes 232 pixels, and the 30 twips kept clear on each side
    // leave 228 for the text.
    const double width = twips::toDevice(widthTwips, dpi);
    // A line too wide for the picture (a long name) is condensed, then made smaller, to stay
    // whole inside it, clear of its edges.
    const double room = width - 2 * twips::toDevice(EdgeMargin, dpi);
    for (const Line& line : lines) {
        QFont font = face;
        // Points become pixels here: 7 points at 96 dpi is 9.33, rounded to 9, and at 600 dpi it
        // is 58. The floor of 1 is there because Qt does not accept a pixel size of 0.
        font.setPixelSize(qMax(1, qRound(line.points * dpi / 72.0)));
        font.setBold(line.bold);
        // Widths are measured for the painter's own device, since a printer's metrics can differ
        // from the screen's. A line that fits keeps its designed font; one that doesn't is fitted
        // into the room at its designed height, rounded up.
        if (const QFontMetricsF designed(font, p.device());
            designed.horizontalAdvance(line.text) > room)
            font =
                fitted::font(font, line.text, QSize(int(room), int(std::ceil(designed.height()))));
        p.setFont(font);
        // The text's top stands at the line's top: the pen goes down by the ascent.
        const QFontMetricsF metrics(font, p.device());
        // Centring uses the metrics of the final font, taken after any condensing. A text 100
        // pixels wide in a width of 232 starts at 66.
        const double x = (width - metrics.horizontalAdvance(line.text)) / 2;
        p.drawText(QPointF(x, twips::toDevice(line.top, dpi) + metrics.ascent()), line.text);
    }
}

} // namespace summary
