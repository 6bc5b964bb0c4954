/*
 * Checks how the records of a hall and a tournament become rows of named text columns, and how
 * those rows become parameterised INSERT, UPDATE and SELECT statements. Most tests are
 * table-driven: a data function lists one column or cell per case, and the test builds the whole
 * row, grid or list of places and compares just that entry. Cases that need records set up their
 * own context, because Hquery, Mquery, tournamentRow and VarResult take no record and read the
 * current one from it. The context must therefore be complete before the row is built, and a
 * case's change runs last so that it overrides the defaults.
 */
#include "play/PlayerDatabase.h"
#include "records/PayoutTable.h"
#include "support/ScriptedClock.h"
#include "support/TestContext.h"
#include "web/WebRows.h"

#include <QTest>
#include <functional>

using webrow::Columns;

// What a case changes before the row is built.
using HallChange = std::function<void(HallRecord&)>;
using TourChange = std::function<void(AppContext&)>;
// Registers the function types so that a test data row can carry them and QFETCH can take them out
// again. A cell must have exactly its column's type, which is why the lambdas below are wrapped in
// HallChange(...) or TourChange(...).
Q_DECLARE_METATYPE(HallChange)
Q_DECLARE_METATYPE(TourChange)

namespace {

// Returns the first column of that name. A missing one gives a text that no case expects, so a
// dropped or renamed column fails even where the expected value is empty.
QString valueOf(const Columns& row, const QString& name) {
    for (const webrow::Column& c : row)
        if (c.name == name) return c.value;
    return u"(no column)"_qs;
}

// Keeps the row's order and any repeats, which lets tournamentRow test for duplicate names.
QStringList names(const Columns& row) {
    QStringList n;
    for (const webrow::Column& c : row) n.append(c.name);
    return n;
}

// The hall every row test starts from: required fields set, the rest blank.
void baseHall(HallRecord& h) {
    fillHallIdentity(h);
    // Outer blanks and capitals are set on purpose: the City column must lose only the blanks,
    // while Spare8 must also be in lower case.
    h.City = u"  Spring Field "_qs;
}

} // namespace

// Qt Test runs each private slot as a test. Where a slot with the same name and the suffix _data
// exists, it runs first and the test then runs once per row it added, so no state passes from one
// row to the next through local objects.
class TestWebRows : public QObject {
    Q_OBJECT
private slots:
    // Statements name their columns quoted and carry every value as a parameter.
    void statements() {
        // The second column has a backtick in its name and a quote in its value. The name must
        // come out with the backtick doubled, and the value must appear only among the parameters.
        const Columns row{{u"A"_qs, u"1"_qs}, {u"we`ird"_qs, u"x'); --"_qs}, {u"K"_qs, u"k"_qs}};
        const webrow::Statement i = webrow::insert(u"t"_qs, row);
        QCOMPARE(i.text, u"INSERT INTO `t` (`A`,`we``ird`,`K`) VALUES (?,?,?);"_qs);
        QCOMPARE(i.parameters, (QStringList{u"1"_qs, u"x'); --"_qs, u"k"_qs}));
        // K is the key column, so it is left out of the SET list and the row's own value "k" is
        // not sent. The parameters follow the order of the question marks: the SET values first,
        // then the key, then the second condition.
        const webrow::Statement u = webrow::update(u"t"_qs, row, u"K"_qs, u"key"_qs, u"A"_qs, u"me"_qs);
        QCOMPARE(u.text, u"UPDATE `t` SET `A`=?,`we``ird`=? WHERE `K`=? AND `A`=?;"_qs);
        QCOMPARE(u.parameters, (QStringList{u"1"_qs, u"x'); --"_qs, u"key"_qs, u"me"_qs}));
        // A condition whose value is itself a question mark shows that the placeholder in the text
        // and the value bound to it stay apart.
        const webrow::Statement s = webrow::select(u"t"_qs, {u"A"_qs}, {{u"K"_qs, u"?"_qs}});
        QCOMPARE(s.text, u"SELECT `A` FROM `t` WHERE `K`=?;"_qs);
        QCOMPARE(s.parameters, QStringList{u"?"_qs});
    }

