/*
 * Prints the Calcutta report and its receipt onto a recording surface, then looks up the recorded
 * texts, lines, boxes, fonts and page breaks by their position in twips. The usual path is
 * auction() to fill the record and the registrations, printRecorded() to run the print job, and
 * the small helpers below to find what landed where. Expected prize amounts come from
 * calcutta::settle() on the same record, so the money checks prove that paper and settlement
 * agree. Tests that need a played tournament drop the context made by init() and work on the one
 * inside a Field. The last test drives the separate playtour program and reads its PDF files back
 * as text.
 */
#include "../play/PlayFixture.h"
#include "calcutta/CalcuttaPrizes.h"
#include "platform/Format.h"
#include "printing/CalcuttaAuction.h"
#include "printing/CalcuttaBlocks.h"
#include "printing/CalcuttaReceipt.h"
#include "printing/CalcuttaReport.h"
#include "printing/PrintRun.h"
#include "printing/PrintingFixture.h"
#include "printing/PrintSurface.h"
#include "records/TourFile.h"
#include "records/ValueRange.h"
#include "support/RecordingSurface.h"
#include "support/ScriptedClock.h"
#include "support/TestContext.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTest>

namespace {

using Placed = RecordingOutput::Placed;

// The texts placed at (x, y); x -1 for any x.
QStringList textsAt(const QList<Placed>& placed, double x, double y) {
    // The result keeps the drawing order and holds each match, so comparing it with a list of one
    // text also proves that nothing else was drawn on that spot. The 0.01 tolerance absorbs
    // floating point noise in the coordinates.
    QStringList out;
    for (const Placed& p : placed)
        if (qAbs(p.topLeft.y() - y) < 0.01 && (x < 0 || qAbs(p.topLeft.x() - x) < 0.01))
            out << p.text;
    return out;
}
// Returns the first match, or null when nothing lies there. The pointer goes into the caller's
// list, so that list must stay alive and unchanged while the pointer is used.
const Placed* placedAt(const QList<Placed>& placed, double x, double y) {
    for (const Placed& p : placed)
        if (qAbs(p.topLeft.y() - y) < 0.01 && qAbs(p.topLeft.x() - x) < 0.01) return &p;
    return nullptr;
}
// Drawing order is kept, which lets pages() check the order of the page footers and of the blocks
// as well as their texts.
QStringList startingWith(const QList<Placed>& placed, const QString& head) {
    QStringList out;
    for (const Placed& p : placed)
        if (p.text.startsWith(head)) out << p.text;
    return out;
}
// Measured with the font the text was placed in. Callers add the result to an x position to find
// where a text ends or where its centre lies.
double widthOf(const Placed& p) {
    return QFontMetricsF(p.font).horizontalAdvance(p.text);
}

// Plays the field out, the first ready match's upper player winning each time.
void playOut(Field& f) {
    // Opponents sit at an odd position and the even one after it, up to 253 and 254. The scan
    // stops at the first pair with both sides ready: with 1 and 2 ready, p is 1 and the player at
    // 1 wins. Play ends when TourState reaches 2 or no match is ready, and 300 turns is the cap
    // that stops a chart that never finishes. The answer to the closing question has to be queued
    // before this is called.
    for (int turn = 0; turn < 300 && f.c().mytour.TourState < 2; ++turn) {
        int p = 0;
        for (int q = 1; q <= 253 && !p; q += 2)
            if (f.state(q) == PosState::PosReady && f.state(q + 1) == PosState::PosReady) p = q;
        if (!p) break;
        f.win(p);
    }
}

// An amount as the report's columns hold it: two decimals, padded on the left to 8 characters, so
// 250.5 becomes two blanks and "250.50". A longer amount is not cut and would shift the characters
// after it in a row.
QString amt(double v) {
    return format::mask(v, u"####0.00").rightJustified(8, u' ');
}

} // namespace

// Each data row runs between its own init() and cleanup(), so a record changed by one row, or by
// printing, cannot reach the next.
class TestCalcuttaReport : public QObject {
    Q_OBJECT

    std::unique_ptr<TestContext> m_t;
    // The fixed time makes the printed date predictable: the header shows it as "March 05/2024 @
    // 14:30". The contexts hold only a pointer to this clock, which is why it is a member here and
    // outlives each context.
    ScriptedClock m_clock{QDateTime(QDate(2024, 3, 5), QTime(14, 30))};
    AppContext& c() { return m_t->app(); }

private slots:
    void init() {
        // The context comes first because the hall, the clock and the tournament fields are all
        // set on it. The name, game type and draw fields together give the tournament line that
        // header() and receipt() expect, where GameType 1 reads "9 Ball".
        m_t = std::make_unique<TestContext>();
        m_t->completeHall();
        c().clock = &m_clock;
        c().mytour.TourName = u"Spring"_qs;
        c().mytour.GameType = 1;
        c().mytour.DrawDay = u"05"_qs;
        c().mytour.DrawMonth = u"March"_qs;
        c().mytour.DrawYear = u"2024"_qs;
        c().mytour.DrawTime = u"07:30 PM"_qs;
    }
    // For the tests that have already dropped the context in favour of a Field, this reset does
    // nothing.
    void cleanup() { m_t.reset(); }

