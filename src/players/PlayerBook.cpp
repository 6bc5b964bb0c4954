/*
 * Runs the player database window: the list, the card, its buttons and the search. The usual path
 * is to pick a row, set curPlayerId, read that record into myplayer and let LoadBank fill the card
 * from it. List row, curPlayerId and myplayer have to name the same player, because Save writes to
 * the one and replaces the line of the other. Edits switch Save on, and loading or saving a player
 * switches it off; offerSave relies on that to know when to ask.
 */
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

PlayersModel& playersModel() {
    return ctx().players;
}

bool inSetup() {
    return ctx().mytour.inSetup();
}

// The search box is changed as a whole value: copy, alter one field, put back. The other fields
// keep what they hold.
void setSearchEnabled(bool enabled) {
    PlayersModel::SearchBox b = playersModel().searchBox();
    b.enabled = enabled;
    playersModel().setSearchBox(b);
}

// Player `id` into myplayer; a read that fails is the procedure's failure.
void readPlayer(int id) {
    AppContext& c = ctx();
    if (!playerfile::read(c.players.playerFile, id, c.myplayer)) throw playerfile::unreadable(id);
}

// The card holds unsaved edits of a player shown (not one being added): offer to save them.
void offerSave() {
    PlayersModel& p = playersModel();
    // A player being added is skipped, so cancelling an addition asks nothing.
    if (!p.card().saveEnabled || p.card().adding) return;
    const QString alias = p.card().Alias.text();
    if (alias.isEmpty()) return;
    // This cannot loop, since pressCardButton does not call offerSave for the Save button.
    if (ctx().msgBox(playercard::saveChangeQuestion(alias), Msg::YesNo) == Msg::Yes)
        players::pressCardButton(players::CardButton::Save);
}

void showShown() {
    PlayersModel& p = playersModel();
    p.setCardState(CardState::Shown, p.curPlayerId);
    p.setAdding(false);
    p.setRefreshEnabled(true);
    p.setSaveEnabled(false);
}

// The list, the search and Register are switched off while a player is being added, so the card
// cannot move to another player halfway. Save and LoadAny switch the list and the search on again.
void Add() {
    PlayersModel& p = playersModel();
    p.setAdding(true);
    p.setRefreshEnabled(false);
    if (!p.cardEnabled()) EnableBankCard();
    setSearchEnabled(false);
    p.setPlayerListEnabled(false);
    p.setRegisterEnabled(false);
    BlankBankCard();
    // The number shown is the one after the last: 12 when the database holds 11 players.
    p.setCardState(CardState::Adding, p.playerCount + 1);
    p.requestFocus(cardbox::Alias);
    p.setSaveEnabled(false);
}

// LoadAny reads the listed player again, which discards what was typed. With an empty list it
// clears and disables the card instead.
void Cancel() {
    PlayersModel& p = playersModel();
    LoadAny();
    p.setAdding(false);
    p.setRefreshEnabled(true);
    p.setSaveEnabled(false);
}

// Save: the file first; memory follows only what was written.
void Save() {
    AppContext& c = ctx();
    PlayersModel& p = c.players;
    // Taken before the save, while adding, curPlayerId and the alias still describe the card as
    // the user left it.
    const CardSubject subject{p.card().adding, p.curPlayerId, p.card().Alias.text()};
    const SavedPlayer saved =
        savePlayer(p.playerFile, subject, p.cardValues(), [] { return newRecordId(); });
    if (saved.status == SavedPlayer::Status::Failed) return; // told; the card stays as it was
    // A refused card is put back too, as savePlayer returned it, before the focus goes to the box
    // concerned.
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
        // When the save made a new database id, the tournament takes it as well and counts as
        // linked from now on.
        if (saved.dbIdMade) {
            c.records.localDbId = saved.dbId;
            c.mytour.DbId = saved.dbId;
            c.records.dbLinked = true;
        }
        const int row = p.list1.add(line);
        if (inSetup()) p.setRegisterEnabled(true);
        p.setPlayerListEnabled(true);
        setSearchEnabled(true);
        // Must come before showListedPlayer: it switches Save off, without which offerSave would
        // ask about the player just saved.
        showShown();
        p.setPlayerListRow(-1); // the insert moved the rows below it
        players::showListedPlayer(row);
        return;
    }
    // An edited player keeps his row; only the text of the line is replaced.
    p.list1.replace(p.playerListRow(), line);
    // Only a tournament of this database registers this player by his id.
    if (c.records.dbLinked) {
        // If the player is registered, his slot in the tournament follows the card, and the model
        // reads that slot again. A slot of 0 or less means there is nothing to refresh.
        const int slot = followCard(c.mytour, p.registrationCount(), saved.id, saved.record);
        if (slot > 0) p.readRegistration(c.mytour, slot);
    }
    // A new alias has to reach the chart only once the tournament has started.
    if (!saved.renamedTo.isEmpty() && c.mytour.started())
        renameOnChart(c.chart.model, saved.renamedFrom, saved.renamedTo);
    showShown();
}

