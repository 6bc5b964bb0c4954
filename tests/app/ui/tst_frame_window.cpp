#include "app/Sounds.h"
#include "app/Windows.h"
#include "app/ui/ExitDialog.h"
#include "app/ui/Pool.h"
#include "app/ui/PoolAids.h"
#include "app/ui/PoolLayout.h"
#include "app/ui/PoolMenus.h"
#include "app/ui/PoolToolbar.h"
#include "chart/ChartTables.h"
#include "chart/StartOfPlay.h"
#include "chart/ui/ChartPicture.h"
#include "chart/ui/ChartView.h"
#include "platform/ScriptedFileDialog.h"
#include "platform/ScriptedShell.h"
#include "platform/ScriptedSound.h"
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

namespace {
// The main window in a fresh context, its sounds heard, its file dialogs scripted and the
// windows of other subsystems replaced by a log of what was opened.
struct Window {
    Window() {
        t.app().sound = &sound;
        t.app().fileDialog = &dialog;
        HallRecord& h = t.app().myhall;
        fillHallIdentity(h);
        pool = std::make_unique<Pool>();
        PoolOpeners& o = pool->openers();
        o.frmPrint = [this](int kind) { opened << QStringLiteral("frmPrint %1").arg(kind); };
        o.mnuRank_Click = [this] { opened << u"ranking"_qs; };
        o.frmTour = [this] { opened << u"frmTour"_qs; };
        o.ValidTour = [this] {
            opened << u"ValidTour"_qs;
            return validTour;
        };
        o.frmHall = [this] { opened << u"frmHall"_qs; };
        o.frmCalcutta = [this] { opened << u"frmCalcutta"_qs; };
        o.frmWelcome = [this] { opened << u"frmWelcome"_qs; };
        o.cmdCloseInfo_Click = [this] {
            opened << u"cmdCloseInfo"_qs;
            if (QWidget* info = pool->findChild<QWidget*>(u"picInfo"_qs)) info->hide();
        };
        o.UpdateScore = [this] { opened << u"UpdateScore"_qs; };
        for (const QString& name : ExitDialog::unloadOrder())
            pool->exitDialog()->setUnload(name, [this, name] { unloaded << name; });
        t.messages.clear();
    }
    ~Window() { pool.reset(); }

    QAction* item(const QString& name) const { return pool->menus()->action(name); }
    QLabel* icon(int i) const { return pool->toolbar()->imaTool(i); }
    void click(int i) const { QTest::mouseClick(icon(i), Qt::LeftButton); }
    void soundOn() const { item(u"mnuSound"_qs)->trigger(); }
    // Saved once as Data/<name>: a tournament with a file, auto-save on.
    void titled(const QString& name) {
        dialog.answerNext(t.app().dataPath + name);
        QVERIFY(SaveAsTour());
        t.messages.clear();
        dialog.clear();
    }
    QString file(const QString& name) { return t.app().dataPath + name; }

    TestContext t;
    ScriptedSound sound;
    ScriptedFileDialog dialog;
    std::unique_ptr<Pool> pool;
    QStringList opened;
    QStringList unloaded;
    bool validTour = true;
};

const QString ranking = u"Current ranking is only available once the draw took place.\r\n\r\n"
                        "You may experiment using the Tournament simulator accessible from the "
                        "help menu."_qs;
} // namespace

