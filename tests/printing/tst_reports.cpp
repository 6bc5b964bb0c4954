/*
 * Checks the contents and layout of the reports against fixed places on their pages. A test fills
 * the tournament record, the player file or the chart, prints one report onto a recording through
 * print(), and looks texts up by position with textAt, textsAt and column, or lines with hasLine.
 * Coordinates are in twips from the page's top left corner. Some tests rest on the fixture
 * tournament, others on the blank one they start with. One group runs playtour instead and reads
 * its PDF files as text.
 */
#include "chart/ChartGeometry.h"
#include "chart/PosState.h"
#include "play/FinalResults.h"
#include "printing/BreakPoolReport.h"
#include "printing/ChartReport85x11.h"
#include "printing/FlyerReport.h"
#include "printing/MatchResultsReport.h"
#include "printing/PlaceGroups.h"
#include "printing/PlayerListReport.h"
#include "printing/PrintRun.h"
#include "printing/PrintSurface.h"
#include "printing/PrintingFixture.h"
#include "printing/RankingReport.h"
#include "printing/ResultsBlock.h"
#include "printing/ResultsPage.h"
#include "printing/TourReport11x17.h"
#include "records/PlayerFile.h"
#include "records/PlayerRecord.h"
#include "records/SetTour.h"
#include "records/TourFile.h"
#include "support/RecordingSurface.h"
#include "support/TestContext.h"

#include <QProcess>
#include <QSet>
#include <QStandardPaths>
#include <QTest>
#include <memory>

namespace {

using Placed = RecordingOutput::Placed;

// Positions pass through floating-point scaling, so they are compared within a hundredth of a twip
// rather than exactly.
bool near(QPointF a, QPointF b) {
    return (a - b).manhattanLength() < 0.01;
}

// Returns the first match in drawing order, or nullptr. The pointer leads into the list passed in,
// so the caller must keep that list in a variable; a temporary would leave it dangling.
const Placed* textAt(const QList<Placed>& placed, QPointF at) {
    for (const Placed& p : placed)
        if (near(p.topLeft, at)) return &p;
    return nullptr;
}

// The texts at height y, left to right as drawn.
QStringList textsAt(const QList<Placed>& placed, double y) {
    // Nothing is sorted here: the list keeps the order of drawing, which is left to right only if
    // the report draws that way.
    QStringList out;
    for (const Placed& p : placed)
        if (qAbs(p.topLeft.y() - y) < 0.01) out << p.text;
    return out;
}

// The texts starting at x, top to bottom as drawn.
QStringList column(const QList<Placed>& placed, double x) {
    QStringList out;
    for (const Placed& p : placed)
        if (qAbs(p.topLeft.x() - x) < 0.01) out << p.text;
    return out;
}

// A line counts whichever end it was drawn from, so a report may change the direction of its
// strokes without failing a test.
bool hasLine(const RecordingPaintDevice& d, QLineF l) {
    const auto same = [](QPointF a, QPointF b) { return (a - b).manhattanLength() < 0.01; };
    for (const RecordingPaintDevice::Line& x : d.lines)
        if ((same(x.line.p1(), l.p1()) && same(x.line.p2(), l.p2())) ||
            (same(x.line.p1(), l.p2()) && same(x.line.p2(), l.p1())))
            return true;
    return false;
}

} // namespace

// The reports of inplay16.tor (the tournament Inplay16): 16 players P1..P16 registered by
// another computer's player database, double elimination, 9 Ball, drawn for 05 March 2008 at
// 07:30 PM, fourteen matches played (see tst_tourreport).
class TestReports : public QObject, PrintingFixture {
    Q_OBJECT

    // Report k as the print run draws it on a printer's recording.
    static std::unique_ptr<RecordingSurface> print(int k) { return printRecorded(Report(k)); }

private slots:
    void init() { begin(); }
    void cleanup() { end(); }

