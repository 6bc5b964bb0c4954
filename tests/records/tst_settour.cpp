/*
 * Drives SetTour from a loaded tournament to what the windows would show. Before each test init
 * builds a fresh context, attaches the recorder of window calls and writes a four-player database;
 * load then reads a fixture into mytour. A test edits the record, the hall settings or the
 * database file and calls SetTour, then looks at the record, the models, the recorded window state
 * and the messages. Edits have to come before SetTour, since it checks the values and fills the
 * models from them.
 */
#include "support/RegistrationLines.h"
#include "platform/RecordFile.h"
#include "records/SetTour.h"
#include "records/PlayerFile.h"
#include "records/PlayerRecord.h"
#include "records/TourFile.h"
#include "records/WindowsRecorder.h"
#include "support/Bytes.h"
#include "support/TestContext.h"

#include <QDir>
#include <QFile>
#include <QTest>
#include <functional>
#include <QtEndian>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>

namespace {

using TourEdit = std::function<void(TourRecord&)>;
using Shown = std::function<QString(AppContext&)>; // what a control of the windows shows

// Gives the path of a file in the fixture folder; the name has to be plain Latin-1.
QString fixture(const char* name) {
    return QStringLiteral(MAROVEX_FIXTURES "/") + QLatin1String(name);
}

// Writes player `id` of Player.plr with this alias (record 1 also names the database).
void writePlayer(const QString& dataPath, int id, const QString& alias) {
    // Fields not set here keep their defaults. HALLDB01 is also the id that init gives the running
    // program, so the database on disk and the one in memory agree.
    PlayerRecord p;
    if (id == 1) p.DbId = QStringLiteral("HALLDB01");
    p.Active = -1;
    p.Alias = alias;
    // QVERIFY returns from this helper alone: a failed write marks the test as failed, but the
    // caller goes on.
    QVERIFY(RecordFile(playerfile::path(dataPath), PlayerRecord::length)
                .write(id, record::toBytes(p)));
}

// Players are numbered from 1 in list order, so the first alias goes into the record that also
// names the database.
void writeDatabase(const QString& dataPath, const QStringList& aliases) {
    for (int i = 0; i < aliases.size(); ++i) writePlayer(dataPath, i + 1, aliases[i]);
}


// The lines expected for the three players of registered.tor, column for column. The spaces count,
// as they are compared as whole strings.
const QString registeredLine1 = QStringLiteral("01=Ann        150   03   17.50 F");
const QString registeredLine2 = QStringLiteral("02 Maximili  1235   10    0.00 M");
const QString registeredLine3 = QStringLiteral("03 Cy           0   00  -10.00 M");

// A tournament in setup has not been drawn: every chart position not in use (its names stay).
void undraw(TourRecord& r) {
    // The fixture is a tournament in progress. Tests that turn it into one in setup, such as
    // bindingTable and stateShown, call this so that the chart agrees with the new state.
    for (int p = 1; p <= 255; ++p) r.ChartState(p) = qint16(PosState::PosReset);
}

} // namespace

class TstSetTour : public QObject {
    Q_OBJECT

    std::unique_ptr<TestContext> m_t;
    // Lives as long as the test class, while the context is replaced for each test; init therefore
    // attaches it anew.
    WindowsRecorder m_windows;

    // Valid between init and cleanup; outside them there is no context to refer to.
    AppContext& c() { return m_t->app(); }
    // Reads a fixture into the current tournament without applying it; the caller edits the record
    // and then calls SetTour. A failed read ends this helper but not the test that called it.
    void load(const char* name) {
        QString why;
        QVERIFY2(tourfile::read(fixture(name), c().mytour, &why), qPrintable(why));
        // A tournament has its copy of a payout table, which prices its registrations.
        SetDefaultPayouts(c().mytour.PayTable, 2);
    }

private slots:
    // The context has to exist before anything else here, as the recorder, the ids and the
    // database folder all belong to it. The aliases become players 1 to 4; players 2, 3 and 4 are
    // those registered in slots 1, 2 and 3 of registered.tor, so slot and player number differ by
    // one.
    void init() {
        m_t = std::make_unique<TestContext>();
        m_windows.attach(c());
        c().records.localDbId = QStringLiteral("HALLDB01");
        c().myhall.InfoUrl = QStringLiteral("https://hall.example/");
        writeDatabase(c().dataPath, {QStringLiteral("Host"), QStringLiteral("Ann"),
                                     QStringLiteral("Maximili"), QStringLiteral("Cy")});
    }
    // Ends the context here rather than at the next init, so nothing of one test is alive between
    // tests.
    void cleanup() { m_t.reset(); }

