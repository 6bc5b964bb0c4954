#include "app/Sounds.h"
#include "app/ui/ExitDialog.h"
#include "app/ui/Forms.h"
#include "play/Simulator.h"
#include "players/PlayerInfo.h"
#include "play/ui/FrmWinConf.h"
#include "printing/ui/FrmDraw.h"
#include "printing/ui/FrmPrint.h"
#include "printing/ui/FrmWinner.h"
#include "setup/SetupWindowProcedures.h"
#include "setup/ui/FrmTour.h"
#include "app/ui/Pool.h"
#include "app/ui/PoolAnimations.h"
#include "app/ui/PoolLayout.h"
#include "app/ui/PoolMenus.h"
#include "app/ui/PoolToolbar.h"
#include "platform/ui/FitLabel.h"
#include "app/ui/TournamentPanel.h"
#include "chart/ChartTables.h"
#include "play/StartPlay.h"
#include "chart/ui/ChartPicture.h"
#include "chart/ui/ChartView.h"
#include "support/ScriptedFileDialog.h"
#include "support/ScriptedShell.h"
#include "support/ScriptedSound.h"
#include "platform/Twips.h"
#include "platform/ui/ListCombo.h"
#include "play/ui/SimulatorPanel.h"
#include "play/ui/TablesPanel.h"
#include "records/TourCommands.h"
#include "records/TourFile.h"
#include "support/TestContext.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QTimer>

namespace {
// The main window in a fresh context, its sounds heard, its file dialogs scripted and the
// windows of other subsystems replaced by a log of what was opened.
struct Window {
    // The sound and file dialog doubles go into the context before Forms is created, so anything
    // the forms do while loading already meets them.
    Window() {
        t.app().sound = &sound;
        t.app().fileDialog = &dialog;
        HallRecord& h = t.app().myhall;
        // The country and state are assigned after this call, so they win over whatever it fills
        // in.
        fillHallIdentity(h);
        // A country and state the hall window's lists hold, so that it closes without a word.
        h.Country = u"United States"_qs;
        h.State = u"Illinois"_qs;
        forms = std::make_unique<Forms>();
        pool = &forms->pool();
        // The name is logged first, then a zero timer is armed. The timer fires from the event
        // loop, and a modal window runs a loop of its own, so the window is dismissed from inside
        // the call that opened it and the test can go on.
        QObject::connect(forms.get(), &Forms::opened, forms.get(), [this](const QString& name) {
            opened << name;
            // The modal windows of other subsystems close as soon as they are up; the setup
            // window is hidden, past its closing questions.
            QTimer::singleShot(0, [] {
                // Null when the opened window is not modal; the timer then leaves everything as it
                // is.
                QWidget* w = QApplication::activeModalWidget();
                if (w && w->objectName() == u"frmTour")
                    w->hide();
                else if (w)
                    w->close();
            });
        });
        // Every window that Form_Unload unloads is loaded, and says when it goes.
        for (QObject* window : std::initializer_list<QObject*>{static_cast<QObject*>(
                 &forms->frmTour()), &forms->frmPrint(), &forms->frmDraw(), &forms->frmWinner(),
                 &forms->frmWinConf()}) {
            // The name is copied into the lambda now, so that nothing has to be asked of a window
            // that is already being destroyed. With `forms` as the context object, the connection
            // ends with it.
            QObject::connect(window, &QObject::destroyed, forms.get(),
                             [this, name = window->objectName()] { unloaded << name; });
        }
        // Drops whatever the loading reported, so that the exact message lists in the tests start
        // with the test's own actions.
        t.messages.clear();
    }
    // Forms must go first. Members are destroyed from the last to the first, so without this reset
    // `unloaded` would be gone before the windows are, and their destroyed signals would append to
    // a dead list.
    ~Window() { forms.reset(); }

