#pragma once

#include "platform/Arr.h"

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
    // The Calcutta report's count of the last run, which its preview pages are drawn from: the
    // slots of the auctioned competitors in slot order (1..auctionCount), and the pages.
    Arr<int, 64> auctionSlots;
    int auctionCount = 0;
    int calcPages = 1;
    // The preview's page selector was asked for (four auctioned competitors or more); it stays
    // shown for the rest of the preview.
    bool calcPageSelector = false;
    // Where PFR prints: the results window's page while DrawPicWin draws it, none otherwise.
    ResultsPage* frmWinner = nullptr;
};
