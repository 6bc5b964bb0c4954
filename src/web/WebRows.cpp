/*
 * Turns the open tournament and the hall into parameterised statements for the publishing
 * database. Hquery and Mquery are the entry points: each builds a row of name and value pairs,
 * then hands it to insert or update, which quote the names and bind the values. The tournament row
 * draws on the payout grids, the final places and the setup window, reached through ctx().
 * Building it is not read-only, as a chosen web status is written back to the tournament. Names
 * and values are matched by position, so the order of the appends carries through to the
 * statement.
 */
#include "web/WebRows.h"

#include "chart/ChartTables.h"
#include "context/AppContext.h"
#include "platform/Format.h"
#include "play/PlaceTexts.h"
#include "play/PlayerNames.h"
#include "records/DrawText.h"
#include "records/PayoutTable.h"

#include <cmath>

namespace webrow {

namespace {

// Puts an X where a field has no text, so that its column does not go out empty. The payout grids
// and the final places use "N/A" for the same purpose.
QString orX(const QString& text) {
    return text.isEmpty() ? QStringLiteral("X") : text;
}

template <int N>
QString trimmedOrX(const FixedText<N>& f) {
    return orX(f.text());
}

// For n = 3 the result is "?,?,?". The count must equal the number of values bound, which insert
// ensures by taking both from the same row.
QString placeholders(qsizetype n) {
    QStringList marks;
    for (qsizetype i = 0; i < n; ++i) marks.append(QStringLiteral("?"));
    return marks.join(u',');
}

// The grids' shared steps: cleared, the labels of the elimination, and "N/A" in every cell
// left blank.
struct GridHalf {
    // Added to a grid row to reach the matching row of the payout table; single and double
    // elimination each have their own offset.
    int offset = 0;
    int lastRow = 1; // no place row when the elimination is not set
};

// Clears the grid, labels column 1 and tells the caller where to read. Both loaders call it first,
// because the fill wipes whatever the grid held. A tournament that is neither single nor double
// keeps the default GridHalf: the loops over the place rows start at 2, so they do not run, and
// those cells end as "N/A".
GridHalf half(const TourRecord& tour, WebGrid& g) {
    static const char* const single[] = {"1st", "2nd", "3rd & 4th", "5 to 8th", "9 to 16th"};
    static const char* const dbl[] = {"1st",       "2nd",       "3rd",       "4th",
                                      "5th & 6th", "7th & 8th", "9 to 12th", "13 to 16th"};
    g.fill(QString());
    GridHalf h;
    g(1, 1) = QStringLiteral("Players");
    if (tour.single()) {
        // Row r takes label r - 2, so the last row must be the number of labels plus one: the 5
        // single labels end at row 6, the 8 double ones at row 9.
        h = {payout::SingleOffset, 6};
        for (int r = 2; r <= 6; ++r) g(r, 1) = QString::fromLatin1(single[r - 2]);
    } else if (tour.doubleElimination()) {
        h = {payout::DoubleOffset, 9};
        for (int r = 2; r <= 9; ++r) g(r, 1) = QString::fromLatin1(dbl[r - 2]);
    }
    return h;
}

// Runs last in both loaders, since a blank cell is the only sign that nothing was put there. Rows
// past the elimination's last one, 7 to 9 for single, also get their "N/A" here, so all 72 cells
// carry text.
void fillNotAvailable(WebGrid& g) {
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 8; ++c)
            if (g(r, c).trimmed().isEmpty()) g(r, c) = QStringLiteral("N/A");
}

// A value outside what the payout table can hold (a damaged file) counts as no value.
double cell(const TourRecord& tour, int col, int row) {
    // The callers pass the grid's row plus the offset as the first argument and the grid's column
    // as the second, whatever the parameters are called.
    const double v = tour.PayTable(col, row);
    return std::isfinite(v) ? v : 0.0;
}

// A column's name is the prefix, the row digit and the column digit: Grid11, Grid12 and so on to
// Grid98. Both numbers stay below 10, so no two cells share a name.
void appendGrid(Columns& row, const QString& prefix, const WebGrid& g) {
    for (int r = 1; r <= 9; ++r)
        for (int c = 1; c <= 8; ++c)
            row.append({prefix + QString::number(r) + QString::number(c), g(r, c).trimmed()});
}

} // namespace