    QAction* item(MenuItem m) const { return pool->menus()->action(m); }
    // Looks an action up by its item name, trying each menu item in turn. An unknown name gives
    // null, so a caller that uses the result unchecked must pass a name that exists.
    QAction* item(const QString& name) const {
        for (int m = 0; m < int(MenuItem::Count); ++m)
            if (FrameState::itemName(MenuItem(m)) == name) return item(MenuItem(m));
        return nullptr;
    }
    // Null for a number that has no icon, such as 2 or 3, so click() must be given one of the
    // others.
    QLabel* icon(int i) const { return pool->toolbar()->imaTool(i); }
    // Sends both press and release: the press makes the click sound, the release runs the command.
    void click(int i) const { QTest::mouseClick(icon(i), Qt::LeftButton); }
    // This is a toggle, not a setting: sound is off in a new window, so one call turns it on and a
    // second would turn it off again.
    void soundOn() const { item(MenuItem::mnuSound)->trigger(); }
    // Saved once as Data/<name>: a tournament with a file, auto-save on.
    void titled(const QString& name) {
        // The answer has to be queued before SaveAsTour() asks for the file name.
        dialog.answerNext(t.app().dataPath + name);
        // A failing QVERIFY returns from this helper only; the calling test carries on, with the
        // messages and dialogs not cleared.
        QVERIFY(SaveAsTour());
        t.messages.clear();
        dialog.clear();
    }
    // The full path of a file saved through titled(), for reading it back or changing its
    // permissions.
    QString file(const QString& name) { return t.app().dataPath + name; }

    TestContext t;
    ScriptedSound sound;
    ScriptedFileDialog dialog;
    std::unique_ptr<Forms> forms;
    // Borrowed from `forms` and valid only as long as it lives.
    Pool* pool = nullptr;
    // Names as the signal gives them, with any argument included: the print icon logs "frmPrint
    // 0", not just "frmPrint".
    QStringList opened;
    // Filled in the order of destruction, which is what lets exitUntitled() check the unloading
    // order.
    QStringList unloaded;
};

// Compared as a whole by two tests, line breaks included, so the program's text and this one must
// change together.
const QString ranking = u"Current ranking is only available once the draw took place.\r\n\r\n"
                        "You may experiment using the Tournament simulator accessible from the "
                        "help menu."_qs;
} // namespace

