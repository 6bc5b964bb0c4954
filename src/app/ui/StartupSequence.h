#pragma once

#include "app/AppContext.h"
#include "app/Startup.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>

#include "app/ui/FrmSplash.h"
class HallIdentityPanel;
class Pool;
class PoolAids;
class QWidget;

// The program's start: splash, folders, the hall record, the hidden main window with the hall's
// identity and logo, the splash wait, the screen check and layout, the name lists, the main
// window shown, and on first run (or with an incomplete hall identity) the welcome window and
// the hall setup. Owns the main window it builds.
class StartupSequence : public QObject {
    Q_OBJECT
public:
    struct Options {
        QString programFolder; // empty: the folder of the program file
        // Waits until the splash has been up long enough; gets the start in whole seconds of
        // the steady clock (startup::roundedSeconds). Empty: the real busy wait.
        std::function<void(qint64)> splashWait;
        std::function<int()> screenWidthPixels; // empty: the primary screen's
        int localeId = -1;                      // the welcome flag's; -1 the system's
        std::function<QDate()> today;           // empty: the context's clock
        // The tournament setup window, shown modally by the first-setup offer. Empty: the
        // main window's showSetupWindow.
        std::function<void()> showTourSetup;
        // The toolbar's "Show tables" button of the window. Empty: looked up as "imaTool8".
        std::function<QWidget*(Pool&)> imaTool8;
    };

    StartupSequence();
    explicit StartupSequence(Options options);
    ~StartupSequence() override;

    // Main's steps. False when the program was ended (a screen too narrow).
    bool run();

    Pool* pool() const { return m_pool.get(); }
    PoolAids* aids() const { return m_aids; }
    HallIdentityPanel* identity() const { return m_identity; }
    startup::StartupGlobals& globals() { return m_globals; }
    FrmSplash* splash() const { return m_splash; }

    // The windows start-up shows modally; the menus show them too.
    void showWelcome();
    void showHallSetup();
    // The main window became active.
    void Form_Activate();

    // The real splash wait: a busy wait (no window events) until more than 2 seconds have
    // passed since `startSeconds`.
    static void busyWait(qint64 startSeconds);
    static qint64 steadyMs();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Options m_options;
    startup::StartupGlobals& m_globals = ctx().startup;
    std::unique_ptr<Pool> m_pool;
    PoolAids* m_aids = nullptr;
    HallIdentityPanel* m_identity = nullptr;
    QPointer<FrmSplash> m_splash;
};
