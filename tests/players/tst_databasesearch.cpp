/*
 * Runs the player search step by step against small database files and checks its result, its
 * highlight and its messages. A row of the main test is a whole sequence of steps, because a
 * DatabaseSearch remembers where the last hit was and "Find next" goes on from there. Engine does
 * one step and returns what the form should show, while refusals go to the message service
 * instead. The other tests cover a player count larger than the file and the state calls made when
 * the user picks a field, types, or a highlight runs out.
 */
#include "players/PlayerFiles.h"
#include "players/SearchEngine.h"
#include "support/TestContext.h"

#include <QTest>

using namespace players;
using Kind = SearchStep::Kind;

namespace {

const QString tooShort = u"You must be searching at least 2 characters or digits."_qs;
const QString sixEntries = u"You have 6 entries in your player database."_qs;

// One step of a search and what it must come to.
struct Try {
    // The defaults suit a step that finds nothing and says nothing, so rows give just what
    // differs. In the initialisers the names in brackets are the parameters, which is why the
    // strings can be moved from.
    Try(SearchField field, QString text, bool fresh, Kind kind, int id = 0, bool findNext = false,
        QString said = {})
        : field(field)
        , text(std::move(text))
        , fresh(fresh)
        , kind(kind)
        , id(id)
        , findNext(findNext)
        , said(std::move(said)) {}
    SearchField field;
    QString text;
    bool fresh; // the search button; else "Find next"
    Kind kind;
    int id;        // Hit: the player; else 0
    bool findNext; // "Find next" enabled afterwards
    QString said;  // NotFound: the notice; Refused: the message
};

} // namespace

class TestDatabaseSearch : public QObject {
    Q_OBJECT
private slots:
    // six.plr: 1 Zed, 2 Amy, 3 Bobcat (not active), 4 Bob, 5 Jobber, 6 Tia Bobson.
    void steps_data() {
        // One column holding the full list of steps: split into rows, they would each start with a
        // fresh search and lose the position.
        QTest::addColumn<QList<Try>>("tries");
        const auto A = SearchField::Alias, N = SearchField::Name, E = SearchField::EvgPhone,
                   P = SearchField::PlayerNumber;
        // Bobcat contains "ob" but is not active, so the first hit is 4. Record 6 is no hit
        // either: its Bobson is found by the name search, not by the alias.
        QTest::newRow("a substring of the alias, to the end")
            << QList<Try>{{A, u"ob"_qs, true, Kind::Hit, 4, true},
                          {A, u"ob"_qs, false, Kind::Hit, 5, true},
                          {A, u"ob"_qs, false, Kind::NotFound, 0, false, u"No more found"_qs}};
        QTest::newRow("not case-sensitive, trimmed")
            << QList<Try>{{A, u" OB "_qs, true, Kind::Hit, 4, true}};
        // 6 is the last of six records, so there is nothing left to go on to. Pressing the search
        // button again starts from the top and finds it once more.
        QTest::newRow("a hit on the last record leaves Find next off")
            << QList<Try>{{N, u"bobson"_qs, true, Kind::Hit, 6, false},
                          {N, u"bobson"_qs, true, Kind::Hit, 6, false}};
        QTest::newRow("the evening phone, an inactive record passed over")
            << QList<Try>{{E, u"0123"_qs, true, Kind::Hit, 4, true},
                          {E, u"0123"_qs, false, Kind::NotFound, 0, false, u"No more found"_qs}};
        QTest::newRow("a new search starts over")
            << QList<Try>{{A, u"ob"_qs, true, Kind::Hit, 4, true},
                          {A, u"ob"_qs, false, Kind::Hit, 5, true},
                          {A, u"ob"_qs, true, Kind::Hit, 4, true}};
        QTest::newRow("no match") << QList<Try>{
            {A, u"xyz"_qs, true, Kind::NotFound, 0, false, u"No record found"_qs}};
        QTest::newRow("the full name is not the alias") << QList<Try>{
            {A, u"smith"_qs, true, Kind::NotFound, 0, false, u"No record found"_qs}};
        // The length is checked after trimming: three characters were typed but one is left, under
        // the minimum of two.
        QTest::newRow("one character") << QList<Try>{
            {A, u" b "_qs, true, Kind::Refused, 0, false, tooShort}};
        // Without a field the search ends as an ordinary miss, with a notice and no message.
        QTest::newRow("no field chosen") << QList<Try>{
            {SearchField::None, u"ob"_qs, true, Kind::NotFound, 0, false, u"No record found"_qs}};
        // The two-character minimum does not apply to numbers. A number names one player, so Find
        // next stays off.
        QTest::newRow("a player number of one digit")
            << QList<Try>{{P, u"4"_qs, true, Kind::Hit, 4, false}};
        // 4.5 lies between 4 and 5 and goes to the even 4; 5.5 goes to the even 6. The blank after
        // 5.5 does no harm.
        QTest::newRow("a player number rounds halves to even")
            << QList<Try>{{P, u"4.5"_qs, true, Kind::Hit, 4, false},
                          {P, u"5.5 "_qs, true, Kind::Hit, 6, false}};
        QTest::newRow("a player number not active") << QList<Try>{
            {P, u"3"_qs, true, Kind::NotFound, 0, false, u"No record found"_qs}};
        // Numbers outside 1 to 6 are refused with the size of the database. 0.5 is among them
        // because it rounds to the even 0, and an empty box is treated the same way.
        for (const QString& n : {u"0"_qs, QString(), u"7"_qs, u"-1"_qs, u"0.5"_qs})
            QTest::newRow(qPrintable(u"player number '%1'"_qs.arg(n)))
                << QList<Try>{{P, n, true, Kind::Refused, 0, false, sixEntries}};
    }
    void steps() {
        QFETCH(QList<Try>, tries);
        TestContext t;
        OpenRecordFile file(PlayerRecLen);
        openWith(file, t.app().dataPath + u"Player.plr"_qs, readAll(fixture("six.plr")));
        // Shared by all steps of the row, since position and highlight must carry over.
        DatabaseSearch search;
        // The box highlighted by the step before, -1 for none.
        int highlighted = -1;
        for (int i = 0; i < tries.size(); ++i) {
            const Try& x = tries[i];
            t.messages.clear();
            // The 6 is the number of players; it is passed separately from the file, and
            // aCountBeyondTheFile shows that the two may differ.
            const SearchStep s = Engine(search, file, 6, x.field, x.text, x.fresh);
            const QString at = u"step %1"_qs.arg(i + 1);
            QVERIFY2(s.kind == x.kind, qPrintable(at));
            QVERIFY2(s.id == x.id, qPrintable(at));
            QVERIFY2(search.findNextEnabled() == x.findNext, qPrintable(at));
            // The highlight of a hit goes before the next step.
            QVERIFY2(s.unhighlight == highlighted, qPrintable(at));
            // Kept for the next round, where the step must name this box as the one to clear.
            highlighted = search.highlighted();
            switch (x.kind) {
            case Kind::Hit:
                QCOMPARE(s.box, DatabaseSearch::foundBox(x.field));
                QCOMPARE(highlighted, s.box);
                // The next search begins one past the hit: after player 4 it is 5.
                QCOMPARE(search.searchFrom(), x.id + 1);
                QVERIFY(t.messages.texts().isEmpty());
                break;
            case Kind::NotFound:
                QCOMPARE(s.notice, x.said);
                QCOMPARE(search.noticeOver(), x.text); // 1 s later the searched text is back
                QVERIFY(t.messages.texts().isEmpty());
                break;
            // A refusal speaks through a message, a miss through the notice in the box, so the
            // other two cases require that no message came.
            case Kind::Refused: QCOMPARE(t.messages.texts(), QStringList{x.said}); break;
            }
        }
        QVERIFY(t.errors.reports.isEmpty());
    }