    // The hall row, column by column, from the record's values.
    void hallRow_data() {
        QTest::addColumn<HallChange>("change");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("expected");
        const HallChange none = [](HallRecord&) {};
        // Backslashes and double quotes pass through unescaped, since values travel as parameters;
        // only the outer blanks go.
        QTest::newRow("Hall") << HallChange([](HallRecord& h) { h.Hall = u"  Joe's \\ \"Q\"  "_qs; })
                              << u"Hall"_qs << u"Joe's \\ \"Q\""_qs;
        QTest::newRow("Street") << none << u"Street"_qs << u"12 Main St"_qs;
        QTest::newRow("City trimmed") << none << u"City"_qs << u"Spring Field"_qs;
        QTest::newRow("State") << none << u"State"_qs << u"IL"_qs;
        QTest::newRow("Phone") << none << u"Phone"_qs << u"555-0100"_qs;
        QTest::newRow("Country") << none << u"Country"_qs << u"USA"_qs;
        // Adds two cases for an optional column: a blank field is sent as "X", and a set one is
        // trimmed outside but keeps its inner blank. The accessor returns a reference (auto&)
        // because the change assigns through it; returning a copy would leave the record as it
        // was.
        const auto filled = [](const char* column, auto field) {
            QTest::addRow("%s blank", column)
                << HallChange([field](HallRecord& h) { field(h) = u"   "_qs; })
                << QString::fromLatin1(column) << u"X"_qs;
            QTest::addRow("%s set", column)
                << HallChange([field](HallRecord& h) { field(h) = u" a b "_qs; })
                << QString::fromLatin1(column) << u"a b"_qs;
        };
        filled("Postal", [](HallRecord& h) -> auto& { return h.Postal; });
        filled("Email", [](HallRecord& h) -> auto& { return h.Email; });
        filled("Fax", [](HallRecord& h) -> auto& { return h.Fax; });
        filled("Web", [](HallRecord& h) -> auto& { return h.Web; });
        filled("Inquiry", [](HallRecord& h) -> auto& { return h.Inquiry; });
        filled("Line1", [](HallRecord& h) -> auto& { return h.Line1; });
        filled("Line2", [](HallRecord& h) -> auto& { return h.Line2; });
        filled("Line3", [](HallRecord& h) -> auto& { return h.Line3; });
        filled("Line4", [](HallRecord& h) -> auto& { return h.Line4; });
        QTest::newRow("Username") << none << u"Username"_qs << u"hallone"_qs;
        QTest::newRow("Spare7 yes") << HallChange([](HallRecord& h) { h.EmailReg = 1; })
                                    << u"Spare7"_qs << u"Yes"_qs;
        QTest::newRow("Spare7 no") << HallChange([](HallRecord& h) { h.EmailReg = 0; })
                                   << u"Spare7"_qs << u"No"_qs;
        // Only 1 counts as yes. Any other value, such as 2, must not be taken as true.
        QTest::newRow("Spare7 other") << HallChange([](HallRecord& h) { h.EmailReg = 2; })
                                      << u"Spare7"_qs << u"No"_qs;
        // Derived from City: "  Spring Field " becomes "spring field", trimmed and in lower case.
        QTest::newRow("Spare8") << none << u"Spare8"_qs << u"spring field"_qs;
    }
    void hallRow() {
        QFETCH(HallChange, change);
        QFETCH(QString, column);
        TestContext t;
        HallRecord& h = t.app().myhall;
        baseHall(h);
        // Comes after baseHall, so the case's value replaces the default one.
        change(h);
        // The account name is passed with blanks and capitals; the Username column must hold
        // "hallone".
        const Columns row = webrow::hallRow(h, u" HallOne "_qs);
        QCOMPARE(row.size(), 18);
        QTEST(valueOf(row, column), "expected");
    }

    // Insert names the 18 columns; update sets the other 17 on the row the name passed keys.
    void hquery() {
        TestContext t;
        baseHall(t.app().myhall);
        // A second argument of 0 gives the INSERT and -1 the UPDATE, here and in Mquery.
        const webrow::Statement i = Hquery(u" HallOne"_qs, 0);
        QVERIFY(i.text.startsWith(u"INSERT INTO `poolhall` (`Hall`,`Street`,`City`"_qs));
        QCOMPARE(i.parameters.size(), 18);
        // Username is the sixteenth column, so its value has index 15, in the normalised form and
        // not as passed.
        QCOMPARE(i.parameters[15], u"hallone"_qs);
        const webrow::Statement u = Hquery(u"hallone"_qs, -1);
        QVERIFY(u.text.endsWith(u"`Spare8`=? WHERE `Username`=?;"_qs));
        // With a comma after it, Username would be in the SET list. It may only stand in the WHERE
        // clause, where a semicolon follows.
        QVERIFY(!u.text.contains(u"`Username`=?,"_qs));
        // Again 18, but made up differently: 17 values to set and the key, which must be last to
        // match its question mark.
        QCOMPARE(u.parameters.size(), 18);
        QCOMPARE(u.parameters.last(), u"hallone"_qs);
    }