    // Lists how a tournament is tied to the local database. A new tournament, or one without
    // registrations, takes over the local id; one with the same id is simply linked. With
    // registrations from another database the outcome depends on the state: in setup (0) it is
    // refused, while in progress (1) or completed (2) it opens unlinked and keeps its own id.
    void bindingTable_data() {
        QTest::addColumn<QString>("dbId");
        QTest::addColumn<QString>("localDb");
        QTest::addColumn<bool>("registrations");
        QTest::addColumn<int>("tourState");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("linked");
        QTest::addColumn<QString>("dbIdAfter");
        QTest::addColumn<QString>("message"); // "", "B" or "C"
        QTest::newRow("new tournament") << "NEWTOURN"
                                        << "HALLDB01" << true << 0 << true << true << "HALLDB01"
                                        << "";
        QTest::newRow("new tournament, no database id")
            << "NEWTOURN"
            << "DBNOTSET" << false << 0 << true << true << "DBNOTSET"
            << "";
        QTest::newRow("this database") << "HALLDB01"
                                       << "HALLDB01" << true << 0 << true << true << "HALLDB01"
                                       << "";
        QTest::newRow("other database, no registrations")
            << "OTHERDB1"
            << "HALLDB01" << false << 0 << true << true << "HALLDB01"
            << "";
        QTest::newRow("other database, in setup")
            << "OTHERDB1"
            << "HALLDB01" << true << 0 << false << false << "OTHERDB1"
            << "B";
        QTest::newRow("other database, in progress")
            << "OTHERDB1"
            << "HALLDB01" << true << 1 << true << false << "OTHERDB1"
            << "C";
        QTest::newRow("other database, completed")
            << "OTHERDB1"
            << "HALLDB01" << true << 2 << true << false << "OTHERDB1"
            << "C";
    }
    void bindingTable() {
        QFETCH(QString, dbId);
        QFETCH(QString, localDb);
        QFETCH(bool, registrations);
        QFETCH(int, tourState);
        load("registered.tor");
        TourRecord& r = c().mytour;
        c().records.localDbId = localDb;
        r.DbId = dbId;
        r.TourState = qint16(tourState);
        if (tourState == 0) undraw(r);
        // A slot whose Sex is 0 counts as empty, so clearing all 64 leaves a tournament without
        // registrations.
        if (!registrations)
            for (int k = 1; k <= 64; ++k) r.Sex(k) = 0;

        QTEST(SetTour(), "result");
        QTEST(c().records.dbLinked, "linked");
        QTEST(r.DbId.text(), "dbIdAfter");
        // Both flags must be down again on each way out, the refusal included, or the program
        // would go on as if it were still loading.
        QVERIFY(!c().loading);
        QVERIFY(!c().muteSounds);

        QFETCH(QString, message);
        // Messages B and C share this beginning and differ in their ending, so each is recognised
        // by its last sentence.
        const QString a = QStringLiteral("The Friday Nine tournament was not created and setup "
                                         "using the Player Database currently residing on this "
                                         "PC.");
        const QStringList shown = m_t->messages.texts();
        if (message.isEmpty()) {
            QVERIFY2(shown.isEmpty(), qPrintable(shown.join(u'|')));
        } else {
            QCOMPARE(shown.size(), tourState == 2 ? 2 : 1); // completed: the final note too
            QVERIFY(shown[0].startsWith(a + QStringLiteral("  ")));
            QVERIFY(shown[0].endsWith(message == u"B"
                                          ? QStringLiteral("A new tournament will now open...")
                                          : QStringLiteral("to retrieve vital tournament data.")));
        }
        // A refused tournament shows nothing after the binding: no list, no chart.
        const bool refused = message == u"B";
        // The fixture has three registrations. None are listed when the tournament was refused or
        // when the row cleared them.
        QCOMPARE(c().players.registrationCount(), refused ? 0 : (registrations ? 3 : 0));
        // Ann is expected here even in the rows without registrations: the chart takes its
        // captions from its own stored names, not from the registration list.
        QCOMPARE(c().chart.model.caption(1), refused ? QString() : u"Ann"_qs);
        QVERIFY(m_t->errors.reports.isEmpty());
    }

    // A player database that cannot be read is not another PC's: opening a registered
    // tournament says what is wrong with the file, and goes on as for another database unless
    // the tournament is this database's.
    void databaseFileTrouble_data() {
        // A function that spoils the good Player.plr written by init, by deleting, emptying,
        // replacing or cutting it.
        QTest::addColumn<std::function<void(const QString&)>>("damage"); // of Player.plr
        QTest::addColumn<QString>("localDb"); // as start-up read it
        QTest::addColumn<int>("tourState");
        QTest::addColumn<QString>("why");
        QTest::addColumn<QString>("then");
        QTest::addColumn<bool>("result");
        QTest::addColumn<bool>("linked");
        using Damage = std::function<void(const QString&)>;
        // The second half of the message when the tournament can't be matched. The cut file gets
        // another one, because there the id was already known and does match.
        const QString another =
            u", so the Friday Nine tournament cannot be matched with the player database it was "
            "set up with.  "_qs;
        QTest::newRow("missing, in progress")
            << Damage([](const QString& path) { QFile::remove(path); }) << u"DBNOTSET"_qs << 1
            << u"is missing"_qs << another << true << false;
        QTest::newRow("empty, in setup")
            << Damage([](const QString& path) { writeFile(path, {}); }) << u"DBNOTSET"_qs << 0
            << u"is empty"_qs << another << false << false;
        QTest::newRow("a folder, completed") << Damage([](const QString& path) {
            // The file has to go first, since a folder can't be made at a path that a file
            // occupies.
            QFile::remove(path);
            QDir().mkpath(path);
        }) << u"DBNOTSET"_qs << 2 << u"is not a file"_qs << another << true << false;
        QTest::newRow("cut short, this database") << Damage([](const QString& path) {
            // Takes five bytes off the four records: 4 * 1741 - 5 = 6959, the size quoted in the
            // expected message.
            QFile(path).resize(4 * PlayerRecord::length - 5);
        }) << u"HALLDB01"_qs << 1
            << u"is damaged (its 6959 bytes are not a whole number of player records of 1741 "
               "bytes)"_qs
            << u", so the players registered in the Friday Nine tournament cannot be found in "
               "it: their aliases are not checked, and their results cannot be recorded until a "
               "good copy of Player.plr is put back."_qs
            << true << true;
    }
    void databaseFileTrouble() {
        QFETCH(std::function<void(const QString&)>, damage);
        QFETCH(QString, localDb);
        QFETCH(int, tourState);
        QFETCH(QString, why);
        QFETCH(QString, then);
        load("registered.tor");
        TourRecord& r = c().mytour;
        r.DbId = QStringLiteral("HALLDB01");
        r.TourState = qint16(tourState);
        if (tourState == 0) undraw(r);
        // The damage is done before SetTour, which must find out the state of the file for itself.
        // The id is set by hand because start-up, which would have read it, is not run here.
        damage(playerfile::path(c().dataPath));
        c().records.localDbId = localDb;
        QTEST(SetTour(), "result");
        QTEST(c().records.dbLinked, "linked");
        const QStringList shown = m_t->messages.texts();
        QVERIFY(!shown.isEmpty());
        // The path appears with the separators of the platform, followed by the trouble and then
        // by its consequence.
        QVERIFY2(shown[0].startsWith(u"The player database "_qs +
                                     QDir::toNativeSeparators(playerfile::path(c().dataPath)) +
                                     u' ' + why + then),
                 qPrintable(shown[0]));
        // The wording about a database on another PC must not appear, as it would send the user
        // looking in the wrong place.
        QVERIFY(!shown.join(u'|').contains(u"was not created and setup using"_qs));
        // The id stays as it was even where the local one is DBNOTSET, so the tournament can be
        // linked again once the file is back.
        QCOMPARE(r.DbId.text(), u"HALLDB01"_qs);
        QVERIFY(m_t->errors.reports.isEmpty());
    }

