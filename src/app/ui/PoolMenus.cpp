#include "app/ui/PoolMenus.h"

#include "context/AppContext.h"
#include "app/FrameCommands.h"
#include "app/Links.h"
#include "app/Sounds.h"
#include "app/ui/Pool.h"
#include "app/ui/Forms.h"
#include "play/Simulator.h"
#include "play/Corrections.h"
#include "play/PopMenu.h"
#include "play/Results.h"
#include "records/TourCommands.h"
#include "setup/Validation.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

PoolMenus::PoolMenus(Pool& pool)
    : QObject(&pool)
    , m_pool(pool) {
    QMenuBar* bar = pool.menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("File"));
    connect(add(file, MenuItem::mnuOpen), &QAction::triggered, this,
            [] { mnuOpen_Click(); });
    connect(add(file, MenuItem::mnuNew), &QAction::triggered, this,
            [] { mnuNew_Click(); });
    connect(add(file, MenuItem::mnuSave), &QAction::triggered, this,
            [] { mnuSave_Click(); });
    connect(add(file, MenuItem::mnuSaveAs), &QAction::triggered, this,
            [] { mnuSaveAs_Click(); });
    file->addSeparator();
    connect(add(file, MenuItem::mnuExit), &QAction::triggered, this,
            [this] { mnuExit_Click(); });

    QMenu* setup = bar->addMenu(QStringLiteral("Setup"));
    connect(add(setup, MenuItem::mnuTourSet), &QAction::triggered, this,
            [this] { mnuTourSet_Click(); });
    connect(add(setup, MenuItem::mnuHall), &QAction::triggered, this,
            [this] { mnuHall_Click(); });
    QAction* tas = add(setup, MenuItem::mnuTAS);
    // Only the user's click switches auto-save; code sets the check mark without it.
    connect(tas, &QAction::triggered, this, [this] { mnuTAS_Click(); });
    QAction* sound = add(setup, MenuItem::mnuSound);
    connect(sound, &QAction::triggered, this, [this] {
        FrameState& frame = ctx().app.frame;
        frame.setChecked(MenuItem::mnuSound, mnuSound_Click(frame.checked(MenuItem::mnuSound)));
        showItem(MenuItem::mnuSound); // the action turned its own mark
    });

    QMenu* tool = bar->addMenu(QStringLiteral("Tool"));
    connect(add(tool, MenuItem::mnuRank), &QAction::triggered, this,
            [this] { m_pool.forms().showRanking(); });
    connect(add(tool, MenuItem::mnuCalcMan), &QAction::triggered, this,
            [this] { mnuCalcMan_Click(); });

    QMenu* help = bar->addMenu(QStringLiteral("Help"));
    connect(add(help, MenuItem::mnuOnline), &QAction::triggered, this,
            [] { mnuOnline_Click(ctx().myhall.InfoUrl.text()); });
    connect(add(help, MenuItem::mnuReach), &QAction::triggered, this,
            [this] { mnuReach_Click([this] { m_pool.forms().showWelcome(); }); });
    connect(add(help, MenuItem::mnuTovikHelp),
            &QAction::triggered, this, [] { mnuTovikHelp_Click(); });
    connect(add(help, MenuItem::mnuSignUp),
            &QAction::triggered, this, [] {
                const HallRecord& h = ctx().myhall;
                mnuSignUp_Click({h.InfoUrl.text(), h.WebUser.text(), h.Hall.text(), h.City.text(),
                                 h.Email.text()});
            });
    connect(add(help, MenuItem::mnuSim), &QAction::triggered, this,
            [this] { mnuSim_Click(); });

    QMenu* about = bar->addMenu(QStringLiteral("About"));
    connect(add(about, MenuItem::mnuATovik), &QAction::triggered, this,
            [this] { m_pool.forms().showAbout(); });

    // The pop-ups are never on the bar; the chart opens them at the mouse.
    m_mnuMatch = new QMenu(&pool);
    m_mnuMatch->setObjectName(QStringLiteral("mnuMatch"));
    connect(add(m_mnuMatch, MenuItem::mnuRS), &QAction::triggered,
            this, [this] { mnuRS_Click(); });
    m_mnuPopPlayer = new QMenu(&pool);
    m_mnuPopPlayer->setObjectName(QStringLiteral("mnuPopPlayer"));
    const auto handled = [this](MenuItem item, void (*handler)()) {
        connect(add(m_mnuPopPlayer, item), &QAction::triggered, this, [handler] { handler(); });
    };
    handled(MenuItem::mnuMess, mnuMess_Click);
    handled(MenuItem::mnuPosi, mnuPosi_Click);
    handled(MenuItem::mnuWin, mnuWin_Click);
    handled(MenuItem::mnuLose, mnuLose_Click);
    handled(MenuItem::mnuDefeat, mnuDefeat_Click);
    handled(MenuItem::mnuReturn, mnuReturn_Click);
    handled(MenuItem::mnuRT, mnuRT_Click);
    add(m_mnuPopPlayer, MenuItem::mnuInfo);

    connect(&ctx().app.frame, &FrameState::itemChanged, this, &PoolMenus::showItem);
}

