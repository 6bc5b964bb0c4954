#pragma once

#include "records/CalcuttaTable.h"
#include "records/HallRecord.h"
#include "records/TourFileName.h"

#include <QString>
#include <optional>

// The records subsystem's state: the open tournament's file and its use, the hall file's, and
// the built-in Calcutta tables.
struct RecordsState {
    TourFileName file;
    // The tournament belongs to this computer's player database.
    bool dbLinked = false;
    // "Tournament Auto-save" is checked (off for a new untitled tournament).
    bool autoSave = false;
    QString tourDateText; // the short draw date
    // The elimination part of the setup window's caption, kept between namings.
    QString ElimSuffix;

    // The id of this computer's player database.
    QString localDbId = QStringLiteral("DBNOTSET");
    // LocHall.hal holds something this run could not read, which only a save of the hall
    // replaces.
    bool hallFileKept = false;
    // The hall as last saved when LocHall.hal could not take it: this run goes on with it, and
    // reading the hall gives it instead of the file.
    std::optional<HallRecord> hallNotWritten;
    // Filled once at start-up.
    CalcuttaTable<8> TovikCalcD;
    CalcuttaTable<6> TovikCalcS;
};