    // The texts each report places where its page fixes them; x -1 for a centred text (only its
    // height and text checked).
    void texts_data() {
        QTest::addColumn<int>("report");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("bold");
        // Gives each row its types, so the braces and literals in the table below need no casts.
        const auto row = [](const char* name, int report, QPointF at, const QString& text,
                            bool bold) {
            QTest::newRow(name) << report << at << text << bold;
        };
        // 11 x 17 Tour
        row("17: title", 1, {17600, 1700}, u"Inplay16 9 Ball Tournament"_qs, true);
        row("17: draw", 1, {17600, 1900}, u"Draw time: 05 March 2008 / 07:30 PM"_qs, true);
        row("17: ranking", 1, {19300, 2300}, u"Current tournament ranking"_qs, true);
        row("17: first place", 1, {18200, 2700}, u"1st place    "_qs, true);
        row("17: prize", 1, {17600, 2700}, u"96.00"_qs, true);
        row("17: position 1", 1, {10030, 1485}, u"P1"_qs, false);
        // 420 twips below position 1. The caption is expected as Bye, just as the record holds it.
        row("17: bye as stored", 1, {10030, 1485 + 420}, u"Bye"_qs, false);
        row("17: ready", 1, {14695, 4725}, u"P1"_qs, true);
        row("17: hall", 1, {19300, 14500}, u"Corner Pocket"_qs, false);
        // Drop numbers have a leading blank because they are printed as numbers, which keep a
        // place for the sign.
        row("17: drop 1", 1, {11875 - 405, 1785}, u" 1"_qs, false);
        // Adds up to x 9070 and y 1375 + 12600 - 15 = 13960.
        row("17: drop 1 losers", 1, {8125 + 945, 1375 + 420 * 30 - 15}, u" 1"_qs, false);
        // 8.5 x 11 Chart
        row("chart: title", 2, {500, 1600}, u"Inplay16 9 Ball Tournament"_qs, true);
        row("chart: draw", 2, {500, 1800}, u"05 March 2008 / 07:30 PM"_qs, true);
        row("chart: position 1", 2, {6630, 1385}, u"P1"_qs, false);
        row("chart: 125 ready", 2, {9935, 4625}, u"P1"_qs, true);
        row("chart: drop 31", 2, {10465 - 405, 7990}, u" 31"_qs, false);
        row("chart: drop 31 losers", 2, {375 + 945, 13295}, u" 31"_qs, false);
        // Player list
        row("list: title", 3, {500, 1600}, u"Inplay16 9 Ball Tournament"_qs, true);
        row("list: draw", 3, {500, 1800}, u"05 March 2008 / 07:30 PM"_qs, true);
        // The expected text comes from the report's own function, so this row checks where the
        // header stands, not its wording.
        row("list: header", 3, {500, 2100}, playerlist::header(), false);
        row("list: name", 3, {-1, 1600}, u"Player's list"_qs, true);
        // Ranking
        row("ranking: title", 5, {-1, 1700},
            u"Inplay16 tournament / Current ranking / Draw : 05 March 2008 / 07:30 PM"_qs, true);
        row("ranking: rule", 5, {-1, 2000}, QString(200, u'-'), false);
        row("ranking: prize", 5, {500, 2300}, u"96.00"_qs, true);
        // The trailing blanks belong to the text, and the comparison is exact, so they have to
        // stay.
        row("ranking: place", 5, {1300, 2300}, u"1st place    "_qs, true);
        row("ranking: hall", 5, {-1, 14900}, u"Corner Pocket"_qs, false);
        // Break pool
        row("break: rule", 6, {-1, 2000}, QString(200, u'-'), false);
        // Match results
        row("matches: title", 9, {-1, 1400}, u"Individual match results"_qs, true);
        row("matches: second", 9, {-1, 1700},
            u"Inplay16 9 Ball Billiard Tournament / Draw time: 05 March 2008 07:30 PM"_qs, true);
        row("matches: header", 9, {500, 2050},
            u"Score/Player   Status   Score/Player   Results"_qs, false);
        row("matches: first round", 9, {500, 2275}, u"8th A div."_qs, true);
    }
    void texts() {
        QFETCH(int, report);
        QFETCH(QPointF, at);
        QFETCH(QString, text);
        QFETCH(bool, bold);
        openFixture();
        const auto r = print(report);
        const auto placed = r->output().placed();
        const Placed* t = nullptr;
        // A fixed place is looked up by position alone, and the text is compared afterwards. A
        // centred text is searched by height and wording together, because its x depends on its
        // width.
        if (at.x() >= 0) {
            t = textAt(placed, at);
        } else {
            for (const Placed& p : placed)
                if (qAbs(p.topLeft.y() - at.y()) < 0.01 && p.text == text) t = &p;
        }
        // On failure the message lists what does stand at that height, which shows at once whether
        // the text moved or changed.
        QVERIFY2(t, qPrintable(textsAt(placed, at.y()).join(u'|')));
        QCOMPARE(t->text, text);
        QCOMPARE(t->font.bold(), bold);
        QVERIFY(m_t->errors.reports.isEmpty());
        QVERIFY(m_t->messages.texts().isEmpty());
    }

