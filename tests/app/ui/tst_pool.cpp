#include "app/ui/Piccalc.h"
#include "app/ui/Forms.h"
#include "app/ui/Pool.h"
#include "app/ui/PoolAids.h"
#include "app/ui/PoolLinkPictures.h"
#include "app/ui/SearchPanel.h"
#include "chart/ui/ChartPicture.h"
#include "chart/ui/ChartView.h"
#include "support/ScriptedFileDialog.h"
#include "support/ScriptedShell.h"
#include "platform/Twips.h"
#include "play/ui/SimulatorPanel.h"
#include "support/TestContext.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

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

    // A closed tournament shows its champion on the turning trophy's panel.
    void theChampionPanel() {
        TestContext t;
        Forms forms;
        Pool& pool = forms.pool();
        PoolAids* aids = pool.aids();
        FrameState& w = t.app().app.frame;
        w.showChampion(u"Ann"_qs, u"Friday"_qs, u"Calcutta: Bob"_qs);
        QVERIFY(!aids->PicWin()->isHidden());
        QCOMPARE(aids->PicWin()->pos(), twips::point(3330, 2685));
        QCOMPARE(aids->PicWin()->findChild<QLabel*>(u"Label5"_qs)->text(), u"Ann"_qs);
        QCOMPARE(aids->PicWin()->findChild<QLabel*>(u"lblWinTour"_qs)->text(), u"Friday"_qs);
        QVERIFY(aids->Timer13()->isActive());
        w.hideChampion();
        QVERIFY(aids->PicWin()->isHidden());
        QVERIFY(!aids->Timer13()->isActive());
    }
};

QTEST_MAIN(TestPool)
#include "tst_pool.moc"
