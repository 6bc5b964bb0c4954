/*
 * Checks the exact text of player and history lines, their order, and the signals PlayerListModel
 * sends, all on values in memory. The line tests spell out their expected strings, since the
 * columns are made with blanks and one blank more or less is a failure. The order test compares
 * sorting a whole list with inserting its lines one by one, as both ways must agree for a player
 * to be added to a list already shown. The model test is a single sequence in which the rows and
 * signal counts depend on the steps before.
 */
#include "players/PlayerListModel.h"
#include "records/PlayerRecord.h"

#include <QSignalSpy>
#include <QTest>
#include <cmath>
#include <functional>

using playerlist::Line;

namespace {

// Used is set to -1 to mark the entry as holding a result; an entry without it is left out of the
// history list.
HistoryEntry result(const QString& date, double prize, const QString& place, const QString& tour) {
    HistoryEntry e;
    e.Used = -1;
    e.Date = date;
    e.Prize = prize;
    e.Place = place;
    e.Tour = tour;
    return e;
}

QStringList texts(const QList<Line>& lines) {
    QStringList t;
    for (const Line& l : lines) t << l.text;
    return t;
}

// The lines in the order a sorted list box shows them, added one by one.
QList<Line> sortedByAdding(const QList<Line>& lines) {
    // The position is asked of the list as it stands so far, which is already in order because the
    // earlier lines went in the same way.
    QList<Line> out;
    for (const Line& l : lines) out.insert(playerlist::insertPosition(out, l), l);
    return out;
}

} // namespace

class TestPlayerList : public QObject {
    Q_OBJECT
private slots:
    // The alias is padded to 8 characters, then come a blank, the number with at least four
    // digits, a blank and the full name. "Bo" gets six blanks of padding, so its number starts in
    // column 10, just as after the full-width "Jean-Luc".
    void playerLine_data() {
        QTest::addColumn<int>("id");
        QTest::addColumn<QString>("alias");
        QTest::addColumn<QString>("fullName");
        QTest::addColumn<QString>("line");
        QTest::newRow("short alias") << 2 << u"Amy"_qs << u"Amy Adams"_qs
                                     << u"Amy      0002 Amy Adams"_qs;
        QTest::newRow("alias of 8") << 9999 << u"Jean-Luc"_qs << u"Jean-Luc Picard"_qs
                                    << u"Jean-Luc 9999 Jean-Luc Picard"_qs;
        QTest::newRow("Windows-1252 name") << 17 << u"Zoë"_qs << u"Zoë Brûlé €"_qs
                                           << u"Zoë      0017 Zoë Brûlé €"_qs;
        QTest::newRow("full name of 25, not padded")
            << 305 << u"Max"_qs << u"Maximilian Alexander Bond"_qs
            << u"Max      0305 Maximilian Alexander Bond"_qs;
        // The blank after the number stays even when no name follows.
        QTest::newRow("empty full name") << 1 << u"Bo"_qs << QString() << u"Bo       0001 "_qs;
        // A number of five digits is kept whole; the line still leads to its record by its id.
        QTest::newRow("beyond four digits") << 12345 << u"Old"_qs << u"Old Timer"_qs
                                            << u"Old      12345 Old Timer"_qs;
    }
    void playerLine() {
        QFETCH(int, id);
        QFETCH(QString, alias);
        QFETCH(QString, fullName);
        QFETCH(QString, line);
        QCOMPARE(playerlist::playerLine(id, alias, fullName), line);
        // The same texts now pass through the fields of a record first, so the accented letters,
        // the euro sign and the name of 25 characters must come back from them unchanged.
        PlayerRecord r;
        r.Alias = alias;
        r.FullName = fullName;
        QCOMPARE(playerlist::playerLine(id, r), line);
        const Line l = playerlist::lineOf(id, alias, fullName);
        QCOMPARE(l.text, line);
        QCOMPARE(l.id, id);
    }