    // The grid at its corner: the title 650 right of and 250 above it, a cell's text centred in
    // its 615 x 225 cell every 240 twips, the lines between the cells and the outline.
    void grid_data() {
        // Single elimination lists four paid places and double lists six. With the elimination not
        // set the percentages still come from the double table, but the place names stay empty.
        QTest::addColumn<int>("elimination");
        QTest::addColumn<QStringList>("places");
        QTest::addColumn<QString>("firstPct"); // place 1 of range 2
        QTest::newRow("single") << 1
                                << QStringList{u"1st"_qs, u"2nd"_qs, u"3rd & 4th"_qs,
                                               u"5 to 8th"_qs}
                                << u"40.0%"_qs;
        QTest::newRow("double") << 2 << QStringList{u"1st"_qs, u"2nd"_qs,       u"3rd"_qs,
                                                    u"4th"_qs, u"5th & 6th"_qs, u"7th & 8th"_qs}
                                << u"30.0%"_qs;
        QTest::newRow("not set: the double table, no names")
            << 0 << QStringList{u""_qs, u""_qs, u""_qs, u""_qs, u""_qs, u""_qs} << u"30.0%"_qs;
    }
    void grid() {
        QFETCH(int, elimination);
        QFETCH(QStringList, places);
        TourRecord& r = c().mytour;
        r.Elimination = qint16(elimination);
        calcuttaTables(r);
        r.CalcD(1, 3) = r.CalcS(1, 3) = 0; // a range without a bound: no header
        r.CalcD(3, 2) = r.CalcS(3, 2) = 0; // place 2 unpaid: an empty cell
        RecordingSurface out;
        PrintCalcuttaGrid(out.surface(), 7900, 2850);
        const auto placed = out.output().placed();
        QCOMPARE(textsAt(placed, 8550, 2600),
                 QStringList(u"Calcutta prizes distribution table"_qs));
        // One header row plus the places: 5 rows for single elimination, otherwise 7, the unset
        // case included.
        const int rows = elimination == 1 ? 5 : 7;
        // Finds a cell's text by its centre, because the left edge of centred text depends on its
        // width. Columns repeat every 630 twips, a 615 wide cell plus 15 for the line, so cell (1,
        // 2) starts at 8545, has its centre at 8852.5 and its top at 2865. The centre gets a wider
        // tolerance of 0.5 because it rests on font metrics. Two texts in one cell come back
        // joined by a bar and fail the comparison.
        const auto cellText = [&](int row, int col) {
            QStringList in;
            for (const Placed& p : placed) {
                const double left = 7900 + 15 + (col - 1) * 630;
                if (qAbs(p.topLeft.y() - (2850 + 15 + (row - 1) * 240)) < 0.01 &&
                    qAbs(p.topLeft.x() + widthOf(p) / 2 - (left + 307.5)) < 0.5)
                    in << p.text;
            }
            return in.join(u'|');
        };
        QCOMPARE(cellText(1, 1), u"Players"_qs);
        for (int j = 0; j < places.size(); ++j) QCOMPARE(cellText(j + 2, 1), places[j]);
        QCOMPARE(cellText(1, 2), u"<= 64"_qs);
        QCOMPARE(cellText(1, 3), QString());
        QTEST(cellText(2, 2), "firstPct");
        QCOMPARE(cellText(3, 2), QString());
        const auto& d = out.device();
        // Six columns need 5 vertical lines and the rows need one line fewer than their number, so
        // single elimination gives 5 + 4 = 9 and double 5 + 6 = 11. The verticals are drawn first:
        // the first line recorded is the one at 8530 and the last is the lowest horizontal, at
        // 3810 for single elimination. The outline is a box and is not counted among the lines.
        QCOMPARE(d.lines.size(), 5 + rows - 1);
        QCOMPARE(d.lines.first().line, QLineF(7900 + 630, 2865, 7900 + 630, 2850 + rows * 240));
        QCOMPARE(d.lines.last().line,
                 QLineF(7915, 2850 + (rows - 1) * 240, 7900 + 6 * 630, 2850 + (rows - 1) * 240));
        QCOMPARE(d.boxes.size(), 1);
        QCOMPARE(d.boxes.first().box, QRectF(7900, 2850, 6 * 630, rows * 240));
        QCOMPARE(out.surface().Font, u"MS Serif"_qs);
        QVERIFY(m_t->errors.reports.isEmpty());
    }