QAction* PoolMenus::add(QMenu* menu, MenuItem item) {
    QAction* a = menu->addAction(QString());
    a->setObjectName(FrameState::itemName(item));
    m_actions[size_t(item)] = a;
    showItem(item);
    return a;
}

void PoolMenus::showItem(MenuItem item) {
    QAction* a = m_actions[size_t(item)];
    if (!a) return;
    const FrameState::Item& state = ctx().app.frame.item(item);
    a->setText(state.caption);
    a->setEnabled(state.enabled);
    a->setCheckable(state.checkable);
    a->setChecked(state.checked);
    a->setVisible(state.visible);
}

void PoolMenus::toolCommand(int index) {
    const FrameState& f = ctx().app.frame;
    const frame::MenuStates menus{f.enabled(MenuItem::mnuRank), f.enabled(MenuItem::mnuHall),
                                  f.enabled(MenuItem::mnuTourSet)};
    const QString refusal = frame::toolbarRefusal(index, menus);
    if (!refusal.isEmpty()) {
        ctx().msgBox(refusal, Msg::OkOnly);
        return;
    }
    Forms& forms = m_pool.forms();
    switch (index) {
    case 0: mnuOpen_Click(); break;
    case 1: mnuNew_Click(); break;
    case 4: forms.showPrint(0); break;
    case 5: forms.showRanking(); break;
    case 6: mnuHall_Click(); break;
    case 7: mnuTourSet_Click(); break;
    case 8: m_pool.ShowTable(); break;
    case 9: mnuCalcMan_Click(); break;
    default: break;
    }
}

void PoolMenus::closeInfoPanel() {
    if (ctx().app.infoOpen) m_pool.cmdCloseInfo_Click();
}

void PoolMenus::mnuHall_Click() {
    const QString tag = QStringLiteral("mnuHallC");
    guard(tag, [&] { closeInfoPanel(); });
    guard(tag, [&] { m_pool.forms().showHall(); });
}

void PoolMenus::mnuTourSet_Click() {
    const QString tag = QStringLiteral("mnuTourSet");
    QString refusal;
    guard(tag, [&] { refusal = frame::tourSetupRefusal(ctx().records.dbLinked); });
    if (!refusal.isEmpty()) {
        ctx().msgBox(refusal, Msg::OkOnly);
        return;
    }
    guard(tag, [&] { closeInfoPanel(); });
    guard(tag, [&] { m_pool.forms().showTourSetup(); });
}

void PoolMenus::mnuCalcMan_Click() {
    const AppContext& c = ctx();
    const QString refusal = frame::calcuttaRefusal(c.mytour.CalcOption, c.records.dbLinked);
    if (!refusal.isEmpty()) {
        ctx().msgBox(refusal, Msg::OkOnly);
        return;
    }
    if (ValidTour()) m_pool.forms().showCalcutta();
}

void PoolMenus::mnuTAS_Click() {
    FrameState& f = ctx().app.frame;
    const bool now = frame::mnuTAS_Click(f.checked(MenuItem::mnuTAS), [] { return SaveTour(); });
    f.setChecked(MenuItem::mnuTAS, now);
    showItem(MenuItem::mnuTAS); // the action turned its own mark
}

void PoolMenus::mnuRS_Click() {
    UpdateScore();
}

void PoolMenus::mnuExit_Click() {
    m_pool.close(); // the exit dialogue decides
}

void PoolMenus::mnuSim_Click() {
    ::mnuSim_Click();
}