void runEngine(bool newSearch) {
    PlayersModel& p = playersModel();
    if (p.searchBox().highlighted >= 0) players::endSearchHighlight(); // the previous hit shown plain first
    // Copied after the old highlight has ended, so that the copy does not bring it back.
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
        // A hit that is not in the list leaves the card on its present player, while the search
        // box still takes the result.
        const int row = p.list1.rowOfPlayer(step.id);
        if (row >= 0) players::showListedPlayer(row);
        return;
    }
    case SearchStep::Kind::NotFound: break;
    }
    // The buffer holds the player on the card again.
    guard(QStringLiteral("Engine"), [&] {
        const int row = p.playerListRow();
        if (row < 0 || row >= p.list1.count()) return;
        p.curPlayerId = p.list1.line(row).id;
        readPlayer(p.curPlayerId);
    });
    // The notice takes the place of the typed text, which p.search keeps until endSearchNotice
    // restores it.
    b.text = step.notice;
    b.notice = true;
    b.findNext = false;
    p.setSearchBox(b);
}

} // namespace

// Reads the whole database again and shows its first player. The row is reset first, because a row
// of the old list means nothing in the new one.
void LoadBook() {
    PlayersModel& p = playersModel();
    guard(QStringLiteral("LoadBook"), [&] {
        p.setPlayerListRow(-1);
        playerdb::Book book = playerdb::readBook(p.playerFile);
        p.playerCount = book.playerCount;
        p.list1.reset(std::move(book.lines));
        if (p.list1.count() == 0) {
            // ClearBankCard sets the state to NoPlayer, so EmptyDatabase has to be set after it.
            ClearBankCard();
            p.setCardState(CardState::EmptyDatabase);
            return;
        }
        if (!p.cardEnabled()) EnableBankCard();
        players::showListedPlayer(0);
    });
}

// Fills the card from myplayer and does not read the file: the caller must have set curPlayerId
// and read the record. Register is only ever switched on here, and only during setup.
void LoadBank() {
    AppContext& c = ctx();
    PlayersModel& p = c.players;
    guard(QStringLiteral("LoadBank"), [&] {
        if (!p.cardEnabled()) EnableBankCard();
        p.setCardValues(playercard::cardOf(c.myplayer));
        p.setCardAlias(c.myplayer.Alias.text());
        p.setCardState(CardState::Shown, p.curPlayerId);
        if (inSetup()) p.setRegisterEnabled(true);
        // The card now equals the record, so there is nothing to save.
        p.setSaveEnabled(false);
        p.setHistory(playerlist::historyLines(c.myplayer));
    });
}

void LoadAny() {
    PlayersModel& p = playersModel();
    guard(QStringLiteral("LoadAny"), [&] {
        if (p.list1.count() == 0) {
            ClearBankCard();
            p.setCardState(CardState::EmptyDatabase);
            p.setRegisterEnabled(false);
            return;
        }
        // With 10 lines, row -1 becomes 0 and row 12 becomes 9. The empty list has returned above,
        // which keeps the upper bound from falling below the lower.
        const int row = std::clamp(p.playerListRow(), 0, p.list1.count() - 1);
        p.setPlayerListRow(row);
        p.curPlayerId = p.list1.line(row).id;
        readPlayer(p.curPlayerId);
        LoadBank();
        if (inSetup()) p.setRegisterEnabled(true);
        setSearchEnabled(true);
        p.setPlayerListEnabled(true);
    });
}

void players::showListedPlayer(int row) {
    AppContext& c = ctx();
    PlayersModel& p = c.players;
    // The earlier value is kept and restored because calls can nest: offerSave may save, and Save
    // may show a row itself.
    const bool wasQuiet = c.noClickSound;
    c.noClickSound = true;
    guard(QStringLiteral("List1C"), [&] {
        // Asked before the row and curPlayerId move on, because Save still needs them to name the
        // edited player.
        offerSave();
        if (row < 0 || row >= p.list1.count()) return;
        p.setPlayerListRow(row);
        p.curPlayerId = p.list1.line(row).id;
        readPlayer(p.curPlayerId);
        LoadBank();
    });
    c.noClickSound = wasQuiet;
}

void players::refreshPlayerList() {
    LoadBook();
}

void players::pressCardButton(CardButton button) {
    PlayersModel& p = playersModel();
    guard(QStringLiteral("cmdBankC"), [&] {
        // Adding or registering first offers to save open edits. Save itself is left out, or it
        // would ask about the very thing being done.
        if (button != CardButton::Save) offerSave();
        switch (button) {
        case CardButton::AddOrCancel: p.card().adding ? Cancel() : Add(); break;
        case CardButton::Save: Save(); break;
        case CardButton::Register: players::registerCardPlayer(); break;
        }
    });
}

