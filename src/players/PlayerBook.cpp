#include "players/PlayerBook.h"

#include "app/NewRecordId.h"
#include "app/Sounds.h"
#include "context/AppContext.h"
#include "players/PlayerCard.h"
#include "players/PlayerDatabase.h"
#include "players/PlayerList.h"
#include "players/PlayerSave.h"
#include "players/Registration.h"
#include "players/SearchEngine.h"
#include "records/PlayerFile.h"

namespace {

PlayersModel& players() {
    return ctx().players;
}

bool inSetup() {
    return ctx().mytour.inSetup();
}

void setSearchEnabled(bool enabled) {
    PlayersModel::SearchBox b = players().searchBox();
    b.enabled = enabled;
    players().setSearchBox(b);
}

// Player `id` into myplayer; a read that fails is the procedure's failure.
void readPlayer(int id) {
    AppContext& c = ctx();
    if (!playerfile::read(c.players.playerFile, id, c.myplayer)) throw playerfile::unreadable(id);
}

// The card holds unsaved edits of a player shown (not one being added): offer to save them.
void offerSave() {
    PlayersModel& p = players();
    if (!p.card().cmdBank4Enabled || p.card().adding) return;
    const QString alias = p.card().Alias.text();
    if (alias.isEmpty()) return;
    if (ctx().msgBox(playercard::saveChangeQuestion(alias), Msg::YesNo) == Msg::Yes)
        cmdBank_Click(4);
}

void showShown() {
    PlayersModel& p = players();
    p.setCardState(CardState::Shown, p.curPlayerId);
    p.setAdding(false);
    p.setCommand2Enabled(true);
    p.setCmdBank4Enabled(false);
}

void Add() {
    PlayersModel& p = players();
    p.setAdding(true);
    p.setCommand2Enabled(false);
    if (!p.cardEnabled()) EnableBankCard();
    setSearchEnabled(false);
    p.setList1Enabled(false);
    p.setCmdBank2Enabled(false);
    BlankBankCard();
    p.setCardState(CardState::Adding, p.playerCount + 1);
    p.requestFocus(cardbox::Alias);
    p.setCmdBank4Enabled(false);
}

void Cancel() {
    PlayersModel& p = players();
    LoadAny();
    p.setAdding(false);
    p.setCommand2Enabled(true);
    p.setCmdBank4Enabled(false);
}

// Save: the file first; memory follows only what was written.
void Save() {
    AppContext& c = ctx();
    PlayersModel& p = c.players;
    const CardSubject subject{p.card().adding, p.curPlayerId, p.card().Alias.text()};
    const SavedPlayer saved =
        savePlayer(p.playerFile, subject, p.cardValues(), [] { return newRecordId(); });
    if (saved.status == SavedPlayer::Status::Failed) return; // told; the card stays as it was
    p.setCardValues(saved.card);
    if (saved.status == SavedPlayer::Status::Refused) {
        if (saved.focusBox >= 0) p.requestFocus(saved.focusBox);
        return;
    }
    c.myplayer = saved.record;
    p.curPlayerId = saved.id;
    p.setCardAlias(saved.record.Alias.text());
    const playerlist::Line line =
        playerlist::lineOf(saved.id, saved.record.Alias.text(), saved.record.FullName.text());
    if (saved.added) {
        p.playerCount = saved.id;
        if (saved.dbIdMade) {
            c.records.localDbId = saved.dbId;
            c.mytour.DbId = saved.dbId;
            c.records.dbLinked = true;
        }
        const int row = p.list1.add(line);
        if (inSetup()) p.setCmdBank2Enabled(true);
        p.setList1Enabled(true);
        setSearchEnabled(true);
        showShown();
        p.setList1Index(-1); // the insert moved the rows below it
        List1_Click(row);
        return;
    }
    p.list1.replace(p.List1Index(), line);
    // Only a tournament of this database registers this player by his id.
    if (c.records.dbLinked) {
        const int slot = followCard(c.mytour, p.registrationCount(), saved.id, saved.record);
        if (slot > 0) p.readRegistration(c.mytour, slot);
    }
    if (!saved.renamedTo.isEmpty() && c.mytour.started())
        renameOnChart(c.chart.model, saved.renamedFrom, saved.renamedTo);
    showShown();
}

void runEngine(bool newSearch) {
    PlayersModel& p = players();
    if (p.searchBox().highlighted >= 0) Timer2_Timer(); // the previous hit shown plain first
    PlayersModel::SearchBox b = p.searchBox();
    const SearchStep step =
        Engine(p.search, p.playerFile, p.playerCount, b.field, b.text, newSearch);
    b.highlighted = -1;
    b.findNext = p.search.findNextEnabled();
    switch (step.kind) {
    case SearchStep::Kind::Refused:
        p.setSearchBox(b);
        p.requestFocus(PlayersModel::SearchBoxFocus);
        return;
    case SearchStep::Kind::Hit: {
        b.highlighted = step.box;
        p.setSearchBox(b);
        const int row = p.list1.rowOfPlayer(step.id);
        if (row >= 0) List1_Click(row);
        return;
    }
    case SearchStep::Kind::NotFound: break;
    }
    // The buffer holds the player on the card again.
    guard(QStringLiteral("Engine"), [&] {
        const int row = p.List1Index();
        if (row < 0 || row >= p.list1.count()) return;
        p.curPlayerId = p.list1.line(row).id;
        readPlayer(p.curPlayerId);
    });
    b.text = step.notice;
    b.notice = true;
    b.findNext = false;
    p.setSearchBox(b);
}

} // namespace

