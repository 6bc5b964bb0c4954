/*
 * Checks the rules that decide whether a tournament setup may be used: which answers count as
 * missing, what the user is told about them, and when the setup may be locked or unlocked. Each
 * test builds its own TestContext, changes the record or a flag, runs the procedure and then reads
 * the texts the context recorded. The table tests start from completeSetup(), so the expected text
 * names only what the row's change broke. The lock tests also compare the setup and players models
 * with the record, as a lock has to reach all of them.
 */
#include "setup/Validation.h"
#include "support/TestContext.h"

#include <QTest>
#include <functional>

namespace {
using Change = std::function<void(TourRecord&)>;

// Both forms of the refusal begin with this text, so a test can also search for it alone to show
// that no list was given.
const QString heading =
    u"You must answer all options before continuing.  The following information is missing..."_qs;

} // namespace

class TestValidation : public QObject {
    Q_OBJECT
private slots:
    // An item brings its own line break and dash, so a list starts with a line break and a
    // complete setup gives an empty string, not a heading without items.
    void missingItems_data() {
        QTest::addColumn<Change>("change");
        QTest::addColumn<QString>("list");
        QTest::newRow("all answered") << Change([](TourRecord&) {}) << QString();
        // The x patterns are the unanswered state of the four draw fields, so a field that holds
        // text can still be missing.
        QTest::newRow("day") << Change([](TourRecord& r) { r.DrawDay = u"xx"_qs; })
                             << u"\n- Draw day"_qs;
        QTest::newRow("month") << Change([](TourRecord& r) { r.DrawMonth = u"xxxxxxxxx"_qs; })
                               << u"\n- Draw month"_qs;
        QTest::newRow("year") << Change([](TourRecord& r) { r.DrawYear = u"xxxx"_qs; })
                              << u"\n- Draw year"_qs;
        QTest::newRow("time") << Change([](TourRecord& r) { r.DrawTime = u"xx:xx xx"_qs; })
                              << u"\n- Draw time"_qs;
        // Zero is the unanswered value of the game and of the option fields below; the choices
        // themselves count from 1.
        QTest::newRow("game") << Change([](TourRecord& r) { r.GameType = 0; })
                              << u"\n- Game type"_qs;
        // Game 4 needs a name, and "Not set" counts as none. Its item is joined with a comma and
        // not with a new line: alone the list is ", game type", after a missing time it reads
        // "Draw time, game type" on one line.
        QTest::newRow("other game unnamed, alone")
            << Change([](TourRecord& r) {
                   r.GameType = 4;
                   r.OtherGame = u"Not set"_qs;
               })
            << u", game type"_qs;
        QTest::newRow("other game unnamed, after the time")
            << Change([](TourRecord& r) {
                   r.DrawTime = u"xx:xx xx"_qs;
                   r.GameType = 4;
                   r.OtherGame = u"Not set"_qs;
               })
            << u"\n- Draw time, game type"_qs;
        QTest::newRow("other game named") << Change([](TourRecord& r) {
            r.GameType = 4;
            r.OtherGame = u"Rotation"_qs;
        }) << QString();
        QTest::newRow("elimination") << Change([](TourRecord& r) { r.Elimination = 0; })
                                     << u"\n- Elimination"_qs;
        QTest::newRow("handicap") << Change([](TourRecord& r) { r.Handicap = 0; })
                                  << u"\n- Handicap"_qs;
        QTest::newRow("calcutta") << Change([](TourRecord& r) { r.CalcOption = 0; })
                                  << u"\n- Calcutta"_qs;
        QTest::newRow("break pool, its boxes not looked at")
            << Change([](TourRecord& r) { r.BreakOption = 0; }) << u"\n- Breakpool"_qs;
        // Answering yes makes the three boxes required, and the complete setup leaves them unset,
        // so all three are listed. With option 0, in the row above, only the question itself is
        // missing.
        QTest::newRow("break pool yes, its three boxes unset")
            << Change([](TourRecord& r) { r.BreakOption = 1; })
            << u"\n- Number of break pool ticket drawn\n- Breakpool ticket cost"
               "\n- Breakpool starting Pot"_qs;
        // A starting pot of 0 is an answer here, so the unset state of that box must be a value
        // other than zero.
        QTest::newRow("break pool yes, answered") << Change([](TourRecord& r) {
            r.BreakOption = 1;
            r.TicketsToDraw = 3;
            r.TicketCost = 5;
            r.BreakPot = 0;
        }) << QString();
        // The unset marks differ by field: -1 for the fee and 1 for the maximum, where the options
        // use 0.
        QTest::newRow("fee unset") << Change([](TourRecord& r) { r.EntryFee = -1; })
                                   << u"\n- Entry fee"_qs;
        QTest::newRow("maximum unset") << Change([](TourRecord& r) { r.MaxEntries = 1; })
                                       << u"\n- Maximum entries"_qs;
        QTest::newRow("gender") << Change([](TourRecord& r) { r.OpenMen = 0; })
                                << u"\n- Gender (or both)"_qs;
        QTest::newRow("pro/amateur") << Change([](TourRecord& r) { r.OpenAmateur = 0; })
                                     << u"\n- Pro/amateur (or both)"_qs;
    }
    // Calls the list function directly on the record, so no message, window or save question takes
    // part.
    void missingItems() {
        QFETCH(Change, change);
        TestContext t;
        t.completeSetup();
        TourRecord& r = t.app().mytour;
        change(r);
        QTEST(validation::missingItems(r), "list");
    }

