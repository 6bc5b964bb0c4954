/*
 * Builds the menu bar and the two pop-up menus and keeps their actions in step with FrameState.
 * Every action is made by add, which files it in m_actions under its MenuItem; from then on
 * showItem copies the caption, marks and visibility from FrameState whenever itemChanged reports
 * the item. FrameState therefore holds the truth and the actions only display it. The commands
 * themselves mostly lie in free functions, which the triggered signals call.
 */
#include "app/ui/PoolMenus.h"

#include "context/AppContext.h"
#include "app/FrameCommands.h"
#include "app/Links.h"
#include "app/Sounds.h"
#include "app/ui/Pool.h"
#include "platform/WindowService.h"
#include "play/Simulator.h"
#include "play/Corrections.h"
#include "play/PopMenu.h"
#include "play/Results.h"
#include "players/PlayerInfo.h"
#include "records/TourCommands.h"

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
            [] { frame::openTourSetup(); });
    connect(add(setup, MenuItem::mnuHall), &QAction::triggered, this,
            [] { frame::openHallSetup(); });
    QAction* tas = add(setup, MenuItem::mnuTAS);
    // Only the user's click switches auto-save; code sets the check mark without it.
    connect(tas, &QAction::triggered, this, [this] { mnuTAS_Click(); });
    QAction* sound = add(setup, MenuItem::mnuSound);
    connect(sound, &QAction::triggered, this, [this] {
        FrameState& frame = ctx().app.frame;
        // Qt has already turned the action's mark when triggered arrives, but FrameState still
        // holds the mark from before the click, and that is the value switchSound is given.
        frame.setChecked(MenuItem::mnuSound, sounds::switchSound(frame.checked(MenuItem::mnuSound)));
        showItem(MenuItem::mnuSound); // the action turned its own mark
    });

    QMenu* tool = bar->addMenu(QStringLiteral("Tool"));
    connect(add(tool, MenuItem::mnuRank), &QAction::triggered, this,
            [] { ctx().windows->showRanking(); });
    connect(add(tool, MenuItem::mnuCalcMan), &QAction::triggered, this,
            [] { frame::openCalcuttaManager(); });

    QMenu* help = bar->addMenu(QStringLiteral("Help"));
    connect(add(help, MenuItem::mnuOnline), &QAction::triggered, this,
            [] { links::openFaq(ctx().myhall.InfoUrl.text()); });
    connect(add(help, MenuItem::mnuReach), &QAction::triggered, this,
            [] { links::showHowToReach(); });
    connect(add(help, MenuItem::mnuTovikHelp),
            &QAction::triggered, this, [] { links::openHelpFile(); });
    connect(add(help, MenuItem::mnuSignUp),
            &QAction::triggered, this, [] {
                // The record is read at each click, so the page gets the present values. They are
                // passed by position: address, web user, hall, city, e-mail.
                const HallRecord& h = ctx().myhall;
                links::openSignUpPage({h.InfoUrl.text(), h.WebUser.text(), h.Hall.text(), h.City.text(),
                                 h.Email.text()});
            });
    connect(add(help, MenuItem::mnuSim), &QAction::triggered, this,
            [] { play::enterSimulation(); });

    QMenu* about = bar->addMenu(QStringLiteral("About"));
    connect(add(about, MenuItem::mnuATovik), &QAction::triggered, this,
            [] { ctx().windows->showAbout(); });

    // The pop-ups are never on the bar; the chart opens them at the mouse.
    m_mnuMatch = new QMenu(&pool);
    m_mnuMatch->setObjectName(QStringLiteral("mnuMatch"));
    connect(add(m_mnuMatch, MenuItem::mnuRS), &QAction::triggered,
            this, [] { UpdateScore(); });
    m_mnuPopPlayer = new QMenu(&pool);
    m_mnuPopPlayer->setObjectName(QStringLiteral("mnuPopPlayer"));
    // Adds one line to the player pop-up and ties it to a plain function. The inner lambda drops
    // the checked flag that triggered carries and holds the function pointer by value, because the
    // parameter is gone when the click comes.
    const auto handled = [this](MenuItem item, void (*handler)()) {
        connect(add(m_mnuPopPlayer, item), &QAction::triggered, this, [handler] { handler(); });
    };
    handled(MenuItem::mnuMess, play::stateLineChosen);
    handled(MenuItem::mnuPosi, play::positionLineChosen);
    handled(MenuItem::mnuWin, play::playerWon);
    handled(MenuItem::mnuLose, play::playerLost);
    handled(MenuItem::mnuDefeat, play::showLoserPath);
    handled(MenuItem::mnuReturn, play::takeOffTable);
    handled(MenuItem::mnuRT, play::returnToReady);
    handled(MenuItem::mnuInfo, picinfo::mnuInfo_Click);

    // Only later changes need this connection; add has already shown each item's present state.
    connect(&ctx().app.frame, &FrameState::itemChanged, this, &PoolMenus::showItem);
}

// The caption starts empty and is filled by showItem. The pointer must be stored first, because
// showItem looks the action up in m_actions and returns if it finds none. Each item has one slot,
// so an item added to a second menu would leave its first action without updates.
QAction* PoolMenus::add(QMenu* menu, MenuItem item) {
    QAction* a = menu->addAction(QString());
    a->setObjectName(FrameState::itemName(item));
    m_actions[size_t(item)] = a;
    showItem(item);
    return a;
}

// Items for which no action was added are ignored. None of these setters emits triggered, so
// showing a state never runs the item's command.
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

// ShowTables needs the window itself and is handled here; the other buttons go to the frame's
// commands. The index is converted without a range check, so callers must pass a valid button
// number.
void PoolMenus::toolCommand(int index) {
    const auto button = frame::ToolButton(index);
    if (button == frame::ToolButton::ShowTables)
        m_pool.ShowTable();
    else
        frame::toolCommand(button);
}

void PoolMenus::mnuTAS_Click() {
    FrameState& f = ctx().app.frame;
    // The state passed in is the one before the click, and the returned state is the one to keep.
    // Suppose the mark was on: the click turns the action off, and if switchAutoSave returns true,
    // FrameState stays on. showItem then sets the action back on, which is why it is called even
    // when FrameState has not changed.
    const bool now = frame::switchAutoSave(f.checked(MenuItem::mnuTAS), [] { return SaveTour(); });
    f.setChecked(MenuItem::mnuTAS, now);
    showItem(MenuItem::mnuTAS); // the action turned its own mark
}

// close() leads to Pool's closeEvent, so the menu takes the same way out as the title bar's close
// button.
void PoolMenus::mnuExit_Click() {
    m_pool.close(); // the exit dialogue decides
}
