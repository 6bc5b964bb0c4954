#include "app/ui/Piccalc.h"
#include "app/FrameAnimations.h"
#include "app/InfoTexts.h"
#include "platform/ui/FitLabel.h"
#include "app/ui/Forms.h"
#include "app/ui/HallIdentityPanel.h"
#include "app/ui/Pool.h"
#include "app/ui/PoolAnimations.h"
#include "app/ui/PoolLinkPictures.h"
#include "app/ui/SearchPanel.h"
#include "app/ui/TournamentPanel.h"
#include "chart/ui/ChartPicture.h"
#include "chart/ui/ChartView.h"
#include "support/ScriptedFileDialog.h"
#include "support/ScriptedShell.h"
#include "platform/Twips.h"
#include "play/ui/SimulatorPanel.h"
#include "platform/ui/ListCombo.h"
#include "play/ui/TablesPanel.h"
#include "support/TestContext.h"

#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

namespace {
// What the first procedure of the run found when it asked the user something.
struct FirstAsk : public ScriptedMessages {
    int show(const QString& text, int style, const QString& title) override {
        if (asked++ == 0) {
            auto* forms = dynamic_cast<Forms*>(ctx().windows.installed());
            windowService = forms != nullptr;
            if (forms) {
                const Pool& pool = forms->pool();
                windowsBuilt = pool.animations() && pool.identity() &&
                               pool.findChild<QDialog*>(u"frmTour"_qs) &&
                               pool.findChild<QDialog*>(u"frmWinConf"_qs);
                // A procedure asking for the busy ball here reaches a built window.
                BeginBusy();
                busyShown = pool.animations()->sprite().busy();
                EndBusy();
            }
        }
        return ScriptedMessages::show(text, style, title);
    }
    int asked = 0;
    bool windowService = false;
    bool windowsBuilt = false;
    bool busyShown = false;
};
} // namespace