class TestFrameWindow : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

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
        w.t.app().dbLinked = true;
        QLabel* icon = w.icon(index);
        QVERIFY(icon);
        QCOMPARE(icon->objectName(), QStringLiteral("imaTool%1").arg(index));
        QFETCH(int, left);
        QCOMPARE(icon->geometry(), twips::rect(left, 0, 570, 315));
        QTEST(icon->toolTip(), "tooltip");
        QVERIFY(!icon->pixmap().isNull());
        QVERIFY(!w.pool->toolbar()->isPressed(index));

        w.soundOn();
        QTest::mousePress(icon, Qt::LeftButton);
        QVERIFY(w.pool->toolbar()->isPressed(index));
        QCOMPARE(icon->frameShadow(), QFrame::Sunken);
        QCOMPARE(w.sound.played(), QStringList{sounds::resourcePath(102)});
        QVERIFY(w.opened.isEmpty());
        QTest::mouseRelease(icon, Qt::LeftButton);
        QVERIFY(!w.pool->toolbar()->isPressed(index));
        QCOMPARE(icon->frameShadow(), QFrame::Plain);
        QFETCH(QString, opens);
        if (!opens.isEmpty()) QCOMPARE(w.opened.value(0), opens);
        QCOMPARE(w.sound.played().size(), 1); // the release is silent
    }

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
        QCOMPARE(w.opened, (QStringList{u"frmPrint 0"_qs, u"frmPrint 0"_qs}));
        w.t.app().noClickSound = false;
        w.pool->chkEmail_Click();
        w.pool->optSex_Click(1);
        QCOMPARE(w.sound.played().size(), 2);
    }

    void openIconAsksForAFile() {
        Window w;
        w.click(0);
        QCOMPARE(w.dialog.shown().size(), 1);
        QVERIFY(!w.dialog.shown()[0].save);
    }

    void menus_data() {
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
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
        QVERIFY(!w.item(u"mnuRank"_qs)->isEnabled());
        QVERIFY(w.item(u"mnuSaveAs"_qs)->isEnabled());
        QVERIFY(!w.item(u"mnuTAS"_qs)->isChecked());
        QVERIFY(!w.item(u"mnuTAS"_qs)->isEnabled());
        QVERIFY(!w.item(u"mnuSound"_qs)->isChecked());
        w.click(5);
        QCOMPARE(w.t.messages.texts(), QStringList{ranking});
        QCOMPARE(w.t.messages.shown()[0].style, int(Msg::OkOnly));
        QVERIFY(w.opened.isEmpty());

        AppContext& c = w.t.app();
        c.mytour.Elimination = 1;
        for (int k = 1; k <= 64; ++k) {
            const int p = chart::drawOrder[size_t(k)];
            c.chart.setCaption(p, k <= 4 ? QStringLiteral("P%1").arg(k) : ChartModel::byeCaption());
            c.chart.setState(p, k <= 4 ? PosState::PosPlaced : PosState::PosBye);
        }
        w.dialog.cancelNext(); // the save after the start asks for a name
        AssignBye();
        QVERIFY(w.item(u"mnuRank"_qs)->isEnabled());
        QVERIFY(!w.item(u"mnuSaveAs"_qs)->isEnabled());
        w.t.messages.clear();
        w.click(5);
        QVERIFY(w.t.messages.texts().isEmpty());
        QCOMPARE(w.opened, QStringList{u"ranking"_qs});
    }

    // In the simulator the hall and setup icons refuse, the setup's test of the database
    // comes after; closing the simulator gives the menus back.
    void simulatorRefusals() {
        Window w;
        w.t.app().dbLinked = false;
        w.click(7);
        const QString noAccess = u"You have no access to setup without the original player "
                                 "database.  Hit the 'Print' icon and select 'Player list' to "
                                 "retrieve vital tournament data."_qs;
        QCOMPARE(w.t.messages.texts(), QStringList{noAccess});
        w.t.messages.clear();

        w.item(u"mnuSim"_qs)->trigger();
        QVERIFY(!w.pool->PicSim()->isHidden());
        for (const char* m : {"mnuHall", "mnuTourSet", "mnuRank", "mnuSave", "mnuSaveAs", "mnuSim"})
            QVERIFY2(!w.item(QLatin1String(m))->isEnabled(), m);
        w.click(6);
        w.click(7);
        w.click(5);
        QCOMPARE(w.t.messages.texts(),
                 (QStringList{u"Hall setup is unavailable during simulation."_qs,
                              u"Tournament setup is unavailable during simulation."_qs, ranking}));
        QVERIFY(w.opened.isEmpty());

        w.pool->CloseSim();
        QVERIFY(w.pool->PicSim()->isHidden());
        for (const char* m : {"mnuHall", "mnuTourSet", "mnuSim", "mnuSave"})
            QVERIFY2(w.item(QLatin1String(m))->isEnabled(), m);
        QCOMPARE(w.item(u"mnuSave"_qs)->text(), u"Save tournament"_qs);
    }

    // The player info panel closes through its own button before the hall or setup window.
    void setupWindowsCloseTheInfoPanel() {
        Window w;
        w.t.app().dbLinked = true;
        auto* info = new QWidget(w.pool.get());
        info->setObjectName(u"picInfo"_qs);
        w.pool->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.pool.get()));
        info->show();
        w.item(u"mnuHall"_qs)->trigger();
        info->show();
        w.item(u"mnuTourSet"_qs)->trigger();
        w.item(u"mnuTourSet"_qs)->trigger(); // closed already: straight to the window
        QCOMPARE(w.opened, (QStringList{u"cmdCloseInfo"_qs, u"frmHall"_qs, u"cmdCloseInfo"_qs,
                                        u"frmTour"_qs, u"frmTour"_qs}));
    }

    // The Calcutta manager opens only once the setup verifies.
    void calcuttaManager() {
        Window w;
        AppContext& c = w.t.app();
        c.mytour.CalcOption = 2;
        w.click(9);
        QCOMPARE(w.t.messages.texts(),
                 QStringList{u"Calcutta auction is currently set to 'No' for this Tournament."_qs});
        QVERIFY(w.opened.isEmpty());
        c.mytour.CalcOption = 1;
        c.dbLinked = true;
        w.validTour = false;
        w.item(u"mnuCalcMan"_qs)->trigger();
        w.validTour = true;
        w.click(9);
        QCOMPARE(w.opened, (QStringList{u"ValidTour"_qs, u"ValidTour"_qs, u"frmCalcutta"_qs}));
    }

    void otherMenuCommands() {
        Window w;
        ScriptedShell shell;
        w.t.app().shell = &shell;
        w.t.app().myhall.InfoUrl = u"https://tour.example.org/"_qs;
        w.item(u"mnuOnline"_qs)->trigger();
        w.item(u"mnuReach"_qs)->trigger();
        w.item(u"mnuRS"_qs)->trigger();
        QCOMPARE(shell.opened(),
                 QList<QUrl>{QUrl(u"https://tour.example.org/mxhelp/mxfaq.html"_qs)});
        QCOMPARE(w.opened, (QStringList{u"frmWelcome"_qs, u"UpdateScore"_qs}));
        QAction* sound = w.item(u"mnuSound"_qs);
        sound->trigger();
        QVERIFY(sound->isChecked());
        QVERIFY(!w.t.app().soundOff);
        sound->trigger();
        QVERIFY(!sound->isChecked());
        QVERIFY(w.t.app().soundOff);
    }

    // With a file the tournament saves itself; the user's click switches that off (Save back,
    // Save As unchanged) and on again (saved at once, Save and Save As off).
    void autoSaveSwitch() {
        Window w;
        w.titled(u"Spring.tor"_qs);
        QAction* tas = w.item(u"mnuTAS"_qs);
        QAction* save = w.item(u"mnuSave"_qs);
        QAction* saveAs = w.item(u"mnuSaveAs"_qs);
        QVERIFY(tas->isEnabled());
        QVERIFY(tas->isChecked());
        QVERIFY(w.t.app().autoSave);
        QCOMPARE(save->text(), u"Auto save ON"_qs);
        QVERIFY(!save->isEnabled());
        const bool saveAsBefore = saveAs->isEnabled();
        w.soundOn();

        tas->trigger();
        QVERIFY(!tas->isChecked());
        QVERIFY(!w.t.app().autoSave);
        QVERIFY(save->isEnabled());
        QCOMPARE(save->text(), u"Save tournament"_qs);
        QCOMPARE(saveAs->isEnabled(), saveAsBefore);
        QCOMPARE(w.sound.played(), QStringList{sounds::resourcePath(102)});

        w.t.app().mytour.Rule(1) = u"Call your shots"_qs;
        tas->trigger();
        QVERIFY(tas->isChecked());
        QVERIFY(w.t.app().autoSave);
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
        QVERIFY(QTest::qWaitForWindowExposed(w.pool.get()));
        w.t.messages.answerNext(Msg::No);
        w.item(u"mnuExit"_qs)->trigger();
        QVERIFY(w.pool->isVisible());
        QVERIFY(w.unloaded.isEmpty());
        QVERIFY(!w.t.app().closing);

        w.t.messages.answerNext(Msg::Yes);
        QVERIFY(w.pool->close());
        QVERIFY(!w.pool->isVisible());
        QVERIFY(w.t.app().closing);
        QCOMPARE(w.t.messages.texts(), (QStringList{u"Exit Marovex?"_qs, u"Exit Marovex?"_qs}));
        QCOMPARE(w.unloaded, ExitDialog::unloadOrder());
        QCOMPARE(w.dialog.shown().size(), 0); // nothing was saved
    }

    // In the simulator with races changed, the offer to keep them comes before the question.
    void exitFromTheSimulator() {
        Window w;
        w.item(u"mnuSim"_qs)->trigger();
        w.pool->RacesChanged = true;
        w.pool->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.pool.get()));
        w.t.messages.answerNext(Msg::No);
        w.t.messages.answerNext(Msg::Yes);
        QVERIFY(w.pool->close());
        QCOMPARE(w.t.messages.texts(),
                 (QStringList{u"Save new match definitions in Local standard?"_qs,
                              u"Exit Marovex?"_qs}));
        QVERIFY(!w.pool->RacesChanged);
    }

    // Auto-save on: saved before the question; No keeps the window with the file up to date.
    void exitWithAutoSave() {
        Window w;
        w.titled(u"Spring.tor"_qs);
        w.pool->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.pool.get()));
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
        w.item(u"mnuTAS"_qs)->trigger();
        QFile::setPermissions(w.file(u"Spring.tor"_qs), QFileDevice::ReadOwner);
        w.pool->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.pool.get()));
        w.t.messages.answerNext(Msg::Yes);
        QVERIFY(!w.pool->close());
        QCOMPARE(w.t.messages.texts().value(0), u"Save Spring.tor?"_qs);
        QCOMPARE(w.t.messages.shown()[0].title, u"Exiting Marovex"_qs);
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
        QVERIFY(h->isHidden());
        QWidget* picMain = w.pool->chartView()->PicMain();
        const QPoint p1 = w.pool->chartView()->PlayRoot(1).rect.topLeft();
        const QPoint before = picMain->mapTo(w.pool.get(), p1);
        h->setValue(h->maximum());
        v->setValue(v->maximum());
        QCOMPARE(picMain->pos(), QPoint(twips::toPx(-3400), twips::toPx(-2800)));
        QCOMPARE(picMain->mapTo(w.pool.get(), p1),
                 before + QPoint(twips::toPx(-3400), twips::toPx(-2800)));
        h->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(picMain->x(), twips::toPx(-3300));
    }

    // What model code asks of the main window reaches its controls; controls not built yet
    // are passed over.
    void modelRequestsReachTheWindow() {
        Window w;
        Windows& windows = *w.t.app().windows;
        QCOMPARE(&windows, static_cast<Windows*>(w.pool.get()));
        windows.flashMessage(u"Nobody is out"_qs); // no aids yet: nothing happens
        windows.setStatusMessage(u"Tournament in progress"_qs);
        auto* aids = new PoolAids(*w.pool);
        auto* lblMess = new QLabel(w.pool.get());
        lblMess->setObjectName(u"lblMess"_qs);
        windows.beginBusy();
        QVERIFY(aids->Timer10()->isActive());
        windows.flashMessage(u"P3 is out."_qs);
        QCOMPARE(aids->lblMessage()->text(), u"P3 is out."_qs);
        windows.setStatusMessage(u"Tournament in progress"_qs);
        QCOMPARE(lblMess->text(), u"Tournament in progress"_qs);
        windows.selectTableMinutes(30);
        QCOMPARE(w.pool->tablesPanel()->cmbTimeA()->currentText(), u"30 min."_qs);
        windows.selectTableMinutes(7); // no such entry: the selection stays
        QCOMPARE(w.pool->tablesPanel()->cmbTimeA()->currentText(), u"30 min."_qs);
        windows.setPoolCaption(u"/halls/Spring.tor"_qs);
        QCOMPARE(w.pool->windowTitle(), u"/halls/Spring.tor"_qs);
        windows.setWaitCursor(true);
        windows.setWaitCursor(true);
        QCOMPARE(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        windows.setWaitCursor(false);
        QVERIFY(!QApplication::overrideCursor());
        windows.setMenuEnabled(u"mnuNoSuchItem"_qs, false);
        QVERIFY(w.t.errors.reports.isEmpty());
    }

    // The compact layout's "Show tables" shows the tables and the horizontal bar; hiding them
    // puts the chart back at its left edge.
    void showTables() {
        Window w;
        QLabel* tool8 = w.icon(8);
        applyPoolLayout(*w.pool, startup::Layout::Compact, tool8);
        w.pool->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.pool.get()));
        QVERIFY(tool8->isVisible());
        QVERIFY(w.pool->Cap()->isHidden());
        ChartView* picSc = w.pool->chartView();
        QScrollBar* h = w.pool->HScroll1();
        w.click(8);
        QVERIFY(!w.pool->Cap()->isHidden());
        QCOMPARE(picSc->size(), twips::size(8175, 7200));
        QVERIFY(h->isVisible());
        QCOMPARE(h->width(), picSc->VScroll1()->x() - twips::toPx(90));
        h->setValue(1200);
        QCOMPARE(picSc->PicMain()->x(), twips::toPx(-1200));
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