    // The payout grids from the tournament's table.
    void grids_data() {
        QTest::addColumn<int>("elimination");
        QTest::addColumn<bool>("example");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<QString>("cell");
        // Rows and columns count from 1: row 1 holds the player bounds and column 1 the place
        // labels. Double elimination fills rows 2 to 9 with its eight paid places, so row 7 is the
        // sixth of them, 7th & 8th.
        QTest::newRow("header") << 2 << false << 1 << 1 << u"Players"_qs;
        QTest::newRow("bound 4") << 2 << false << 1 << 2 << u"<=4"_qs;
        QTest::newRow("bound 64") << 2 << false << 1 << 8 << u"<=64"_qs;
        QTest::newRow("first up to 4") << 2 << false << 2 << 2 << u"100.0%"_qs;
        QTest::newRow("7th & 8th up to 64") << 2 << false << 7 << 8 << u"2.5%"_qs;
        QTest::newRow("no share") << 2 << false << 9 << 2 << u"N/A"_qs;
        QTest::newRow("label") << 2 << false << 7 << 1 << u"7th & 8th"_qs;
        QTest::newRow("last label") << 2 << false << 9 << 1 << u"13 to 16th"_qs;
        QTest::newRow("example bound") << 2 << true << 1 << 6 << u"32"_qs;
        // Column 6 is the range up to 32 players: 32 fees of 20 make 640, half of it is 320, and
        // 100 added gives a purse of 420. First place takes 55 %, which is 231.00.
        QTest::newRow("example 55 %") << 2 << true << 2 << 6 << u"231.00"_qs;
        // 2.5 % of the same 420 is 10.50; the amount is cut to whole units, not rounded up to 11.
        QTest::newRow("example 2.5 % cut") << 2 << true << 7 << 6 << u"10.00"_qs;
        QTest::newRow("single from column 12") << 1 << false << 2 << 2 << u"100.0%"_qs;
        QTest::newRow("single bound") << 1 << false << 1 << 3 << u"<=8"_qs;
        // Single elimination has five paid places, in rows 2 to 6, so its last label is in row 6
        // and the rows below read "N/A".
        QTest::newRow("single last label") << 1 << false << 6 << 1 << u"9 to 16th"_qs;
        QTest::newRow("single row 7 label") << 1 << false << 7 << 1 << u"N/A"_qs;
        QTest::newRow("single row 9") << 1 << true << 9 << 8 << u"N/A"_qs;
        // A range with no bound in the table shows "N/A" in place of a "<=" with nothing behind
        // it.
        QTest::newRow("single range unused") << 1 << false << 1 << 7 << u"N/A"_qs;
    }
    void grids() {
        QFETCH(int, elimination);
        QFETCH(bool, example);
        QFETCH(int, row);
        QFETCH(int, col);
        TestContext t;
        TourRecord& r = t.app().mytour;
        SetDefaultPayouts(r.PayTable, 2);
        r.Elimination = qint16(elimination);
        // The money below matters only to the example grid, which works out amounts; the
        // percentage grid shows the shares themselves.
        r.EntryFee = 20;
        r.PrizePct = 50;
        r.AddedMoney = 100;
        const webrow::WebGrid g = example ? webrow::LoadEG(r) : webrow::LoadPG(r);
        QTEST(g(row, col), "cell");
    }