void LoadBook() {
    PlayersModel& p = players();
    guard(QStringLiteral("LoadBook"), [&] {
        p.setList1Index(-1);
        playerdb::Book book = playerdb::readBook(p.playerFile);
        p.playerCount = book.playerCount;
        p.list1.reset(std::move(book.lines));
        if (p.list1.count() == 0) {
            ClearBankCard();
            p.setCardState(CardState::EmptyDatabase);
            return;
        }
        if (!p.cardEnabled()) EnableBankCard();
        List1_Click(0);
    });
}

void LoadBank() {
    AppContext& c = ctx();
    PlayersModel& p = c.players;
    guard(QStringLiteral("LoadBank"), [&] {
        if (!p.cardEnabled()) EnableBankCard();
        p.setCardValues(playercard::cardOf(c.myplayer));
        p.setCardAlias(c.myplayer.Alias.text());
        p.setCardState(CardState::Shown, p.curPlayerId);
        if (inSetup()) p.setCmdBank2Enabled(true);
        p.setCmdBank4Enabled(false);
        p.setList3(playerlist::historyLines(c.myplayer));
    });
}

void LoadAny() {
    PlayersModel& p = players();
    guard(QStringLiteral("LoadAny"), [&] {
        if (p.list1.count() == 0) {
            ClearBankCard();
            p.setCardState(CardState::EmptyDatabase);
            p.setCmdBank2Enabled(false);
            return;
        }
        const int row = std::clamp(p.List1Index(), 0, p.list1.count() - 1);
        p.setList1Index(row);
        p.curPlayerId = p.list1.line(row).id;
        readPlayer(p.curPlayerId);
        LoadBank();
        if (inSetup()) p.setCmdBank2Enabled(true);
        setSearchEnabled(true);
        p.setList1Enabled(true);
    });
}

void List1_Click(int row) {
    AppContext& c = ctx();
    PlayersModel& p = c.players;
    const bool wasQuiet = c.noClickSound;
    c.noClickSound = true;
    guard(QStringLiteral("List1C"), [&] {
        offerSave();
        if (row < 0 || row >= p.list1.count()) return;
        p.setList1Index(row);
        p.curPlayerId = p.list1.line(row).id;
        readPlayer(p.curPlayerId);
        LoadBank();
    });
    c.noClickSound = wasQuiet;
}

void Command2_Click() {
    LoadBook();
}