    // A draw whose year and time were never written (a blank tournament's record) prints
    // blanks for them, never NUL characters.
    void drawFieldsNeverWritten_data() {
        QTest::addColumn<int>("report");
        for (const Report k : {Report::Tour8x11, Report::Tour11x17, Report::Chart8x11,
                               Report::PlayerList, Report::Flyer, Report::BreakPool,
                               Report::CalcuttaReport, Report::MatchResults})
            QTest::addRow("report %d", int(k)) << int(k);
    }
    void drawFieldsNeverWritten() {
        QFETCH(int, report);
        openFixture();
        // Replaces both fields with their freshly constructed value, undoing what openFixture
        // loaded, so this has to come after it and before printing.
        c().mytour.DrawYear = decltype(c().mytour.DrawYear){};
        c().mytour.DrawTime = decltype(c().mytour.DrawTime){};
        const auto r = print(report);
        bool drawn = false;
        for (const Placed& p : r->output().placed()) {
            QVERIFY2(!p.text.contains(QChar(u'\0')), qPrintable(p.text));
            // The date with the year blanked: one separating blank and four for the missing
            // digits. Finding it at least once proves that the report prints the draw at all;
            // without that, the search for NUL characters would pass on a page that has no date.
            drawn = drawn || p.text.contains(u"05 March     "_qs);
        }
        QVERIFY(drawn);
    }

    // The two chart pages: every box where its geometry puts it, and the finals' connectors.
    void chartGeometry_data() {
        QTest::addColumn<int>("report");
        QTest::addColumn<QList<QLineF>>("lines");
        // A third of 620, about 206.67 twips: how far the connector runs out to the left before it
        // turns down. On the 8.5 x 11 page that is x 375 - 206.67 = 168.33.
        const double third = 620 / 3.0;
        // 10857.5 is the middle of the upright from 8405 to 13310, where the connector leaves it.
        // On the 11 x 17 page the same upright runs from 8505 to 13410, with its middle at
        // 10957.5.
        QTest::newRow("8.5 x 11 Chart")
            << 2
            << QList<QLineF>{{685, 8405, 685, 13310},        {685, 10857.5, 375 - third, 10857.5},
                             {375 - third, 10857.5, 375 - third, 15095},
                             {375 - third, 15095, 10465, 15095}, {11085, 15005, 11085, 8200},
                             {11705, 10955, 11705, 11360},   {11705, 11555, 11705, 11960},
                             {8785, 2120 - 210, 8785, 2120 + 420},
                             {375 + 930, 8210 - 2190, 375 + 930, 8210 + 2400}};
        QTest::newRow("11 x 17 Tour")
            << 1
            << QList<QLineF>{{685, 8505, 685, 13410},          {685, 10957.5, 685 - third, 10957.5},
                             {685 - third, 10957.5, 685 - third, 15195},
                             {685 - third, 15195, 15595, 15195}, {16525, 15105, 16525, 8300},
                             {17145, 11055, 17145, 11460},       {17145, 11655, 17145, 12060},
                             {12805, 2220 - 210, 12805, 2220 + 420}};
    }
    void chartGeometry() {
        QFETCH(int, report);
        QFETCH(QList<QLineF>, lines);
        const auto r = print(report); // a blank tournament: the geometry is fixed
        // Both functions take a position from 1 to 255 and return its corner, so the checks below
        // serve either page.
        const auto place = report == 2 ? chart85::place : tour17::place;
        const auto& boxes = r->device().boxes;
        QCOMPARE(boxes.size(), 255);
        // Corners go into a set because the boxes need not be drawn in the order of their
        // positions.
        QSet<QPair<int, int>> corners;
        for (const auto& b : boxes) corners.insert({int(b.box.left()), int(b.box.top())});
        for (int p = 1; p <= 255; ++p) {
            const QPoint at = place(p);
            // Positions 129 to 160 stand 15 twips off the place the geometry gives: odd ones
            // lower, even ones higher. So 129 is looked for at y + 15 and 130 at y - 15.
            const int shift = p >= 129 && p <= 160 ? (p % 2 ? 15 : -15) : 0;
            QVERIFY2(corners.contains({at.x(), at.y() + shift}), qPrintable(QString::number(p)));
        }
        QCOMPARE(boxes.first().box.size(), QSizeF(930, 195));
        for (const QLineF& l : lines)
            QVERIFY2(hasLine(r->device(), l),
                     qPrintable(QStringLiteral("%1,%2 %3,%4")
                                    .arg(l.x1()).arg(l.y1()).arg(l.x2()).arg(l.y2())));
        // Each of the 31 drop numbers twice, regular, with its tick.
        int numbers = 0;
        // Picks the drop numbers out of the page's texts by their leading blank, a value above
        // zero and regular type. Prizes such as 96.00 do not count, as toInt gives 0 for them.
        for (const Placed& p : r->output().placed())
            numbers += p.text.startsWith(u' ') && p.text.trimmed().toInt() > 0 && !p.font.bold();
        QCOMPARE(numbers, 62);
        QVERIFY(m_t->errors.reports.isEmpty());
    }