    // The tournament row: every column of it, from the test setup's tournament.
    void tournamentRow_data() {
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("expected");
        // The digits after Grid and Pay are the row and the column of a cell, so Grid98 is row 9,
        // column 8. With 64 fees of 20 at 50 % and 150 added the purse is 790, and 1.5 % of it,
        // 11.85, is cut to 11.00. Grid22 is the whole purse for 4 players: 40 + 150 = 190.00.
        const QList<std::pair<const char*, QString>> cases = {
            {"Tour", u"Spring Open"_qs},
            {"Time", u"05 March 2008 at 07:30 PM"_qs},
            {"Format", u"Format: 9 Ball / Double elimination / No handicap"_qs},
            {"Open", u"Open to Men / Amateur"_qs},
            {"Feeprize", u"Fee: 20.00 / 50% goes to purse + 150.00 added!"_qs},
            {"Max", u"16"_qs},
            {"Min", u"02"_qs},
            {"Calc", u"No"_qs},
            {"Break", u"BreakPool contest N/A"_qs},
            {"Stat", u"Tournament status: 3 confirmed registration(s)"_qs},
            {"Def1", u"2"_qs}, {"Def6", u"4"_qs}, {"Def7", u"1"_qs},
            {"Rule1", u"No jump shots"_qs}, {"Rule5", u"X"_qs},
            {"Grid11", u"Players"_qs}, {"Grid18", u"64"_qs}, {"Grid22", u"190.00"_qs},
            {"Grid98", u"11.00"_qs}, {"Grid92", u"N/A"_qs},
            {"Prize1", u"--------"_qs}, {"Place1", u"1st place"_qs}, {"Player1", u"N/A"_qs},
            {"Place8", u"13 to 16th"_qs},
            {"Prize9", u"--------"_qs}, {"Place9", u"17th to 24th"_qs}, {"Player9", u"N/A"_qs},
            {"Place12", u"49th to 64th"_qs}, {"Prize12", u"--------"_qs}, {"Player12", u"N/A"_qs},
            {"Hall", u"Corner Pocket"_qs}, {"Street", u"12 Main St"_qs},
            {"City", u"spring field"_qs}, {"State", u"IL"_qs}, {"Postal", u"X"_qs},
            {"Fax", u"X"_qs}, {"Line1", u"Open late"_qs}, {"Line4", u"X"_qs}, {"Inqu", u"X"_qs},
            {"Emai", u"a@b.example"_qs}, {"Web", u"X"_qs}, {"Phone", u"555-0100"_qs},
            {"Country", u"USA"_qs},
            {"Pay11", u"Players"_qs}, {"Pay12", u"<=4"_qs}, {"Pay22", u"100.0%"_qs},
            {"Pay78", u"2.5%"_qs}, {"Pay92", u"N/A"_qs},
            {"User1", u"hallone"_qs},
            {"User2", u"2008-03-05"_qs},
            {"User3", u"CC"_qs},
            {"Udate", u"July 03/2005 @ 14:05"_qs},
            {"Public", u"N/A"_qs},
            {"Tid", u"T100"_qs},
        };
        for (const auto& [name, value] : cases) QTest::newRow(name) << QString::fromLatin1(name) << value;
    }
    void tournamentRow() {
        QFETCH(QString, column);
        TestContext t;
        AppContext& c = t.app();
        t.completeHall();
        // The tournament row sends the hall's city in lower case, unlike the City column of the
        // hall row, which keeps its capitals.
        c.myhall.City = u" Spring Field"_qs;
        c.myhall.Line1 = u"Open late"_qs;
        c.myhall.Email = u"a@b.example"_qs;
        t.completeSetup();
        TourRecord& r = c.mytour;
        SetDefaultPayouts(r.PayTable, 2);
        r.EntryFee = 20;
        r.PrizePct = 50;
        r.AddedMoney = 150;
        r.Race(1) = 2;
        r.Race(6) = 4;
        r.Race(7) = 3; // replaced by the status chosen
        r.Rule(1) = u"  No jump shots "_qs;
        r.Tid = u"T100"_qs;
        // Three registrations give the count in the Stat text, which status 1 reports.
        for (int i = 0; i < 3; ++i) c.players.addRegistration({});
        c.setup.setWebStatusChecked(1, true);
        const Columns row = webrow::tournamentRow(u"hallone"_qs, u"July 03/2005 @ 14:05"_qs);
        QCOMPARE(row.size(), 223);
        // removeDuplicates returns how many names it took out, so 0 means all are distinct.
        // valueOf would not notice a repeat, as it stops at the first match.
        QCOMPARE(names(row).removeDuplicates(), 0);
        QTEST(valueOf(row, column), "expected");
        // Building the row also changes the record: the chosen status, 1, has replaced the 3 set
        // above. Def7 shows the same value.
        QCOMPARE(r.Race(7), qint16(1));
    }

