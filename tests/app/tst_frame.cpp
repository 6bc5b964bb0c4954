/*
 * Tests the main window's commands without a window: when the toolbar and menus refuse, what they
 * open, how auto-save changes the menus, and how the exit dialogue decides whether to leave. The
 * refusal rules are first tested as functions of plain flags, then again through the commands,
 * which read the same conditions from the context. Frame adds a menu recorder and a fake save that
 * counts its calls and can be told to fail. Queued message answers stand for the user, so they
 * must be in place before the command runs. The last test covers keeping or dropping the
 * simulator's races, using a real hall file.
 */
#include "app/FrameCommands.h"
#include "play/Simulator.h"
#include "records/HallCommands.h"
#include "support/TestContext.h"

#include <QMap>
#include <QTest>

namespace {
// The menu items procedures changed, as the window would show them.
struct MenuRecorder {
    // The recorder starts from a default FrameState and has to be connected while the frame still
    // holds default values, or the first signal would record older differences as new changes.
    explicit MenuRecorder(FrameState& frame) {
        QObject::connect(&frame, &FrameState::itemChanged, &frame, [this, &frame](MenuItem m) {
            const QString name = FrameState::itemName(m);
            // A signal says that an item changed but not what changed, so enabled state and
            // caption are each compared with the last known copy. Setting an item to the value it
            // already has leaves no entry.
            if (frame.enabled(m) != last.enabled(m)) enabled[name] = frame.enabled(m);
            if (frame.caption(m) != last.caption(m)) captions[name] = frame.caption(m);
            // The copy has to follow each signal; otherwise an item switched off and on again
            // would look unchanged and keep its old entry in the map.
            last.setEnabled(m, frame.enabled(m));
            last.setCaption(m, frame.caption(m));
        });
    }
    FrameState last;
    QMap<QString, bool> enabled;
    QMap<QString, QString> captions;
};

// A context with the menus recorded. (The sounds are the window library's resources: their
// tests drive the window.)
struct Frame {
    // Must come before menus, whose initialiser already reaches into this context's frame.
    TestContext t;
    MenuRecorder menus{t.app().app.frame};
    int saves = 0;
    bool saveWorks = true;
    // The lambda reads saveWorks when it is called, so a test can set the outcome after building
    // the Frame. It captures this, so a copied Frame would still count into the original.
    std::function<bool()> save = [this] {
        ++saves;
        return saveWorks;
    };
};

const QString noSetupAccess = u"You have no access to setup without the original player "
                              "database.  Hit the 'Print' icon and select 'Player list' to "
                              "retrieve vital tournament data."_qs;

using Prepare = std::function<void(TestContext&)>;
using Command = std::function<void()>;
} // namespace

// Qt Test stores column values as QVariant, which needs these function types declared as metatypes
// before addColumn can use them.
Q_DECLARE_METATYPE(Prepare)
Q_DECLARE_METATYPE(Command)

class TestFrame : public QObject {
    Q_OBJECT
private slots:
    // The three flags are the enabled states of the ranking, hall and tournament setup menu items.
    // The ranking icon depends on the first, and the hall and setup icons each depend on their
    // own.
    void toolbarRefusals_data() {
        QTest::addColumn<int>("icon");
        QTest::addColumn<bool>("rank");
        QTest::addColumn<bool>("hall");
        QTest::addColumn<bool>("tourSet");
        QTest::addColumn<QString>("refusal");
        const QString ranking = u"Current ranking is only available once the draw took place."
                                "\r\n\r\nYou may experiment using the Tournament simulator "
                                "accessible from the help menu."_qs;
        QTest::newRow("ranking before the draw") << 5 << false << true << true << ranking;
        QTest::newRow("ranking after the draw") << 5 << true << true << true << QString();
        QTest::newRow("hall in simulation")
            << 6 << true << false << false << u"Hall setup is unavailable during simulation."_qs;
        QTest::newRow("hall") << 6 << false << true << true << QString();
        QTest::newRow("setup in simulation")
            << 7 << true << false << false
            << u"Tournament setup is unavailable during simulation."_qs;
        QTest::newRow("setup") << 7 << false << true << true << QString();
        // With all three flags off these icons still get an empty refusal. Icon 9, the Calcutta
        // manager, has its own check on other conditions, tested separately below.
        for (int icon : {0, 1, 4, 8, 9})
            QTest::addRow("icon %d never refuses", icon)
                << icon << false << false << false << QString();
    }
    void toolbarRefusals() {
        QFETCH(int, icon);
        QFETCH(bool, rank);
        QFETCH(bool, hall);
        QFETCH(bool, tourSet);
        QTEST(frame::toolbarRefusal(frame::ToolButton(icon), {rank, hall, tourSet}), "refusal");
    }

