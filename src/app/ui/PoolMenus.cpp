#include "app/ui/PoolMenus.h"

#include "app/AppContext.h"
#include "app/FrameCommands.h"
#include "app/Links.h"
#include "app/Sounds.h"
#include "app/ui/Pool.h"
#include "app/ui/PoolOpeners.h"
#include "records/TourCommands.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

PoolMenus::PoolMenus(Pool& pool)
    : QObject(&pool)
    , m_pool(pool) {
    QMenuBar* bar = pool.menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("File"));
    connect(add(file, u"mnuOpen"_qs, u"OpenTournament"_qs), &QAction::triggered, this,
            [] { mnuOpen_Click(); });
    connect(add(file, u"mnuNew"_qs, u"New Tournament"_qs), &QAction::triggered, this,
            [] { mnuNew_Click(); });
    connect(add(file, u"mnuSave"_qs, u"Save Tournament"_qs), &QAction::triggered, this,
            [] { mnuSave_Click(); });
    connect(add(file, u"mnuSaveAs"_qs, u"Save tournament as..."_qs), &QAction::triggered, this,
            [] { mnuSaveAs_Click(); });
    file->addSeparator();
    connect(add(file, u"mnuExit"_qs, u"Exit Marovex"_qs), &QAction::triggered, this,
            [this] { mnuExit_Click(); });

    QMenu* setup = bar->addMenu(QStringLiteral("Setup"));
    connect(add(setup, u"mnuTourSet"_qs, u"Tournament setup..."_qs), &QAction::triggered, this,
            [this] { mnuTourSet_Click(); });
    connect(add(setup, u"mnuHall"_qs, u"Local Pool Hall set-up..."_qs), &QAction::triggered, this,
            [this] { mnuHall_Click(); });
    QAction* tas = add(setup, u"mnuTAS"_qs, u"Tournament Auto-save"_qs);
    tas->setCheckable(true);
    tas->setChecked(true);
    // Only the user's click switches auto-save; code sets the check mark without it.
    connect(tas, &QAction::triggered, this, [this] { mnuTAS_Click(); });
    QAction* sound = add(setup, u"mnuSound"_qs, u"Sound On"_qs);
    sound->setCheckable(true);
    sound->setChecked(false); // the window's load switches sound off at every start
    connect(sound, &QAction::triggered, this, [sound] {
        // The action has turned its mark already; the handler turns it from the old one.
        sound->setChecked(mnuSound_Click(!sound->isChecked()));
    });

    QMenu* tool = bar->addMenu(QStringLiteral("Tool"));
    connect(add(tool, u"mnuRank"_qs, u"Current ranking..."_qs), &QAction::triggered, this,
            [this] { m_pool.openers().mnuRank_Click(); });
    connect(add(tool, u"mnuCalcMan"_qs, u"Calcutta Manager..."_qs), &QAction::triggered, this,
            [this] { mnuCalcMan_Click(); });

    QMenu* help = bar->addMenu(QStringLiteral("Help"));
    connect(add(help, u"mnuOnline"_qs, u"Online FAQ..."_qs), &QAction::triggered, this,
            [] { mnuOnline_Click(ctx().myhall.InfoUrl.text()); });
    connect(add(help, u"mnuReach"_qs, u"How to reach us..."_qs), &QAction::triggered, this,
            [this] { mnuReach_Click(m_pool.openers().frmWelcome); });
    connect(add(help, u"mnuTovikHelp"_qs, u"Marovex Help and Billiard rules"_qs),
            &QAction::triggered, this, [] { mnuTovikHelp_Click(); });
    connect(add(help, u"mnuSignUp"_qs, u"Sign-up for update info... (web connection required)"_qs),
            &QAction::triggered, this, [] {
                const HallRecord& h = ctx().myhall;
                mnuSignUp_Click({h.InfoUrl.text(), h.WebUser.text(), h.Hall.text(), h.City.text(),
                                 h.Email.text()});
            });
    connect(add(help, u"mnuSim"_qs, u"Tournament simulator..."_qs), &QAction::triggered, this,
            [this] { mnuSim_Click(); });

    QMenu* about = bar->addMenu(QStringLiteral("About"));
    connect(add(about, u"mnuATovik"_qs, u"About Marovex..."_qs), &QAction::triggered, this,
            [this] { m_pool.openers().mnuATovik_Click(); });

    // The pop-ups are never on the bar; the chart opens them at the mouse.
    m_mnuMatch = new QMenu(&pool);
    m_mnuMatch->setObjectName(QStringLiteral("mnuMatch"));
    connect(add(m_mnuMatch, u"mnuRS"_qs, u"Edit match result and scores"_qs), &QAction::triggered,
            this, [this] { mnuRS_Click(); });
    m_mnuPopPlayer = new QMenu(&pool);
    m_mnuPopPlayer->setObjectName(QStringLiteral("mnuPopPlayer"));
}

