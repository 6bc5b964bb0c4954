#pragma once

#include "play/ScoreCalcModel.h"
#include "play/SimulatorModel.h"
#include "play/StatusBoard.h"
#include "play/TableModel.h"
#include "play/WinConfModel.h"
#include "platform/Arr.h"

#include <QString>

struct TourRecord;

// Match play's state: the tables, the status board, the confirmation window, the simulator
// panel, and the main window's variables of play.
struct PlayState {
    explicit PlayState(TourRecord& tour)
        : tables(tour) {}

    TableModel tables;   // on/off kept in the tournament record
    StatusCounts status; // the last count of the status pass
    StatusBoard board;   // lblStatus(0..5) as that pass wrote them
    WinConfModel winConf;
    ScoreCalcModel scoreCalc; // the confirmation window's adding machine
    SimulatorModel sim;

    // The rack being dragged to a table: the odd position of its pair (127 for both finals).
    int DragRack = 0;
    // The winner's position of the result being registered, and whether the result corrects a
    // completed match; set by whoever offers Register WIN and LOST.
    int resultPosition = 0;
    bool CorrectionMode = false;
    // The confirmation window's answer: -1 "Correct" / "Save and Exit", 0 "Incorrect" /
    // "Cancel".
    int winConfOk = 0;

    // The player pop-up: the position its menu was last built for, the position whose loser's
    // path it offers (0: none), whether the chosen item was information only (no auto-save),
    // the table player whose name was pressed, and the starting player being dragged.
    int popPosition = 0;
    int LoserPathPos = 0;
    bool SkipAutoSave = false;
    QString TablePlayerName;
    int TableClicked = 0;
    QString SwapFromName;
    int SwapFromPos = 0;

    // The place texts: the double elimination's headings (1..11) and the place group each of its
    // twelve position classes stands for (1..12), both as the field's size left them; the place
    // group of the position GetRank was last asked for; the top places' aliases (1..8).
    Arr<QString, 11> roundHeading;
    Arr<int, 12> placeGroupMap;
    int PlaceGroup = 0;
    Arr<QString, 8> TopAlias;

    // A panel of the main window being moved with the mouse (the winner panel, the simulator
    // panel): a button is down on it, at this point of the panel (in the units its drag uses).
    bool PanelDragging = false;
    int PanelGrabX = 0;
    int PanelGrabY = 0;
    // The player id of the registration GetMainID last found.
    int LookupPlayerId = 0;
};