    // The wager block below y: its separator at y + 500, three columns of five lines from
    // y + 900, and y + 2100 returned and left in y.
    void wagerBlock_data() {
        // Closed and paid take -1 for yes and 0 for no, as the record stores them. The right
        // column lists just the three texts that change with the state; the two fixed lines are
        // inserted by the test itself.
        QTest::addColumn<int>("tourState");
        QTest::addColumn<int>("closed");
        QTest::addColumn<double>("prize");
        QTest::addColumn<int>("paid");
        QTest::addColumn<bool>("filled"); // the buyer's address, city, contact, memo and id
        QTest::addColumn<QStringList>("right");
        QTest::addColumn<QString>("payment");
        QTest::newRow("in progress, unpaid, nothing known")
            << 1 << 0 << 0.0 << 0 << false
            << QStringList{u"RECORD OF WIN: "_qs, u"Cash Prize Amount: To be determined"_qs,
                           u"Identification: "_qs + QString(31, u'_')}
            << u"PAYMENT OF WAGER NOT RECEIVED"_qs;
        QTest::newRow("completed, won, paid")
            << 2 << 0 << 250.5 << -1 << true
            << QStringList{u"RECORD OF WIN: "_qs, u"Cash Prize Amount: 250.50"_qs,
                           u"Identification: DL 1234"_qs}
            << u"Thank you, best of luck !"_qs;
        QTest::newRow("closed, the champion's buyer")
            << 2 << -1 << 250.0 << -1 << true
            << QStringList{u"RECORD OF WIN: **** WINNER ****"_qs, u"Cash Prize Amount: 250.00"_qs,
                           u"Identification: DL 1234"_qs}
            << u"Thank you, best of luck !"_qs;
        // A prize of zero reads differently by state: "To be determined" while play goes on, but
        // "Better luck next time" once the tournament is closed. The second text has two blanks
        // after its colon, and the comparison is exact.
        QTest::newRow("closed, nothing won")
            << 2 << -1 << 0.0 << -1 << true
            << QStringList{u"RECORD OF WIN: "_qs, u"Cash Prize Amount:  Better luck next time"_qs,
                           u"Identification: DL 1234"_qs}
            << u"Thank you, best of luck !"_qs;
    }
    void wagerBlock() {
        QFETCH(int, tourState);
        QFETCH(int, closed);
        QFETCH(double, prize);
        QFETCH(int, paid);
        QFETCH(bool, filled);
        TourRecord& r = c().mytour;
        r.TourState = qint16(tourState);
        r.Closed = qint16(closed);
        const int slot = 7;
        r.Alias(slot) = u"Ace"_qs;
        // The blanks around the name are deliberate: the block has to print "Name: Joe Owner"
        // without them.
        r.CalcOwner(slot) = u" Joe Owner "_qs;
        r.Wager(slot) = 1234.5;
        r.WagerPaid(slot) = qint16(paid);
        r.CalcPrize(slot) = prize;
        if (filled) {
            r.OwnerAddress(slot) = u"12 Main St"_qs;
            r.OwnerCity(slot) = u"Springfield, IL"_qs;
            r.OwnerContact(slot) = u"555-0100"_qs;
            r.CalcMemo(slot) = u"Pays at the bar"_qs;
            r.OwnerIdCard(slot) = u"DL 1234"_qs;
        }
        RecordingSurface out;
        // The grid leaves this font on the surface, as grid() checks. Here the block is drawn
        // without a grid, so the test sets the font itself.
        out.surface().Font = u"MS Serif"_qs;
        int y = 1000;
        QCOMPARE(PrintWagerBlock(out.surface(), y, slot), 3100);
        QCOMPARE(y, 3100);
        const auto placed = out.output().placed();
        QCOMPARE(textsAt(placed, -1, 1500), QStringList(QString(250, u'-')));
        // With y = 1000 the five lines lie at 1900, 2200, 2500, 2800 and 3100. The y handed back
        // is therefore the top of the last line, and a block that follows puts its separator 500
        // below that, at 3600.
        const int t = 1900;
        const QStringList left{
            u"PLAYER (Wager) INFORMATION"_qs, u"Name: Joe Owner"_qs,
            filled ? u"Address: 12 Main St"_qs : u"Address: "_qs + QString(25, u'_'),
            filled ? u"City, State: Springfield, IL"_qs : u"City, State: "_qs + QString(23, u'_'),
            filled ? u"Contact: 555-0100"_qs : u"Contact: "_qs + QString(25, u'_')};
        QFETCH(QString, payment);
        const QStringList middle{
            u"COMPETITOR: Ace (Alias)"_qs, u"Wager amount: -----1234.50-----"_qs,
            u"Payment received by: ____________________"_qs, payment,
            filled ? u"Memo: Pays at the bar"_qs : u"Memo: "_qs + QString(32, u'_')};
        QFETCH(QStringList, right);
        // The order of the two inserts matters. The fetched list is win, amount, identification;
        // adding at 2 and then at 3 gives win, amount, received, signature, identification, which
        // is the order down the page.
        right.insert(2, u"Prize received on : ___________________________"_qs);
        right.insert(3, u"Signature: __________________________________"_qs);
        const double page = paper::sheet(Paper::Letter).width();
        for (int i = 0; i < 5; ++i) {
            QCOMPARE(textsAt(placed, 500, t + 300 * i), QStringList(left[i]));
            QCOMPARE(textsAt(placed, 4100, t + 300 * i), QStringList(middle[i]));
            // The lines to write on end at the page's margin: a shorter run of underscores.
            const Placed* r = placedAt(placed, 8500, t + 300 * i);
            QVERIFY(r);
            if (right[i].endsWith(u"____"_qs)) {
                // The expected text carries the longest run of underscores, and the printed one
                // may be cut to fit. It must still be a beginning of the expected text and keep at
                // least ten underscores, so that there is room left to write.
                QVERIFY2(right[i].startsWith(r->text) && r->text.endsWith(u"__________"_qs),
                         qPrintable(r->text));
                QVERIFY(8500 + widthOf(*r) <= page - 500 + 0.5);
            } else {
                QCOMPARE(r->text, right[i]);
            }
        }
        QVERIFY(placedAt(placed, 500, t)->font.bold());
        // The fourth line of the middle column, at 2800, holds the payment text. It is bold only
        // as the reminder that the wager was not received, not as the thank-you.
        QCOMPARE(placedAt(placed, 4100, t + 900)->font.bold(), paid == 0);
        QVERIFY(placedAt(placed, 8500, t)->font.bold());
        QVERIFY(!placedAt(placed, 8500, t + 300)->font.bold());
    }