    // The texts that depend on one setting.
    void tournamentTexts_data() {
        QTest::addColumn<TourChange>("change");
        QTest::addColumn<QString>("column");
        QTest::addColumn<QString>("expected");
        // The test body has already chosen status 1 when the change runs, so that choice is
        // cleared before the case's own is made.
        const auto status = [](int i) {
            return TourChange([i](AppContext& c) {
                c.setup.setWebStatusChecked(1, false);
                c.setup.setWebStatusChecked(i, true);
            });
        };
        const TourChange single = [](AppContext& c) { c.mytour.Elimination = 1; };
        QTest::newRow("no added money") << TourChange([](AppContext&) {}) << u"Feeprize"_qs
                                        << u"Fee: 20.00 / 50% goes to purse."_qs;
        // A share of 0 leaves the number out but keeps the percent sign.
        QTest::newRow("no share") << TourChange([](AppContext& c) { c.mytour.PrizePct = 0; })
                                  << u"Feeprize"_qs << u"Fee: 20.00 / % goes to purse."_qs;
        // A game name of blanks trims to nothing, which leaves two spaces before the slash.
        QTest::newRow("other game blank") << TourChange([](AppContext& c) {
            c.mytour.GameType = 4;
            c.mytour.OtherGame = u"   "_qs;
        }) << u"Format"_qs << u"Format:  / Double elimination / No handicap"_qs;
        // Once the registrations reach MaxEntries, here 2 of 2, status 1 reports a full tournament
        // in place of the count.
        QTest::newRow("fully booked") << TourChange([](AppContext& c) {
            c.mytour.MaxEntries = 2;
            c.players.addRegistration({});
            c.players.addRegistration({});
        }) << u"Stat"_qs << u"Tournament status: Fully booked"_qs;
        QTest::newRow("new event") << status(0) << u"Stat"_qs
                                   << u"Tournament status: Newly planned / Now accepting registration!"_qs;
        QTest::newRow("cancelled") << status(2) << u"Stat"_qs
                                   << u"Tournament status: Sorry, tournament has been cancelled."_qs;
        QTest::newRow("in progress") << status(3) << u"Stat"_qs
                                     << u"Tournament status: Registration closed / Tournament in progress."_qs;
        QTest::newRow("completed") << status(4) << u"Stat"_qs
                                   << u"Tournament status: Completed, see results below."_qs;
        // User2 is year, month and day joined by hyphens. "Month" is no month name, so its part
        // stays empty and both hyphens remain.
        QTest::newRow("month unset") << TourChange([](AppContext& c) { c.mytour.DrawMonth = u"Month"_qs; })
                                     << u"User2"_qs << u"2008--05"_qs;
        // Max is padded to two digits with a leading zero.
        QTest::newRow("max 8") << TourChange([](AppContext& c) { c.mytour.MaxEntries = 8; })
                               << u"Max"_qs << u"08"_qs;
        QTest::newRow("break pool") << TourChange([](AppContext& c) {
            c.mytour.BreakOption = 1;
            c.mytour.TicketCost = 2.5;
            c.mytour.BreakPot = 40;
        }) << u"Break"_qs << u"BreakPool ticket sold at 2.50 each / Current pot at 40.00"_qs;
        QTest::newRow("gender both, pro") << TourChange([](AppContext& c) {
            c.mytour.OpenWomen = -1;
            c.mytour.OpenPro = -1;
            c.mytour.OpenAmateur = 0;
        }) << u"Open"_qs << u"Open to Men & Women / Pro"_qs;
        // The comment is sent at its full width of 250 characters: 8 of text and 242 blanks.
        QTest::newRow("comment") << TourChange([](AppContext& c) { c.mytour.Comment = u"Hi there"_qs; })
                                 << u"Public"_qs << u"Hi there"_qs + QString(242, u' ');
        // A tournament without an id still sends a value, this fixed text.
        QTest::newRow("no id") << TourChange([](AppContext& c) { c.mytour.Tid = QString(); })
                               << u"Tid"_qs << u"aaaxxxx"_qs;
        QTest::newRow("single: place 8") << single << u"Prize8"_qs << u"N/A"_qs;
        // In single elimination the seventh place is the last in use, and from the eighth on the
        // columns read "N/A".
        QTest::newRow("single: place 7") << single << u"Place7"_qs << u"33rd to 64th"_qs;
        QTest::newRow("single: grid 71") << single << u"Grid71"_qs << u"N/A"_qs;
        QTest::newRow("single: pay 98") << single << u"Pay98"_qs << u"N/A"_qs;
        // The last place row of each half reaches the row: 9 to 16th of single elimination,
        // 13 to 16th of double, in both grids.
        const TourChange singleSixthPaid = [](AppContext& c) {
            // In the payout table the rows for single elimination start at 11 with the bounds, so
            // row 16 is the fifth place and shows as grid row 6. A purse of 64 fees of 20 at 50 %
            // is 640, and 2.5 % of that gives 16.00.
            c.mytour.Elimination = 1;
            c.mytour.PayTable(11, 8) = 64;  // a range up to 64 players
            c.mytour.PayTable(16, 8) = 2.5; // whose 9 to 16th take 2.5 %
        };
        QTest::newRow("single: grid 68") << singleSixthPaid << u"Grid68"_qs << u"16.00"_qs;
        QTest::newRow("single: pay 68") << singleSixthPaid << u"Pay68"_qs << u"2.5%"_qs;
        // Without added money the purse is 640; 1.5 % of it is 9.60, cut to 9.00.
        QTest::newRow("double: grid 98") << TourChange([](AppContext&) {}) << u"Grid98"_qs
                                         << u"9.00"_qs;
        QTest::newRow("double: pay 98") << TourChange([](AppContext&) {}) << u"Pay98"_qs
                                        << u"1.5%"_qs;
    }
    void tournamentTexts() {
        QFETCH(TourChange, change);
        QFETCH(QString, column);
        TestContext t;
        AppContext& c = t.app();
        t.completeHall();
        t.completeSetup();
        TourRecord& r = c.mytour;
        SetDefaultPayouts(r.PayTable, 2);
        r.EntryFee = 20;
        r.PrizePct = 50;
        r.Tid = u"T1"_qs;
        c.setup.setWebStatusChecked(1, true);
        // Must stay behind all the defaults above, and before the row is built: cases overwrite
        // fields and the status set here.
        change(c);
        const Columns row = webrow::tournamentRow(u"hallone"_qs, QString());
        QTEST(valueOf(row, column), "expected");
    }