QAction* PoolMenus::add(QMenu* menu, const QString& name, const QString& caption) {
    QAction* a = menu->addAction(caption);
    a->setObjectName(name);
    m_actions.insert(name, a);
    return a;
}

bool PoolMenus::enabled(const QString& name) const {
    const QAction* a = action(name);
    return a && a->isEnabled();
}

void PoolMenus::toolCommand(int index) {
    const frame::MenuStates menus{enabled(u"mnuRank"_qs), enabled(u"mnuHall"_qs),
                                  enabled(u"mnuTourSet"_qs)};
    const QString refusal = frame::toolbarRefusal(index, menus);
    if (!refusal.isEmpty()) {
        ctx().msgBox(refusal, Msg::OkOnly);
        return;
    }
    PoolOpeners& open = m_pool.openers();
    switch (index) {
    case 0: mnuOpen_Click(); break;
    case 1: mnuNew_Click(); break;
    case 4: open.frmPrint(0); break;
    case 5: open.mnuRank_Click(); break;
    case 6: mnuHall_Click(); break;
    case 7: mnuTourSet_Click(); break;
    case 8: open.ShowTable(); break;
    case 9: mnuCalcMan_Click(); break;
    default: break;
    }
}

void PoolMenus::closeInfoPanel() {
    const QWidget* info = m_pool.findChild<QWidget*>(QStringLiteral("picInfo"));
    if (info && info->isVisible()) m_pool.openers().cmdCloseInfo_Click();
}

void PoolMenus::mnuHall_Click() {
    const QString tag = QStringLiteral("mnuHallC");
    guard(tag, [&] { closeInfoPanel(); });
    guard(tag, [&] { m_pool.openers().frmHall(); });
}

void PoolMenus::mnuTourSet_Click() {
    const QString tag = QStringLiteral("mnuTourSet");
    QString refusal;
    guard(tag, [&] { refusal = frame::tourSetupRefusal(ctx().dbLinked); });
    if (!refusal.isEmpty()) {
        ctx().msgBox(refusal, Msg::OkOnly);
        return;
    }
    guard(tag, [&] { closeInfoPanel(); });
    guard(tag, [&] { m_pool.openers().frmTour(); });
}

void PoolMenus::mnuCalcMan_Click() {
    const AppContext& c = ctx();
    const QString refusal = frame::calcuttaRefusal(c.mytour.CalcOption, c.dbLinked);
    if (!refusal.isEmpty()) {
        ctx().msgBox(refusal, Msg::OkOnly);
        return;
    }
    PoolOpeners& open = m_pool.openers();
    if (open.ValidTour()) open.frmCalcutta();
}

void PoolMenus::mnuTAS_Click() {
    QAction* tas = action(u"mnuTAS"_qs);
    // The action has turned its mark already: the switch starts from the old one.
    const bool now = frame::mnuTAS_Click(!tas->isChecked(), m_pool.openers().SaveTour);
    tas->setChecked(now);
}

void PoolMenus::mnuRS_Click() {
    m_pool.openers().UpdateScore();
}

void PoolMenus::mnuExit_Click() {
    m_pool.close(); // the exit dialogue decides
}

void PoolMenus::mnuSim_Click() {
    m_pool.openers().mnuSim_Click();
}