    // The pages: 1 up to three auctioned competitors, then one more per six; on a printer each
    // page ends with a page break and carries its blocks in slot order and "Page p of n".
    void pages_data() {
        // The rows sit on both sides of the page limits. Page 1 holds three blocks and each later
        // page six, so 3 sold need one page and 4 need two; 9 still fit on two (3 + 6) and 10 need
        // a third. For 64 the 61 left after page 1 need 11 more pages, 12 in all.
        QTest::addColumn<int>("competitors");
        QTest::addColumn<int>("auctioned"); // the first ones
        QTest::addColumn<int>("pages");
        QTest::newRow("8, none sold") << 8 << 0 << 1;
        QTest::newRow("8, three sold") << 8 << 3 << 1;
        QTest::newRow("8, four sold") << 8 << 4 << 2;
        QTest::newRow("8, every one sold") << 8 << 8 << 2;
        QTest::newRow("64, nine sold") << 64 << 9 << 2;
        QTest::newRow("64, ten sold") << 64 << 10 << 3;
        QTest::newRow("64, every one sold") << 64 << 64 << 12;
    }
    void pages() {
        QFETCH(int, competitors);
        QFETCH(int, auctioned);
        QFETCH(int, pages);
        // The first slots are sold, so slot numbers and the order of the auctioned entries
        // coincide. That lets the expected blocks below run simply from P1 to the last one sold.
        auction(c(), competitors, [&](int k) { return k <= auctioned; });
        const auto out = printRecorded(Report::CalcuttaReport);
        QCOMPARE(c().printing.calcPages, pages);
        QCOMPARE(calcuttareport::pageCount(auctioned), pages);
        QCOMPARE(c().printing.auctionCount, auctioned);
        // Every page ended with a break; the job ended right after the last adds no sheet.
        QCOMPARE(out->output().breaks.size(), pages - 1);
        QVERIFY(out->output().finished);
        const auto placed = out->output().placed();
        QStringList feet;
        for (int p = 1; p <= pages; ++p) feet << u"Page %1 of %2"_qs.arg(p).arg(pages);
        QCOMPARE(startingWith(placed, u"Page "_qs), feet);
        QStringList blocks, expected;
        for (const Placed& p : placed)
            if (p.text.startsWith(u"COMPETITOR: "_qs)) blocks << p.text;
        for (int k = 1; k <= auctioned; ++k) expected << u"COMPETITOR: P%1 (Alias)"_qs.arg(k);
        QCOMPARE(blocks, expected);
        // Page by page: the blocks each page holds, and where its last separator lies.
        const auto& breaks = out->output().breaks;
        const auto texts = out->device().texts;
        for (int p = 1; p <= pages; ++p) {
            // A break records how many texts had been drawn before it, so page p owns the texts
            // from the previous break up to, but not including, its own. With three pages, page 2
            // runs from breaks[0] to breaks[1]. The first page has no break before it and the last
            // none after it, hence the two special cases.
            const qsizetype from = p == 1 ? 0 : breaks[p - 2].texts;
            const qsizetype to = p == pages ? texts.size() : breaks[p - 1].texts;
            int onPage = 0;
            for (qsizetype i = from; i < to; ++i)
                if (texts[i].text.startsWith(u"COMPETITOR: "_qs)) ++onPage;
            const int first = calcuttareport::firstEntry(p);
            // The page's capacity cut off at the number sold. With 10 sold and page 3 starting at
            // entry 10, min(15, 10) - 10 + 1 leaves 1 block. With none sold, page 1 gives min(3,
            // 0) - 1 + 1 = 0.
            QCOMPARE(onPage,
                     std::max(0, std::min(first + (p == 1 ? 3 : 6) - 1, auctioned) - first + 1));
            if (p > 1) QCOMPARE(texts[from].text, c().myhall.Hall.text()); // its letterhead
        }
        // Page 1's information and rows.
        const auto page1 = pages == 1 ? placed : placed.mid(0, breaks[0].texts);
        QCOMPARE(textsAt(page1, 500, 3100), QStringList(u"Gaming stamp / Board #: "_qs));
        QCOMPARE(textsAt(page1, 4100, 2800),
                 QStringList(u"Competitor currently registered: %1"_qs.arg(competitors)));
        QCOMPARE(textsAt(page1, 4100, 3100),
                 QStringList(u"Competitor auctionned : %1"_qs.arg(auctioned)));
        // Each sold slot carries auction()'s default wager of 100, so 8 sold give 800.00. The
        // 80.0% and 20.0% below follow from the CalcPrizePct of 80 that auction() sets.
        QCOMPARE(textsAt(page1, 4100, 3400),
                 QStringList(u"Total of Calcutta auction:"_qs + amt(100.0 * auctioned)));
        const calcutta::Settlement s = calcutta::settle(c().mytour, competitors);
        QCOMPARE(textsAt(page1, 4100, 3700),
                 QStringList(u"Total prizes: "_qs + amt(s.pool) + u"  (80.0%)"_qs));
        QCOMPARE(textsAt(page1, 4100, 4000),
                 QStringList(u"To beneficiary: "_qs + amt(s.beneficiary()) + u"  (20.0%)"_qs));
        // No place is decided yet, so nothing is unclaimed and the beneficiary's total is just its
        // own share. decidedPlaces() covers the sum with unclaimed prizes.
        QCOMPARE(textsAt(page1, 4100, 4600),
                 QStringList(u"Beneficiary Total:"_qs + amt(s.beneficiary())));
        // In setup every row is open, its allotment the settlement's.
        for (int rank = 1; rank <= 8; ++rank) {
            const QString row = textsAt(page1, 500, 5400 + 275 * rank).value(0);
            QCOMPARE(row, calcuttareport::openRow(rank, s.prize(rank), s.pct(rank)));
            QCOMPARE(row.size(), 10 + (s.prize(rank) > 0 ? 18 : 17) + 80);
        }
        QCOMPARE(textsAt(page1, 4100, 6625),
                 QStringList(u"Tournament not started / Prizes subject to change."_qs));
        if (auctioned == 0) QCOMPARE(textsAt(placed, -1, 7700), QStringList(QString(250, u'-')));
        // The page selector is wanted only when there is a second page, which starts with the
        // fourth sold slot.
        QCOMPARE(c().printing.calcPageSelector, auctioned >= 4);
        QVERIFY(m_t->messages.texts().isEmpty());
        QVERIFY(m_t->errors.reports.isEmpty());
    }

