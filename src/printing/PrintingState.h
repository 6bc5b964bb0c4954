#pragma once

class ResultsPage;

// The printing subsystem's state: the report the print window opens with, the offset of the
// results lines, and the results window's surface while it is being drawn.
struct PrintingState {
    int printKind = 0;   // set just before the print window is shown
    int PageYOffset = 0; // added to the y of every results line: 0 on the window, 1500 on paper
    // Where PFR prints: the results window's page while DrawPicWin draws it, none otherwise.
    ResultsPage* frmWinner = nullptr;
};