void EnableBankCard() {
    playersModel().setCardEnabled(true);
    setSearchEnabled(true);
}

// Empties and disables the card along with the search and Register. curPlayerId becomes 0, which
// stands for no player.
void ClearBankCard() {
    PlayersModel& p = playersModel();
    p.setCardValues({});
    p.setCardEnabled(false);
    setSearchEnabled(false);
    p.setHistory({});
    p.setCardState(CardState::NoPlayer);
    p.setRegisterEnabled(false);
    p.setCardAlias(QString());
    p.curPlayerId = 0;
}

// Clears only the values; the card stays enabled so that a new player can be typed in.
void BlankBankCard() {
    playersModel().setCardValues({});
}

void players::typeInCardBox(int box, const QString& text) {
    PlayersModel& p = playersModel();
    p.setCardBox(box, text);
    // Typing the old text back still counts as an edit, since nothing is compared.
    p.setSaveEnabled(true);
}

void players::leaveCardBox(int box) {
    PlayersModel& p = playersModel();
    if (box < 0 || box >= cardbox::Count) return;
    const playercard::Left left = playercard::leaveBox(box, p.cardValues().boxes(box));
    // The text returned by leaveBox is shown even when there is a message; the message then sends
    // the user back to the same box.
    p.setCardBox(box, left.text);
    if (left.message.isEmpty()) return;
    ctx().msgBox(left.message, Msg::OkOnly);
    p.requestFocus(box);
}

void players::clickCardEmailMark(bool checked) {
    PlayersModel& p = playersModel();
    PlayerCardValues v = p.cardValues();
    v.emailMark = checked;
    p.setCardValues(v);
    p.setSaveEnabled(true);
    // The click stays silent while showListedPlayer is loading a card.
    if (!ctx().noClickSound) PlaySound(Sound::Click);
}

void players::chooseCardSex(int index) {
    PlayersModel& p = playersModel();
    PlayerCardValues v = p.cardValues();
    v.sex = index;
    p.setCardValues(v);
    p.setSaveEnabled(true);
    if (!ctx().noClickSound) PlaySound(Sound::Click);
}

void players::searchPlayers() {
    runEngine(true);
}

void players::findNextPlayer() {
    runEngine(false);
}

// Enter searches on from the last hit while that is possible, and otherwise starts from the first
// player.
void players::searchOnEnter() {
    runEngine(!playersModel().search.enterContinues());
}

void players::typeInSearchBox(const QString& text) {
    PlayersModel& p = playersModel();
    // "Find next" is held twice, in the search state and in the box, and both must go off
    // together.
    p.search.textChanged();
    PlayersModel::SearchBox b = p.searchBox();
    b.text = text;
    b.findNext = false;
    p.setSearchBox(b);
}

void players::chooseSearchField(SearchField field) {
    AppContext& c = ctx();
    PlayersModel& p = c.players;
    guard(QStringLiteral("optSearchBank"), [&] {
        if (!c.noClickSound) PlaySound(Sound::Click);
        if (p.card().saveEnabled &&
            c.msgBox(playercard::saveChangeQuestion(p.card().Alias.text()), Msg::YesNo) == Msg::Yes)
            players::pressCardButton(players::CardButton::Save);
        p.search.fieldChosen(field);
        // Copied only after a possible save, which may itself have changed the search box.
        PlayersModel::SearchBox b = p.searchBox();
        b.field = field;
        b.findNext = p.search.findNextEnabled();
        // A disabled search box keeps its text and gets no focus.
        if (b.enabled) {
            b.text.clear();
            b.notice = false;
        }
        p.setSearchBox(b);
        if (b.enabled) p.requestFocus(PlayersModel::SearchBoxFocus);
        p.setSaveEnabled(false);
    });
}

// Ends a not-found notice: the searched text returns to the box, ready to be corrected.
void players::endSearchNotice() {
    PlayersModel& p = playersModel();
    PlayersModel::SearchBox b = p.searchBox();
    b.text = p.search.noticeOver();
    b.notice = false;
    b.findNext = false;
    p.setSearchBox(b);
    p.requestFocus(PlayersModel::SearchBoxFocus);
}

void players::endSearchHighlight() {
    PlayersModel& p = playersModel();
    // The returned box is not needed here, since -1 in the search box already shows every box
    // plain.
    p.search.highlightOver();
    PlayersModel::SearchBox b = p.searchBox();
    b.highlighted = -1;
    p.setSearchBox(b);
}

QString cardClosingQuestion() {
    const PlayersModel& p = ctx().players;
    return playercard::closingQuestion(p.card().adding, p.card().Alias.text());
}