void cmdBank_Click(int index) {
    PlayersModel& p = players();
    guard(QStringLiteral("cmdBankC"), [&] {
        if (index != 4) offerSave();
        switch (index) {
        case 0: p.card().adding ? Cancel() : Add(); break;
        case 4: Save(); break;
        case 2: cmdBank2_Click(); break;
        default: break;
        }
    });
}

void EnableBankCard() {
    players().setCardEnabled(true);
    setSearchEnabled(true);
}

void ClearBankCard() {
    PlayersModel& p = players();
    p.setCardValues({});
    p.setCardEnabled(false);
    setSearchEnabled(false);
    p.setList3({});
    p.setCardState(CardState::NoPlayer);
    p.setCmdBank2Enabled(false);
    p.setCardAlias(QString());
    p.curPlayerId = 0;
}

void BlankBankCard() {
    players().setCardValues({});
}

void txtBank_Change(int box, const QString& text) {
    PlayersModel& p = players();
    p.setCardBox(box, text);
    p.setCmdBank4Enabled(true);
}

void txtBank_LostFocus(int box) {
    PlayersModel& p = players();
    if (box < 0 || box >= cardbox::Count) return;
    const playercard::Left left = playercard::leaveBox(box, p.cardValues().txtBank(box));
    p.setCardBox(box, left.text);
    if (left.message.isEmpty()) return;
    ctx().msgBox(left.message, Msg::OkOnly);
    p.requestFocus(box);
}

void chkEmail_Click(bool checked) {
    PlayersModel& p = players();
    PlayerCardValues v = p.cardValues();
    v.chkEmail = checked;
    p.setCardValues(v);
    p.setCmdBank4Enabled(true);
    if (!ctx().noClickSound) PlaySound(Sound::Click);
}

void optSex_Click(int index) {
    PlayersModel& p = players();
    PlayerCardValues v = p.cardValues();
    v.optSex = index;
    p.setCardValues(v);
    p.setCmdBank4Enabled(true);
    if (!ctx().noClickSound) PlaySound(Sound::Click);
}

void cmdSearchBank_Click() {
    runEngine(true);
}

void cmdNext_Click() {
    runEngine(false);
}

void txtSearchBank_Enter() {
    runEngine(!players().search.enterContinues());
}

void txtSearchBank_Change(const QString& text) {
    PlayersModel& p = players();
    p.search.textChanged();
    PlayersModel::SearchBox b = p.searchBox();
    b.text = text;
    b.findNext = false;
    p.setSearchBox(b);
}

void optSearchBank_Click(SearchField field) {
    AppContext& c = ctx();
    PlayersModel& p = c.players;
    guard(QStringLiteral("optSearchBank"), [&] {
        if (!c.noClickSound) PlaySound(Sound::Click);
        if (p.card().cmdBank4Enabled &&
            c.msgBox(playercard::saveChangeQuestion(p.card().Alias.text()), Msg::YesNo) == Msg::Yes)
            cmdBank_Click(4);
        p.search.fieldChosen(field);
        PlayersModel::SearchBox b = p.searchBox();
        b.field = field;
        b.findNext = p.search.findNextEnabled();
        if (b.enabled) {
            b.text.clear();
            b.notice = false;
        }
        p.setSearchBox(b);
        if (b.enabled) p.requestFocus(PlayersModel::SearchBoxFocus);
        p.setCmdBank4Enabled(false);
    });
}

void Timer1_Timer() {
    PlayersModel& p = players();
    PlayersModel::SearchBox b = p.searchBox();
    b.text = p.search.noticeOver();
    b.notice = false;
    b.findNext = false;
    p.setSearchBox(b);
    p.requestFocus(PlayersModel::SearchBoxFocus);
}

void Timer2_Timer() {
    PlayersModel& p = players();
    p.search.highlightOver();
    PlayersModel::SearchBox b = p.searchBox();
    b.highlighted = -1;
    p.setSearchBox(b);
}

QString cardClosingQuestion() {
    const PlayersModel& p = ctx().players;
    return playercard::closingQuestion(p.card().adding, p.card().Alias.text());
}