    // Date and prize together take 17 columns, the prize at the right; then come a blank, the
    // place right-aligned in 10, a blank and the tournament left-aligned in 12, which makes 41.
    void resultLine_data() {
        QTest::addColumn<HistoryEntry>("entry");
        QTest::addColumn<QString>("line");
        QTest::newRow("a prize") << result(u"Mar 5/08"_qs, 150.5, u"1st place"_qs,
                                           u"Spring Open"_qs)
                                 << u"Mar 5/08   150.50  1st place Spring Open "_qs;
        QTest::newRow("no prize") << result(u"Apr 9/08"_qs, 0, u"5th & 6th"_qs, u"April Fo..."_qs)
                                  << u"Apr 9/08    -----  5th & 6th April Fo... "_qs;
        QTest::newRow("a negative prize") << result(u"May 1/08"_qs, -12, u"2nd"_qs, u"May"_qs)
                                          << u"May 1/08    -----        2nd May         "_qs;
        // NaN is not <= 0 either, so a check for that alone would print it as a number. It must
        // give the same five dashes as 0 and -12.
        QTest::newRow("not a number") << result(u"Jun 2/08"_qs, std::nan(""), u"3rd"_qs, u"J"_qs)
                                      << u"Jun 2/08    -----        3rd J           "_qs;
        QTest::newRow("a place cut to 10, a big prize")
            << result(u"Jul 14/08"_qs, 123456.789, u"13 to 16th pl"_qs, u"Summer Bash!"_qs)
            << u"Jul 14/08123456.79 13 to 16th Summer Bash!"_qs;
        // A result whose texts were never written: blanks in their columns.
        HistoryEntry bare;
        bare.Used = -1;
        QTest::newRow("never written") << bare << u"            -----                        "_qs;
    }
    void resultLine() {
        QFETCH(HistoryEntry, entry);
        QFETCH(QString, line);
        QCOMPARE(playerlist::historyLine(entry), line);
    }

    void historyNewestFirst_data() {
        QTest::addColumn<int>("used"); // entries 1..used hold results 1..used
        QTest::addColumn<QList<int>>("shown");
        QTest::newRow("none") << 0 << QList<int>{};
        QTest::newRow("three") << 3 << QList<int>{3, 2, 1};
        QList<int> all;
        // Higher entries are newer, so the full history runs from 25 down to 1.
        for (int k = 25; k >= 1; --k) all << k;
        QTest::newRow("full") << 25 << all;
    }
    void historyNewestFirst() {
        QFETCH(int, used);
        QFETCH(QList<int>, shown);
        PlayerRecord r;
        for (int k = 1; k <= used; ++k)
            r.History(k) = result(u"Mar %1/08"_qs.arg(k), k, u"%1th"_qs.arg(k), u"T%1"_qs.arg(k));
        // Entry 0 is never shown, nor an entry not used.
        r.History(0) = result(u"Jan 1/00"_qs, 1, u"1st"_qs, u"zero"_qs);
        // The expected lines come from historyLine itself, so this test covers which entries are
        // shown and in what order, not their format. Prize and tournament differ for each k, so
        // two swapped entries would be noticed.
        QStringList expected;
        for (int k : shown) expected << playerlist::historyLine(r.History(k));
        QCOMPARE(playerlist::historyLines(r), expected);
    }

    // A sorted list box: ascending over the whole line, not case-sensitive, so the players come
    // in alias order and then by number.
    void order() {
        // Bob and BOB are equal but for case, so their numbers 0003 and 0005 decide. bobby comes
        // after both despite its lower number 0004, because the blank after "Bob" sorts before a
        // letter.
        const QList<Line> lines = {
            playerlist::lineOf(1, u"Zed"_qs, u"Zed Zimmer"_qs),
            playerlist::lineOf(2, u"Amy"_qs, u"Amy Adams"_qs),
            playerlist::lineOf(3, u"Bob"_qs, u"Bob Smith"_qs),
            playerlist::lineOf(4, u"bobby"_qs, u"Bobby Orr"_qs),
            playerlist::lineOf(5, u"BOB"_qs, u"Robert Old"_qs), // old data: only case differs
            playerlist::lineOf(6, u"Al-Ben"_qs, u"Al Ben"_qs),
            playerlist::lineOf(7, u"07Kid"_qs, u"Kid Seven"_qs),
        };
        QList<Line> sorted = lines;
        std::stable_sort(sorted.begin(), sorted.end(), playerlist::before);
        const QStringList expected = {
            u"07Kid    0007 Kid Seven"_qs, u"Al-Ben   0006 Al Ben"_qs,
            u"Amy      0002 Amy Adams"_qs, u"Bob      0003 Bob Smith"_qs,
            u"BOB      0005 Robert Old"_qs, u"bobby    0004 Bobby Orr"_qs,
            u"Zed      0001 Zed Zimmer"_qs};
        QCOMPARE(texts(sorted), expected);
        QCOMPARE(texts(sortedByAdding(lines)), expected);
        // BOB with id 5 stands in row 4, counted from 0. There is no player 8, which gives -1.
        QCOMPARE(playerlist::lineOfPlayer(sorted, 5), 4);
        QCOMPARE(playerlist::lineOfPlayer(sorted, 8), -1);
    }

