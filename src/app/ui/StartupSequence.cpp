#include "app/ui/StartupSequence.h"

#include "context/AppContext.h"
#include "app/ui/FrmSplash.h"
#include "app/ui/FrmWelcome.h"
#include "app/ui/Pool.h"
#include "app/ui/PoolAnimations.h"
#include "app/ui/PoolLayout.h"
#include "app/ui/Forms.h"
#include "chart/ui/ChartView.h"
#include "platform/ProgramEnd.h"
#include "platform/Twips.h"
#include "records/HallCommands.h"
#include "records/LoadTour.h"
#include "records/PlayerDbId.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <thread>
#include <chrono>

namespace {
// Start-up's own steps skip a failing action without a word to the user and go on with the
// next; what was skipped goes to the log.
template <class F>
void quietly(const char* step, F&& action) {
    try {
        action();
    } catch (const RunError& e) {
        qWarning("Start-up skipped %s: %s", step, qUtf8Printable(e.description()));
    } catch (const std::exception& e) {
        qWarning("Start-up skipped %s: %s", step, e.what());
    } catch (...) {
        qWarning("Start-up skipped %s", step);
    }
}
} // namespace

StartupSequence::StartupSequence()
    : StartupSequence(Options{}) {}

StartupSequence::StartupSequence(Options options)
    : m_options(std::move(options)) {}

StartupSequence::~StartupSequence() {
    if (m_splash) delete m_splash.data();
    if (m_forms) pool()->removeEventFilter(this);
}

Pool* StartupSequence::pool() const {
    return m_forms ? &m_forms->pool() : nullptr;
}

qint64 StartupSequence::steadyMs() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void StartupSequence::busyWait(qint64 startSeconds) {
    while (!startup::splashWaitOver(startSeconds, steadyMs())) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

bool StartupSequence::run() {
    AppContext& c = ctx();
    // 1-3: the splash (not modal, its button hidden), no click sounds, the start time.
    m_splash = new FrmSplash;
    m_splash->showPainted();
    c.noClickSound = true;
    const qint64 startSeconds = startup::roundedSeconds(steadyMs());

    // 4-13: each action that fails is skipped.
    // The program folder is the context's, set by whoever made it.
    quietly("the Data folder", [&] { QDir().mkdir(c.dataPath); });
    quietly("the built-in Calcutta tables", [&] { SetDefaultCalcutta(); });
    quietly("the player database id", [&] { ReadPlayerDbId(); });
    quietly("the hall record", [&] { LoadHall(); });
    if (c.myhall.Marker != 99) {
        c.hall.setFirstRun(true);
        quietly("the first-run hall record", [&] { InitHall(); });
    }
    quietly("the splash's repaint", [&] {
        if (m_splash) m_splash->repaint();
    });
    m_forms = std::make_unique<Forms>();
    m_forms->welcomeLocale = m_options.localeId;
    Pool& main = m_forms->pool();
    main.installEventFilter(this);
    quietly("the hall record", [&] { LoadHall(); });
    quietly("the hall identity", [&] { c.hall.setIdentity(c.myhall); });

    // 14: the logo; any failure shows the built-in one.
    c.hall.loadLogo(c.myhall);

    // 15-16: the splash wait, then the splash goes.
    if (m_options.splashWait)
        m_options.splashWait(startSeconds);
    else
        busyWait(startSeconds);
    if (m_splash) m_splash->close();

    // 17-19: the screen's width decides the layout.
    if (QWidget* cap = main.Cap()) cap->move(cap->x(), 0);
    if (m_options.screenWidthPixels) {
        m_globals.screenW = m_options.screenWidthPixels();
    } else {
        const QScreen* screen = QGuiApplication::primaryScreen();
        const int widthPx = screen ? screen->geometry().width() : 0;
        m_globals.screenW = startup::screenWidthPixels(twips::fromPx(widthPx), twips::PerPixel);
    }
    if (ChartView* picSc = main.chartView()) picSc->move(0, twips::toPx(300));
    QSize available;
    if (m_options.availableArea) {
        available = m_options.availableArea();
    } else if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        available = screen->availableGeometry().size();
    }
    const startup::Layout layout =
        startup::layoutFor(m_globals.screenW, available.width(), available.height());
    if (layout == startup::Layout::TooNarrow) {
        c.msgBox(startup::TooNarrowMessage, Msg::OkOnly, u"Marovex"_qs);
        c.programEnd->endNow();
        return false;
    }
    applyPoolLayout(main, layout);

    // 20-22: the name lists and today's date.
    startup::fillMonthNames(m_globals.monthNames);
    startup::fillSimNames(m_globals.simNames);
    m_globals.today = startup::todayText(c.clock->date());

    // 23-24: the main window, then the first-run flow; a failure ends start-up quietly.
    quietly("the main window and the first hall setup", [&] {
        main.show();
        if (c.hall.needsFirstSetup(c.myhall)) {
            // The blank tournament was made from the hall before its setup: once that is
            // accepted, a tournament nobody touched takes the hall's tables and lines.
            const QByteArray blank = tourImage();
            m_forms->showWelcome();
            c.hall.beginFirstSetup();
            m_forms->showHall();
            if (c.hall.hallFirstSetupDone() && !c.closing) renewUntouchedBlankTour(blank);
            // The main window is active again: the one-time offer.
            main.activateWindow();
            if (main.isActiveWindow()) Form_Activate();
        }
    });
    // The user ended the program from the first hall setup.
    return !(c.closing && !main.isVisible());
}

void StartupSequence::Form_Activate() {
    if (!ctx().hall.takeFirstSetupOffer()) return;
    if (ctx().msgBox(startup::firstSetupOfferText(), Msg::YesNo) != Msg::Yes) return;
    m_forms->showTourSetup();
}

bool StartupSequence::eventFilter(QObject* watched, QEvent* event) {
    if (watched == pool() && event->type() == QEvent::WindowActivate) Form_Activate();
    return QObject::eventFilter(watched, event);
}
