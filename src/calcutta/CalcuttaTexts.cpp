/*
 * Turns tournament, player and hall records into the strings the Calcutta manager shows, without
 * changing any record. The summary takes its figures from settle and only formats them, so amounts
 * here match the other users of the settlement. The allotment helpers share one rounding, which
 * keeps the box text and the stored percentage alike. The list lines are built from padded
 * columns, so they line up only in a fixed-width font.
 */
#include "calcutta/CalcuttaTexts.h"

#include "calcutta/CalcuttaPrizes.h"
#include "platform/Format.h"
#include "records/DrawText.h"
#include "records/HallRecord.h"
#include "records/PlayerRecord.h"
#include "records/TourRecord.h"

namespace calcutta {

// Totals are filled in either case. Without a range the place texts stay empty, and the caller
// decides whether to keep the earlier ones.
Summary summaryOf(const TourRecord& tour, int competitors) {
    const Settlement s = settle(tour, competitors);
    Summary m;
    m.total = s.total;
    m.pool = s.pool;
    m.wagersTotal = format::mask(s.total, u"#####0.00");
    m.prizePool = format::mask(s.pool, u"#####0.00");
    m.ranged = s.ranged;
    if (!s.ranged) return m;
    m.noPlacePaid = s.paidEntries == 0;
    // Place r goes to element r - 1. When no entry is paid, place 1 still gets the pool as its
    // amount but no percentage, as the table gives none.
    for (int r = 1; r <= s.lastPlace; ++r) {
        m.placeAmounts.at(size_t(r - 1)) = format::mask(s.prize(r), u"###0.00");
        if (s.paidEntries > 0)
            m.placePercents.at(size_t(r - 1)) = format::mask(s.pct(r), u"##0.0") + u'%';
    }
    return m;
}

double roundOneDecimal(double value) {
    return format::roundHalfEven(value * 10) / 10;
}

double allotmentValue(const QString& boxText) {
    return roundOneDecimal(format::leadingNumber(boxText));
}

QString percentText(double pct) {
    return format::mask(roundOneDecimal(pct), u"##0.0");
}

namespace {
// Pads but never cuts; a longer text would push the columns after it to the right, so callers
// shorten names first.
QString left(const QString& text, int width) {
    return text.leftJustified(width, u' ', false);
}
// A stored field at its full width, blanks for bytes never written.
template <class F>
QString fullWidth(const F& field) {
    QString s = field.raw();
    s.replace(QChar(0), u' ');
    return s;
}
} // namespace

// Columns of 8, 3, 3, 20, 20 and 8 characters with three single blanks between give 65 in all when
// everything fits. A missing handicap shows as underscores and a missing owner as dashes, so the
// columns hold. Any Sex value other than 1 prints as (F).
QString competitorLine(const TourRecord& r, int slot, const PlayerRecord& p) {
    const QString handicap = p.Handicap.text();
    const QString owner = r.CalcOwner(slot).text();
    return left(p.Alias.text(), 8) + (r.Sex(slot) == 1 ? u"(M)"_qs : u"(F)"_qs) + u' ' +
           left(handicap.isEmpty() ? u"___"_qs : handicap, 3) + u' ' +
           left(p.FullName.text().left(20), 20) + u' ' +
           left(owner.isEmpty() ? QString(20, u'-') : owner.left(20), 20) +
           format::mask(r.Wager(slot), u"####0.00").rightJustified(8, u' ');
}

// The dashes for no prize are eight characters wide like the formatted amount, so the place column
// stays put.
QString historyLine(const HistoryEntry& e) {
    const QString prize = e.Prize > 0 ? format::mask(e.Prize, u"####0.00") : u"   -----"_qs;
    return e.Date.text().rightJustified(9, u' ') + prize.rightJustified(8, u' ') + u' ' +
           e.Place.text().left(10).rightJustified(10, u' ') + u' ' + fullWidth(e.Tour);
}

// Runs from entry 25 down to 1 to list the newest first, skipping entries whose Used is not -1.
QStringList historyLines(const PlayerRecord& p) {
    QStringList lines;
    for (int e = 25; e >= 1; --e)
        if (p.History(e).Used == -1) lines << historyLine(p.History(e));
    return lines;
}

// A state outside 0..2 gives an empty text.
QString statusText(int tourState) {
    switch (tourState) {
    case 0: return u"Tournament not started yet, Calcutta open."_qs;
    case 1: return u"Tournament currently in progress, Calcutta closed."_qs;
    case 2: return u"Tournament ended.  Currently displaying final results."_qs;
    default: return QString();
    }
}

// Gives the title, the draw time and the hall's address in that order. OtherGame is read only for
// type 4; an unknown type leaves the game name blank. The inquiry part is added only when the hall
// has one.
std::array<QString, 3> headerLines(const TourRecord& r, const HallRecord& h) {
    QString game;
    switch (r.GameType) {
    case 1: game = u"9 Ball"_qs; break;
    case 2: game = u"14.1"_qs; break;
    case 3: game = u"8 Ball"_qs; break;
    case 4: game = r.OtherGame.text(); break;
    default: break;
    }
    QString third = h.Hall.text() + u' ' + h.Street.text() + u", "_qs + h.City.text() + u", "_qs +
                    h.State.text() + u' ' + h.Phone.text();
    if (!h.Inquiry.isEmpty()) third += u" Inquiry: "_qs + h.Inquiry.text();
    return {h.Hall.text() + u' ' + r.TourName.text() + u' ' + game + u" Billiard Tournament"_qs,
            u"Draw: "_qs + drawtext::dateAndTime(r, u" / "),
            third};
}

// Icon 1 has no text and gives an empty string, like an unknown icon.
QString helpText(int icon) {
    switch (icon) {
    case 0:
        return u"The table values are representing the Calcutta \"Prize\" money distribution.  "
               "All columns must add up to 100%.  Although the Calcutta manager monitors the "
               "logic and will advise if there are any obvious errors, ensuring a coherent "
               "player range and prize distribution is passed on to you."_qs;
    case 2:
        return u"All information appearing in this summary section is part of the Calcutta "
               "printed report.  The prizes will adjust dynamically as the auction progresses, "
               "and this as per the current Calcutta payout table."_qs;
    case 3:
        return u"Enter individual wager information in this section.  If payment of wager has "
               "been received, select option 'Paid: Yes'.\nSuggestion: Use the 'Memo' field to "
               "specify the method of payment.\n\nNote: The 'Prize won' field will be "
               "automatically filled upon completion of the tournament."_qs;
    default: return QString();
    }
}

} // namespace calcutta