    // With the window shown the list is a message; from the main window it is a question
    // that opens the setup window, and the answer stays no.
    void message_data() {
        QTest::addColumn<bool>("shown");
        QTest::addColumn<int>("answer");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("modals");
        QTest::newRow("window shown") << true << int(Msg::Ok) << heading + u"\n\n- Handicap"_qs
                                      << 0;
        // The hidden form has the same heading and list, then closes the last item with a full
        // stop and adds the question.
        const QString question = heading + u"\n\n- Handicap.\n\nWould you like to open Spring "
                                           "Open tournament setup?"_qs;
        QTest::newRow("hidden, yes") << false << int(Msg::Yes) << question << 1;
        QTest::newRow("hidden, no") << false << int(Msg::No) << question << 0;
    }
    void message() {
        QFETCH(bool, shown);
        QFETCH(int, answer);
        TestContext t;
        AppContext& c = t.app();
        t.completeSetup();
        c.mytour.Handicap = 0;
        c.setup.setShown(shown);
        // The answer has to be queued before ValidTour(), because the question is asked and
        // answered inside that call.
        t.messages.answerNext(answer);
        QVERIFY(!ValidTour());
        QFETCH(QString, text);
        QCOMPARE(t.messages.texts(), QStringList{text});
        QTEST(t.windows.shown(u"frmTour"_qs), "modals");
    }

    // Loading and simulation answer yes without a look; an untitled setup is saved first, and
    // a cancelled save answers no without the list.
    void untitledSaveCancelled() {
        TestContext t;
        AppContext& c = t.app();
        t.completeSetup();
        c.mytour.FileTitle = u"  Untitled.tor"_qs;
        // A second reason to refuse: were the check to go on after the cancelled save, the list
        // with the handicap would appear and the test below would catch it.
        c.mytour.Handicap = 0;
        c.setup.setShown(true);
        QVERIFY(!ValidTour());
        QCOMPARE(t.messages.texts().value(0),
                 u"Please save this new tournament setup before continuing."_qs);
        QVERIFY(!t.messages.texts().join(u'|').contains(heading));
        QCOMPARE(c.mytour.FileTitle.text(), u"Untitled.tor"_qs);
    }
    void loadingAnswersYes() {
        TestContext t;
        AppContext& c = t.app();
        c.mytour.Handicap = 0;
        // The flag is up until the end of the test, so ValidTour() runs under it; the record was
        // never completed and would otherwise be refused.
        FlagScope loading(c.loading);
        QVERIFY(ValidTour());
        QVERIFY(t.messages.texts().isEmpty());
    }