    void registrationListLines() {
        load("registered.tor");
        QVERIFY(SetTour());
        const PlayersModel& p = c().players;
        QCOMPARE(registrationLines(p),
                 QStringList({registeredLine1, registeredLine2, registeredLine3}));
        // The ids are player numbers in Player.plr, not registration slots: slot 1 holds player 2.
        QCOMPARE(registrationIds(p), QList<int>({2, 3, 4}));
        QCOMPARE(p.selectedLine(), 0);
        QCOMPARE(p.frmRegist(), u"Registration : 3 players"_qs);
        // The sum of the ticket column of the three lines: 3 + 10 + 0.
        QCOMPARE(p.totals().ticketsSold, 13);
        // The total keeps the half that the lines round away: they show 150, 1235 and 0, which
        // would add up to 1385.
        QCOMPARE(p.totals().calcuttaTotal, 1384.5);
        QVERIFY(m_t->messages.texts().isEmpty()); // aliases unchanged: no note
        // A line built straight from slot 1 of the record must equal the one in the list, so both
        // ways of making it stay in step.
        QCOMPARE(registrationLine(RegisteredPlayer::of(c().mytour, 1)), registeredLine1);
    }

    void emptyListIsSingular() {
        load("registered.tor");
        for (int k = 1; k <= 64; ++k) c().mytour.Sex(k) = 0;
        QVERIFY(SetTour());
        // The caption uses the singular for zero, and with no line to select the selection is -1.
        QCOMPARE(c().players.frmRegist(), u"Registration : 0 player"_qs);
        QCOMPARE(c().players.selectedLine(), -1);
    }

    void changedAliasReachesChart() {
        // Ann became Annie; Cy's record is gone (beyond the end of the database) and keeps Cy.
        writePlayer(c().dataPath, 2, QStringLiteral("Annie"));
        QFile plr(playerfile::path(c().dataPath));
        // Cuts the file to three whole records. Its length stays a multiple of 1741, so it doesn't
        // count as damaged; player 4 is simply absent, and no note is shown for Cy.
        QVERIFY(plr.resize(3 * PlayerRecord::length));
        load("registered.tor");
        QVERIFY(SetTour());
        QCOMPARE(m_t->messages.texts(),
                 QStringList(u"Please take note that Alias Ann has been changed to Annie since "
                             "the last time this tournament was loaded.  This tournament will now "
                             "reflect the new ID Annie."_qs));
        QCOMPARE(c().chart.model.caption(1), u"Annie"_qs);
        // Ann stands at two chart positions, 1 and 65. The new alias must reach both, as well as
        // her registration slot and her seat at table 0; one place left out would show her as two
        // different players.
        QCOMPARE(c().chart.model.caption(65), u"Annie"_qs);
        QCOMPARE(c().chart.model.caption(3), u"Cy"_qs);
        QCOMPARE(c().mytour.Alias(1).text(), u"Annie"_qs);
        QCOMPARE(c().mytour.TableP1(0).text(), u"Annie"_qs);
        QVERIFY(registrationLines(c().players)[0].startsWith(u"01=Annie      150"_qs));
    }

    void aliasCaseCounts() {
        // The alias differs from the registered Cy in case alone, and that is enough for a note
        // and for a changed chart.
        writePlayer(c().dataPath, 4, QStringLiteral("cy"));
        load("registered.tor");
        QVERIFY(SetTour());
        QCOMPARE(m_t->messages.texts().size(), 1);
        QCOMPARE(c().chart.model.caption(3), u"cy"_qs);
    }

    void unlinkedSkipsAliasCheck() {
        // A changed alias that a linked tournament would pick up. Here the id of another database
        // means that player 2 of this file may be someone else, so Ann must stay.
        writePlayer(c().dataPath, 2, QStringLiteral("Annie"));
        load("registered.tor");
        c().mytour.DbId = QStringLiteral("OTHERDB1");
        QVERIFY(SetTour());
        QCOMPARE(m_t->messages.texts().size(), 1); // A + C only
        QCOMPARE(c().chart.model.caption(1), u"Ann"_qs);
        QCOMPARE(c().players.registrationCount(), 3);
    }