// The class keeps no state; what a test needs is in its local Window. Procedures such as
// SaveAsTour() and CloseSim() take no context and yet act on that window, so a test should hold
// just one Window at a time.
class TestFrameWindow : public QObject {
    Q_OBJECT
private slots:
    // Runs once before the tests, so locale-dependent texts do not vary with the machine's
    // settings.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Rows follow the icons from left to right, not their numbers. Lefts are in twips and 585
    // apart: the eighth icon is at 315 + 7 * 585 = 4410. With icons 570 wide, 15 twips stay free
    // between neighbours.
    void toolbarIcons_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("left");
        QTest::addColumn<QString>("tooltip");
        QTest::addColumn<QString>("opens");
        QTest::newRow("open") << 0 << 315 << "Open existing Tournament..."
                              << "";
        QTest::newRow("new") << 1 << 900 << "New Tournament"
                             << "frmTour";
        QTest::newRow("print") << 4 << 1485 << "Tournament printing options..."
                               << "frmPrint 0";
        QTest::newRow("ranking") << 5 << 2070 << "Current ranking"
                                 << "";
        QTest::newRow("setup") << 7 << 2655 << "Tournament setup"
                               << "frmTour";
        QTest::newRow("hall") << 6 << 3240 << "Pool Hall setup"
                              << "frmHall";
        QTest::newRow("calcutta") << 9 << 3825 << "Calcutta pool manager"
                                  << "";
        QTest::newRow("tables") << 8 << 4410 << "Show tables"
                                << "";
    }
    // Each icon at its place: pressed it clicks and looks pressed, released it is flat again
    // and runs its command.
    void toolbarIcons() {
        QFETCH(int, index);
        Window w;
        // Without a linked database the setup icon answers with a refusal instead of opening
        // frmTour, as simulatorRefusals() shows.
        w.t.app().records.dbLinked = true;
        QLabel* icon = w.icon(index);
        QVERIFY(icon);
        QCOMPARE(icon->objectName(), QStringLiteral("imaTool%1").arg(index));
        QFETCH(int, left);
        QCOMPARE(icon->geometry(), twips::rect(left, 0, 570, 315));
        QTEST(icon->toolTip(), "tooltip");
        QVERIFY(!icon->pixmap().isNull());
        QVERIFY(!w.pool->toolbar()->isPressed(index));

        // Must come before the press, since the click is played at the press and sound starts off.
        w.soundOn();
        QTest::mousePress(icon, Qt::LeftButton);
        QVERIFY(w.pool->toolbar()->isPressed(index));
        QCOMPARE(icon->frameShadow(), QFrame::Sunken);
        // Exactly one entry, so switching the sound on has not made a click of its own.
        QCOMPARE(w.sound.played(), QStringList{sounds::resourcePath(Sound::Click)});
        // The press alone runs no command; a window may open only at the release.
        QVERIFY(w.opened.isEmpty());
        QTest::mouseRelease(icon, Qt::LeftButton);
        QVERIFY(!w.pool->toolbar()->isPressed(index));
        QCOMPARE(icon->frameShadow(), QFrame::Plain);
        QFETCH(QString, opens);
        // An empty `opens` means that nothing is checked here, not that nothing may open. value(0)
        // gives an empty string for an empty list, so a missing window fails the comparison
        // instead of reading past the end.
        if (!opens.isEmpty()) QCOMPARE(w.opened.value(0), opens);
        QCOMPARE(w.sound.played().size(), 1); // the release is silent
    }

    // The numbering has gaps at 2 and 3, which toolbarIcons_data() leaves out too; asking for them
    // must give null.
    void toolbarWithoutIcons() {
        Window w;
        QVERIFY(!w.icon(2));
        QVERIFY(!w.icon(3));
    }

    // No click while sound is off (as at every start) or while noClickSound is set.
    void toolbarClickIsSilentWhenAsked() {
        Window w;
        w.click(4);
        QVERIFY(w.sound.played().isEmpty());
        w.soundOn();
        w.t.app().noClickSound = true;
        w.click(4);
        QVERIFY(w.sound.played().isEmpty());
        // Two entries prove that both clicks did run their command, so the silence above is not
        // that of a missed icon.
        QCOMPARE(w.opened, (QStringList{u"frmPrint 0"_qs, u"frmPrint 0"_qs}));
        w.t.app().noClickSound = false;
        // Needs noClickSound cleared again. Setting the mark and removing it each make a click,
        // hence two sounds.
        picinfo::clickInfoEmailMark(true); // the info panel's "Email tournaments"
        picinfo::clickInfoEmailMark(false);
        QCOMPARE(w.sound.played().size(), 2);
    }

    void openIconAsksForAFile() {
        Window w;
        w.click(0);
        // No answer is queued: it is enough that one dialog was asked for, and that it was one for
        // opening, not saving.
        QCOMPARE(w.dialog.shown().size(), 1);
        QVERIFY(!w.dialog.shown()[0].save);
    }

    void menus_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        // Menu title, action name, caption. The last row gives the pop-up's name in place of a
        // title, and menus() takes its other branch for it.
        const char* rows[][3] = {
            {"File", "mnuOpen", "OpenTournament"},
            {"File", "mnuNew", "New Tournament"},
            {"File", "mnuSave", "Save tournament"}, // as a new tournament leaves it
            {"File", "mnuSaveAs", "Save tournament as..."},
            {"File", "mnuExit", "Exit Marovex"},
            {"Setup", "mnuTourSet", "Untitled tournament setup..."},
            {"Setup", "mnuHall", "Local Pool Hall set-up..."},
            {"Setup", "mnuTAS", "Tournament Auto-save"},
            {"Setup", "mnuSound", "Sound On"},
            {"Tool", "mnuRank", "Current ranking..."},
            {"Tool", "mnuCalcMan", "Calcutta Manager..."},
            {"Help", "mnuOnline", "Online FAQ..."},
            {"Help", "mnuReach", "How to reach us..."},
            {"Help", "mnuTovikHelp", "Marovex Help and Billiard rules"},
            {"Help", "mnuSignUp", "Sign-up for update info... (web connection required)"},
            {"Help", "mnuSim", "Tournament simulator..."},
            {"About", "mnuATovik", "About Marovex..."},
            {"mnuMatch", "mnuRS", "Edit match result and scores"},
        };
        // The action name doubles as the row's tag, so a failure names the menu entry.
        for (const auto& r : rows)
            QTest::newRow(r[1]) << QString::fromLatin1(r[0]) << QString::fromLatin1(r[1])
                                << QString::fromLatin1(r[2]);
    }
    void menus() {
        QFETCH(QString, menu);
        QFETCH(QString, name);
        Window w;
        QAction* a = w.item(name);
        QVERIFY(a);
        QCOMPARE(a->objectName(), name);
        QTEST(a->text(), "caption");
        QMenu* owner = nullptr;
        // Looks only at actions lying directly in a top menu; an entry in a submenu would leave
        // `owner` null and fail the test.
        for (QAction* top : w.pool->menuBar()->actions())
            if (top->menu() && top->menu()->actions().contains(a)) owner = top->menu();
        if (menu == u"mnuMatch") {
            QVERIFY(!owner); // a pop-up, never on the bar
            QVERIFY(w.pool->menus()->mnuMatch()->actions().contains(a));
        } else {
            QVERIFY(owner);
            QCOMPARE(owner->title(), menu);
        }
    }

    // A new tournament: ranking refused, Save As open, auto-save off and out of reach, sound
    // off. The start of play asks for Save As off and the ranking on.
    void menuStatesFollowThePlay() {
        Window w;
        QVERIFY(!w.item(MenuItem::mnuRank)->isEnabled());
        QVERIFY(w.item(MenuItem::mnuSaveAs)->isEnabled());
        QVERIFY(!w.item(MenuItem::mnuTAS)->isChecked());
        QVERIFY(!w.item(MenuItem::mnuTAS)->isEnabled());
        QVERIFY(!w.item(MenuItem::mnuSound)->isChecked());
        // The icon still responds although its menu entry is disabled, and the command itself
        // explains the refusal.
        w.click(5);
        QCOMPARE(w.t.messages.texts(), QStringList{ranking});
        QCOMPARE(w.t.messages.shown()[0].style, int(Msg::OkOnly));
        QVERIFY(w.opened.isEmpty());

        AppContext& c = w.t.app();
        c.mytour.Elimination = 1;
        // Fills all 64 places of the draw, counted from 1: k = 1 to 4 become the placed players P1
        // to P4, k = 5 to 64 byes. Caption and state are set together so that they agree.
        for (int k = 1; k <= 64; ++k) {
            const int p = chart::drawOrder[size_t(k)];
            c.chart.model.setCaption(p, k <= 4 ? QStringLiteral("P%1").arg(k) : ChartModel::byeCaption());
            c.chart.model.setState(p, k <= 4 ? PosState::PosPlaced : PosState::PosBye);
        }
        w.dialog.cancelNext(); // the save after the start asks for a name
        play::startPlay();
        QVERIFY(w.item(MenuItem::mnuRank)->isEnabled());
        QVERIFY(!w.item(MenuItem::mnuSaveAs)->isEnabled());
        // Removes what the start of play reported, so that the empty list below speaks for the
        // ranking click alone.
        w.t.messages.clear();
        w.click(5);
        QVERIFY(w.t.messages.texts().isEmpty());
        QCOMPARE(w.opened, QStringList{u"frmWinner"_qs});
    }

    // In the simulator the hall and setup icons refuse, the setup's test of the database
    // comes after; closing the simulator gives the menus back.
    void simulatorRefusals() {
        Window w;
        w.t.app().records.dbLinked = false;
        w.click(7);
        const QString noAccess = u"You have no access to setup without the original player "
                                 "database.  Hit the 'Print' icon and select 'Player list' to "
                                 "retrieve vital tournament data."_qs;
        QCOMPARE(w.t.messages.texts(), QStringList{noAccess});
        w.t.messages.clear();

        w.item(MenuItem::mnuSim)->trigger();
        // isHidden() reads the widget's own flag. isVisible() would be false here in any case,
        // because this test never shows the main window.
        QVERIFY(!w.pool->PicSim()->isHidden());
        for (const char* m : {"mnuHall", "mnuTourSet", "mnuRank", "mnuSave", "mnuSaveAs", "mnuSim"})
            QVERIFY2(!w.item(QLatin1String(m))->isEnabled(), m);
        // The database is still unlinked, so the simulation message for icon 7 shows which of the
        // two tests comes first. The messages are expected in the order of these three clicks.
        w.click(6);
        w.click(7);
        w.click(5);
        QCOMPARE(w.t.messages.texts(),
                 (QStringList{u"Hall setup is unavailable during simulation."_qs,
                              u"Tournament setup is unavailable during simulation."_qs, ranking}));
        QVERIFY(w.opened.isEmpty());

        CloseSim();
        QVERIFY(w.pool->PicSim()->isHidden());
        // mnuRank is not expected back: it was already disabled before the simulation, as in any
        // new tournament.
        for (const char* m : {"mnuHall", "mnuTourSet", "mnuSim", "mnuSave"})
            QVERIFY2(w.item(QLatin1String(m))->isEnabled(), m);
        QCOMPARE(w.item(MenuItem::mnuSave)->text(), u"Save tournament"_qs);
    }

    // The player info panel closes through its own button before the hall or setup window.
    void setupWindowsCloseTheInfoPanel() {
        Window w;
        AppContext& c = w.t.app();
        // Lets mnuTourSet open its window instead of stopping at the missing database.
        c.records.dbLinked = true;
        w.pool->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.pool));
        c.players.info.show(1, {});
        w.item(MenuItem::mnuHall)->trigger();
        QVERIFY(!c.players.info.visible());
        c.players.info.show(1, {});
        w.item(MenuItem::mnuTourSet)->trigger();
        QVERIFY(!c.players.info.visible());
        w.item(MenuItem::mnuTourSet)->trigger(); // closed already: straight to the window
        QCOMPARE(w.opened, (QStringList{u"frmHall"_qs, u"frmTour"_qs, u"frmTour"_qs}));
    }

    // A hall saved while the setup is locked: the summary shows its new identity.
    void hallSaveRedrawsTheSummary() {
        Window w;
        AppContext& c = w.t.app();
        c.setup.setSummaryVisible(true);
        // Draws the summary once with the old name, so that the change seen later must come from
        // the hall command.
        DrawPicLock();
        QCOMPARE(c.setup.summaryLines().value(0).text, u"Corner Pocket"_qs);
        // Changed directly in the record; the fixture's timer closes the hall window without
        // typing anything into it.
        c.myhall.Hall = u"The Green Room"_qs;
        w.item(MenuItem::mnuHall)->trigger();
        QCOMPARE(w.opened, QStringList{u"frmHall"_qs});
        QCOMPARE(c.setup.summaryLines().value(0).text, u"The Green Room"_qs);
    }

    // The Calcutta manager opens only once the setup verifies.
    void calcuttaManager() {
        Window w;
        AppContext& c = w.t.app();
        // With 2 the manager is refused with a message; with 1 and a completed setup it opens.
        c.mytour.CalcOption = 2;
        w.click(9);
        QCOMPARE(w.t.messages.texts(),
                 QStringList{u"Calcutta auction is currently set to 'No' for this Tournament."_qs});
        QVERIFY(w.opened.isEmpty());
        c.mytour.CalcOption = 1;
        w.t.completeSetup();
        c.records.dbLinked = true;
        w.item(MenuItem::mnuCalcMan)->trigger();
        // The icon and the menu entry lead to the same window, so the log holds it twice.
        w.click(9);
        QCOMPARE(w.opened, (QStringList{u"frmCalcutta"_qs, u"frmCalcutta"_qs}));
    }

    void otherMenuCommands() {
        Window w;
        ScriptedShell shell;
        w.t.app().shell = &shell;
        w.t.app().myhall.InfoUrl = u"https://tour.example.org/"_qs;
        w.item(MenuItem::mnuOnline)->trigger();
        w.item(MenuItem::mnuReach)->trigger();
        // Triggered with no match chosen, it must open nothing: the log below holds only the
        // window from mnuReach.
        w.item(MenuItem::mnuRS)->trigger();
        QCOMPARE(shell.opened(),
                 QList<QUrl>{QUrl(u"https://tour.example.org/mxhelp/mxfaq.html"_qs)});
        QCOMPARE(w.opened, QStringList{u"frmWelcome"_qs});
        QAction* sound = w.item(MenuItem::mnuSound);
        sound->trigger();
        // The check mark is the reverse of the stored flag: checked means that soundOff is false.
        QVERIFY(sound->isChecked());
        QVERIFY(!w.t.app().app.soundOff);
        sound->trigger();
        QVERIFY(!sound->isChecked());
        QVERIFY(w.t.app().app.soundOff);
    }

    // With a file the tournament saves itself; the user's click switches that off (Save back,
    // Save As unchanged) and on again (saved at once, Save and Save As off).
    void autoSaveSwitch() {
        Window w;
        w.titled(u"Spring.tor"_qs);
        QAction* tas = w.item(MenuItem::mnuTAS);
        QAction* save = w.item(MenuItem::mnuSave);
        QAction* saveAs = w.item(MenuItem::mnuSaveAs);
        QVERIFY(tas->isEnabled());
        QVERIFY(tas->isChecked());
        QVERIFY(w.t.app().records.autoSave);
        QCOMPARE(save->text(), u"Auto save ON"_qs);
        QVERIFY(!save->isEnabled());
        // Remembered rather than assumed, because the rule is that switching auto-save off leaves
        // this state alone, whatever it was.
        const bool saveAsBefore = saveAs->isEnabled();
        w.soundOn();

        tas->trigger();
        QVERIFY(!tas->isChecked());
        QVERIFY(!w.t.app().records.autoSave);
        QVERIFY(save->isEnabled());
        QCOMPARE(save->text(), u"Save tournament"_qs);
        QCOMPARE(saveAs->isEnabled(), saveAsBefore);
        QCOMPARE(w.sound.played(), QStringList{sounds::resourcePath(Sound::Click)});

        // Changed while auto-save is off, so finding it on disk proves that switching on saves at
        // once.
        w.t.app().mytour.Rule(1) = u"Call your shots"_qs;
        tas->trigger();
        QVERIFY(tas->isChecked());
        QVERIFY(w.t.app().records.autoSave);
        TourRecord disk;
        QVERIFY(tourfile::read(w.file(u"Spring.tor"_qs), disk, nullptr));
        QCOMPARE(disk.Rule(1).text(), u"Call your shots"_qs);
        QVERIFY(!save->isEnabled());
        QVERIFY(!saveAs->isEnabled());
        QCOMPARE(save->text(), u"Auto save ON"_qs);
        QVERIFY(w.t.messages.texts().isEmpty());
    }

    // The dialogue decides; only once it lets go do the other windows unload, in their order.
    void exitUntitled() {
        Window w;
        w.pool->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.pool));
        w.t.messages.answerNext(Msg::No);
        w.item(MenuItem::mnuExit)->trigger();
        QVERIFY(w.pool->isVisible());
        QVERIFY(w.unloaded.isEmpty());
        QVERIFY(!w.t.app().closing);

        w.t.messages.answerNext(Msg::Yes);
        // The second try closes the window directly instead of through the menu; both ways must
        // ask the same question.
        QVERIFY(w.pool->close());
        QVERIFY(!w.pool->isVisible());
        QVERIFY(w.t.app().closing);
        QCOMPARE(w.t.messages.texts(), (QStringList{u"Exit Marovex?"_qs, u"Exit Marovex?"_qs}));
        // Read while `forms` still lives, so these entries come from closing the main window, not
        // from the fixture's cleanup.
        QCOMPARE(w.unloaded, (QStringList{u"frmTour"_qs, u"frmPrint"_qs, u"frmDraw"_qs,
                                          u"frmWinner"_qs, u"frmWinConf"_qs}));
        QCOMPARE(w.dialog.shown().size(), 0); // nothing was saved
    }

    // In the simulator with races changed, the offer to keep them comes before the question.
    void exitFromTheSimulator() {
        Window w;
        w.item(MenuItem::mnuSim)->trigger();
        w.t.app().play.sim.RacesChanged = true;
        w.pool->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.pool));
        // Used in order: No declines keeping the races, Yes then confirms the exit.
        w.t.messages.answerNext(Msg::No);
        w.t.messages.answerNext(Msg::Yes);
        QVERIFY(w.pool->close());
        QCOMPARE(w.t.messages.texts(),
                 (QStringList{u"Save new match definitions in Local standard?"_qs,
                              u"Exit Marovex?"_qs}));
        // Declining the offer clears the flag as well.
        QVERIFY(!w.t.app().play.sim.RacesChanged);
    }

    // Auto-save on: saved before the question; No keeps the window with the file up to date.
    void exitWithAutoSave() {
        Window w;
        w.titled(u"Spring.tor"_qs);
        w.pool->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.pool));
        // Changed in memory only; the file can contain it afterwards only if closing saved before
        // asking.
        w.t.app().mytour.Rule(2) = u"Jump shots allowed"_qs;
        w.t.messages.answerNext(Msg::No);
        QVERIFY(!w.pool->close());
        QCOMPARE(w.t.messages.texts(),
                 QStringList{u"Spring tournament has been saved, exit Marovex?"_qs});
        TourRecord disk;
        QVERIFY(tourfile::read(w.file(u"Spring.tor"_qs), disk, nullptr));
        QCOMPARE(disk.Rule(2).text(), u"Jump shots allowed"_qs);
        QVERIFY(w.pool->isVisible());
        QVERIFY(w.unloaded.isEmpty());
    }

    // Auto-save off, answered Yes with a file that cannot be written: the save's own message,
    // and the window stays.
    void exitWithAFailingSave() {
        Window w;
        w.titled(u"Spring.tor"_qs);
        // titled() leaves auto-save on, so this trigger switches it off, and closing then asks
        // whether to save.
        w.item(MenuItem::mnuTAS)->trigger();
        // Has to follow titled(), which must still be able to write the file.
        QFile::setPermissions(w.file(u"Spring.tor"_qs), QFileDevice::ReadOwner);
        w.pool->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.pool));
        w.t.messages.answerNext(Msg::Yes);
        QVERIFY(!w.pool->close());
        QCOMPARE(w.t.messages.texts().value(0), u"Save Spring.tor?"_qs);
        QCOMPARE(w.t.messages.shown()[0].title, u"Exiting Marovex"_qs);
        // The question and the failure notice, with no exit question after them.
        QCOMPARE(w.t.messages.texts().size(), 2);
        QVERIFY(w.t.messages.texts()[1].startsWith(u"Not able to save Tournament"_qs));
        QVERIFY(w.pool->isVisible());
        QVERIFY(!w.t.app().closing);
        QFile::setPermissions(w.file(u"Spring.tor"_qs),
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // The chart picture moves against the bars' values, and what lies on it moves along.
    void scrollBars() {
        Window w;
        QScrollBar* h = w.pool->HScroll1();
        QScrollBar* v = w.pool->chartView()->VScroll1();
        QCOMPARE(h->minimum(), 0);
        QCOMPARE(h->maximum(), 3400);
        QCOMPARE(h->singleStep(), 100);
        QCOMPARE(h->pageStep(), 3400);
        // Hidden in the starting layout, yet its value still moves the picture, which the rest of
        // this test relies on.
        QVERIFY(h->isHidden());
        QWidget* picMain = w.pool->chartView()->PicMain();
        const QPoint p1 = w.pool->chartView()->PlayRoot(1).rect.topLeft();
        // Measured before scrolling, in the main window's coordinates, as the reference for the
        // shift.
        const QPoint before = picMain->mapTo(w.pool, p1);
        h->setValue(h->maximum());
        v->setValue(v->maximum());
        // Bar values are twips and the picture moves the opposite way: a value of 3400 puts its
        // left edge at -3400 twips, and one single step of 100 back puts it at -3300.
        QCOMPARE(picMain->pos(), QPoint(twips::toPx(-3400), twips::toPx(-2800)));
        QCOMPARE(picMain->mapTo(w.pool, p1),
                 before + QPoint(twips::toPx(-3400), twips::toPx(-2800)));
        h->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(picMain->x(), twips::toPx(-3300));
    }

    // What procedures set in the frame's state and ask of the windows reaches the window's
    // controls.
    void modelRequestsReachTheWindow() {
        Window w;
        AppContext& c = w.t.app();
        FrameState& frame = c.app.frame;
        WindowService& windows = *c.windows;
        // The service the procedures talk to is the Forms object itself, so the requests below
        // take the same way as in the program.
        QCOMPARE(&windows, static_cast<WindowService*>(w.forms.get()));
        PoolAnimations* animations = w.pool->animations();
        QLabel* lblMess = w.pool->tournamentPanel()->lblMess();
        frame.setText(FrameText::TourLabel, u"Spring open"_qs);
        QCOMPARE(w.pool->tournamentPanel()->lblTourID()->text(), u"Spring open"_qs);
        windows.beginBusy();
        QVERIFY(animations->Timer10()->isActive());
        frame.flashMessage(u"P3 is out."_qs);
        QCOMPARE(animations->lblMessage()->text(), u"P3 is out."_qs);
        frame.setText(FrameText::StatusLine, u"Tournament is on"_qs);
        QCOMPARE(lblMess->text(), u"Tournament is on"_qs);
        c.play.tables.selectMinutes(30);
        QCOMPARE(w.pool->tablesPanel()->cmbTimeA()->currentText(), u"30 min."_qs);
        c.play.tables.selectMinutes(7); // no such entry: the selection stays
        QCOMPARE(w.pool->tablesPanel()->cmbTimeA()->currentText(), u"30 min."_qs);
        frame.setText(FrameText::PoolCaption, u"/halls/Spring.tor"_qs);
        QCOMPARE(w.pool->windowTitle(), u"/halls/Spring.tor"_qs);
        frame.setEnabled(MenuItem::mnuRank, false);
        QVERIFY(!w.item(MenuItem::mnuRank)->isEnabled());
        frame.setCaption(MenuItem::mnuMess, u"Ann is waiting"_qs);
        QCOMPARE(w.item(MenuItem::mnuMess)->text(), u"Ann is waiting"_qs);
        windows.setWaitCursor(true);
        // Asked for twice and withdrawn once: Qt stacks override cursors, so pushing one for each
        // request would leave a wait cursor behind after the single withdrawal.
        windows.setWaitCursor(true);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        windows.setWaitCursor(false);
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(w.t.errors.reports.isEmpty());
    }

    // The compact layout's "Show tables" shows the tables and the horizontal bar; hiding them
    // puts the chart back at its left edge.
    void showTables() {
        Window w;
        QLabel* tool8 = w.icon(8);
        // Applied before the window is shown; the test then finds the tables icon visible and the
        // tables hidden.
        applyPoolLayout(*w.pool, startup::Layout::Compact);
        w.pool->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.pool));
        QVERIFY(tool8->isVisible());
        QVERIFY(w.pool->Cap()->isHidden());
        ChartView* picSc = w.pool->chartView();
        QScrollBar* h = w.pool->HScroll1();
        w.click(8);
        QVERIFY(!w.pool->Cap()->isHidden());
        QCOMPARE(picSc->size(), twips::size(8175, 7200));
        QVERIFY(h->isVisible());
        QCOMPARE(h->width(), picSc->VScroll1()->x() - twips::toPx(90));
        // Scrolled away from the left edge first, so that the zeros after hiding show a real reset
        // and not the starting value.
        h->setValue(1200);
        QCOMPARE(picSc->PicMain()->x(), twips::toPx(-1200));
        // The same icon toggles: this second click hides the tables, gives the chart its larger
        // size back and hides the bar.
        w.click(8);
        QVERIFY(w.pool->Cap()->isHidden());
        QCOMPARE(picSc->size(), twips::size(12000, 7400));
        QVERIFY(h->isHidden());
        QCOMPARE(h->value(), 0);
        QCOMPARE(picSc->PicMain()->x(), 0);
        QVERIFY(w.t.errors.reports.isEmpty());
    }
};

QTEST_MAIN(TestFrameWindow)
#include "tst_frame_window.moc"