class TestPool : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Building the window opens a blank tournament of the hall and paints the legend.
    void theWindowOpensABlankTournament() {
        TestContext t;
        t.app().myhall.PrizePct = 60.0;
        t.app().myhall.Race(3) = 7;
        t.app().mytour.TourState = 1;
        Forms forms;
        Pool& pool = forms.pool();
        const TourRecord& r = t.app().mytour;
        QCOMPARE(r.DbId.text(), u"DBNOTSET"_qs);
        QCOMPARE(r.TourName.text(), u"Untitled"_qs);
        QCOMPARE(r.TourState, qint16(0));
        QCOMPARE(r.PrizePct, 60.0);
        QCOMPARE(r.Race(3), qint16(7));
        QCOMPARE(r.GameMinutes, qint16(15));
        for (int p = 1; p <= 255; ++p) QCOMPARE(t.app().chart.model.state(p), PosState::PosReset);
        QCOMPARE(pool.PicSim()->lblDef(0)->palette().color(QPalette::Window),
                 vbcolour::toQColor(0x00DCD1CB));
        QCOMPARE(pool.PicSim()->lblDef(5)->text(), u"Final"_qs);
        QVERIFY(t.errors.reports.isEmpty());
        QVERIFY(t.messages.shown().isEmpty());
    }

    // Start-up in two phases: no procedure runs before every long-lived window is built and
    // Forms is the window service. A damaged player database makes the first procedure of the
    // main window's load (the setup window's) tell the user; by then everything is there.
    void noProcedureBeforeTheWindows() {
        TestContext t;
        FirstAsk ask;
        t.app().messages = &ask;
        QFile plr(t.app().dataPath + u"Player.plr"_qs);
        QVERIFY(plr.open(QIODevice::WriteOnly));
        plr.write(QByteArray(100, 'x')); // not a whole number of records
        plr.close();
        Forms forms;
        QCOMPARE(ask.asked, 1);
        QVERIFY(ask.windowService);
        QVERIFY(ask.windowsBuilt);
        QVERIFY(ask.busyShown);
        QCOMPARE(t.windows.requests, 0); // nothing reached the windows before Forms
        QCOMPARE(t.app().mytour.TourName.text(), u"Untitled"_qs); // and the load ran on
    }

    // The adding machine sees keys typed anywhere in the window, the search box keeps them.
    void keysReachTheAddingMachineFirst() {
        TestContext t;
        Forms forms;
        Pool& pool = forms.pool();
        pool.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pool));
        QCOMPARE(pool.piccalc()->parentWidget(), pool.chartView()->PicMain());
        QCOMPARE(pool.searchPanel()->parentWidget(), pool.chartView()->PicMain());
        auto* box = pool.searchPanel()->findChild<QLineEdit*>(QStringLiteral("txtSearch"));
        QVERIFY(box);
        box->show();
        box->setFocus();
        QTRY_VERIFY(box->hasFocus());
        QTest::keyClicks(box, u"12+3"_qs);
        QTest::keyClick(box, Qt::Key_Return);
        QCOMPARE(pool.piccalc()->lblOutput()->text(), u"15.00 "_qs);
        QCOMPARE(box->text(), u"123"_qs); // "+" is no alias character: the box drops it
    }

    // The pictures that lead out of the program open their pages; the open area opens a file.
    void theLinkPictures() {
        TestContext t;
        ScriptedShell shell;
        ScriptedFileDialog dialog;
        t.app().shell = &shell;
        t.app().fileDialog = &dialog;
        t.app().myhall.InfoUrl = u"https://halls.example/"_qs;
        t.app().myhall.WebUser = u"corner & co"_qs;
        Forms forms;
        Pool& pool = forms.pool();
        PoolLinkPictures* pics = pool.linkPictures();
        QCOMPARE(pics->imamxloGo()->geometry(), twips::rect(420, 8775, 1500, 450));
        QCOMPARE(pics->Image1()->toolTip(), u"Delvarin online FAQ's"_qs);
        QTest::mouseClick(pics->Image1(), Qt::LeftButton);
        QTest::mouseClick(pool.Image4(), Qt::LeftButton);
        QTest::mouseClick(pics->imamxloGo(), Qt::LeftButton);
        QCOMPARE(shell.opened().size(), 3);
        QCOMPARE(shell.opened()[0].toString(), u"https://halls.example/mxhelp/mxfaq.html"_qs);
        QCOMPARE(QUrlQuery(shell.opened()[1]).queryItemValue(u"phall"_qs, QUrl::FullyDecoded),
                 u"corner & co"_qs);
        QCOMPARE(shell.opened()[2].toString(), u"https://halls.example/"_qs);
        dialog.cancelNext();
        QTest::mouseClick(pics->imaBCA(), Qt::LeftButton);
        QCOMPARE(dialog.shown().size(), 1);
    }

    // The open-tournament area lies over the band of the tournament panel; the hall's logo
    // shows whole and a click on it opens nothing.
    void theOpenAreaLiesOverTheTournamentPanel() {
        TestContext t;
        ScriptedFileDialog dialog;
        t.app().fileDialog = &dialog;
        Forms forms;
        Pool& pool = forms.pool();
        pool.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pool));
        QWidget* bca = pool.linkPictures()->imaBCA();
        QCOMPARE(bca->parentWidget(), pool.Picture2());
        QCOMPARE(bca->geometry(), pool.tournamentPanel()->openArea());
        QCOMPARE(bca->y(), 0);
        QVERIFY(bca->geometry().right() < pool.Picture2()->width());
        QVERIFY(bca->geometry().bottom() < pool.tournamentPanel()->lblTourID()->y());
        QCOMPARE(pool.childAt(bca->mapTo(&pool, bca->rect().center())), bca);

        QLabel* logo = pool.identity()->imaLogo();
        for (const QPoint at : {QPoint(logo->width() / 2, 2), logo->rect().center(),
                                QPoint(logo->width() / 2, logo->height() - 2)}) {
            QWidget* hit = pool.childAt(logo->mapTo(&pool, at));
            QCOMPARE(hit, logo);
            QTest::mouseClick(hit, Qt::LeftButton);
        }
        QVERIFY(dialog.shown().isEmpty());
    }

    // The tournament panel at the chart's top left names the open tournament and tells its
    // state, with the hall page link in its corner; the status board stands at the top right.
    // Each explains itself with one box when clicked.
    void theTournamentPanelAndTheStatusBoard() {
        TestContext t;
        t.app().myhall.Hall = u"  Corner Pocket "_qs;
        t.app().myhall.Published = -1;
        Forms forms;
        Pool& pool = forms.pool();
        TournamentPanel* panel = pool.tournamentPanel();
        QWidget* picMain = pool.chartView()->PicMain();
        QCOMPARE(pool.Picture2()->parentWidget(), picMain);
        QCOMPARE(pool.Picture2()->geometry(), twips::rect(90, 90, 2880, 1260));
        QCOMPARE(pool.Picture1()->parentWidget(), picMain);
        QCOMPARE(pool.Picture1()->geometry(), twips::rect(9600, 540, 1740, 1800));
        QCOMPARE(panel->lblTourID()->parentWidget(), pool.Picture2());
        QCOMPARE(panel->lblMess()->parentWidget(), pool.Picture2());
        QCOMPARE(panel->lblTourID()->text(), u"Untitled"_qs);
        QCOMPARE(panel->lblMess()->text(), u"Tournament currently in setup"_qs);
        QLabel* link = pool.Image4();
        QCOMPARE(link->parentWidget(), pool.Picture2());
        QCOMPARE(link->pos(), twips::point(60, 60));
        QVERIFY(!link->isHidden());
        QVERIFY(!link->pixmap().isNull());
        QCOMPARE(link->toolTip(), u"Corner Pocket on the Web"_qs);

        pool.show();
        QVERIFY(QTest::qWaitForWindowExposed(&pool));
        const struct {
            QWidget* control;
            QPoint at;
            QString text;
        } boxes[] = {
            {panel->lblMess(), panel->lblMess()->rect().center(), info::statusLine()},
            {pool.Picture2(), QPoint(pool.Picture2()->width() - 3, pool.Picture2()->height() - 3),
             info::messageBoard()},
            {pool.Picture1(), pool.Picture1()->rect().center(), info::figuresBoard()},
            {pool.tablesPanel()->imaHelp(), pool.tablesPanel()->imaHelp()->rect().center(),
             info::helpIcon(1)},
        };
        for (const auto& b : boxes) {
            t.messages.clear();
            QCOMPARE(pool.childAt(b.control->mapTo(&pool, b.at)), b.control);
            QTest::mouseClick(b.control, Qt::LeftButton, {}, b.at);
            QCOMPARE(t.messages.texts(), QStringList{b.text});
        }
        // The minutes list under the tables has its caption above it, the help icon beside
        // the caption.
        const TablesPanel* tables = pool.tablesPanel();
        const QLabel* caption = tables->lblGameTime();
        QCOMPARE(caption->text(), u"Game time"_qs);
        QVERIFY(caption->isVisibleTo(&pool));
        QVERIFY(caption->geometry().bottom() < tables->cmbTimeA()->geometry().top());
        QCOMPARE(caption->x(), tables->cmbTimeA()->x());
        QCOMPARE(tables->imaHelp()->x(), caption->geometry().right() + 1);
        QVERIFY(tables->imaHelp()->geometry().bottom() < tables->cmbTimeA()->geometry().top());
    }

    // A closed tournament shows its champion on the turning trophy's panel.
    void theChampionPanel() {
        TestContext t;
        Forms forms;
        Pool& pool = forms.pool();
        PoolAnimations* animations = pool.animations();
        FrameState& w = t.app().app.frame;
        w.showChampion(u"Ann"_qs, u"Friday"_qs, u"Calcutta: Bob"_qs);
        QVERIFY(!animations->PicWin()->isHidden());
        QCOMPARE(animations->PicWin()->pos(), twips::point(3330, 2685));
        QCOMPARE(animations->PicWin()->findChild<QLabel*>(u"Label5"_qs)->text(), u"Ann"_qs);
        QCOMPARE(animations->PicWin()->findChild<QLabel*>(u"lblWinTour"_qs)->text(), u"Friday"_qs);
        QVERIFY(animations->Timer13()->isActive());
        w.hideChampion();
        QVERIFY(animations->PicWin()->isHidden());
        QVERIFY(!animations->Timer13()->isActive());
    }
};

QTEST_MAIN(TestPool)
#include "tst_pool.moc"