    // Each row changes one thing in the record, names the control to look at and gives the text it
    // must show. Controls are functions that read a model and return a string, so one test body
    // serves them all.
    void tableA_data() {
        QTest::addColumn<TourEdit>("edit");
        QTest::addColumn<Shown>("control");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<qint16>("minEntries"); // what the record holds afterwards; 0: any
        // Shows which option is chosen, counted from 0; -1 means that none is.
        const auto number = [](const OptionState& g) { return QString::number(g.selected); };
        const Shown optType{[=](AppContext& c) { return number(c.setup.gameChoice()); }};
        // Puts the visibility in front of the text, so one comparison checks both. The text must
        // be empty when the box is hidden, although the record still holds Bank.
        const Shown txtOther{[](AppContext& c) {
            return (c.setup.otherGameVisible() ? u"visible:"_qs : u"hidden:"_qs) +
                   c.setup.otherGameText();
        }};
        const Shown txtCurPot{[](AppContext& c) { return c.setup.amountText(SetupModel::Box::StartingPot); }};
        const Shown txtFee{[](AppContext& c) { return c.setup.amountText(SetupModel::Box::EntryFee); }};
        const Shown optSD{[=](AppContext& c) { return number(c.setup.eliminationChoice()); }};
        const Shown cmbEntry{[](AppContext& c) { return c.setup.maxEntries().text(); }};
        const Shown lblRando{[](AppContext& c) { return c.players.shuffleText(); }};
        const Shown Text1{[](AppContext& c) { return c.players.ticketsToDraw(); }};
        const Shown txtPublic{[](AppContext& c) { return c.setup.footnoteText(); }};
        // These small makers capture the value by copy, because the edit runs after the data
        // function has returned.
        const auto gameType = [](qint16 v) {
            return TourEdit{[=](TourRecord& r) { r.GameType = v; }};
        };
        const auto breakPot = [](double v) {
            return TourEdit{[=](TourRecord& r) { r.BreakPot = v; }};
        };
        const auto entryFee = [](double v) {
            return TourEdit{[=](TourRecord& r) { r.EntryFee = v; }};
        };
        const auto elimination = [](qint16 v) {
            return TourEdit{[=](TourRecord& r) { r.Elimination = v; }};
        };
        const auto maxEntries = [](qint16 v) {
            return TourEdit{[=](TourRecord& r) { r.MaxEntries = v; }};
        };
        const auto mixCount = [](qint16 v) {
            return TourEdit{[=](TourRecord& r) { r.MixCount = v; }};
        };
        const auto tickets = [](qint16 v) {
            return TourEdit{[=](TourRecord& r) { r.TicketsToDraw = v; }};
        };
        // The record counts game types from 1 and the options from 0, so type 1 selects option 0
        // and the unset type 0 selects none. The elimination rows work the same way.
        QTest::newRow("game 9 ball") << gameType(1) << optType << u"0"_qs << qint16(0);
        QTest::newRow("game other") << gameType(4) << txtOther << u"visible:Bank"_qs << qint16(0);
        QTest::newRow("game 14.1 hides other")
            << gameType(2) << txtOther << u"hidden:"_qs << qint16(0);
        QTest::newRow("game not set") << gameType(0) << optType << u"-1"_qs << qint16(0);
        QTest::newRow("no handicap")
            << TourEdit{[](TourRecord& r) { r.Handicap = 2; }}
            << Shown{[=](AppContext& c) { return number(c.setup.handicapChoice()); }} << u"1"_qs
            << qint16(0);
        // For the pot and the fee -1 means not set and shows an empty box, while an amount of 0 is
        // a real value and shows 0.00.
        QTest::newRow("pot not set") << breakPot(-1) << txtCurPot << u""_qs << qint16(0);
        QTest::newRow("pot") << breakPot(12.5) << txtCurPot << u"12.50"_qs << qint16(0);
        QTest::newRow("fee not set") << entryFee(-1) << txtFee << u""_qs << qint16(0);
        QTest::newRow("fee free") << entryFee(0) << txtFee << u"0.00"_qs << qint16(0);
        QTest::newRow("single") << elimination(1) << optSD << u"0"_qs << qint16(0);
        QTest::newRow("elimination not set") << elimination(0) << optSD << u"-1"_qs << qint16(0);
        // A maximum of 1 counts as not set and shows as xx.
        QTest::newRow("max not set") << maxEntries(1) << cmbEntry << u"xx"_qs << qint16(0);
        QTest::newRow("max 64") << maxEntries(64) << cmbEntry << u"64"_qs << qint16(0);
        // A minimum of 1 is raised to 2, and not just on screen: the last column checks that the
        // record holds 2 as well.
        QTest::newRow("min 1 is 2")
            << TourEdit{[](TourRecord& r) { r.MinEntries = 1; }}
            << Shown{[](AppContext& c) { return c.setup.minEntries().text(); }} << u"02"_qs
            << qint16(2);
        QTest::newRow("never randomized")
            << mixCount(0) << lblRando << u"Positions have not yet been randomized"_qs << qint16(0);
        QTest::newRow("randomized once")
            << mixCount(1) << lblRando << u"Positions have been randomized 1 time."_qs << qint16(0);
        QTest::newRow("randomized twice")
            << mixCount(2) << lblRando << u"Positions have been randomized 2 times."_qs
            << qint16(0);
        QTest::newRow("tickets not set") << tickets(-1) << Text1 << u""_qs << qint16(0);
        QTest::newRow("tickets") << tickets(5) << Text1 << u"5"_qs << qint16(0);
        // Being locked shows in three places at once, so the text is "shown" only when the summary
        // is visible, the sections are hidden and the payout boxes are disabled.
        QTest::newRow("locked") << TourEdit{[](TourRecord& r) {
            r.SetupLocked = -1;
        }} << Shown{[](AppContext& c) {
            const SetupModel& f = c.setup;
            return f.summaryVisible() && !f.sectionsVisible() && !f.payoutBoxesEnabled() ? u"shown"_qs
                                                                                  : u"hidden"_qs;
        }} << u"shown"_qs << qint16(0);
        // Strings the four choices together, so 0100 proves that the second is set and also that
        // the other three are not.
        QTest::newRow("women") << TourEdit{[](TourRecord& r) { r.OpenWomen = -1; }}
                               << Shown{[](AppContext& c) {
                                      QString shown;
                                      for (int i = 0; i <= 3; ++i) shown += c.setup.openTo(i) ? u'1' : u'0';
                                      return shown;
                                  }}
                               << u"0100"_qs << qint16(0);
        // A comment of NUL bytes must show as an empty box, not as 250 invisible characters.
        QTest::newRow("comment never written")
            << TourEdit{[](TourRecord& r) { std::memset(r.Comment.data(), 0, 250); }} << txtPublic
            << u""_qs << qint16(0);
        QTest::newRow("comment") << TourEdit{[](TourRecord& r) { r.Comment = u"Bring a cue"_qs; }}
                                 << txtPublic << u"Bring a cue"_qs << qint16(0);
    }
    void tableA() {
        QFETCH(TourEdit, edit);
        QFETCH(Shown, control);
        QFETCH(qint16, minEntries);
        load("registered.tor");
        TourRecord& r = c().mytour;
        r.TourState = 0; // in play the lock is forced on
        r.OtherGame = QStringLiteral("Bank");
        // Runs after the common settings above, so a row may override them, and before SetTour,
        // which has to see the change.
        edit(r);
        QVERIFY(SetTour());
        QTEST(control(c()), "shown");
        if (minEntries) QCOMPARE(r.MinEntries, minEntries);
    }