    // The header: title, print date, state, tournament line and its note.
    void header_data() {
        // Closed counts on top of TourState 2: the same finished tournament reads as completed and
        // unofficial until it is closed, and as closed and final afterwards.
        QTest::addColumn<int>("tourState");
        QTest::addColumn<int>("closed");
        QTest::addColumn<QString>("state");
        QTest::addColumn<QString>("note");
        QTest::newRow("setup") << 0 << 0 << u"Tournament not started"_qs
                               << u"(subject to change)"_qs;
        QTest::newRow("in progress") << 1 << 0 << u"Tournament in progress"_qs << QString();
        QTest::newRow("completed")
            << 2 << 0 << u"Tournament completed"_qs << u"(unofficial results)"_qs;
        QTest::newRow("closed") << 2 << -1 << u"Tournament closed"_qs << u"(Final results)"_qs;
    }
    void header() {
        QFETCH(int, tourState);
        QFETCH(int, closed);
        c().mytour.TourState = qint16(tourState);
        c().mytour.Closed = qint16(closed);
        RecordingSurface out;
        PrintCalcuttaHeader(out.surface());
        const auto placed = out.output().placed();
        QCOMPARE(textsAt(placed, -1, 1600), QStringList(u"Tournament Calcutta Report"_qs));
        QCOMPARE(textsAt(placed, 500, 1650), QStringList(u"March 05/2024 @ 14:30"_qs));
        QTEST(textsAt(placed, 500, 1925).value(0), "state");
        QCOMPARE(
            textsAt(placed, -1, 2000),
            QStringList(
                u"Spring 9 Ball Billiard Tournament / Draw time: 05 March 2024 at 07:30 PM"_qs));
        QTEST(textsAt(placed, 500, 2200).value(0), "note");
        // A draw date never set prints blanks where its characters go.
        TourRecord blank;
        // Only the name is set. The missing game leaves two blanks after "Spring", the empty month
        // leaves the two blanks that surround it, and day, year and time keep their widths of 2, 4
        // and 8 characters.
        blank.TourName = u"Spring"_qs;
        QCOMPARE(calcuttareport::tourLine(blank),
                 u"Spring  Billiard Tournament / Draw time: "_qs + QString(2, u' ') + u"  "_qs +
                     QString(4, u' ') + u" at "_qs + QString(8, u' '));
    }

    // A completed tournament of 8: each decided place's row carries the settlement's amount and
    // its buyer; a bought place's prize is stored on its slot, an unbought one is unclaimed and
    // goes to the beneficiary. The closing decided the champion by the same rule, so printing
    // changes nothing it stored.
    void decidedPlaces_data() {
        QTest::addColumn<bool>("oddSold"); // which slots were bought: the odd or the even
        QTest::addColumn<bool>("close");
        QTest::newRow("odd sold, completed") << true << false;
        QTest::newRow("even sold, completed") << false << false;
        QTest::newRow("odd sold, closed") << true << true;
        QTest::newRow("even sold, closed") << false << true;
    }
    void decidedPlaces() {
        QFETCH(bool, oddSold);
        QFETCH(bool, close);
        // The context from init() goes before Field brings its own, so that one context is alive
        // at a time. The clock has to be handed over again because it was set on the old one.
        m_t.reset();
        Field f(8, 1);
        f.c().clock = &m_clock;
        AppContext& c = f.c();
        auction(
            c, 8, [&](int k) { return (k % 2 == 1) == oddSold; }, 150);
        TourRecord& r = c.mytour;
        // The answer is queued before play starts because the question comes up inside playOut(),
        // when the last match decides the winner. Accepting closes the tournament, and refusing
        // leaves it completed with Closed at 0.
        if (close)
            f.t.windows.answerConfirmNext([](int) { return answerWinConf(); });
        else
            f.t.windows.answerConfirmNext([](int) { return refuseWinConf(); });
        playOut(f);
        QCOMPARE(r.TourState, qint16(2));
        QCOMPARE(r.Closed, qint16(close ? -1 : 0));
        // Aliases are "P" and the slot number, so dropping the first character gives the slot:
        // "P5" is slot 5. Position 127 of the chart holds the champion.
        const int champion = f.at(127).mid(1).toInt();
        const bool championBought = r.Wager(champion) > 0;
        const calcutta::Settlement s = calcutta::settle(r, 8);
        // Checked before anything is printed: closing has already stored a bought champion's
        // prize, while a tournament that is only completed has stored none for the champion. The
        // loop below then finds the prizes of all bought places stored, so printing the report
        // writes to the record.
        QCOMPARE(r.CalcPrize(champion), close && championBought ? s.prize(1) : 0.0);
        f.t.messages.clear();
        const auto out = printRecorded(Report::CalcuttaReport);
        const auto placed = out->output().placed();
        double unclaimed = 0;
        QSet<int> decided;
        for (int rank = 1; rank <= 8; ++rank) {
            const QString row = textsAt(placed, 500, 5400 + 275 * rank).value(0);
            const QString alias = c.play.TopAlias(rank).trimmed();
            const int slot = alias.mid(1).toInt();
            // The slot comes from parsed text, so its range is checked before it is used as an
            // index into the record.
            QVERIFY2(slot >= 1 && slot <= 8, qPrintable(row));
            decided << slot;
            // The row is read by character position: amount at 10, alias at 29, name at 38, buyer
            // at 65 and wager at 90. A place without a prize shows eight dashes, the same width as
            // an amount, so the later columns do not move.
            QCOMPARE(row.mid(10, 8), s.prize(rank) > 0 ? amt(s.prize(rank)) : u"--------"_qs);
            QCOMPARE(row.mid(29, 8).trimmed(), alias);
            QCOMPARE(row.mid(38, 25).trimmed(), alias + u" (alias)"_qs);
            const bool bought = r.Wager(slot) > 0;
            QCOMPARE(row.mid(65, 25).trimmed(),
                     bought ? u"Buyer %1"_qs.arg(slot) : u"Not auctionned"_qs);
            QCOMPARE(row.mid(90), amt(bought ? 150 : 0));
            QCOMPARE(r.CalcPrize(slot), bought ? s.prize(rank) : 0.0);
            if (!bought) unclaimed += s.prize(rank);
        }
        // Eight different slots for eight ranks prove that no player fills two places.
        QCOMPARE(decided.size(), 8);
        QCOMPARE(c.play.TopAlias(1).trimmed(), f.at(127));
        QCOMPARE(textsAt(placed, 4100, 4300), QStringList(u"Plus Unclaimed: "_qs + amt(unclaimed)));
        QCOMPARE(textsAt(placed, 4100, 4600),
                 QStringList(u"Beneficiary Total:"_qs + amt(unclaimed + s.beneficiary())));
        QVERIFY(textsAt(placed, 4100, 6625).isEmpty());
        QVERIFY(!f.t.messages.texts().contains(u"Error.. player not found."_qs));
        // The champion's buyer's receipt.
        c.printing.receiptSlot = champion;
        const auto receipt = printRecorded(Report::CalcuttaReceipt);
        const QStringList win = textsAt(receipt->output().placed(), 8500, 5800);
        QCOMPARE(win, QStringList(close && championBought ? u"RECORD OF WIN: **** WINNER ****"_qs
                                                          : u"RECORD OF WIN: "_qs));
    }