// For a`b the result is `a``b`. The doubling comes before the outer backticks are added, or those
// would be doubled too.
QString quoted(const QString& name) {
    QString q = name;
    q.replace(u'`', QStringLiteral("``"));
    return u'`' + q + u'`';
}

// Names and values are gathered in one pass over the row, so the nth mark belongs to the nth name.
Statement insert(const QString& table, const Columns& row) {
    Statement s;
    QStringList names;
    for (const Column& c : row) {
        names.append(quoted(c.name));
        s.parameters.append(c.value);
    }
    // The form of arg that takes several strings fills all the places in one pass, so a %2 inside
    // a table or column name would not be taken for a place to fill.
    s.text = QStringLiteral("INSERT INTO %1 (%2) VALUES (%3);")
                 .arg(quoted(table), names.join(u','), placeholders(row.size()));
    return s;
}

// With columns Tour = A and Tid = T1, key Tid and owner User1 = bob, the text is UPDATE
// `tournament` SET `Tour`=? WHERE `Tid`=? AND `User1`=?; and the parameters are A, T1, bob.
Statement update(const QString& table, const Columns& row, const QString& key,
                 const QString& keyValue, const QString& owner, const QString& ownerValue) {
    Statement s;
    QStringList sets;
    for (const Column& c : row) {
        // Only the key is left out of the SET list. An owner column present in the row is set like
        // the others, while the condition compares its stored value.
        if (c.name == key) continue;
        sets.append(quoted(c.name) + QStringLiteral("=?"));
        s.parameters.append(c.value);
    }
    QString where = quoted(key) + QStringLiteral("=?");
    // The marks are filled in the order they appear in the text, so the values of the WHERE part
    // must follow all those of the SET part.
    s.parameters.append(keyValue);
    if (!owner.isEmpty()) {
        where += QStringLiteral(" AND ") + quoted(owner) + QStringLiteral("=?");
        s.parameters.append(ownerValue);
    }
    s.text =
        QStringLiteral("UPDATE %1 SET %2 WHERE %3;").arg(quoted(table), sets.join(u','), where);
    return s;
}

// Needs at least one column and one condition, as the words SELECT and WHERE are written in any
// case. The conditions are joined with AND, so a row must meet them all.
Statement select(const QString& table, const QStringList& columns, const Columns& where) {
    Statement s;
    QStringList names, conditions;
    for (const QString& c : columns) names.append(quoted(c));
    for (const Column& c : where) {
        conditions.append(quoted(c.name) + QStringLiteral("=?"));
        s.parameters.append(c.value);
    }
    s.text = QStringLiteral("SELECT %1 FROM %2 WHERE %3;")
                 .arg(names.join(u','), quoted(table), conditions.join(QStringLiteral(" AND ")));
    return s;
}

// Optional fields go through trimmedOrX, the others as they stand. The city is sent twice, as
// entered in City and in lower case in Spare8, and the account name is trimmed and lowered.
Columns hallRow(const HallRecord& h, const QString& user) {
    return {
        {QStringLiteral("Hall"), h.Hall.text()},
        {QStringLiteral("Street"), h.Street.text()},
        {QStringLiteral("City"), h.City.text()},
        {QStringLiteral("State"), h.State.text()},
        {QStringLiteral("Postal"), trimmedOrX(h.Postal)},
        {QStringLiteral("Phone"), h.Phone.text()},
        {QStringLiteral("Email"), trimmedOrX(h.Email)},
        {QStringLiteral("Fax"), trimmedOrX(h.Fax)},
        {QStringLiteral("Web"), trimmedOrX(h.Web)},
        {QStringLiteral("Country"), h.Country.text()},
        {QStringLiteral("Inquiry"), trimmedOrX(h.Inquiry)},
        {QStringLiteral("Line1"), trimmedOrX(h.Line1)},
        {QStringLiteral("Line2"), trimmedOrX(h.Line2)},
        {QStringLiteral("Line3"), trimmedOrX(h.Line3)},
        {QStringLiteral("Line4"), trimmedOrX(h.Line4)},
        {QStringLiteral("Username"), user.trimmed().toLower()},
        {QStringLiteral("Spare7"), h.EmailReg == 1 ? QStringLiteral("Yes") : QStringLiteral("No")},
        {QStringLiteral("Spare8"), h.City.text().toLower()},
    };
}