    void fixedRows() {
        load("registered.tor");
        QVERIFY(SetTour());
        const SetupModel& f = c().setup;
        QCOMPARE(f.drawDay().text(), u"05"_qs);
        QCOMPARE(f.drawMonth().text(), u"March"_qs);
        QCOMPARE(f.drawYear().text(), u"2027"_qs);
        QCOMPARE(f.drawTime().text(), u"07:30 PM"_qs);
        QCOMPARE(c().records.tourDateText, u"Mar 05/27"_qs);
        QCOMPARE(m_windows.tableMinutes, 15);
        QCOMPARE(f.amountText(SetupModel::Box::PrizePercent), u"50.00"_qs);   // TourStat writes it last, masked
        QCOMPARE(f.totalPrize(), std::optional(30.0)); // 3 x 20 x 50%
        QCOMPARE(f.raceText(0), u"2"_qs);
        QCOMPARE(f.raceText(5), u"7"_qs);
        QCOMPARE(f.eliminationChoice().selected, 1);
        QCOMPARE(f.maxEntries().text(), u"16"_qs);
        QCOMPARE(f.minEntries().text(), u"04"_qs);
        // In progress: registering closed, the lock on, the ranking offered.
        QVERIFY(f.locked());
        const PlayersModel& p = c().players;
        QVERIFY(!p.seedMarkEnabled() && !p.removeEnabled() && !p.registerEnabled());
        QCOMPARE(m_windows.enabled.value(u"mnuRank"_qs), true);
        QCOMPARE(m_windows.enabled.value(u"mnuSaveAs"_qs), false);
        // The path is made from the data folder and the tournament's own name, not from the
        // fixture it was read from, so a later save doesn't go into the fixture folder.
        QCOMPARE(c().mytour.FilePath.text(), c().dataPath + u"Friday Nine.tor"_qs);
        QCOMPARE(f.footnoteVisible(), false);
        QCOMPARE(f.textBlockLabelColour(0), 0x404000u);
        QCOMPARE(f.textBlockLabelColour(1), 0x948C65u);
    }