    // The Calcutta command tests the auction's option before the database, and Yes goes on.
    void calcuttaRefusals_data() {
        QTest::addColumn<int>("calcOption");
        QTest::addColumn<bool>("dbLinked");
        QTest::addColumn<QString>("refusal");
        const QString notSet = u"The Calcutta manager is accessible once the Calcutta auction "
                               "is set to \"Yes\" within section 4 of the Tournament setup."_qs;
        const QString no = u"Calcutta auction is currently set to 'No' for this Tournament."_qs;
        const QString noDb = u"You have no access to the Calcutta setup without the original "
                             "player database.  Hit the 'Print' icon and select 'Player list' "
                             "to retrieve vital tournament data."_qs;
        // Both conditions fail here and the auction text wins. The database is mentioned only once
        // the option is 1, as the third and fourth rows show for 2 and 1.
        QTest::newRow("not set, no database") << 0 << false << notSet;
        QTest::newRow("not set") << 0 << true << notSet;
        QTest::newRow("no, no database") << 2 << false << no;
        QTest::newRow("yes, no database") << 1 << false << noDb;
        QTest::newRow("yes") << 1 << true << QString();
    }
    void calcuttaRefusals() {
        QFETCH(int, calcOption);
        QFETCH(bool, dbLinked);
        QTEST(frame::calcuttaRefusal(calcOption, dbLinked), "refusal");
    }

    void setupNeedsTheDatabase() {
        QCOMPARE(frame::tourSetupRefusal(false), noSetupAccess);
        QVERIFY(frame::tourSetupRefusal(true).isEmpty());
    }

    // The toolbar's and the menus' commands without a window: each refusal said, or the
    // window opened, the player info panel closed before the hall and setup windows.
    void commands_data() {
        // Each row holds two functions: one puts a fresh context into the wanted state and the
        // other runs the command. They are stored here and called later in commands().
        QTest::addColumn<Prepare>("prepare");
        QTest::addColumn<Command>("command");
        QTest::addColumn<QStringList>("opened");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<int>("infoClosed");
        const Prepare asStarted = [](TestContext&) {};
        const Prepare notDrawn = [](TestContext& t) {
            t.app().app.frame.setEnabled(MenuItem::mnuRank, false);
        };
        const Prepare drawn = [](TestContext& t) {
            t.app().app.frame.setEnabled(MenuItem::mnuRank, true);
        };
        // A running simulation is recognised by these disabled menu items; no simulator has to be
        // opened for the refusals.
        const Prepare simulating = [](TestContext& t) {
            for (MenuItem m : {MenuItem::mnuRank, MenuItem::mnuHall, MenuItem::mnuTourSet})
                t.app().app.frame.setEnabled(m, false);
        };
        const Prepare linked = [](TestContext& t) { t.app().records.dbLinked = true; };
        // The Calcutta manager needs both the auction set to 1 and a linked database, so leaving
        // out either one would give a refusal instead of a window.
        const Prepare calcutta = [](TestContext& t) {
            t.completeSetup();
            t.app().mytour.CalcOption = 1;
            t.app().records.dbLinked = true;
        };
        // The icon number is captured by value because the command runs after this function has
        // returned.
        const auto icon = [](int i) { return Command([i] { frame::toolCommand(frame::ToolButton(i)); }); };
        const QString ranking = frame::rankingUnavailableText();
        QTest::newRow("print icon") << asStarted << icon(4) << QStringList{u"frmPrint 0"_qs}
                                    << QStringList() << 0;
        QTest::newRow("ranking icon before the draw")
            << notDrawn << icon(5) << QStringList() << QStringList{ranking} << 0;
        QTest::newRow("ranking icon after the draw")
            << drawn << icon(5) << QStringList{u"frmWinner"_qs} << QStringList() << 0;
        QTest::newRow("hall icon") << asStarted << icon(6) << QStringList{u"frmHall"_qs}
                                   << QStringList() << 1;
        // A refused command leaves the player info panel open: the count stays 0, against 1 in the
        // row above where the window opens.
        QTest::newRow("hall icon in simulation")
            << simulating << icon(6) << QStringList()
            << QStringList{u"Hall setup is unavailable during simulation."_qs} << 0;
        // A fresh context has no linked database, which alone blocks the tournament setup, while
        // the hall window opens in the same state.
        QTest::newRow("setup icon without the database")
            << asStarted << icon(7) << QStringList() << QStringList{noSetupAccess} << 0;
        QTest::newRow("setup icon") << linked << icon(7) << QStringList{u"frmTour"_qs}
                                    << QStringList() << 1;
        QTest::newRow("setup menu") << linked << Command([] { frame::openTourSetup(); })
                                    << QStringList{u"frmTour"_qs} << QStringList() << 1;
        QTest::newRow("hall menu") << asStarted << Command([] { frame::openHallSetup(); })
                                   << QStringList{u"frmHall"_qs} << QStringList() << 1;
        // The database is linked but the auction option is still 0, so the expected text is the
        // one for an auction not yet set.
        QTest::newRow("calcutta icon, no auction")
            << linked << icon(9) << QStringList()
            << QStringList{frame::calcuttaRefusal(0, true)} << 0;
        QTest::newRow("calcutta menu") << calcutta << Command([] { frame::openCalcuttaManager(); })
                                       << QStringList{u"frmCalcutta"_qs} << QStringList() << 0;
        // The command neither opens a window nor says anything for this icon; the tables are left
        // to the window itself.
        QTest::newRow("tables icon: the window's own")
            << asStarted << icon(8) << QStringList() << QStringList() << 0;
    }
    void commands() {
        QFETCH(Prepare, prepare);
        QFETCH(Command, command);
        TestContext t;
        prepare(t);
        int infoClosed = 0;
        // Connected after the preparation and before the command, so a closing caused by setting
        // up the row would not be counted.
        QObject::connect(&t.app().app.frame, &FrameState::infoPanelClosing, &t.app().app.frame,
                         [&] { ++infoClosed; });
        command();
        QTEST(t.windows.opened, "opened");
        QTEST(t.messages.texts(), "messages");
        QTEST(infoClosed, "infoClosed");
    }

