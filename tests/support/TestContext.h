#pragma once

#include "context/AppContext.h"
#include "platform/RecordFile.h"
#include "support/ScriptedFileDialog.h"
#include "support/ScriptedMessages.h"
#include "support/ScriptedPrinters.h"
#include "support/ScriptedProgramEnd.h"
#include "support/ScriptedRandom.h"
#include "support/ScriptedShell.h"
#include "support/ScriptedSound.h"
#include "support/ScriptedSql.h"
#include "support/ScriptedWindows.h"

#include <QList>
#include <QTemporaryDir>

// The seven required fields of a hall's identity, filled: Corner Pocket, 12 Main St, Springfield,
// IL, USA, (123)-555-0100.
void fillHallIdentity(HallRecord& h);

// Writes a first-run hall with that identity into `folder`/Data/LocHall.hal, so that a program
// started on the folder can save tournaments.
RecordFile::Save writeHallWithIdentity(const QString& folder);

// Failures the guard reported, in order.
class RecordingErrors : public ErrorSink {
public:
    struct Report {
        QString tag;
        int number;
        QString description;
    };
    void report(const RunError& e, const QString& tag) override {
        reports.append({tag, e.number(), e.description()});
    }
    QList<Report> reports;
};

// A fresh application context for one test: its own program folder (with a Data folder) and
// every service scripted (message boxes, error reports, file dialogs, shell, sound, the end of
// the program, the windows' requests, random numbers from a fixed seed, the printers, the SQL
// server). The context it replaces comes back when it ends.
class TestContext {
public:
    TestContext();
    ~TestContext();
    TestContext(const TestContext&) = delete;
    TestContext& operator=(const TestContext&) = delete;

    AppContext& app() { return m_app; }
    QString dir() const { return m_dir.path(); }
    // A hall whose required identity is complete, as saving a tournament demands.
    void completeHall();
    // A tournament setup with every option answered (Spring Open, 5 March 2008, double
    // elimination, no break pool, men, amateur), titled Spring.tor, its boxes showing what
    // the record holds, so the setup check passes without a message.
    void completeSetup();

    ScriptedMessages messages;
    RecordingErrors errors;
    ScriptedFileDialog fileDialog;
    ScriptedShell shell;
    ScriptedSound sound;
    ScriptedProgramEnd programEnd;
    ScriptedWindows windows;
    ScriptedRandom random;
    ScriptedPrinters printers;
    ScriptedSql sql;

private:
    QTemporaryDir m_dir;
    AppContext m_app;
    AppContext* m_before = nullptr;
};
