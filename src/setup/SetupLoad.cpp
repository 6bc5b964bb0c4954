/*
 * Brings up the state the setup needs: the player file, the player list and the minutes list. The
 * loaded flag in the setup model makes each later call return at once. The file is opened before
 * LoadBook is called, and the two steps run under separate guards.
 */
#include "setup/SetupLoad.h"

#include "context/AppContext.h"
#include "platform/Format.h"
#include "players/PlayerBook.h"
#include "records/PlayerFile.h"

#include <QDir>
#include <QFileInfo>

QString playerFileMessage(OpenRecordFile::Opened opened, const OpenRecordFile& file) {
    const QString path = QDir::toNativeSeparators(file.path());
    const QString unusable = QStringLiteral(
        "  It is left as it is, and players cannot be listed, registered or saved until it is "
        "replaced.");
    switch (opened) {
    case OpenRecordFile::Opened::WrongLength:
        return QStringLiteral("The player database %1 is damaged or is not a player database: "
                              "its %2 bytes are not a whole number of player records of %3 "
                              "bytes.")
                   .arg(path)
                   .arg(QFileInfo(file.path()).size())
                   .arg(file.length()) +
               unusable;
    case OpenRecordFile::Opened::NotAFile:
        return QStringLiteral("The player database %1 is not a file.").arg(path) + unusable;
    case OpenRecordFile::Opened::Unreadable:
        return QStringLiteral("The player database %1 cannot be opened (%2).")
                   .arg(path, file.openError()) +
               unusable;
    // These three outcomes end in the empty text, which the caller takes as a sign to show no
    // message box.
    case OpenRecordFile::Opened::Ok:
    case OpenRecordFile::Opened::Created:
    case OpenRecordFile::Opened::ReadOnly: break; // a write will say it failed
    }
    return {};
}

void LoadSetupWindow() {
    AppContext& c = ctx();
    SetupModel& f = c.setup;
    if (f.loaded()) return;
    // Set before the work starts, so a call that arrives while the load is under way returns at
    // once, and a load that failed part way is not run again.
    f.setLoaded(true);
    const QString tag = QStringLiteral("frmTourL");
    PlayersModel& players = c.players;
    guard(tag, [&] {
        const OpenRecordFile::Opened opened = players.playerFile.open(playerfile::path(c.dataPath));
        const QString message = playerFileMessage(opened, players.playerFile);
        if (!message.isEmpty()) c.msgBox(message, Msg::OkOnly + Msg::Exclamation);
    });
    guard(tag, [&] {
        players.setSaveEnabled(false);
        LoadBook();
    });
    // The setup's own lists are the model's from its making, their first items selected.
    TableModel& tables = c.play.tables;
    QStringList entries;
    // Steps of 5 from 5 to 120 give 24 entries. Index i stands for (i + 1) * 5 minutes, so index 2
    // is 15.
    for (int m = 5; m <= 120; m += 5) entries << format::mask(m, u"00") + QStringLiteral(" min.");
    tables.setMinuteEntries(entries);
    tables.setMinuteIndex(2); // 15 minutes
}