    // On: saves at once, Save and Save As disabled. Off: Save enabled again, Save As untouched.
    void autoSaveSwitch() {
        Frame f;
        // The argument is the menu mark before the click and the result is the mark after it, so
        // false here means switching on.
        QVERIFY(frame::switchAutoSave(false, f.save));
        QVERIFY(f.t.app().records.autoSave);
        QCOMPARE(f.saves, 1);
        // Comparing the whole map also shows that no other menu item was enabled or disabled.
        QCOMPARE(f.menus.enabled,
                 (QMap<QString, bool>{{u"mnuSave"_qs, false}, {u"mnuSaveAs"_qs, false}}));
        QCOMPARE(f.menus.captions.value(u"mnuSave"_qs), u"Auto save ON"_qs);

        // Cleared so that the map holds just the second switch. Otherwise Save As would still be
        // listed from the first one.
        f.menus.enabled.clear();
        QVERIFY(!frame::switchAutoSave(true, f.save));
        QVERIFY(!f.t.app().records.autoSave);
        // Still 1: switching off does not save again.
        QCOMPARE(f.saves, 1);
        QCOMPARE(f.menus.enabled, (QMap<QString, bool>{{u"mnuSave"_qs, true}}));
        QCOMPARE(f.menus.captions.value(u"mnuSave"_qs), u"Save tournament"_qs);
    }

    // A failed save leaves auto-save on; the save's own message has told the user.
    void autoSaveOnWithAFailingSave() {
        Frame f;
        f.saveWorks = false;
        QVERIFY(frame::switchAutoSave(false, f.save));
        QCOMPARE(f.saves, 1);
        // The default of true makes the check fail if the item was never recorded, instead of
        // passing on a missing entry.
        QCOMPARE(f.menus.enabled.value(u"mnuSave"_qs, true), false);
        QVERIFY(f.t.errors.reports.isEmpty());
    }

    // While code changes the item, the click only turns the mark and clears the guard.
    void autoSaveSwitchInCode() {
        Frame f;
        // With this flag set the click counts as made by code: auto-save is still turned on, but
        // nothing is saved and no menu item changes.
        f.t.app().inCode = true;
        QVERIFY(frame::switchAutoSave(false, f.save));
        QVERIFY(f.t.app().records.autoSave);
        // The flag is good for one click. If it stayed set, the user's next real click would skip
        // the save too.
        QVERIFY(!f.t.app().inCode);
        QCOMPARE(f.saves, 0);
        QVERIFY(f.menus.enabled.isEmpty());
        QVERIFY(f.menus.captions.isEmpty());
    }