    // A decided place whose player no registration holds says so and prints the place taken,
    // by its alias, with "N/A" for the name, the buyer and the wager; nothing is stored for it.
    void placeHolderNotRegistered() {
        m_t.reset();
        Field f(8, 1);
        AppContext& c = f.c();
        auction(c, 8, [](int) { return true; });
        f.t.windows.answerConfirmNext([](int) { return refuseWinConf(); });
        playOut(f);
        const int champion = f.at(127).mid(1).toInt();
        // Renamed after play, so the chart keeps the old alias while no registration answers to
        // it. The other seven places are still found, which is why exactly one message is
        // expected.
        c.mytour.Alias(champion) = u"Gone"_qs;
        f.t.messages.clear();
        const auto out = printRecorded(Report::CalcuttaReport);
        QCOMPARE(f.t.messages.texts(), QStringList(u"Error.. player not found."_qs));
        QCOMPARE(f.t.messages.shown().first().style, int(Msg::OkOnly));
        const calcutta::Settlement s = calcutta::settle(c.mytour, 8);
        const QString row = textsAt(out->output().placed(), 500, 5675).value(0);
        QCOMPARE(row.left(18), u"1 Place:  "_qs + amt(s.prize(1)));
        // The chart's alias, which the registration no longer holds.
        QCOMPARE(row.mid(28), u" "_qs + f.at(127).leftJustified(8) + u" N/A"_qs +
                                  QString(22, u' ') + u"  N/A"_qs + QString(22, u' ') +
                                  u"     N/A"_qs);
        // The closing was refused, so no prize had been stored for this slot earlier, and printing
        // must not add one for a player it could not find.
        QCOMPARE(c.mytour.CalcPrize(champion), 0.0);
        QVERIFY(f.t.errors.reports.isEmpty());
    }

    // Three copies on a printer: the report three times in one job, the page breaks only its
    // own.
    void copiesOnAPrinter() {
        auction(c(), 8, [](int k) { return k <= 5; });
        const auto out = printRecorded(Report::CalcuttaReport, true, 3);
        // Five sold slots need two pages, so three copies make six pages. The job's end takes the
        // place of the last break, which leaves 5.
        QCOMPARE(out->output().breaks.size(), 3 * 2 - 1);
        QCOMPARE(startingWith(out->output().placed(), u"Page "_qs).size(), 6);
    }