    // The list model: a rebuild resets it, an add inserts one row in its place, a rewrite
    // changes one row where it stands.
    void theModelChangesOnlyWhatChanged() {
        PlayerListModel m;
        // The spies are connected before the first change, so their totals cover the whole
        // sequence below.
        QSignalSpy reset(&m, &QAbstractItemModel::modelReset);
        QSignalSpy inserted(&m, &QAbstractItemModel::rowsInserted);
        QSignalSpy changed(&m, &QAbstractItemModel::dataChanged);
        m.reset({playerlist::lineOf(2, u"Amy"_qs, u"Amy Adams"_qs),
                 playerlist::lineOf(1, u"Zed"_qs, u"Zed Zimmer"_qs)});
        QCOMPARE(reset.size(), 1);
        QCOMPARE(m.rowCount(), 2);
        // Kim belongs between Amy and Zed, so add answers with row 1, the same row the signal
        // carries as its first inserted one.
        QCOMPARE(m.add(playerlist::lineOf(3, u"Kim"_qs, u"Kim Lee"_qs)), 1);
        QCOMPARE(inserted.size(), 1);
        QCOMPARE(inserted.first().at(1).toInt(), 1);
        QCOMPARE(m.data(m.index(1)).toString(), u"Kim      0003 Kim Lee"_qs);
        QCOMPARE(m.data(m.index(1), PlayerListModel::PlayerIdRole).toInt(), 3);
        // Amy renamed Zoe stays on top until the list is rebuilt.
        QVERIFY(m.replace(0, playerlist::lineOf(2, u"Zoe"_qs, u"Zoe Adams"_qs)));
        // The signal names row 0 as both its first and its last row, so a view repaints just that
        // line.
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().at(0).toModelIndex().row(), 0);
        QCOMPARE(changed.first().at(1).toModelIndex().row(), 0);
        QCOMPARE(m.line(0).text, u"Zoe      0002 Zoe Adams"_qs);
        // Zed was given as row 1 and moved down when Kim was inserted before him.
        QCOMPARE(m.rowOfPlayer(1), 2);
        // Three rows are numbered 0 to 2, so row 3 is just past the end: the replacement is turned
        // down, not appended.
        QVERIFY(!m.replace(3, playerlist::lineOf(9, u"No"_qs, u"No"_qs)));
        QVERIFY(!m.data(m.index(7)).isValid());
        m.clear();
        QCOMPARE(m.rowCount(), 0);
        // Clearing is announced as a second reset, not as removed rows.
        QCOMPARE(reset.size(), 2);
    }

    void labels() {
        QCOMPARE(playerlist::listHeader(),
                 u"  Alias                Player ID                         Full name   "_qs);
        // The 25 matches the full history tested above; the two have to change together.
        QCOMPARE(playerlist::historyTitle(), u"Selected player's last 25 tournament positions:"_qs);
        // The adjacent literals join into one string before the comparison, so the blanks at the
        // start of the second one count too.
        QCOMPARE(playerlist::historyHeader(),
                 u"      Date                             Prize                    Position"
                 "            Tournament"_qs);
    }
};

QTEST_GUILESS_MAIN(TestPlayerList)
#include "tst_playerlist.moc"