    void exitDialogue_data() {
        QTest::addColumn<int>("closed");
        QTest::addColumn<QString>("title");
        QTest::addColumn<bool>("autoSave");
        QTest::addColumn<bool>("saveWorks");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("asked");
        QTest::addColumn<int>("saves");
        QTest::addColumn<bool>("exits");
        const QString exit = u"Exit Marovex?"_qs;
        // The save question names the file title, while the auto-save text below names the
        // tournament; the test sets the two to different values.
        const QString save = u"Save Spring.tor?"_qs;
        const QString saved = u"Spring tournament has been saved, exit Marovex?"_qs;
        const QString cannot = u"Marovex is not able to save the current tournament, please "
                               "make a hard copy for safety before exiting."_qs;
        const int yes = Msg::Yes, no = Msg::No, cancel = Msg::Cancel;
        QTest::newRow("closed, yes") << -1 << "Spring.tor" << false << true << QList<int>{yes}
                                     << QStringList{exit} << 0 << true;
        QTest::newRow("closed, no") << -1 << "Spring.tor" << true << true << QList<int>{no}
                                    << QStringList{exit} << 0 << false;
        // An untitled tournament is treated like a closed one: no save is offered or made. The
        // next row shows that the word may stand anywhere in the title, in any case, and that
        // auto-save does not change this.
        QTest::newRow("untitled, yes") << 0 << "Untitled.tor" << false << true << QList<int>{yes}
                                       << QStringList{exit} << 0 << true;
        QTest::newRow("untitled any case, no") << 0 << "my untitLED.tor" << true << true
                                               << QList<int>{no} << QStringList{exit} << 0 << false;
        // Cancel and No both leave the file unsaved, but Cancel stays in the program and No exits.
        QTest::newRow("manual, cancel") << 0 << "Spring.tor" << false << true << QList<int>{cancel}
                                        << QStringList{save} << 0 << false;
        QTest::newRow("manual, no") << 0 << "Spring.tor" << false << true << QList<int>{no}
                                    << QStringList{save} << 0 << true;
        QTest::newRow("manual, yes") << 0 << "Spring.tor" << false << true << QList<int>{yes}
                                     << QStringList{save} << 1 << true;
        // The user wanted to save and the save failed, so the exit is called off and the unsaved
        // tournament remains open.
        QTest::newRow("manual, yes, save fails")
            << 0 << "Spring.tor" << false << false << QList<int>{yes} << QStringList{save} << 1
            << false;
        QTest::newRow("auto, yes") << 0 << "Spring.tor" << true << true << QList<int>{yes}
                                   << QStringList{saved} << 1 << true;
        // With auto-save on, the save comes before the question. Answering No therefore keeps the
        // program open with one save already done.
        QTest::newRow("auto, no keeps it saved")
            << 0 << "Spring.tor" << true << true << QList<int>{no} << QStringList{saved} << 1
            << false;
        // The queued Yes is used up by the warning but does not lead to an exit: after a failed
        // automatic save the program stays open.
        QTest::newRow("auto, save fails") << 0 << "Spring.tor" << true << false << QList<int>{yes}
                                          << QStringList{cannot} << 1 << false;
    }
    void exitDialogue() {
        QFETCH(int, closed);
        QFETCH(QString, title);
        QFETCH(bool, autoSave);
        QFETCH(QList<int>, answers);
        Frame f;
        QFETCH(bool, saveWorks);
        f.saveWorks = saveWorks;
        AppContext& c = f.t.app();
        c.mytour.Closed = qint16(closed);
        c.mytour.FileTitle = title;
        c.mytour.TourName = u"Spring"_qs;
        c.records.autoSave = autoSave;
        for (int a : answers) f.t.messages.answerNext(a);

        // The fields for the simulator keep their defaults, so the save callback is the one part
        // of the request these rows need.
        frame::ExitRequest request;
        request.saveTour = f.save;
        QFETCH(bool, exits);
        QCOMPARE(frame::exitDialogue(request), exits);
        // The context's closing flag has to agree with the result, so a cancelled exit must not
        // leave it set.
        QCOMPARE(c.closing, exits);
        QTEST(f.t.messages.texts(), "asked");
        QTEST(f.saves, "saves");
        // A leftover answer would mean that fewer questions were asked than the row expects.
        QCOMPARE(f.t.messages.pendingAnswers(), 0);
        if (f.t.messages.texts().value(0).startsWith(u"Save "_qs)) {
            QCOMPARE(f.t.messages.shown()[0].style, int(Msg::YesNoCancel));
            QCOMPARE(f.t.messages.shown()[0].title, u"Exiting Marovex"_qs);
        } else {
            QVERIFY(f.t.messages.shown()[0].title.isEmpty()); // the program's title
        }
    }