    // The receipt: the buyer in the title, the tournament line, the grid, the information with
    // the beneficiary (or N/A when everything goes to prizes), and the block from 4900.
    void receipt_data() {
        // With BenefKind 0 the remainder goes to the hall and with 1 to the named beneficiary. An
        // allotment of 100 leaves 0, which prints as ".0" because the mask demands no digit before
        // the point.
        QTest::addColumn<double>("allotment");
        QTest::addColumn<int>("benefKind");
        QTest::addColumn<QStringList>("lines"); // y 4000 to 4900
        QTest::newRow("all to prizes")
            << 100.0 << 0
            << QStringList{u"Beneficiary of remaining .0% : N/A"_qs, u"Name: N/A"_qs,
                           u"Address: N/A"_qs, u"City, State: N/A"_qs};
        QTest::newRow("the hall keeps 25 %")
            << 75.0 << 0
            << QStringList{u"Beneficiary of remaining 25.0% :"_qs, u"Name: Hall Name"_qs,
                           u"Address: Street"_qs, u"City, State: City, State"_qs};
        QTest::newRow("a named beneficiary")
            << 90.0 << 1
            << QStringList{u"Beneficiary of remaining 10.0% :"_qs, u"Name: Kids Club"_qs,
                           u"Address: 1 Park Ave"_qs, u"City, State: Dover, DE"_qs};
    }
    void receipt() {
        QFETCH(double, allotment);
        QFETCH(int, benefKind);
        QFETCH(QStringList, lines);
        auction(c(), 8, [](int) { return true; });
        TourRecord& r = c().mytour;
        HallRecord& h = c().myhall;
        h.Hall = u"Hall Name"_qs;
        h.Street = u"Street"_qs;
        h.City = u"City"_qs;
        h.State = u"State"_qs;
        r.CalcPrizePct = allotment;
        r.BenefKind = qint16(benefKind);
        // The name, address and city are filled for each row, so the first two rows also show that
        // they stay off the paper when the hall or nobody is the beneficiary.
        r.BenefName = u"Kids Club"_qs;
        r.BenefAddress = u"1 Park Ave"_qs;
        r.BenefCity = u"Dover, DE"_qs;
        r.CalcOrganizer = u"Ann Org"_qs;
        r.CalcStamp = u"B-77"_qs;
        c().printing.receiptSlot = 3;
        const auto out = printRecorded(Report::CalcuttaReceipt);
        const auto placed = out->output().placed();
        QCOMPARE(textsAt(placed, -1, 1600),
                 QStringList(u"Calcutta Registration / Wager: Buyer 3"_qs));
        QCOMPARE(
            textsAt(placed, -1, 2000),
            QStringList(
                u"Spring 9 Ball Billiard Tournament / Draw time: 05 March 2024 at 07:30 PM"_qs));
        QCOMPARE(textsAt(placed, 8450, 2750),
                 QStringList(u"Calcutta prizes distribution table"_qs));
        // The receipt's grid has its corner at (7800, 3000), and its title keeps the same offset
        // as in grid(): 650 to the right and 250 above.
        QCOMPARE(out->device().boxes.first().box.topLeft(), QPointF(7800, 3000));
        QCOMPARE(textsAt(placed, 500, 2800), QStringList(u"Event organized by: Ann Org"_qs));
        QCOMPARE(textsAt(placed, 500, 3100),
                 QStringList(u"Calcutta Gaming stamp / Board #: B-77"_qs));
        QCOMPARE(textsAt(placed, 500, 3700),
                 QStringList(u"Percentage of Calcutta allocated to prizes: "_qs +
                             format::mask(allotment, u"###.0") + u"%"_qs));
        for (int i = 0; i < 4; ++i)
            QCOMPARE(textsAt(placed, 500, 4000 + 300 * i), QStringList(lines[i]));
        // The block starts from y = 4900, so its separator is at 5400 and its first line at 5800.
        // It hands back 4900 + 2100 = 7000, and the closing separator follows 500 lower, at 7500.
        QCOMPARE(textsAt(placed, -1, 5400), QStringList(QString(250, u'-')));
        QCOMPARE(textsAt(placed, 4100, 5800), QStringList(u"COMPETITOR: P3 (Alias)"_qs));
        QCOMPARE(textsAt(placed, -1, 7500), QStringList(QString(250, u'-')));
        QCOMPARE(textsAt(placed, -1, 14700).value(0), h.Hall.text());
        QCOMPARE(out->output().breaks.size(), 0);
        QVERIFY(m_t->errors.reports.isEmpty());
    }

    // No slot chosen (or one outside the record): the receipt says it cannot print, draws
    // nothing and drops the job; into a PDF file no file at all.
    void receiptWithoutASlot() {
        // 0 means no slot chosen; 65 and -3 lie just beyond the 64 slots and below the first one.
        // A printer has a job to abandon, while the preview has none, so the abandoned flag has to
        // equal printer.
        for (const int slot : {0, 65, -3}) {
            for (const bool printer : {true, false}) {
                m_t->messages.clear();
                c().printing.receiptSlot = slot;
                const auto out = printRecorded(Report::CalcuttaReceipt, printer);
                QCOMPARE(m_t->messages.texts(), QStringList(u"Cannot print receipt."_qs));
                QVERIFY(out->device().texts.isEmpty());
                QCOMPARE(out->output().abandoned, printer);
                QVERIFY(!out->output().finished);
            }
        }
        const QString pdf = m_t->dir() + u"/receipt.pdf"_qs;
        // The loop leaves receiptSlot at -3, so this print is refused for the same reason.
        // Checking the file as well shows that a refused run leaves no empty PDF behind.
        QCOMPARE(printToPdf(pdf, 1, Report::CalcuttaReceipt).result, PrintOutcome::Result::Refused);
        QVERIFY(!QFile::exists(pdf));
        QVERIFY(m_t->errors.reports.isEmpty());
    }

