#pragma once

#include "context/AppContext.h"
#include "app/Startup.h"

#include <QDate>
#include <QObject>
#include <QPointer>
#include <QSize>
#include <functional>
#include <memory>

#include "app/ui/FrmSplash.h"
class Forms;
class Pool;
class QWidget;

// The program's start: splash, folders, the hall record, the hidden main window with the hall's
// identity and logo, the splash wait, the screen check and layout, the name lists, the main
// window shown, and on first run (or with an incomplete hall identity) the welcome window and
// the hall setup. Owns the program's windows it builds.
class StartupSequence : public QObject {
    Q_OBJECT
public:
    // What start-up reads of the machine it runs on; tests give their own.
    struct Options {
        // Waits until the splash has been up long enough; gets the start in whole seconds of
        // the steady clock (startup::roundedSeconds). Empty: the real busy wait.
        std::function<void(qint64)> splashWait;
        std::function<int()> screenWidthPixels; // empty: the primary screen's
        // The screen's area left for windows, less the taskbar; empty: the primary screen's.
        std::function<QSize()> availableArea;
        int localeId = -1;                      // the welcome flag's; -1 the system's
    };

    StartupSequence();
    explicit StartupSequence(Options options);
    ~StartupSequence() override;

    // Main's steps. False when the program was ended (a screen too narrow).
    bool run();

    Forms* forms() const { return m_forms.get(); }
    Pool* pool() const;
    startup::StartupGlobals& globals() { return m_globals; }
    FrmSplash* splash() const { return m_splash; }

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
    startup::StartupGlobals& m_globals = ctx().app.startup;
    std::unique_ptr<Forms> m_forms;
    QPointer<FrmSplash> m_splash;
};