    // With races changed in the simulator the offer to keep them comes first, whatever its
    // answer; only a visible simulator with changed races makes it.
    void exitOffersTheSimulatorsRaces_data() {
        QTest::addColumn<bool>("simulator");
        QTest::addColumn<bool>("changed");
        QTest::addColumn<bool>("offered");
        QTest::newRow("changed in the simulator") << true << true << true;
        QTest::newRow("simulator, nothing changed") << true << false << false;
        QTest::newRow("no simulator") << false << true << false;
    }
    void exitOffersTheSimulatorsRaces() {
        QFETCH(bool, simulator);
        QFETCH(bool, changed);
        Frame f;
        // An untitled tournament skips the save question, leaving the exit question as the one
        // message besides the possible offer.
        f.t.app().mytour.FileTitle = u"Untitled.tor"_qs;
        QStringList order;
        // The callback stands in for the offer and notes that it was called. It returns nothing,
        // so its outcome cannot stop the exit dialogue.
        frame::ExitRequest request{simulator, changed, [&] { order << u"races"_qs; }, f.save};
        f.t.messages.answerNext(Msg::Yes);
        QVERIFY(frame::exitDialogue(request));
        order << f.t.messages.texts();
        QFETCH(bool, offered);
        const QStringList expected = offered ? QStringList{u"races"_qs, frame::ExitQuestion}
                                             : QStringList{frame::ExitQuestion};
        QCOMPARE(order, expected);
    }

    // A failure inside the dialogue is reported and the window stays, so nothing is dropped.
    void exitFailureKeepsTheWindow() {
        Frame f;
        f.t.app().mytour.FileTitle = u"Spring.tor"_qs;
        // Auto-save makes the dialogue call the save straight away, so the failure happens without
        // an answer being queued.
        f.t.app().records.autoSave = true;
        frame::ExitRequest request;
        // An exception differs from a save that returns false: it passes through the dialogue's
        // own guard, is reported under that tag, and still has to count as not exiting.
        request.saveTour = []() -> bool { throw RunError(57, u"Device I/O error"_qs); };
        QVERIFY(!frame::exitDialogue(request));
        QVERIFY(!f.t.app().closing);
        QCOMPARE(f.t.errors.reports.size(), 1);
        QCOMPARE(f.t.errors.reports[0].tag, u"PoolQueryUnload"_qs);
    }

    // The simulator's offer: Yes keeps the races as the hall's and saves it; No reloads it.
    void matchDefinitions() {
        TestContext t;
        AppContext& c = t.app();
        c.myhall.Marker = 99;
        c.myhall.Race(3) = 5;
        // Writes a hall file with race 3 at 5, so the later values can be told apart from what was
        // on disk before the offer.
        QVERIFY(SaveHall());
        // The simulator's changed races are in the tournament record, not in the hall. Yes has to
        // copy them across before the hall is saved.
        c.mytour.Race(3) = 9;
        c.mytour.Race(7) = 2;
        c.play.sim.RacesChanged = true;
        t.messages.answerNext(Msg::Yes);
        SaveMatchDefinitions();
        QVERIFY(!c.play.sim.RacesChanged);
        QCOMPARE(t.messages.texts(),
                 QStringList{u"Save new match definitions in Local standard?"_qs});
        c.myhall.Race(3) = 0;
        // Race 3 was just set to 0 in memory, so reading 9 afterwards shows that the value came
        // from the file and that Yes had written it.
        LoadHall();
        QCOMPARE(c.myhall.Race(3), qint16(9));
        QCOMPARE(c.myhall.Race(7), qint16(2));

        c.myhall.Race(3) = 4; // in memory only: No brings back the file's
        // Set again because the first answer cleared it. Both answers clear it, so the same
        // changes are not offered twice.
        c.play.sim.RacesChanged = true;
        t.messages.answerNext(Msg::No);
        SaveMatchDefinitions();
        QVERIFY(!c.play.sim.RacesChanged);
        // The 4 existed in memory alone and is replaced by the 9 saved earlier, so No reloads the
        // hall instead of just skipping the save.
        QCOMPARE(c.myhall.Race(3), qint16(9));
    }
};

QTEST_GUILESS_MAIN(TestFrame)
#include "tst_frame.moc"