    // Every slot sold at the largest wager to buyers whose texts fill their fields with the
    // widest letter: every text of a column ends before the next column (the last one before
    // the page's margin), and nothing fails.
    void fullWidthTextsStayInTheirColumns_data() {
        // The report is passed as an int and cast back when printing.
        QTest::addColumn<int>("report");
        QTest::newRow("report") << int(Report::CalcuttaReport);
        QTest::newRow("receipt") << int(Report::CalcuttaReceipt);
    }
    void fullWidthTextsStayInTheirColumns() {
        QFETCH(int, report);
        auction(
            c(), 64, [](int) { return true; }, valuerange::WagerMax);
        TourRecord& r = c().mytour;
        const QString w(40, u'W');
        for (int k = 1; k <= 64; ++k) {
            r.Alias(k) = QString(8, u'W');
            r.CalcOwner(k) = w;
            r.OwnerAddress(k) = w;
            r.OwnerCity(k) = w;
            r.OwnerContact(k) = w;
            r.CalcMemo(k) = w;
            r.OwnerIdCard(k) = w;
        }
        r.CalcOrganizer = w;
        r.BenefKind = 1;
        r.CalcPrizePct = 50;
        r.BenefName = r.BenefAddress = r.BenefCity = w;
        // The last slot of the record, so the upper end of the range is printed too.
        c().printing.receiptSlot = 64;
        const auto out = printRecorded(Report(report));
        const double page = paper::sheet(Paper::Letter).width();
        int checked = 0;
        for (const Placed& p : out->output().placed()) {
            const double x = p.topLeft.x(), right = x + widthOf(p);
            // The receipt's upper texts stand beside the grid at 7800 and may run to 7700.
            // Elsewhere the next column starts at 4100, which limits the left one to 4000.
            const bool beside = report == int(Report::CalcuttaReceipt) && p.topLeft.y() < 5000;
            // The ranking heading and the place rows start at 500 as well but run across the
            // columns by design, so the column limit does not apply to them.
            if (qAbs(x - 500) < 0.01 && !p.text.startsWith(u"Ranking"_qs) &&
                !p.text.contains(u" Place:  "_qs)) {
                QVERIFY2(right <= (beside ? 7700 : 4000) + 0.5, qPrintable(p.text));
                ++checked;
            } else if (qAbs(x - 4100) < 0.01 && !p.text.startsWith(u"Tournament "_qs)) {
                QVERIFY2(right <= 8400 + 0.5, qPrintable(p.text));
                ++checked;
            } else if (qAbs(x - 8500) < 0.01 && p.text.contains(u"WWW"_qs)) {
                QVERIFY2(right <= page - 500 + 0.5, qPrintable(p.text));
                ++checked;
            }
        }
        // Guards against a loop that matched no positions and so checked nothing.
        QVERIFY(checked > (report == int(Report::CalcuttaReport) ? 20 : 8));
        // The prize rows keep their character columns with the largest amounts.
        for (const Placed& p : out->output().placed())
            if (p.text.contains(u" Place:  "_qs)) QCOMPARE(p.text.size(), 10 + 18 + 80);
        QVERIFY(m_t->errors.reports.isEmpty());
    }

    // playtour prints both into PDF files from a tournament file holding the wagers; without a
    // bid chosen the receipt cannot print.
    void playtourPdfs() {
        // The PDF files can be checked only through this tool, so without it the test is skipped,
        // not failed.
        if (QStandardPaths::findExecutable(u"pdftotext"_qs).isEmpty())
            QSKIP("poppler-utils (pdftotext) is not installed");
        TourRecord r;
        QString why;
        QVERIFY2(tourfile::read(QStringLiteral(MAROVEX_FIXTURES "/inplay16.tor"), r, &why),
                 qPrintable(why));
        r.CalcOption = 1;
        r.CalcPrizePct = 80;
        calcuttaTables(r);
        // Wagers of 20, 40, 60, 80 and 100 add up to the 300.00 looked for below, and five sold
        // slots make the two pages of "Page 2 of 2".
        for (int k = 1; k <= 5; ++k) {
            r.Wager(k) = 20 * k;
            r.CalcOwner(k) = u"Owner %1"_qs.arg(k);
        }
        const QString file = m_t->dir() + u"/calcutta.tor"_qs;
        QVERIFY(tourfile::write(file, r) == RecordFile::Save::Ok);
        QProcess p;
        p.setWorkingDirectory(m_t->dir());
        p.start(QStringLiteral(MAROVEX_PLAYTOUR), {});
        // No receipt before a bid; then the one of the slot bid on (in play only the payment
        // can change, so the card keeps its buyer and amount).
        p.write(QStringLiteral("open %1\nprint 7 report.pdf\nprint 8 none.pdf\nmessages\n"
                               "bid 3 - - 1\nprint 8 receipt.pdf\nmessages\n")
                    .arg(file)
                    .toUtf8());
        // Closing its input tells the program that no more commands follow, so that it can end and
        // the wait below does not run into its timeout.
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(60000));
        QCOMPARE(p.exitCode(), 0);
        // The first text comes from the receipt asked for before a bid, the second from the bid.
        // The refusal is expected once although messages is given twice, so the second listing
        // must not repeat it.
        QCOMPARE(QString::fromUtf8(p.readAllStandardOutput()),
                 u"Cannot print receipt.\nYou should randomize the starting position of all "
                 "registered competitors prior to the auction.  This step also randomizes the "
                 "auction sequence.  (Access the randomize feature from the tournament setup)\n"_qs);
        QVERIFY(!QFile::exists(m_t->dir() + u"/none.pdf"_qs));
        QProcess receipt;
        // The final dash sends the extracted text to standard output, where the test reads it.
        receipt.start(u"pdftotext"_qs, {u"-layout"_qs, m_t->dir() + u"/receipt.pdf"_qs, u"-"_qs});
        QVERIFY(receipt.waitForFinished(30000));
        const QString receiptText = QString::fromUtf8(receipt.readAllStandardOutput());
        for (const QString& t : {u"Calcutta Registration / Wager: Owner 3"_qs,
                                 u"Percentage of Calcutta allocated to prizes: 80.0%"_qs})
            QVERIFY2(receiptText.contains(t), qPrintable(receiptText));
        QProcess text;
        text.start(u"pdftotext"_qs, {u"-layout"_qs, m_t->dir() + u"/report.pdf"_qs, u"-"_qs});
        QVERIFY(text.waitForFinished(30000));
        const QString pages = QString::fromUtf8(text.readAllStandardOutput());
        for (const QString& t :
             {u"Tournament Calcutta Report"_qs, u"Competitor auctionned : 5"_qs,
              u"Total of Calcutta auction:"_qs, u"300.00"_qs, u"COMPETITOR: P4 (Alias)"_qs,
              u"Page 2 of 2"_qs, u"Tournament currently in progress"_qs})
            QVERIFY2(pages.contains(t), qPrintable(t));
    }
};

QTEST_MAIN(TestCalcuttaReport)
#include "tst_calcuttareport.moc"