    // Ticking validates and locks; clearing unlocks in setup and is refused once play started.
    void lock_data() {
        // "from" is the state before, "to" the state asked for and "locked" the state afterwards.
        // In a refused row "locked" equals "from": clearing in progress goes from true, asks for
        // false and stays true.
        QTest::addColumn<Change>("change");
        QTest::addColumn<bool>("from");
        QTest::addColumn<bool>("to");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("locked");
        QTest::addColumn<bool>("registration");
        const Change none = [](TourRecord&) {};
        QTest::newRow("tick, complete") << none << false << true << QString() << true << true;
        QTest::newRow("tick, complete, in progress")
            << Change([](TourRecord& r) { r.TourState = 1; }) << false << true << QString()
            << true << false;
        // The tick is taken back, and the message has the form without a question because the
        // window counts as shown.
        QTest::newRow("tick, incomplete") << Change([](TourRecord& r) { r.Handicap = 0; })
                                          << false << true << heading + u"\n\n- Handicap"_qs
                                          << false << true;
        QTest::newRow("clear in setup") << none << true << false << QString() << false << true;
        QTest::newRow("clear in progress")
            << Change([](TourRecord& r) { r.TourState = 1; }) << true << false
            << u"The draw took place and the tournament has started, the set-up options cannot "
               "be altered."_qs
            << true << false;
        QTest::newRow("clear when closed") << Change([](TourRecord& r) {
            r.TourState = 2;
            r.Closed = -1;
        }) << true << false << u"This tournament is now closed.  No modifications allowed."_qs
                                           << true << false;
    }
    void lock() {
        QFETCH(Change, change);
        QFETCH(bool, from);
        QFETCH(bool, to);
        TestContext t;
        AppContext& c = t.app();
        t.completeSetup();
        change(c.mytour);
        c.setup.setShown(true);
        {
            // The starting state is set with inCode up, apart from the change being tested. The
            // flag must drop at the closing brace, or the second setLocked() would not run as it
            // does for a user's tick.
            FlagScope quiet(c.inCode);
            setup::setLocked(from);
        }
        // Changing TourState in the record does not move the buttons, so they are first put in the
        // state that fits it: open in setup, shut once play has started.
        const bool open = c.mytour.TourState == 0;
        c.players.setRemoveEnabled(open);
        c.players.setRegisterEnabled(open);
        c.setup.setReloadTableEnabled(open);
        setup::setLocked(to);
        QFETCH(QString, message);
        QCOMPARE(t.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QFETCH(bool, locked);
        QCOMPARE(c.setup.locked(), locked);
        // Only a lock that really changed carries the record, summary and sections along. A
        // refused row keeps its quietly set starting state, so there is nothing to compare.
        if (from != locked) {
            // The record keeps its flags as 16-bit numbers in which -1 means true.
            QCOMPARE(c.mytour.SetupLocked, qint16(locked ? -1 : 0));
            QCOMPARE(c.setup.summaryVisible(), locked);
            QCOMPARE(c.setup.sectionsVisible(), !locked);
            QCOMPARE(c.setup.sectionsVisible(), !locked);
            QCOMPARE(c.setup.payoutBoxesEnabled(), !locked);
            QCOMPARE(!c.setup.summaryLines().isEmpty(), locked);
        }
        QTEST(c.players.registerEnabled(), "registration");
        QCOMPARE(c.players.removeEnabled(), c.players.registerEnabled());
        QCOMPARE(c.setup.reloadTableEnabled(), c.players.registerEnabled());
    }

    // In simulation the box only changes.
    void lockInSimulation() {
        // The setup is left incomplete on purpose: if the tick validated, a message would be
        // recorded, and if it locked, the record would hold -1.
        TestContext t;
        AppContext& c = t.app();
        c.play.sim.setOpen(true);
        setup::setLocked(true);
        QVERIFY(c.setup.locked());
        QVERIFY(!c.setup.summaryVisible());
        QCOMPARE(c.mytour.SetupLocked, qint16(0));
        QVERIFY(t.messages.texts().isEmpty());
    }
};

// The tests work on models and records alone, so a core application without a display is enough.
QTEST_GUILESS_MAIN(TestValidation)
#include "tst_validation.moc"
