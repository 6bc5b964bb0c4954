/*
 * Places and sizes the main window's parts, in twips, for one of two screen layouts. The four
 * helpers each change one coordinate or dimension, keep the other and pass over a null widget, so
 * a part that is not built is skipped. The wide branch returns early; the compact one goes on to
 * fit the scroll bar to the chart view. Both set tablesShown together with the visibility of Cap,
 * and the two must agree.
 */
#include "app/ui/PoolLayout.h"

#include "context/AppContext.h"
#include "app/ui/HallIdentityPanel.h"
#include "app/ui/Pool.h"
#include "app/ui/PoolToolbar.h"
#include "chart/ui/ChartPicture.h"
#include "chart/ui/ChartView.h"
#include "platform/Twips.h"
#include "play/ui/TablesPanel.h"

#include <QLabel>
#include <QScrollBar>

namespace {
void setTop(QWidget* w, int top) {
    if (w) w->move(w->x(), twips::toPx(top));
}
void setLeft(QWidget* w, int left) {
    if (w) w->move(twips::toPx(left), w->y());
}
void setWidth(QWidget* w, int width) {
    if (w) w->resize(twips::toPx(width), w->height());
}
void setHeight(QWidget* w, int height) {
    if (w) w->resize(w->width(), twips::toPx(height));
}
} // namespace

void applyPoolLayout(Pool& pool, startup::Layout layout) {
    QWidget* imaTool8 = pool.toolbar() ? pool.toolbar()->imaTool(8) : nullptr;
    ChartView* picSc = pool.chartView();
    QWidget* picMain = picSc ? picSc->PicMain() : nullptr;
    QScrollBar* vScroll = picSc ? picSc->VScroll1() : nullptr;
    QWidget* cap = pool.Cap();
    QWidget* capTable = pool.tablesPanel();

    // The window's sizes are its outer sizes, title bar and borders included.
    if (layout == startup::Layout::Wide) {
        if (imaTool8) imaTool8->hide();
        pool.setOuterSize(twips::size(startup::WideWindowWidth, startup::WideWindowHeight));
        setHeight(picSc, 10695);
        // The same 11400 is picMain's width below, so Cap starts where the chart picture ends.
        setLeft(cap, 11400);
        ctx().app.tablesShown = true;
        if (cap) cap->show();
        setTop(capTable, 1065);
        if (HallIdentityPanel* identity = pool.identity()) identity->layOut();
        setWidth(picMain, 11400);
        if (vScroll) vScroll->hide();
        return;
    }
    // The compact layout, step by step in this order.
    if (imaTool8) imaTool8->show();
    pool.setOuterSize(twips::size(12000, 8500));
    setTop(capTable, 0);
    if (HallIdentityPanel* identity = pool.identity()) identity->layOut();
    setLeft(cap, 8055);
    setTop(picMain, 0);
    setTop(vScroll, 0);
    setHeight(picMain, 10400);
    if (vScroll) vScroll->show();
    setWidth(picMain, 11700);
    if (vScroll) {
        vScroll->setMaximum(2800);
        // With the page step equal to the maximum, one page click covers the whole range from 0.
        vScroll->setPageStep(2800);
    }
    setLeft(picMain, 0);
    ctx().app.tablesShown = false;
    if (cap) cap->hide();
    setHeight(picSc, 7400);
    setWidth(picSc, 12000);
    // Has to follow the sizing of picSc, whose width and height it reads. The bar's left edge is
    // 12000 - 300 = 11700 twips, just where picMain ends, and raising keeps it above overlapping
    // siblings.
    if (vScroll && picSc) {
        vScroll->resize(vScroll->width(), picSc->height());
        vScroll->move(picSc->width() - twips::toPx(300), vScroll->y());
        vScroll->raise();
    }
}
