#pragma once

#include "app/AppState.h"
#include "calcutta/CalcuttaState.h"
#include "chart/ChartState.h"
#include "hall/HallModel.h"
#include "platform/Clock.h"
#include "platform/ErrorGuard.h"
#include "platform/MessageService.h"
#include "platform/Service.h"
#include "play/PlayState.h"
#include "players/PlayersModel.h"
#include "printing/PrintingState.h"
#include "records/HallRecord.h"
#include "records/PlayerRecord.h"
#include "records/RecordsState.h"
#include "records/TourRecord.h"
#include "setup/SetupModel.h"

#include <QString>

class FileDialogService;
class PrinterList;
class ProgramEnd;
class RandomService;
class ShellService;
class SoundService;
class SqlConnection;
class WindowService;

// The program's globals: the records every subsystem shares, the flags they share, one state
// struct per subsystem, and the services through which procedures reach the user. One per run
// (tests make one per test).
class AppContext {
public:
    AppContext();
    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    // The records every subsystem shares.
    TourRecord mytour;
    HallRecord myhall;
    PlayerRecord myplayer; // the player record last read from Player.plr

    // Folders, each ending in "/": the program's, and its Data folder beside it.
    QString appPath;
    QString dataPath;
    void setAppPath(const QString& folder);

    // Shared flags; set them through FlagScope, which always clears them again.
    bool loading = false;      // a tournament is being applied to the windows
    bool inCode = false;       // code is changing a control itself
    bool noClickSound = false; // no click sound for the change under way
    bool muteSounds = false;   // no sound at all
    bool closing = false;      // the exit dialogue accepted closing
    int msgAnswer = 0;         // the answer of the last standard message box

    // Each subsystem's own state.
    AppState app;
    ChartState chart;
    RecordsState records;
    PlayState play{mytour};
    SetupModel setup;
    PlayersModel players;
    HallModel hall;
    CalcuttaState calcutta;
    PrintingState printing;

    bool singleElimination() const { return mytour.single(); }
    bool doubleElimination() const { return mytour.doubleElimination(); }
    bool simulation() const { return play.sim.isOpen(); }
    // A control's handler asks first whether code made the change: then it does nothing, and
    // the guard is cleared as the handler that sees it clears it.
    bool takeInCode() {
        const bool was = inCode;
        inCode = false;
        return was;
    }

    // Services, installed by the program (or a test) and never owned here. Using one that is
    // not installed stops the program.
    Service<MessageService> messages{"message box"};
    Service<ErrorSink> errors{"error report"};
    Service<FileDialogService> fileDialog{"file dialog"};
    Service<ShellService> shell{"shell"};
    Service<SoundService> sound{"sound"};
    Service<ProgramEnd> programEnd{"program end"};
    Service<WindowService> windows{"window"};
    Service<RandomService> random{"random number"};
    Service<PrinterList> printers{"printer list"};
    Service<SqlConnection> sql{"SQL connection"};
    Clock* clock = &systemClock(); // the time of day and the date; the table clocks run on it

    // A standard message box; its answer is also kept in msgAnswer. An empty title shows
    // the program's title.
    int msgBox(const QString& text, int style = Msg::OkOnly, const QString& title = QString());

    // Makes `c` the context that ctx() returns; returns the one it replaces.
    static AppContext* install(AppContext* c);
};

// The one way to the program's globals.
AppContext& ctx();

// One step of a procedure that reports a failure under its tag and carries on.
template <class F>
bool guard(const QString& tag, F&& step) {
    return errorguard::step(&ctx().errors.get(), tag, std::forward<F>(step));
}

// Sets one of the shared flags for a scope and clears it when the scope ends, however it ends.
class FlagScope {
public:
    explicit FlagScope(bool& flag)
        : m_flag(flag) {
        m_flag = true;
    }
    ~FlagScope() { m_flag = false; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& m_flag;
};
