#pragma once

#include "players/DatabaseSearch.h"

#include <QString>

// The player database column's procedures over the players' model: the list from Player.plr,
// the card loaded from it and saved to it, the card's buttons and boxes, and the search.

// The list from Player.plr, its first line selected (which shows that player).
void LoadBook();
// The card shows myplayer, player curPlayerId, again: unsaved edits dropped.
void LoadBank();
// The player of the selected line onto the card; the empty card when the list is empty.
void LoadAny();
namespace players {
// A line of the list picked, by the user or by code: its player onto the card (once
// `List1_Click`).
void showListedPlayer(int row);
// Refresh: the list rebuilt in its sorted order (once `Command2_Click`).
void refreshPlayerList();
// The card's buttons, by their index in the card's button array.
enum class CardButton { AddOrCancel = 0, Register = 2, Save = 4 };
// A card button pressed (once `cmdBank_Click`).
void pressCardButton(CardButton button);
} // namespace players

// The card with its boxes enabled, emptied and disabled, or only emptied.
void EnableBankCard();
void ClearBankCard();
void BlankBankCard();

// The card's boxes and controls, as the user changes them. A box's text typed (Change), a box
// left (the checks on leaving), the e-mail mark and Male/Female clicked.
namespace players {
void typeInCardBox(int box, const QString& text);
void leaveCardBox(int box);
void clickCardEmailMark(bool checked);
void chooseCardSex(int index);
} // namespace players

// The search: its buttons, Enter and typing in its box, its field options, its two timers.
namespace players {
void searchPlayers();
void findNextPlayer();
void searchOnEnter();
void typeInSearchBox(const QString& text);
void chooseSearchField(SearchField field);
void endSearchNotice();
void endSearchHighlight();
} // namespace players

// The question before the setup window closes with unsaved card edits.
QString cardClosingQuestion();
