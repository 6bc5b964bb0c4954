#include "app/ui/StartupSequence.h"

#include "app/AppContext.h"
#include "app/Windows.h"
#include "app/ui/FrmSplash.h"
#include "app/ui/FrmWelcome.h"
#include "app/ui/HallIdentityPanel.h"
#include "app/ui/Pool.h"
#include "app/ui/PoolAids.h"
#include "app/ui/PoolLayout.h"
#include "app/ui/PoolOpeners.h"
#include "chart/ui/ChartView.h"
#include "hall/ui/FrmHallStandIn.h"
#include "platform/ProgramEnd.h"
#include "platform/Twips.h"
#include "records/HallCommands.h"
#include "records/PlayerDbId.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QThread>
#include <chrono>

namespace {
// Start-up's own steps skip a failing action without a word and go on with the next.
template <class F>
void quietly(F&& action) {
    try {
        action();
    } catch (...) {
    }
}
} // namespace

StartupSequence::StartupSequence()
    : StartupSequence(Options{}) {}

StartupSequence::StartupSequence(Options options)
    : m_options(std::move(options)) {}

StartupSequence::~StartupSequence() {
    if (m_splash) delete m_splash.data();
    if (m_pool) m_pool->removeEventFilter(this);
}

qint64 StartupSequence::steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void StartupSequence::busyWait(qint64 startSeconds) {
    while (!startup::splashWaitOver(startSeconds, steadyMs())) QThread::msleep(10);
}

bool StartupSequence::run() {
    AppContext& c = ctx();
    // 1-3: the splash (not modal, its button hidden), no click sounds, the start time.
    m_splash = new FrmSplash;
    m_splash->show();
    c.noClickSound = true;
    const qint64 startSeconds = startup::roundedSeconds(steadyMs());

    // 4-13: each action that fails is skipped.
    quietly([&] {
        c.setAppPath(m_options.programFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                                       : m_options.programFolder);
    });
    quietly([&] { QDir().mkdir(c.dataPath); });
    quietly([&] { SetDefaultCalcutta(); });
    quietly([&] { ReadPlayerDbId(); });
    quietly([&] { LoadHall(); });
    if (c.myhall.Marker != 99) {
        m_globals.firstRun = true;
        quietly([&] { InitHall(); });
    }
    quietly([&] {
        if (m_splash) m_splash->repaint();
    });
    m_pool = std::make_unique<Pool>();
    m_pool->installEventFilter(this);
    m_aids = new PoolAids(*m_pool);
    m_identity = new HallIdentityPanel(m_pool->Cap());
    // The open-tournament area lies over the top of the tournament panel, logo included.
    if (auto* bca = m_pool->Cap()->findChild<QWidget*>(QStringLiteral("imaBCA"))) bca->raise();
    // The main window's commands that open the windows start-up owns.
    PoolOpeners& openers = m_pool->openers();
    openers.frmWelcome = [this] { showWelcome(); };
    openers.frmHall = [this] { showHallSetup(); };
    openers.mnuATovik_Click = [this] { FrmSplash::mnuATovik_Click(m_pool.get()); };
    quietly([&] { LoadHall(); });
    quietly([&] { m_identity->showIdentity(c.myhall); });

    // 14: the logo; any failure shows the built-in one.
    m_globals.defaultLogo = m_identity->showLogo(c.myhall);

    // 15-16: the splash wait, then the splash goes.
    if (m_options.splashWait)
        m_options.splashWait(startSeconds);
    else
        busyWait(startSeconds);
    if (m_splash) m_splash->close();

    // 17-19: the screen's width decides the layout.
    if (QWidget* cap = m_pool->Cap()) cap->move(cap->x(), 0);
    if (m_options.screenWidthPixels) {
        m_globals.screenW = m_options.screenWidthPixels();
    } else {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const int widthPx = screen ? screen->geometry().width() : 0;
        m_globals.screenW = startup::screenWidthPixels(twips::fromPx(widthPx), twips::PerPixel);
    }
    if (ChartView* picSc = m_pool->chartView()) picSc->move(0, twips::toPx(300));
    const startup::Layout layout = startup::layoutFor(m_globals.screenW);
    if (layout == startup::Layout::TooNarrow) {
        c.msgBox(startup::TooNarrowMessage, Msg::OkOnly, u"Marovex"_qs);
        c.programEnd->endNow();
        return false;
    }
    QWidget* tool8 = m_options.imaTool8 ? m_options.imaTool8(*m_pool)
                                        : m_pool->findChild<QWidget*>(u"imaTool8"_qs);
    applyPoolLayout(*m_pool, layout, tool8);

    // 20-22: the name lists and today's date.
    startup::fillMonthNames(m_globals.monthNames);
    startup::fillSimNames(m_globals.simNames);
    m_globals.today = startup::todayText(m_options.today ? m_options.today() : c.clock->date());

    // 23-24: the main window, then the first-run flow; a failure ends start-up quietly.
    quietly([&] {
        m_pool->show();
        if (startup::needsFirstSetup(m_globals.firstRun, c.myhall)) {
            showWelcome();
            m_globals.hallFirstSetupDone = false;
            m_globals.hallFirstSetup = true;
            showHallSetup();
            // The main window is active again: the one-time offer.
            m_pool->activateWindow();
            if (m_pool->isActiveWindow()) Form_Activate();
        }
    });
    return true;
}

void StartupSequence::showWelcome() {
    FrmWelcome welcome(m_pool.get(), m_options.localeId);
    welcome.exec();
}

void StartupSequence::showHallSetup() {
    FrmHallStandIn hall(
        m_globals,
        [this] {
            if (m_identity) m_identity->showIdentity(ctx().myhall);
        },
        m_pool.get());
    hall.exec();
}

void StartupSequence::Form_Activate() {
    if (!startup::takeFirstSetupOffer(m_globals)) return;
    if (ctx().msgBox(startup::firstSetupOfferText(), Msg::YesNo) != Msg::Yes) return;
    if (m_options.showTourSetup)
        m_options.showTourSetup();
    else
        ctx().windows->showSetupWindow();
}

bool StartupSequence::eventFilter(QObject* watched, QEvent* event) {
    if (watched == m_pool.get() && event->type() == QEvent::WindowActivate) Form_Activate();
    return QObject::eventFilter(watched, event);
}