// Builds the grid of percentages: row 1 holds the entry limit of each column, the rows below the
// share of the purse for each place. Values of zero or less are left blank, to become "N/A" at the
// end.
WebGrid LoadPG(const TourRecord& tour) {
    WebGrid g;
    const GridHalf h = half(tour, g);
    for (int c = 2; c <= 8; ++c) {
        const double b = cell(tour, 1 + h.offset, c);
        if (b > 0) g(1, c) = QStringLiteral("<=") + format::mask(b, u"#0");
    }
    for (int r = 2; r <= h.lastRow; ++r)
        for (int c = 2; c <= 8; ++c) {
            const double p = cell(tour, r + h.offset, c);
            if (p > 0) g(r, c) = format::mask(p, u"#0.0") + u'%';
        }
    fillNotAvailable(g);
    return g;
}

// Builds the same grid as LoadPG in money: each column's purse is worked out for the entry count
// in its heading, then split by the percentages below it.
WebGrid LoadEG(const TourRecord& tour) {
    WebGrid g;
    const GridHalf h = half(tour, g);
    const auto finite = [](double v) { return std::isfinite(v) ? v : 0.0; };
    for (int c = 2; c <= 8; ++c) {
        const double b = cell(tour, 1 + h.offset, c);
        if (b > 0) g(1, c) = format::mask(b, u"#0");
        // With a fee of 50, 80 percent to the purse, 32 entries and 500 added: 0.80 * (50 * 32) =
        // 1280, plus 500 gives a purse of 1780. The fee part is cut to whole units before the
        // added money joins it.
        const double s = std::trunc((finite(tour.PrizePct) / 100) * (finite(tour.EntryFee) * b)) +
                         finite(tour.AddedMoney);
        for (int r = 2; r <= h.lastRow; ++r) {
            const double p = cell(tour, r + h.offset, c);
            // Of a purse of 1780, 25 percent is 445, while 12.5 percent is 222.5 and is cut to
            // 222; fractions are dropped, not rounded.
            if (p > 0) g(r, c) = format::mask(std::trunc((p / 100) * s), u"####0.00");
        }
    }
    fillNotAvailable(g);
    return g;
}

// Places 1 to 7 (single) or 1 to 12 (double) are filled, the first 5 or 8 of them with a prize
// from the setup window. Places past these stay empty, and tournamentRow turns them into "N/A".
FinalPlaces VarResult() {
    AppContext& c = ctx();
    FinalPlaces f;
    QList<Standing> list;
    guard(QStringLiteral("VarResult"), [&] { list = standingScan(); });
    const bool single = c.mytour.single();
    const int places = single ? 7 : 12;
    const int paid = single ? 5 : 8;
    for (int i = 1; i <= places; ++i) {
        // Each place has a guard call of its own, so the return inside ends the work on that place
        // alone and leaves its three texts empty.
        guard(QStringLiteral("VarResult"), [&] {
            QString name, prize = QStringLiteral("--------");
            if (i <= paid) {
                // The setup window counts its places from 0, the loop from 1. The padding to 13
                // characters is taken off again by tournamentRow.
                name = c.setup.placeText(i - 1).leftJustified(13, u' ');
                const purse::Cell& amount = c.setup.payoutGrid().amount(i - 1);
                if (amount.isValue() && amount.value > 0)
                    prize = c.setup.payoutGrid().amountText(i - 1).trimmed();
            } else {
                // The chart labels are indexed by i itself, unlike the paid places above, which
                // use i - 1.
                name = single ? chart::PlaceLabelS()[size_t(i)] : chart::PlaceLabelD()[size_t(i)];
            }
            // Players who share a place group end up in one text, joined with " - ", in the order
            // standingScan lists them.
            QStringList players;
            for (const Standing& s : list)
                if (s.placeGroup == i) players.append(GetMainID(s.alias));
            if (name.isEmpty()) return;
            f.webPrize(i) = prize;
            f.webPlace(i) = name;
            f.webPlayer(i) = players.join(QStringLiteral(" - "));
        });
    }
    return f;
}

// " March " gives "03", while "march" gives an empty text, because the comparison respects
// capitals.
QString MonthNumber(const QString& monthName) {
    const QString m = monthName.trimmed();
    for (int i = 1; i <= 12; ++i)
        if (m == format::monthName(i)) return QString::number(i).rightJustified(2, u'0');
    return {};
}

