/*
 * Builds the set of callbacks that the main window's commands go through; some only write a log
 * line, others call working code. Callbacks that need the window capture it by reference, so the
 * Pool must outlive the returned struct. The two longer ones, the tables toggle and the
 * simulator's opening, are file-local functions that change the window's widgets directly.
 */
#include "app/ui/PoolOpeners.h"

#include "app/AppContext.h"
#include "app/ui/FrmSplash.h"
#include "app/ui/FrmWelcome.h"
#include "app/ui/Pool.h"
#include "chart/ui/ChartPicture.h"
#include "chart/ui/ChartView.h"
#include "platform/Twips.h"
#include "play/MatchDefinitionsStandIn.h"
#include "play/ui/SimulatorPanel.h"
#include "records/TourCommands.h"

#include <QScrollBar>
#include <QtDebug>

namespace {
void notBuilt(const char* what) {
    qInfo().noquote()
        << QStringLiteral("%1 is not built yet; nothing opens.").arg(QLatin1String(what));
}

// The tables panel toggle of the compact layout.
void ShowTable(Pool& pool) {
    const QString tag = QStringLiteral("ShowTable");
    ChartView* picSc = pool.chartView();
    QWidget* cap = pool.Cap();
    QScrollBar* v = picSc->VScroll1();
    QScrollBar* h = pool.HScroll1();
    // The panel's own hidden flag is the toggle's state, read once before any step changes it.
    // Unlike isVisible, it stays correct while the main window itself is not shown.
    const bool show = cap->isHidden();
    guard(tag, [&] {
        // Closing the panel puts the picture back at the left edge, because the horizontal bar
        // that could scroll it back is hidden further down.
        if (!show) picSc->PicMain()->move(0, picSc->PicMain()->y());
    });
    guard(tag, [&] { cap->setVisible(show); });
    guard(tag, [&] { picSc->resize(twips::size(show ? 8175 : 12000, show ? 7200 : 7400)); });
    // The vertical bar takes its height and place from the chart view's new size, so this step
    // must follow the resize.
    guard(tag, [&] {
        v->resize(v->width(), picSc->height());
        v->move(picSc->width() - twips::toPx(300), v->y());
        v->raise();
    });
    guard(tag, [&] {
        if (show) {
            // The bar ends 90 twips short of the vertical bar, whose x was set in the step before.
            h->resize(v->x() - twips::toPx(90), h->height());
            h->show();
        } else {
            h->hide();
            // The value returns to 0 to agree with the picture at x 0 when the bar is next shown.
            h->setValue(0);
        }
    });
}

void openSimulator(Pool& pool) {
    notBuilt("The simulator's play");
    pool.PicSim()->show();
    pool.PicSim()->raise();
    for (const char* item : {"mnuHall", "mnuTourSet", "mnuRank", "mnuSave", "mnuSaveAs", "mnuSim"})
        pool.setMenuEnabled(QLatin1String(item), false);
}
} // namespace

PoolOpeners standInOpeners(Pool& pool) {
    PoolOpeners o;
    o.frmPrint = [](int printKind) {
        qInfo().noquote()
            << QStringLiteral("The print window is not built yet (printKind %1).").arg(printKind);
    };
    o.mnuRank_Click = [] { notBuilt("The ranking window"); };
    o.frmTour = [] { notBuilt("The tournament setup window"); };
    o.ValidTour = [] {
        notBuilt("The setup verification");
        // Reports success, so a caller that waits on the verification goes on.
        return true;
    };
    o.frmHall = [] { notBuilt("The hall setup window"); };
    o.frmCalcutta = [] { notBuilt("The Calcutta manager"); };
    o.frmWelcome = [&pool] {
        FrmWelcome welcome(&pool);
        welcome.exec();
    };
    o.mnuATovik_Click = [&pool] { FrmSplash::mnuATovik_Click(&pool); };
    o.mnuSim_Click = [&pool] { openSimulator(pool); };
    o.UpdateScore = [] { notBuilt("The match result editor"); };
    o.cmdCloseInfo_Click = [&pool] {
        // The panel is looked up by object name at each call; while no such child exists, the
        // command does nothing.
        if (QWidget* info = pool.findChild<QWidget*>(QStringLiteral("picInfo"))) info->hide();
    };
    o.ShowTable = [&pool] { ShowTable(pool); };
    o.SaveMatchDefinitions = [&pool] { SaveMatchDefinitions(pool.RacesChanged); };
    o.SaveTour = [] { return SaveTour(); };
    return o;
}
