/*
 * Puts a test's scripted services into an application context and makes it the current one, then
 * offers ready-made hall and tournament data for it. The confirmation window's side works on the
 * current context's play state through the play functions, so a TestContext must be alive when it
 * runs.
 */
#include "support/TestContext.h"

#include "BuildSettings.h"
#include "play/WinConf.h"
#include "records/CalcuttaTable.h"
#include "records/HallFile.h"

#include <QDir>

TestContext::TestContext() {
    // Set before the data path is read below, so that the folder made lies in this test's
    // temporary directory.
    m_app.setAppPath(m_dir.path());
    QDir().mkpath(m_app.dataPath);
    m_app.messages = &messages;
    m_app.errors = &errors;
    m_app.fileDialog = &fileDialog;
    m_app.shell = &shell;
    m_app.sound = &sound;
    m_app.programEnd = &programEnd;
    m_app.windows = &windows;
    m_app.random = &random;
    m_app.printers = &printers;
    m_app.sql = &sql;
    m_before = AppContext::install(&m_app);
}

TestContext::~TestContext() {
    // Runs before the members are destroyed, so the current context never points at a dead one.
    // Nested contexts must end in reverse order.
    AppContext::install(m_before);
}

void fillHallIdentity(HallRecord& h) {
    h.Hall = QStringLiteral("Corner Pocket");
    h.Street = QStringLiteral("12 Main St");
    h.City = QStringLiteral("Springfield");
    h.State = QStringLiteral("IL");
    h.Country = QStringLiteral("USA");
    h.Area = QStringLiteral("123");
    h.Phone = QStringLiteral("555-0100");
}

RecordFile::Save writeHallWithIdentity(const QString& folder) {
    QDir().mkpath(folder + QStringLiteral("/Data"));
    HallRecord h;
    h.setFirstRunValues(QStringLiteral(MAROVEX_INFO_URL), calcutta::builtinDouble(),
                        calcutta::builtinSingle());
    // Comes after the first-run values, which could otherwise overwrite the identity.
    fillHallIdentity(h);
    return hallfile::write(folder + QStringLiteral("/Data/LocHall.hal"), h);
}

void TestContext::completeHall() {
    fillHallIdentity(m_app.myhall);
}

bool ScriptedWindows::confirmWin() {
    // Read before the window's model or a script can change it. This showing skips open(), so
    // `opened` and `onOpen` don't see it.
    const int position = ctx().play.winConf.position;
    ++requests;
    confirmsShown.append(position);
    play::winConfShown();
    if (m_confirmAnswers.isEmpty()) return answerWinConf();
    return m_confirmAnswers.dequeue()(position);
}

bool answerWinConf(const QString& games, const QString& score1, const QString& score2) {
    using Box = WinConfModel::Box;
    // An empty text that is not null is still typed.
    if (!games.isNull()) play::winConfTyped(Box::LoserGames, games);
    if (!score1.isNull()) play::winConfTyped(Box::WinnerScore, score1);
    if (!score2.isNull()) play::winConfTyped(Box::LoserScore, score2);
    if (play::winConfAnswered(0)) return true;
    play::winConfAnswered(1);
    return false;
}

bool refuseWinConf() {
    play::winConfAnswered(1);
    return false;
}

void TestContext::completeSetup() {
    TourRecord& r = m_app.mytour;
    r.FileTitle = QStringLiteral("Spring.tor");
    r.TourName = QStringLiteral("Spring Open");
    r.DrawDay = QStringLiteral("05");
    r.DrawMonth = QStringLiteral("March");
    r.DrawYear = QStringLiteral("2008");
    r.DrawTime = QStringLiteral("07:30 PM");
    r.GameType = 1;
    r.Elimination = 2;
    r.Handicap = 2;
    // A choice the test made beforehand stays; only 0 is replaced.
    if (r.CalcOption == 0) r.CalcOption = 2;
    r.BreakOption = 2;
    r.TicketsToDraw = -1;
    r.TicketCost = 0;
    r.BreakPot = -1;
    if (r.EntryFee < 0) r.EntryFee = 0;
    r.MaxEntries = 16;
    r.MinEntries = 2;
    r.OpenMen = -1;
    r.OpenWomen = 0;
    r.OpenPro = 0;
    r.OpenAmateur = -1;
    SetupModel& f = m_app.setup;
    f.setAmount(SetupModel::Box::EntryFee, r.EntryFee);
    f.setAmount(SetupModel::Box::AddedMoney, r.AddedMoney);
    f.setAmount(SetupModel::Box::PrizePercent, r.PrizePct);
    // Boxes count from 0, races from 1: box 5 shows Race(6).
    for (int k = 0; k <= 5; ++k) f.setRaceText(k, QString::number(r.Race(k + 1)));
}