    // Crosses the closed flag, the state and simulation mode. The end position is 999 once closed,
    // 255 when completed and 0 before that. The note about awaiting confirmation is expected for a
    // completed real tournament, not for a simulation or a closed one.
    void stateShown_data() {
        QTest::addColumn<int>("closed");
        QTest::addColumn<int>("tourState");
        QTest::addColumn<bool>("simulation");
        QTest::addColumn<bool>("autoSave");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("saveCaption");
        QTest::addColumn<int>("endPos");
        QTest::addColumn<bool>("awaiting");
        QTest::newRow("closed") << -1 << 2 << false << true << "Tournament closed"
                                << "Save tournament" << 999 << false;
        QTest::newRow("completed")
            << 0 << 2 << false << true << "Completed. Right click champion to close."
            << "-" << 255 << true;
        QTest::newRow("simulation completed")
            << 0 << 2 << true << false << "Tournament simulation completed"
            << "-" << 255 << false;
        QTest::newRow("in progress, auto-save")
            << 0 << 1 << false << true << "Tournament in progress"
            << "auto" << 0 << false;
        QTest::newRow("setup, simulation")
            << 0 << 0 << true << false << "Simulation currently in setup"
            << "auto" << 0 << false;
    }
    void stateShown() {
        QFETCH(int, closed);
        QFETCH(int, tourState);
        QFETCH(bool, simulation);
        QFETCH(bool, autoSave);
        load("registered.tor");
        c().mytour.Closed = qint16(closed);
        c().mytour.TourState = qint16(tourState);
        if (tourState == 0) undraw(c().mytour);
        // Position 255 is the final place on the chart, so its name is the champion's, which the
        // closed case looks for.
        c().mytour.ChartName(255) = QStringLiteral("Cy");
        // Both settings are read while the tournament is applied, so they must be in place before
        // the call.
        c().play.sim.setOpen(simulation);
        c().records.autoSave = autoSave;
        QVERIFY(SetTour());
        QTEST(m_windows.status, "status");
        // "auto": as the auto-save setting the naming left; "-": not touched here.
        QFETCH(QString, saveCaption);
        if (saveCaption == u"auto")
            QCOMPARE(m_windows.captions.value(u"mnuSave"_qs),
                     c().records.autoSave ? u"Auto save ON"_qs : u"Save tournament"_qs);
        else if (saveCaption != u"-")
            QCOMPARE(m_windows.captions.value(u"mnuSave"_qs), saveCaption);
        // With auto-save on there is nothing to save by hand, so the menu entry is disabled; with
        // it off the entry is enabled.
        if (saveCaption == u"auto") QCOMPARE(m_windows.enabled.value(u"mnuSave"_qs), !c().records.autoSave);
        QTEST(c().chart.EndPos, "endPos");
        QCOMPARE(m_windows.championShown, closed == -1);
        if (closed == -1) {
            QCOMPARE(m_windows.champion, u"Cy"_qs);
            QCOMPARE(m_windows.winTour, u"Friday Nine"_qs);
            // The default of true makes the check fail when the entry was not touched at all,
            // instead of passing on a missing value.
            QCOMPARE(m_windows.enabled.value(u"mnuSave"_qs, true), false);
        }
        QFETCH(bool, awaiting);
        const QString note =
            u"This tournament is currently awaiting final results confirmation."_qs;
        // Looks at the last message alone, so other notes may come before it. When the row expects
        // no note, an empty list passes too.
        QCOMPARE(!m_t->messages.texts().isEmpty() &&
                     m_t->messages.texts().constLast().startsWith(note),
                 awaiting);
    }

    // The champion Cy (slot 3) takes the first Calcutta place's prize, here the whole pool.
    void calcuttaWinner_data() {
        // The sum of all wagers. The first two rows have the same pool and differ in whether any
        // of it was bet on the champion.
        QTest::addColumn<double>("pool");
        QTest::addColumn<double>("wager"); // on Cy
        QTest::addColumn<QString>("label");
        QTest::newRow("sold") << 80.0 << 40.0 << "Calcutta winner: Joe / Prize: 80.00";
        QTest::newRow("not sold") << 80.0 << 0.0
                                  << "Calcutta winner: Not auctionned / Unclaimed prize: 80.00";
        QTest::newRow("no prize") << 0.0 << 0.0 << "";
    }
    void calcuttaWinner() {
        QFETCH(double, pool);
        QFETCH(double, wager);
        load("registered.tor");
        TourRecord& r = c().mytour;
        r.Closed = -1;
        r.CalcOption = 1;
        r.CalcPrizePct = 100;
        // Slot 1 takes what Cy's wager leaves, so the pool stays the same: 80 - 40 = 40 in the
        // first row and 80 - 0 = 80 in the second.
        r.Wager(1) = pool - wager;
        r.Wager(2) = 0;
        r.Wager(3) = wager;
        r.CalcOwner(3) = QStringLiteral("Joe");
        r.ChartName(255) = QStringLiteral("Cy");
        // Both tables get the same contents, so the result doesn't depend on which of them is
        // consulted. Whatever the fixture held is zeroed first, which leaves a single paying
        // place.
        for (auto* table : {&r.CalcD, &r.CalcS}) {
            table->fill(0);
            (*table)(1, 2) = 64;
            (*table)(2, 2) = 100;
        }
        QVERIFY(SetTour());
        QTEST(m_windows.calcWinner, "label");
        // Only a buyer's prize is stored; a champion nobody bought leaves it unclaimed.
        QCOMPARE(r.CalcPrize(3), wager > 0 ? pool : 0.0);
    }

    void webLinkFollowsHall() {
        load("registered.tor");
        // An address of another site. The part up to the page name must be replaced by the InfoUrl
        // that init set, while the page and the tournament id are kept.
        c().mytour.WebLink = QStringLiteral("https://old.example/webtour.php?tourid=FRI00001");
        QVERIFY(SetTour());
        QCOMPARE(c().mytour.WebLink.text(), u"https://hall.example/webtour.php?tourid=FRI00001"_qs);
        QCOMPARE(c().setup.webLink(), c().mytour.WebLink.text());
    }

