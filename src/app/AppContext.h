#pragma once

#include "app/Startup.h"
#include "chart/ChartBlink.h"
#include "chart/ChartModel.h"
#include "platform/Arr.h"
#include "platform/Clock.h"
#include "platform/ErrorGuard.h"
#include "platform/MessageService.h"
#include "play/TableModel.h"
#include "records/HallRecord.h"
#include "records/TourRecord.h"
#include "setup/SetupStandIn.h"

#include <QString>
#include <memory>

class ChampionAnnouncer;
class FileDialogService;
class Windows;
class ShellService;
class ProgramEnd;
class SoundService;

// The program's globals: the open tournament, the chart, the shared flags and the services
// through which model code reaches the user. One per run (tests make one per test).
class AppContext {
public:
    AppContext();
    ~AppContext();
    AppContext(const AppContext&) = delete;
    AppContext& operator=(const AppContext&) = delete;

    // Folders, each ending in "/": the program's, and its Data folder beside it.
    QString appPath;
    QString dataPath;
    void setAppPath(const QString& folder);

    // The hall record and the built-in Calcutta tables (filled once at start-up); the id of
    // this computer's player database. hallFileKept: LocHall.hal holds something this run
    // could not read, which only a save of the hall replaces.
    HallRecord myhall;
    CalcuttaTable<8> TovikCalcD;
    CalcuttaTable<6> TovikCalcS;
    QString localDbId = QStringLiteral("DBNOTSET");
    bool hallFileKept = false;

    // What start-up sets for the rest of the run: first run, built-in logo, screen width, the
    // month and simulated player names, today, the forced first hall setup.
    startup::StartupGlobals startup;

    TourRecord mytour;
    ChartModel chart;
    TableModel tables{mytour}; // on/off kept in mytour.TableOpen

    // Chart blinking: the positions Timer2 blinks (search hits, a loser's path; at most 30,
    // entries 1..BlinkCount), the match Timer1 blinks (named by the last waiting hint, 0 = none)
    // and the pop-up's offer of that blink; the blink sets themselves in `blink`.
    Arr<int, 30> BlinkList;
    int BlinkCount = 0;
    int ContenderA = 0;
    int ContenderB = 0;
    bool ContenderBlink = false;
    ChartBlink blink{*this};

    // The champion's position: 0 while none is known, 127 or 255 once the last final is
    // decided, 999 once the tournament is closed.
    int EndPos = 0;
    int msgAnswer = 0;  // the answer of the last standard message box
    int HotRack = 0;    // the rack shown as the hot rack, 0 = none
    int regSlot = 0;    // the selected registration slot, 0 = none
    int numPlayers = 0; // players placed by the last draw

    bool loading = false;      // a tournament is being applied to the windows
    bool inCode = false;       // code is changing a control itself
    bool noClickSound = false; // no click sound for the change under way
    bool muteSounds = false;   // no sound at all
    bool soundOff = true;      // sound switched off ("Sound On" unchecked); off at start
    bool closing = false;      // the exit dialogue accepted closing
    bool simulation = false;   // the simulator panel is open

    bool singleElimination() const { return mytour.Elimination == 1; }
    bool doubleElimination() const { return mytour.Elimination == 2; }

    // Services. The context never owns them; each stays valid while the context lives.
    MessageService* messages = nullptr;
    ErrorSink* errors = nullptr;
    ChampionAnnouncer* champion = nullptr;
    Windows* windows = nullptr;

    // The check mark of "Tournament Auto-save" (off for a new untitled tournament), the shell
    // that opens links, and the end of the program at once (End in the error box).
    bool autoSave = false;
    ShellService* shell = nullptr;
    ProgramEnd* programEnd = nullptr;
    SoundService* sound = nullptr; // plays PlaySound's sounds and the beep

    // The time of day and the date; the table clocks run on it. The elimination part of the
    // setup window's caption, kept between namings of the tournament.
    Clock* clock = &systemClock();
    QString ElimSuffix;

    // The open tournament's file and its use: the full path and title it is saved under (the
    // record keeps their first 100 and 30 characters), the path known to hold this very
    // tournament (empty when none is), whether it belongs to this computer's player database
    // (dbLinked), the short draw date, the setup window's controls and the file dialog (none:
    // every dialog cancels).
    QString tourPath;
    QString tourTitle;
    QString tourPathOwned;
    bool dbLinked = false;
    QString tourDateText;
    SetupStandIn frmTour;
    FileDialogService* fileDialog = nullptr;

    // A standard message box; its answer is also kept in msgAnswer. An empty title shows
    // the program's title.
    int msgBox(const QString& text, int style = Msg::OkOnly, const QString& title = QString());

    // Makes `c` the context that ctx() returns; returns the one it replaces.
    static AppContext* install(AppContext* c);

private:
    struct Defaults;
    std::unique_ptr<Defaults> m_defaults;
};

// The one way to the program's globals.
AppContext& ctx();

// One step of a procedure that reports a failure under its tag and carries on.
template <class F>
bool guard(const QString& tag, F&& step) {
    return errorguard::step(ctx().errors, tag, std::forward<F>(step));
}
