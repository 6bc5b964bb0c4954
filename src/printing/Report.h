#pragma once

// The reports, numbered as the print window's options number them (and printKind holds them).
enum class Report {
    Tour8x11 = 0,        // the 8.5 x 11 tour grid and results
    Tour11x17 = 1,       // the 11 x 17 tour grid and results
    Chart8x11 = 2,       // the 8.5 x 11 tour grid only
    PlayerList = 3,      // the detailed player list
    Flyer = 4,           // the tournament's flyer
    Ranking = 5,         // the detailed tournament results
    BreakPool = 6,       // the break pool sequence
    CalcuttaReport = 7,  // the detailed Calcutta report
    CalcuttaReceipt = 8, // a Calcutta receipt
    MatchResults = 9,    // the individual match results
};