    // The ranking report, the results window, closing and the tour charts' results read one
    // standing: the same places with the same players in the same order.
    void oneStanding() {
        openFixture();
        QStringList expected;
        // Groups without a player are left out, since the reports have no names to print for them;
        // the names of a shared place are joined with a dash.
        for (const PlaceGroup& g : placeGroups(u"test"_qs)) {
            QStringList names;
            for (const PlaceGroup::Player& p : g.players) names << p.id.name;
            if (!names.isEmpty()) expected << names.join(u" - "_qs);
        }
        // Guards against a standing so short that the comparisons below would prove little.
        QVERIFY(expected.size() >= 4);
        const auto ranking = print(5);
        // The names stand at x 2500 on both reports. column takes every text that starts there, so
        // anything else printed at that x would break the comparison.
        QCOMPARE(column(ranking->output().placed(), 2500), expected);
        const auto tour = print(0);
        QCOMPARE(column(tour->output().placed(), 2500), expected);
        RecordingPaintDevice window(QSize(ResultsPage::Width, ResultsPage::Height), 1440);
        {
            ResultsPage page(window);
            // The pointer leads to a local object and has to be cleared before the block ends, or
            // the printing state would keep the address of a destroyed page. The block also closes
            // the page before its texts are read.
            c().printing.frmWinner = &page;
            int y = 800;
            GetResult(y, false);
            c().printing.frmWinner = nullptr;
        }
        QStringList shown;
        for (const RecordingPaintDevice::Text& t : window.texts)
            if (qAbs(t.at.x() - 2500) < 0.5) shown << t.text;
        QCOMPARE(shown, expected);
    }