    // Mquery: the update sets the other 222 columns trimmed, keyed on the id and the account.
    void mquery() {
        TestContext t;
        // The update stamp comes from the context's clock, so a fixed time makes the text "July
        // 03/2005 @ 14:05" predictable.
        ScriptedClock clock(QDateTime(QDate(2005, 7, 3), QTime(14, 5)));
        AppContext& c = t.app();
        c.clock = &clock;
        t.completeHall();
        t.completeSetup();
        c.mytour.Tid = u" T7"_qs;
        c.mytour.Comment = u" Note "_qs;
        c.setup.setWebStatusChecked(0, true);
        const webrow::Statement i = Mquery(u"hallone"_qs, 0);
        QCOMPARE(i.parameters.size(), 223);
        QVERIFY(i.text.startsWith(u"INSERT INTO `tournament` (`Tour`,`Time`,"_qs));
        QVERIFY(i.parameters.contains(u"July 03/2005 @ 14:05"_qs));
        // An INSERT sends the comment untrimmed: 6 characters with its own blanks, plus 244 more,
        // make 250. The UPDATE below sends "Note".
        QVERIFY(i.parameters.contains(u" Note "_qs + QString(244, u' ')));
        const webrow::Statement u = Mquery(u"hallone"_qs, -1);
        QVERIFY(u.text.endsWith(u" WHERE `Tid`=? AND `User1`=?;"_qs));
        // 222 values to set plus the two of the WHERE clause. The id is left out of the SET list,
        // but User1 is both set and used as a condition.
        QCOMPARE(u.parameters.size(), 224);
        // The parameters from index 222 on are the keys, id before account; the stored " T7" must
        // be trimmed.
        QCOMPARE(u.parameters.mid(222), (QStringList{u"T7"_qs, u"hallone"_qs}));
        QVERIFY(u.parameters.contains(u"Note"_qs));
    }