    // The list's count may go beyond the file's end: those records are absent players.
    void aCountBeyondTheFile() {
        TestContext t;
        OpenRecordFile file(PlayerRecLen);
        // Two records are stored while the header and the calls below say ten.
        openWith(file, t.app().dataPath + u"Player.plr"_qs,
                 fileOf({player(u"Zed"_qs), player(u"Bob"_qs)}, 10, u"QRS04711"_qs));
        DatabaseSearch search;
        // 8 is within the count, so it is not refused, but the file has no such record. That is a
        // miss, not an error.
        QCOMPARE(Engine(search, file, 10, SearchField::PlayerNumber, u"8"_qs, true).kind,
                 Kind::NotFound);
        const SearchStep s = Engine(search, file, 10, SearchField::Alias, u"bo"_qs, true);
        QCOMPARE(s.id, 2);
        QVERIFY(search.findNextEnabled()); // 2 is below the count
        // Goes on from 3 to 10, all past the end of the file; the search must end normally and
        // report nothing.
        QCOMPARE(Engine(search, file, 10, SearchField::Alias, u"bo"_qs, false).notice,
                 u"No more found"_qs);
        QVERIFY(t.errors.reports.isEmpty());
    }

    // Works on the search's state alone, without a file: hit() puts it where a real search would
    // leave it.
    void optionsAndTimers() {
        QCOMPARE(DatabaseSearch::buttonCaption(SearchField::Alias), u"Search Alias..."_qs);
        QCOMPARE(DatabaseSearch::buttonCaption(SearchField::Name), u"Search in full name..."_qs);
        QCOMPARE(DatabaseSearch::buttonCaption(SearchField::EvgPhone), u"Search in Evg. phone..."_qs);
        QCOMPARE(DatabaseSearch::buttonCaption(SearchField::PlayerNumber), u"Retrieve player #..."_qs);
        DatabaseSearch search;
        search.hit(4, 0, true);
        QVERIFY(search.enterContinues());
        // Another text field keeps Find next available, while the player number, which has no next
        // match, turns it off.
        search.fieldChosen(SearchField::Name);
        QVERIFY(search.findNextEnabled());
        search.fieldChosen(SearchField::PlayerNumber);
        QVERIFY(!search.findNextEnabled());
        search.hit(4, 1, true);
        search.textChanged(); // typing in the box
        QVERIFY(!search.enterContinues());
        // Typing ends the Enter shortcut but not the highlight. The first call returns the box to
        // clear and forgets it, so a second one finds none.
        QCOMPARE(search.highlightOver(), 1);
        QCOMPARE(search.highlightOver(), -1);
    }
};

// No widgets are needed, so the tests run without a window system.
QTEST_GUILESS_MAIN(TestDatabaseSearch)
#include "tst_databasesearch.moc"