    // The break pool: long entries up to 186 tickets, short ones from 187, seven columns a
    // sheet and the rest on further sheets; the tickets drawn in bold italics.
    void breakPoolColumns_data() {
        QTest::addColumn<int>("tickets");
        QTest::addColumn<int>("ticket");
        QTest::addColumn<QPointF>("at");
        QTest::addColumn<int>("sheet"); // the sheet the ticket stands on
        // A column holds 62 rows, from y 2200 to 14400 in steps of 200, so three columns of long
        // entries end with ticket 186.
        QTest::newRow("186: the last") << 186 << 186 << QPointF(8300, 14400) << 1;
        // One ticket more switches the report to short entries in columns 1600 apart. Ticket 187
        // follows three full columns of 62 and heads the fourth, at x 500 + 3 * 1600 = 5300.
        QTest::newRow("187: fourth column") << 187 << 187 << QPointF(5300, 2200) << 1;
        QTest::newRow("434: seventh column") << 434 << 434 << QPointF(10100, 14400) << 1;
        // Seven columns of 62 hold 434 tickets, so 435 opens the second sheet at the very point
        // where ticket 1 stands on the first.
        QTest::newRow("435: next sheet") << 435 << 435 << QPointF(500, 2200) << 2;
        // 640 - 434 = 206 tickets fall on sheet two: three full columns and 20 more, so the last
        // is in row 20 of the fourth column, at y 2200 + 200 * 19 = 6000.
        QTest::newRow("640: the last") << 640 << 640 << QPointF(500 + 3 * 1600, 2200 + 200 * 19)
                                       << 2;
    }
    void breakPoolColumns() {
        QFETCH(int, tickets);
        QFETCH(int, ticket);
        QFETCH(QPointF, at);
        QFETCH(int, sheet);
        openFixture();
        TourRecord& r = c().mytour;
        // Spreads the tickets over the 16 players: ticket 1 goes to player 2, ticket 16 to player
        // 1. All tickets beyond the wanted number are set to 0.
        for (int i = 1; i <= 640; ++i) r.BreakTicket(i) = i <= tickets ? r.PlayerId(1 + i % 16) : 0;
        r.TicketsToDraw = 5;
        const auto out = print(6);
        const auto placed = out->output().placed();
        const Placed* t = nullptr;
        qsizetype index = -1;
        for (qsizetype i = 0; i < placed.size(); ++i)
            if (placed[i].text.startsWith(QString::number(ticket).leftJustified(4) + u"- "_qs)) {
                t = &placed[i];
                index = i;
            }
        QVERIFY(t);
        QVERIFY2(near(t->topLeft, at), qPrintable(QStringLiteral("%1,%2").arg(t->topLeft.x())
                                                     .arg(t->topLeft.y())));
        QCOMPARE(out->output().breaks.size(), sheet - 1);
        // The place alone does not tell the sheet. A text recorded at or after the count noted by
        // the first break was drawn after it.
        if (sheet > 1) QVERIFY(index >= out->output().breaks.first().texts);
        // Names from the tournament: its players belong to another database.
        QVERIFY(t->text.contains(r.Alias(1 + ticket % 16).text()));
        QVERIFY(!t->font.bold());
        // Tickets 5 and 6 lie on either side of the limit set by TicketsToDraw = 5: the fifth must
        // be bold and italic, the sixth neither.
        for (const Placed& p : placed) {
            if (!p.text.startsWith(u"5   - "_qs) && !p.text.startsWith(u"6   - "_qs)) continue;
            QCOMPARE(p.font.bold(), p.text.startsWith(u'5'));
            QCOMPARE(p.font.italic(), p.text.startsWith(u'5'));
        }
        QVERIFY(m_t->errors.reports.isEmpty());
    }

    // A player record that cannot be read prints the registration's alias and "N/A", never
    // the player read before.
    void playerListUnreadableRecord() {
        openFixture();
        const QString path = playerfile::path(c().dataPath);
        PlayerRecord first;
        first.Alias = u"Alpha"_qs;
        first.FullName = u"Alpha Person"_qs;
        first.History(1).Used = -1;
        first.History(1).Prize = 40;
        OpenRecordFile& file = c().players.playerFile;
        QVERIFY(file.open(path) != OpenRecordFile::Opened::Unreadable);
        QVERIFY(playerfile::write(file, 1, first));
        // Only with the database linked does the list take names from the player file, so this
        // flag decides what the test exercises.
        c().records.dbLinked = true;
        TourRecord& r = c().mytour;
        // Player 1 has the record just written. His line comes first, so a report that reused the
        // last record read would show Alpha again on the second line.
        r.PlayerId(1) = 1;
        r.PlayerId(2) = 99; // no such record
        const auto out = print(3);
        // The first two list lines stand at y 2400 and 2600.
        const auto lines = textsAt(out->output().placed(), 2400) + textsAt(out->output().placed(), 2600);
        QCOMPARE(lines.size(), 2);
        QVERIFY2(lines[0].startsWith(u"01   Alpha     Alpha Person                1    40.00"_qs),
                 qPrintable(lines[0]));
        // N/A replaces the name, the tour count and the gain, so this line has no decimal point in
        // its gain column. The comparison below therefore starts at character 60 in the other
        // line, past its 40.00.
        QVERIFY2(lines[1].startsWith(u"02   "_qs + r.Alias(2).raw() +
                                     u"  N/A                       N/A      N/A"_qs),
                 qPrintable(lines[1]));
        // The columns after it stand where the others' do.
        QCOMPARE(lines[1].indexOf(u'.'), lines[0].indexOf(u'.', 60));
    }

