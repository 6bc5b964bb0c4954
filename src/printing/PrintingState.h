#pragma once

#include <QString>

class ResultsPage;

// The printing subsystem's state: the report the print window opens with, the page helpers'
// offsets and grid cells, and the results window's surface while it is being drawn.
struct PrintingState {
    int printKind = 0; // set just before the print window is shown
    // The bidder named in the Calcutta receipt's caption; set before the window opens for it.
    QString receiptName;
    // The registration slot whose receipt is printed, set with receiptName.
    int receiptSlot = 0;
    // The printer last chosen in the print window; empty until then (the system's default).
    QString currentPrinter;
    // Added to the y of every footing line and of the ranking lines: 1500 while the ranking or
    // the break-pool report draws below its letterhead, 0 at every other time.
    int reportTop = 0;
    // The cells PrintCell centres its texts in, in twips: set by the grids before they print.
    int cellWidth = 615;
    int cellHeight = 225;
    int cellGap = 15; // one screen pixel
    // Where PFR prints: the results window's page while DrawPicWin draws it, none otherwise.
    ResultsPage* frmWinner = nullptr;
};