    void damagedFileOpens() {
        load("damaged.tor");
        QVERIFY(SetTour());
        // Odd values in the file must be put right quietly; an error raised on the way would be
        // reported here with its description.
        QVERIFY2(m_t->errors.reports.isEmpty(),
                 qPrintable(m_t->errors.reports.value(0).description));
        const TourRecord& r = c().mytour;
        const SetupModel& f = c().setup;
        // An unusable game type becomes 0 in the record, and the option group then has nothing
        // selected. The other choices below are checked on screen in the same way.
        QCOMPARE(r.GameType, qint16(0));
        QCOMPARE(f.gameChoice().selected, -1);
        QCOMPARE(f.eliminationChoice().selected, -1);
        QCOMPARE(f.handicapChoice().selected, -1);
        QCOMPARE(f.calcuttaChoice().selected, -1);
        QCOMPARE(f.breakPoolChoice().selected, -1);
        QCOMPARE(f.maxEntries().text(), u"xx"_qs);
        QCOMPARE(f.minEntries().text(), u"02"_qs);
        QCOMPARE(r.TourState, qint16(0));
        QCOMPARE(r.TableRace(0), qint16(0));
        QCOMPARE(r.GameMinutes, qint16(15));
        QCOMPARE(f.amountText(SetupModel::Box::EntryFee), QString());
        QCOMPARE(c().players.ticketsToDraw(), QString());
        QCOMPARE(c().players.shuffleText(), u"Positions have not yet been randomized"_qs);
        // Players beyond the database or with a negative id keep their alias; a slot of an
        // unknown sex ends the list.
        QCOMPARE(c().players.registrationCount(), 2);
        QCOMPARE(r.Alias(1).text(), u"Ann"_qs);
        QCOMPARE(r.Alias(2).text(), u"Bob"_qs);
        // The position goes back to not in use but keeps its caption, just as undraw leaves names
        // in place.
        QCOMPARE(c().chart.model.state(1), PosState::PosReset);
        QCOMPARE(c().chart.model.caption(1), u"Ann"_qs);
        QVERIFY(f.locationLine().endsWith(u"N/A"_qs));
    }