    // Tour & Gain counts the history from its first entry to the first unused one, at most all
    // 25, and adds their prizes (entry e won e).
    void playerListHistory_data() {
        QTest::addColumn<int>("entries");
        QTest::addColumn<int>("gap"); // an entry left unused among them; 0 none
        QTest::addColumn<QString>("tourAndGain");
        QTest::newRow("empty") << 0 << 0 << u"   0     0.00"_qs;
        // 1 + 2 + ... + 25 = 325: every entry is counted, the last included.
        QTest::newRow("all 25") << 25 << 0 << u"  25   325.00"_qs;
        // Entries 1 and 2 count, with a gain of 1 + 2 = 3. Entry 4 is used and won 4, but it comes
        // after the gap and is ignored.
        QTest::newRow("unused third entry") << 4 << 3 << u"   2     3.00"_qs;
    }
    void playerListHistory() {
        QFETCH(int, entries);
        QFETCH(int, gap);
        QFETCH(QString, tourAndGain);
        openFixture();
        PlayerRecord player;
        player.Alias = u"Alpha"_qs;
        player.FullName = u"Alpha Person"_qs;
        for (int e = 1; e <= entries; ++e) {
            // Used is a flag with -1 for yes. The prize is written in the gap as well, so a report
            // that skipped only the count would show a wrong sum.
            player.History(e).Used = e == gap ? 0 : -1;
            player.History(e).Prize = e;
        }
        OpenRecordFile& file = c().players.playerFile;
        QVERIFY(file.open(playerfile::path(c().dataPath)) != OpenRecordFile::Opened::Unreadable);
        QVERIFY(playerfile::write(file, 1, player));
        c().records.dbLinked = true;
        c().mytour.PlayerId(1) = 1;
        const auto out = print(3);
        const QStringList line = textsAt(out->output().placed(), 2400);
        QCOMPARE(line.size(), 1);
        // Characters 40 to 52 hold the count in four places and the gain in nine.
        QCOMPARE(line[0].mid(40, 13), tourAndGain);
    }

    // The comment's wrapping: at the last blank within the line, the closing mark on the last
    // line only, and a word wider than a line broken at its width (the block always ends).
    void commentWrapping_data() {
        QTest::addColumn<QString>("comment");
        QTest::addColumn<QStringList>("lines");
        // One character is 10 wide; a line takes 100.
        QTest::newRow("short") << u"Bring cue"_qs << QStringList{u"\"Bring cue\""_qs};
        // The opening mark and "aaaa bbbb" fill the ten places exactly. The blank at the break
        // moves to the start of the next line instead of vanishing.
        QTest::newRow("at a blank")
            << u"aaaa bbbb cccc"_qs << QStringList{u"\"aaaa bbbb"_qs, u" cccc\""_qs};
        // The opening mark takes one place, leaving nine letters for the first line and ten for
        // the second.
        QTest::newRow("one long word")
            << u"abcdefghijklmnopqrstuvwxy"_qs
            << QStringList{u"\"abcdefghi"_qs, u"jklmnopqrs"_qs, u"tuvwxy\""_qs};
        // "cdefghijk" is one letter short of a full line, and the blank before it is gone. The
        // last line has ten letters and the closing mark, which may run past the width.
        QTest::newRow("long word after a blank")
            << u"ab cdefghijklmnopqrstu"_qs
            << QStringList{u"\"ab"_qs, u"cdefghijk"_qs, u"lmnopqrstu\""_qs};
    }
    void commentWrapping() {
        QFETCH(QString, comment);
        QFETCH(QStringList, lines);
        // A made-up measure of 10 per character replaces the font, so the expected lines do not
        // depend on the fonts installed.
        QCOMPARE(flyer::commentLines(comment, 100, [](const QString& t) { return 10.0 * t.size(); }),
                 lines);
    }