// The century is fixed as 20 and only the last two digits of the year are used, so the text is
// right for the years 2000 to 2099.
QString uploadDateText(int day, int month, int year, int hour, int minute) {
    const auto two = [](int v) { return QString::number(v).rightJustified(2, u'0'); };
    return format::monthName(month) + u' ' + two(day) + QStringLiteral("/20") + two(year % 100) +
           QStringLiteral(" @ ") + two(hour) + u':' + two(minute);
}

Columns tournamentRow(const QString& user, const QString& udate) {
    AppContext& c = ctx();
    // A reference, not a copy: the status stored in Race(7) below changes the open tournament
    // itself.
    TourRecord& t = c.mytour;
    const HallRecord& h = c.myhall;

    const int status = c.setup.webStatus();
    QString stat;
    // A negative status leaves Race(7) as it was and sends an empty Stat. The status is stored
    // before the Def columns are built, so Def7 already carries the new one.
    if (status >= 0) {
        t.Race(7) = qint16(status);
        const QString head = QStringLiteral("Tournament status: ");
        switch (status) {
        case 0: stat = head + QStringLiteral("Newly planned / Now accepting registration!"); break;
        case 1: {
            // With MaxEntries 32, a count of 32 or more reads "Fully booked", and a count of 20
            // reads "20 confirmed registration(s)".
            const int n = c.players.registrationCount();
            stat = head + (n >= t.MaxEntries
                               ? QStringLiteral("Fully booked")
                               : QString::number(n) + QStringLiteral(" confirmed registration(s)"));
            break;
        }
        case 2: stat = head + QStringLiteral("Sorry, tournament has been cancelled."); break;
        case 3:
            stat = head + QStringLiteral("Registration closed / Tournament in progress.");
            break;
        default: stat = head + QStringLiteral("Completed, see results below."); break;
        }
    }

    QString game;
    switch (t.GameType) {
    case 1: game = QStringLiteral("9 Ball"); break;
    case 2: game = QStringLiteral("14.1"); break;
    case 3: game = QStringLiteral("8 Ball"); break;
    case 4: game = t.OtherGame.text(); break;
    default: break;
    }
    const QString formatText =
        QStringLiteral("Format: ") + game + QStringLiteral(" / ") +
        (t.single() ? QStringLiteral("Single elimination") : QStringLiteral("Double elimination")) +
        QStringLiteral(" / ") +
        (t.handicapped() ? QStringLiteral("Handicap") : QStringLiteral("No handicap"));
    QString gender, level;
    // The flags count as set at -1 and as clear at 0; any other value, or both clear, leaves the
    // text empty. The gender text ends in " / " because the level is joined straight after it.
    if (t.OpenMen == -1 && t.OpenWomen == -1)
        gender = QStringLiteral("Open to Men & Women / ");
    else if (t.OpenMen == -1 && t.OpenWomen == 0)
        gender = QStringLiteral("Open to Men / ");
    else if (t.OpenMen == 0 && t.OpenWomen == -1)
        gender = QStringLiteral("Open to Women / ");
    if (t.OpenPro == -1 && t.OpenAmateur == -1)
        level = QStringLiteral("Pro & Amateur");
    else if (t.OpenPro == -1 && t.OpenAmateur == 0)
        level = QStringLiteral("Pro");
    else if (t.OpenPro == 0 && t.OpenAmateur == -1)
        level = QStringLiteral("Amateur");
    const QString feeprize =
        QStringLiteral("Fee: ") + format::mask(t.EntryFee, u"###0.00") + QStringLiteral(" / ") +
        format::mask(t.PrizePct, u"###") + QStringLiteral("% goes to purse") +
        (t.AddedMoney > 0
             ? QStringLiteral(" + ") + format::mask(t.AddedMoney, u"####0.00").trimmed() +
                   QStringLiteral(" added!")
             : QStringLiteral("."));
    const QString breakText =
        t.hasBreakPool()
            ? QStringLiteral("BreakPool ticket sold at ") + format::mask(t.TicketCost, u"##0.00") +
                  QStringLiteral(" each / Current pot at ") + format::mask(t.BreakPot, u"###0.00")
            : QStringLiteral("BreakPool contest N/A");

    FinalPlaces places = VarResult();

    Columns row;
    // The count of columns: 10 general ones, 7 Def, 5 Rule, 72 Grid, 36 for the final places, 15
    // for the hall, 72 Pay and 6 at the end make 223.
    row.reserve(223);
    const auto add = [&](const char* name, const QString& value) {
        row.append({QString::fromLatin1(name), value});
    };
    add("Tour", t.TourName.text());
    add("Time", drawtext::dateAndTime(t, u" at "));
    add("Format", formatText);
    add("Open", gender + level);
    add("Feeprize", feeprize);
    add("Max", format::mask(t.MaxEntries, u"00"));
    add("Min", format::mask(t.MinEntries, u"00"));
    add("Calc", t.hasCalcutta() ? QStringLiteral("Yes") : QStringLiteral("No"));
    add("Break", breakText);
    add("Stat", stat);
    for (int i = 1; i <= 7; ++i)
        row.append({QStringLiteral("Def%1").arg(i), QString::number(t.Race(i))});
    for (int i = 1; i <= 5; ++i)
        row.append({QStringLiteral("Rule%1").arg(i), trimmedOrX(t.Rule(i))});
    appendGrid(row, QStringLiteral("Grid"), LoadEG(t));
    for (int i = 1; i <= 12; ++i) {
        // The pointers reach into the local FinalPlaces, so the "N/A" is in place before the three
        // appends below read it.
        for (QString* v : {&places.webPrize(i), &places.webPlace(i), &places.webPlayer(i)})
            if (v->isEmpty()) *v = QStringLiteral("N/A");
        row.append({QStringLiteral("Prize%1").arg(i), places.webPrize(i).trimmed()});
        row.append({QStringLiteral("Place%1").arg(i), places.webPlace(i).trimmed()});
        row.append({QStringLiteral("Player%1").arg(i), places.webPlayer(i).trimmed()});
    }
    add("Hall", h.Hall.text());
    add("Street", h.Street.text());
    add("City", h.City.text().toLower());
    add("State", h.State.text());
    add("Postal", trimmedOrX(h.Postal));
    add("Fax", trimmedOrX(h.Fax));
    add("Line1", trimmedOrX(h.Line1));
    add("Line2", trimmedOrX(h.Line2));
    add("Line3", trimmedOrX(h.Line3));
    add("Line4", trimmedOrX(h.Line4));
    add("Inqu", trimmedOrX(h.Inquiry));
    add("Emai", trimmedOrX(h.Email));
    add("Web", trimmedOrX(h.Web));
    add("Phone", h.Phone.text());
    add("Country", h.Country.text());
    appendGrid(row, QStringLiteral("Pay"), LoadPG(t));
    add("User1", user);
    // The draw date as year, month number and day. A month name that MonthNumber does not
    // recognise leaves nothing between the two dashes.
    add("User2",
        drawtext::year(t) + u'-' + MonthNumber(t.DrawMonth.text()) + u'-' + drawtext::day(t));
    add("User3", QStringLiteral("CC"));
    add("Udate", udate);
    add("Public", t.Comment.isEmpty() ? QStringLiteral("N/A") : t.Comment.raw());
    add("Tid", t.Tid.isEmpty() ? QStringLiteral("aaaxxxx") : t.Tid.text());
    return row;
}

} // namespace webrow

// An upd of 0 inserts; any other value updates the row whose Username equals the given account.
webrow::Statement Hquery(const QString& user, int upd) {
    const webrow::Columns row = webrow::hallRow(ctx().myhall, user);
    if (upd == 0) return webrow::insert(QStringLiteral("poolhall"), row);
    return webrow::update(QStringLiteral("poolhall"), row, QStringLiteral("Username"), user);
}

webrow::Statement Mquery(const QString& user, int upd) {
    // The clock is read once, so the date and the time in the text belong to the same moment, even
    // around midnight.
    const QDateTime now = ctx().clock->now();
    const QString udate =
        webrow::uploadDateText(now.date().day(), now.date().month(), now.date().year(),
                               now.time().hour(), now.time().minute());
    webrow::Columns row = webrow::tournamentRow(user, udate);
    if (upd == 0) return webrow::insert(QStringLiteral("tournament"), row);
    // Values are trimmed for an update only; an insert sends them as tournamentRow built them.
    for (webrow::Column& c : row) c.value = c.value.trimmed();
    // Only the account that published the tournament may change its row.
    return webrow::update(QStringLiteral("tournament"), row, QStringLiteral("Tid"),
                          ctx().mytour.Tid.text(), QStringLiteral("User1"), user);
}