    void outOfRangeValuesAreNotTaken_data() {
        // The value put at its offset in registered.tor, and what the record holds there once
        // applied. Races and the prize share fall back on the hall's (7, 3, .., 40%).
        QTest::addColumn<int>("offset");
        QTest::addColumn<QByteArray>("put");
        QTest::addColumn<QByteArray>("taken");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const double inf = std::numeric_limits<double>::infinity();
        // Takes the bytes ready-made, so rows for 16-bit, 32-bit and floating fields can stand in
        // one table.
        const auto row = [](const char* name, int offset, const QByteArray& put,
                            const QByteArray& taken) {
            QTest::newRow(name) << offset << put << taken;
        };
        // Arrays keep an element 0, so Race(1) lies one 2-byte step after the start, at 11039. The
        // fallback is the hall's race of the same number: 7 for the first and 9 for the sixth.
        row("Race(1) -3150", 11037 + 1 * 2, i16(-3150), i16(7));
        row("Race(6) 32767", 11037 + 6 * 2, i16(32767), i16(9));
        row("Race(3) 0", 11037 + 3 * 2, i16(0), i16(5));
        // 26 is the first value too high; the next row shows that 25 is still taken. Several
        // fields have such a pair of rows to fix where the limit lies.
        row("Race(4) 26", 11037 + 4 * 2, i16(26), i16(6));
        row("Race(2) 25 kept", 11037 + 2 * 2, i16(25), i16(25));
        row("PrizePct NaN", 11027, f64(nan), f64(40));
        row("PrizePct 1e300", 11027, f64(1e300), f64(40));
        row("PrizePct -0.5", 11027, f64(-0.5), f64(40));
        row("PrizePct 100 kept", 11027, f64(100), f64(100));
        // A fee that can't be used becomes -1, which means not set and not free: tableA shows the
        // one as an empty box and the other as 0.00.
        row("EntryFee infinite", 212, f64(inf), f64(-1));
        row("EntryFee 10000", 212, f64(10000), f64(-1));
        row("EntryFee -0.5", 212, f64(-0.5), f64(-1));
        row("EntryFee 9999 kept", 212, f64(9999), f64(9999));
        row("BreakPot NaN", 6071, f64(nan), f64(-1));
        row("BreakPot 100001", 6071, f64(100001), f64(-1));
        // Unlike the break pot above, the ticket cost and the added money fall back to 0.
        row("TicketCost 1000.5", 6063, f64(1000.5), f64(0));
        row("AddedMoney 9000001", 11071, f64(9000001), f64(0));
        row("AddedMoney -inf", 11071, f64(-inf), f64(0));
        // Here 0 is itself out of range, and the fallback is the full 100 percent.
        row("CalcPrizePct 0", 14667, f64(0), f64(100));
        row("CalcPrizePct NaN", 14667, f64(nan), f64(100));
        row("Paid(3) infinite", 3134 + 3 * 8, f64(inf), f64(0));
        row("Wager(2) -5", 5279 + 2 * 8, f64(-5), f64(0));
        row("Wager(2) 1e7", 5279 + 2 * 8, f64(1e7), f64(0));
        row("CalcPrize(64) NaN", 24653 + 64 * 8, f64(nan), f64(0));
        row("Tickets(1) 11", 5799 + 1 * 2, i16(11), i16(0));
        row("Tickets(1) -3", 5799 + 1 * 2, i16(-3), i16(0));
        row("PlayerId(3) -2", 2744 + 3 * 2, i16(-2), i16(0));
        row("LoserGames(5) 25", 13601 + 5 * 2, i16(25), i16(-1));
        row("LoserGames(5) 24 kept", 13601 + 5 * 2, i16(24), i16(24));
        // The first index runs fastest and has 128 values, so Score(5,2) is element 2 * 128 + 5 =
        // 261, or 522 bytes after the start of the array.
        row("Score(5,2) 10000", 13857 + (2 * 128 + 5) * 2, i16(10000), i16(-1));
        row("Score(5,1) -7", 13857 + (1 * 128 + 5) * 2, i16(-7), i16(-1));
        row("BreakTicket(1) -4", 11421 + 1 * 2, i16(-4), i16(0));
        row("CalcShuffles -1", 20617, i16(-1), i16(0));
        // PayTable has 17 values in its first index: (2,8) is element 8 * 17 + 2 = 138 of 8 bytes
        // each, so it lies at 220 + 1104 = 1324.
        row("PayTable(2,8) NaN", 220 + (8 * 17 + 2) * 8, f64(nan), f64(0));
        // The fallback isn't 0 throughout this table: this element goes back to 64.
        row("PayTable(1,8) 1e9", 220 + (8 * 17 + 1) * 8, f64(1e9), f64(64));
        row("PayTable(16,6) 250", 220 + (6 * 17 + 16) * 8, f64(250), f64(0));
        // The first index has 8 values in these tables, so (1,2) is element 17 and lies 136 bytes
        // after the start.
        row("CalcD(1,2) -3", 12705 + (2 * 8 + 1) * 8, f64(-3), f64(0));
        row("CalcS(2,3) 250", 13153 + (3 * 8 + 2) * 8, f64(250), f64(0));
        row("RegOrder(2) 65", 3004 + 2 * 2, i16(65), i16(0));
        row("RegOrder(2) -1", 3004 + 2 * 2, i16(-1), i16(0));
        row("RegOrder(2) 64 kept", 3004 + 2 * 2, i16(64), i16(64));
        // A mark that is either 0 or -1; another number is taken as not marked.
        row("Seeded(2) 5", 5929 + 2 * 2, i16(5), i16(0));
        row("Seeded(2) -1 kept", 5929 + 2 * 2, i16(-1), i16(-1));
        // Positions 1 and 2 hold players placed by the draw, not a match waiting for a table.
        row("RackShown(1) 999", 9665 + 1 * 2, i16(999), i16(0));
        row("RackShown(1) -1 beside no ready pair", 9665 + 1 * 2, i16(-1), i16(0));
        // A table number out of range falls back on the index of its own slot: 300 in slot 3
        // becomes 3, and -2 in slot 0 becomes 0.
        row("TableNo(3) 300", 10235 + 3 * 2, i16(300), i16(3));
        row("TableNo(0) -2", 10235, i16(-2), i16(0));
        row("TableNo(31) 32 kept", 10235 + 31 * 2, i16(32), i16(32));
        // Ann and Cy sit at table 0.
        row("TableElapsed(0) 2^31 - 1", 10829, i32(2147483647), i32(0));
        // The limit is one day in seconds: 86400 is dropped and 86399 is the largest value kept.
        // The last row shows that a value within the limit is dropped too when nobody sits at the
        // table.
        row("TableElapsed(0) a day", 10829, i32(86400), i32(0));
        row("TableElapsed(0) a day less a second kept", 10829, i32(86399), i32(86399));
        row("TableElapsed(4) without players", 10829 + 4 * 4, i32(600), i32(0));
    }
    void outOfRangeValuesAreNotTaken() {
        QFETCH(int, offset);
        QFETCH(QByteArray, put);
        QFETCH(QByteArray, taken);
        HallRecord& h = c().myhall;
        // The six values all differ, so a fallback taken from the wrong race would be noticed.
        const qint16 hallRaces[] = {7, 3, 5, 6, 2, 9};
        for (int i = 1; i <= 6; ++i) h.Race(i) = hallRaces[i - 1];
        h.PrizePct = 40;
        QFile in(fixture("registered.tor"));
        QVERIFY(in.open(QIODevice::ReadOnly));
        QByteArray image = in.readAll();
        // The new bytes are as many as the old, so the file keeps its length and the offsets
        // behind them still hold.
        image.replace(offset, put.size(), put);
        const QString path = c().dataPath + u"odd.tor"_qs;
        QFile out(path);
        // The file is closed before it is read again; otherwise its last bytes might still be in
        // the buffer.
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write(image);
        out.close();

        QString why;
        // Reads the file directly rather than through load, which takes a fixture name and also
        // calls SetDefaultPayouts on PayTable, the subject of some rows.
        QVERIFY2(tourfile::read(path, c().mytour, &why), qPrintable(why));
        QVERIFY(SetTour());
        // Compares the encoded bytes, so one check serves integers and floating values alike; hex
        // makes a difference readable in the failure text.
        QCOMPARE(record::toBytes(c().mytour).mid(offset, taken.size()).toHex(), taken.toHex());
        QVERIFY2(m_t->errors.reports.isEmpty(),
                 qPrintable(m_t->errors.reports.value(0).description));
    }

    void tableTimeList() {
        QStringList items;
        // Builds the list from "05 min." to "120 min." in steps of five. Entry m therefore stands
        // at m / 5 - 1, so 15 is at 2 and 110 at 21.
        for (int m = 5; m <= 120; m += 5)
            items << QString::number(m).rightJustified(2, u'0') + u" min."_qs;
        QCOMPARE(TableModel::minutesIndexIn(items, 15), 2);
        QCOMPARE(TableModel::minutesIndexIn(items, 5), 0);
        QCOMPARE(TableModel::minutesIndexIn(items, 110), 21);
        // A time that isn't in the list gives -1 and isn't rounded to a neighbour.
        QCOMPARE(TableModel::minutesIndexIn(items, 7), -1);
    }
};

QTEST_GUILESS_MAIN(TstSetTour)
#include "tst_settour.moc"