    // playtour prints every report of the fixture into a PDF file; its texts read back.
    void playtourPdfs_data() {
        QTest::addColumn<int>("report");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("11 x 17 Tour") << 1 << QStringList{u"Inplay16 9 Ball Tournament"_qs,
                                                         u"Current tournament ranking"_qs,
                                                         u"P3 (alias) - P1 (alias)"_qs};
        QTest::newRow("8.5 x 11 Chart") << 2 << QStringList{u"05 March 2008 / 07:30 PM"_qs};
        QTest::newRow("Player list") << 3 << QStringList{u"Player's list"_qs, u"01   P1"_qs};
        QTest::newRow("Flyer") << 4 << QStringList{u"Inplay16 9 Ball Billiard Tournament"_qs,
                                                   u"Tournament / Payout table"_qs,
                                                   u"Payout example / Various entry range"_qs};
        QTest::newRow("Ranking")
            << 5
            << QStringList{u"Inplay16 tournament / Current ranking / Draw : 05 March 2008"_qs,
                           u"13 to 16th"_qs};
        QTest::newRow("Break pool") << 6 << QStringList{u"Break Pool draw: -1 tickets - Pot: 0.00"_qs};
        QTest::newRow("Results/scores")
            << 9 << QStringList{u"Individual match results"_qs, u"8th A div."_qs,
                                u"opposing"_qs, u"in progress"_qs};
    }
    void playtourPdfs() {
        QFETCH(int, report);
        QFETCH(QStringList, texts);
        // Checked before playtour is started, since only reading the text back needs the tool.
        if (QStandardPaths::findExecutable(u"pdftotext"_qs).isEmpty())
            QSKIP("poppler-utils (pdftotext) is not installed");
        QProcess p;
        p.setWorkingDirectory(m_t->dir());
        p.start(QStringLiteral(MAROVEX_PLAYTOUR), {});
        // The report goes to a relative name, which lands in the working directory set above. The
        // messages command would print whatever went wrong.
        p.write(QStringLiteral("open %1/inplay16.tor\nprint %2 report.pdf\nmessages\n")
                    .arg(QStringLiteral(MAROVEX_FIXTURES))
                    .arg(report)
                    .toUtf8());
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        // Empty output means that no message was raised, the counterpart to the exit code, which
        // does not show a failed print.
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()), QString());
        QProcess text;
        // -layout keeps the columns and runs of blanks as they stand on the page; without it a
        // text such as "01   P1" could not be found.
        text.start(u"pdftotext"_qs, {u"-layout"_qs, m_t->dir() + u"/report.pdf"_qs, u"-"_qs});
        QVERIFY(text.waitForFinished(30000));
        const QString page = QString::fromUtf8(text.readAllStandardOutput());
        for (const QString& t : texts) QVERIFY2(page.contains(t), qPrintable(t));
    }

    // The player list at its edges: no registration prints the header alone; 64 with names at
    // their full widths and characters outside ASCII print 64 lines of one width, the last at
    // y 15000, on one page.
    void playerListEdges_data() {
        QTest::addColumn<int>("registrations");
        QTest::newRow("none") << 0;
        QTest::newRow("64") << 64;
    }
    void playerListEdges() {
        QFETCH(int, registrations);
        TourRecord& r = c().mytour;
        // Unlinked, so the names come from the registrations filled in below and no player file is
        // needed.
        c().records.dbLinked = false;
        for (int k = 1; k <= registrations; ++k) {
            r.Alias(k) = u"Zoë%1"_qs.arg(k, 4, 10, QLatin1Char('0'));
            r.CalcOwner(k) = u"Ångström Œuvre Façade Ltd"_qs;
            r.Wager(k) = 150;
            // Has to follow the assignments, because the entry is built from registration k as it
            // stands in the record.
            c().players.addRegistration(RegisteredPlayer::of(r, k));
        }
        const auto out = print(3);
        const auto placed = out->output().placed();
        QStringList lines;
        for (const Placed& p : placed)
            if (p.topLeft.y() >= 2400 - 0.01) lines << p.text;
        QCOMPARE(lines.size(), registrations);
        QVERIFY(out->output().breaks.isEmpty());
        // With no registration the list is empty, and last() must not be called on it.
        if (registrations) {
            QVERIFY(textAt(placed, {500, 15000}));
            // Counted in QString characters, so an accented letter is one, like any other; padding
            // by encoded bytes would make these lines too short.
            for (const QString& l : lines) QCOMPARE(l.size(), 112);
            QVERIFY(lines.last().startsWith(u"64   Zoë0064   -----"_qs));
            QVERIFY(lines.last().endsWith(u"Ångström Œuvre Façade Ltd"_qs));
        }
        QVERIFY(m_t->errors.reports.isEmpty());
    }

    // A tournament of another player database names the holders by the registrations'
    // aliases, never by this computer's records of the same numbers; its own database by the
    // records.
    void breakPoolNames_data() {
        QTest::addColumn<bool>("linked");
        QTest::addColumn<bool>("registered"); // the ticket's holder is registered
        QTest::addColumn<QString>("entry");
        QTest::newRow("another database") << false << true << u"1   - P1       "_qs;
        QTest::newRow("this database") << true << true << u"1   - Local    Local Player"_qs;
        // A ticket whose holder is unknown prints N/A and a blank full name of 26 characters, so
        // what follows keeps its column.
        QTest::newRow("another database, nobody holds it")
            << false << false << u"1   - N/A     "_qs + QString(26, u' ');
        QTest::newRow("this database, nobody holds it")
            << true << false << u"1   - N/A     "_qs + QString(26, u' ');
    }
    void breakPoolNames() {
        QFETCH(bool, linked);
        QFETCH(bool, registered);
        QFETCH(QString, entry);
        openFixture();
        TourRecord& r = c().mytour;
        PlayerRecord local;
        local.Alias = u"Local"_qs;
        local.FullName = u"Local Player"_qs;
        OpenRecordFile& file = c().players.playerFile;
        QVERIFY(file.open(playerfile::path(c().dataPath)) != OpenRecordFile::Opened::Unreadable);
        // Stored under the very number that the tournament's first player has. This creates the
        // clash: the same number means one person here and another in the tournament's own
        // database.
        QVERIFY(playerfile::write(file, r.PlayerId(1), local));
        c().records.dbLinked = linked;
        // 900 belongs to no registration and to no record written here, yet it is not 0, so the
        // ticket still gets its line.
        r.BreakTicket(1) = registered ? r.PlayerId(1) : qint16(900);
        r.BreakTicket(2) = 0;
        const auto out = print(6);
        const auto placed = out->output().placed();
        const Placed* t = textAt(placed, {500, 2200});
        QVERIFY(t);
        QVERIFY2(t->text.startsWith(entry), qPrintable(t->text));
        QVERIFY(m_t->errors.reports.isEmpty());
    }

    // Every match of a double elimination ready: 127 lines under 13 headings over two columns,
    // the second with its own header; with "N/A" on 128 the list ends with the first final.
    void matchResultsColumns_data() {
        QTest::addColumn<bool>("secondFinal");
        QTest::addColumn<int>("lines");
        QTest::newRow("both finals") << true << 127;
        QTest::newRow("first final decided it") << false << 126;
    }
    void matchResultsColumns() {
        QFETCH(bool, secondFinal);
        QFETCH(int, lines);
        c().mytour.Elimination = 2;
        // Double elimination is set in the record and in the setup option alike, so the report
        // finds the same answer in both.
        c().setup.setOptionSelected(SetupOption::Elimination, 1);
        ChartModel& chart = c().chart.model;
        // Two positions make a match, so 254 ready positions give the 127 lines expected.
        for (int p = 1; p <= 254; ++p) {
            chart.setState(p, PosState::PosReady);
            chart.setCaption(p, u"Q%1"_qs.arg(p));
        }
        if (!secondFinal) chart.setCaption(128, u"N/A"_qs);
        const auto out = print(9);
        const auto placed = out->output().placed();
        int games = 0, headings = 0;
        QSet<double> columns;
        for (const Placed& p : placed) {
            // The blanks on both sides keep this to match lines; headings and column headers do
            // not contain the word in this form.
            if (p.text.contains(u" opposing "_qs)) {
                ++games;
                columns.insert(p.topLeft.x());
                QVERIFY(p.topLeft.y() <= 15000 + 175);
            }
            // Counts only bold texts ending in "div.", which leaves out the heading of the finals:
            // 12 here and that one make 13.
            headings += p.font.bold() && p.text.endsWith(u"div."_qs);
        }
        QCOMPARE(games, lines);
        // Exactly these two left edges: a match at any other x, or none in the second column,
        // fails.
        QCOMPARE(columns, (QSet<double>{500, 6500}));
        QCOMPARE(headings, 12); // the two finals share theirs
        // Makes sure the second header exists before the next line reads through the pointer.
        QVERIFY(textAt(placed, {6500, 2050}));
        QCOMPARE(textAt(placed, {6500, 2050})->text, textAt(placed, {500, 2050})->text);
        QVERIFY(m_t->errors.reports.isEmpty());
    }
};

QTEST_MAIN(TestReports)
#include "tst_reports.moc"
