#include "players/PlayerInfo.h"

#include "app/Sounds.h"
#include "context/AppContext.h"
#include "platform/WindowService.h"
#include "players/PlayerBook.h"
#include "players/PlayerCard.h"
#include "players/PlayerList.h"
#include "players/PlayerSave.h"
#include "records/PlayerFile.h"

namespace picinfo {

namespace {

PlayerInfoModel& info() {
    return ctx().players.info;
}

// The wait cursor for a scope.
struct WaitCursor {
    WaitCursor() { ctx().windows->setWaitCursor(true); }
    ~WaitCursor() { ctx().windows->setWaitCursor(false); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace

int boxLimit(int box) {
    switch (box) {
    case cardbox::Alias: return 8;
    case cardbox::Note: return 150;
    default: return 30;
    }
}

QString notFoundText() {
    return QStringLiteral(
        "Could not retrieve player's info.  The Alias may have been changed from another "
        "tournament's setup while this one was already in progress.  Please proceed to the main "
        "database in tournament setup to view player's information.");
}

void mnuInfo_Click() {
    AppContext& c = ctx();
    // Whatever the panel showed goes; it opens again only for the player found.
    info().hide();
    guard(QStringLiteral("mnuInfo"), [&] {
        const QString alias = c.chart.model.caption(c.play.popPosition).trimmed();
        const int slot = alias.isEmpty() ? 0 : c.players.slotOfAlias(alias);
        const int id = slot > 0 ? c.mytour.PlayerId(slot) : 0;
        PlayerRecord r;
        if (id > 0 && !playerfile::read(c.players.playerFile, id, r))
            throw playerfile::unreadable(id);
        // A record that holds no player (beyond the end of the file, say) is not shown: saving
        // it would write a player where there is none.
        if (id <= 0 || r.Active != -1) {
            c.msgBox(notFoundText(), Msg::OkOnly);
            return;
        }
        info().show(id, playercard::cardOf(r));
        info().requestFocus(cardbox::FullName);
    });
}

void saveInfo() {
    AppContext& c = ctx();
    PlayersModel& p = c.players;
    const int id = info().playerId();
    if (id <= 0) return;
    bool saved = false;
    PlayerRecord record; // read afresh, so what the panel does not show stays as stored
    {
        const WaitCursor busy;
        guard(QStringLiteral("cmdSaveInfoC"), [&] {
            saved = rewritePlayer(
                p.playerFile, id, record,
                [](PlayerRecord& r) { playercard::fillDetails(r, info().values()); },
                QStringLiteral("player info"));
        });
    }
    if (saved) {
        const int row = p.list1.rowOfPlayer(id);
        if (row >= 0) {
            p.list1.replace(row, playerlist::lineOf(id, record.Alias.text(),
                                                    record.FullName.text()));
            // The setup window's card shows this player: it shows the update.
            if (row == p.playerListRow() && p.curPlayerId == id && !p.card().adding) {
                c.myplayer = record;
                LoadBank();
            }
        }
    }
    info().hide();
}

void closeInfo() {
    info().hide();
}

void typeInInfoBox(int box, const QString& text) {
    info().setBox(box, text);
}

void clickInfoEmailMark(bool checked) {
    PlayerCardValues v = info().values();
    v.emailMark = checked;
    info().setValues(v);
    if (!ctx().noClickSound) PlaySound(Sound::Click);
}

} // namespace picinfo