    // The final places of players on the chart: each player once, at the highest position
    // the alias stands on, by full name; a shared place lists the higher position first. Paid
    // places take the setup's names and amounts, the others their fixed names.
    void finalPlaces_data() {
        QTest::addColumn<int>("elimination");
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("prize");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("players");
        QTest::newRow("champion") << 2 << 1 << u"231.00"_qs << u"1st place    "_qs << u"Full name 1"_qs;
        QTest::newRow("second") << 2 << 2 << u"--------"_qs << u"2nd place    "_qs << u"Full name 2"_qs;
        QTest::newRow("third") << 2 << 3 << u"--------"_qs << u"3rd place    "_qs << u"Full name 3"_qs;
        QTest::newRow("fourth") << 2 << 4 << u"--------"_qs << u"4th place    "_qs << u"Full name 4"_qs;
        QTest::newRow("shared fifth") << 2 << 5 << u"12.00"_qs << u"5th - 6th    "_qs
                                      << u"Full name 5 - Full name 6"_qs;
        QTest::newRow("nobody yet") << 2 << 6 << u"--------"_qs << u"7th - 8th    "_qs << QString();
        // Double elimination pays eight places, so the twelfth takes its fixed name and dashes for
        // the prize, yet still lists its player.
        QTest::newRow("unpaid, with a player") << 2 << 12 << u"--------"_qs << u"49th to 64th"_qs
                                               << u"Full name 7"_qs;
        // Single elimination pays five places: the fifth from the setup, the sixth not.
        QTest::newRow("single: fifth paid") << 1 << 5 << u"12.00"_qs << u"5th - 6th    "_qs
                                            << QString();
        QTest::newRow("single: sixth unpaid") << 1 << 6 << u"--------"_qs << u"17th to 32nd"_qs
                                              << QString();
    }
    void finalPlaces() {
        QFETCH(int, elimination);
        QFETCH(int, place);
        Database db(7);
        db.c().mytour.Elimination = qint16(elimination);
        {
            // The grid is edited as a copy and has no effect until it is set back. Its index is
            // the place less one, so amount 4 belongs to the fifth place. An amount of 0, as for
            // the second place, shows as dashes.
            purse::Grid grid = db.c().setup.payoutGrid();
            grid.amount(0) = purse::Cell::of(231);
            grid.amount(1) = purse::Cell::of(0);
            grid.amount(4) = purse::Cell::of(12);
            db.c().setup.setPayoutGrid(grid);
        }
        // P1 stands on four positions and must be listed only for 255, the highest, as champion.
        for (int p : {255, 127, 126, 96}) db.at(p, u"P1"_qs); // the champion's way up
        for (int p : {254, 128}) db.at(p, u"P2"_qs);
        db.at(252, u"P3"_qs);
        db.at(250, u"P4"_qs);
        // P5 at 245 and P6 at 124 share the fifth place; the higher position puts P5 first.
        db.at(245, u"P5"_qs);
        db.at(124, u"P6"_qs);
        db.at(1, u"P7"_qs);
        // "Bye" and "N/A" fill chart positions without being players. They must add no name, so
        // place 12 expects Full name 7 alone.
        db.at(2, u"Bye"_qs);
        db.at(3, u"N/A"_qs);
        const webrow::FinalPlaces f = webrow::VarResult();
        QTEST(f.webPrize(place), "prize");
        QTEST(f.webPlace(place), "name");
        QTEST(f.webPlayer(place), "players");
        // Going through the chart, with its two non-players, must not raise an error report.
        QVERIFY(db.t.errors.reports.isEmpty());
    }

    void monthNumber_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("number");
        QTest::newRow("January") << u"January"_qs << u"01"_qs;
        QTest::newRow("blanks") << u" December  "_qs << u"12"_qs;
        // Outer blanks are ignored but letter case counts: "MARCH" gives an empty text, as a word
        // that is no month does.
        QTest::newRow("capitals") << u"MARCH"_qs << QString();
        QTest::newRow("placeholder") << u"Month"_qs << QString();
    }
    void monthNumber() {
        QFETCH(QString, name);
        QTEST(webrow::MonthNumber(name), "number");
    }
};

// Runs the tests without creating an application object, so nothing here may depend on one or on
// its event loop.
QTEST_APPLESS_MAIN(TestWebRows)
#include "tst_webrows.moc"
