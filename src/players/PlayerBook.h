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
// A line of the list picked, by the user or by code.
void List1_Click(int row);
// Refresh: the list rebuilt in its sorted order.
void Command2_Click();
// The card's buttons: 0 Add or Cancel, 2 Register, 4 Save.
void cmdBank_Click(int index);

// The card with its boxes enabled, emptied and disabled, or only emptied.
void EnableBankCard();
void ClearBankCard();
void BlankBankCard();

// The card's boxes and controls, as the user changes them. A box's text typed (Change), a box
// left (the checks on leaving), the e-mail mark and Male/Female clicked.
void txtBank_Change(int box, const QString& text);
void txtBank_LostFocus(int box);
void chkEmail_Click(bool checked);
void optSex_Click(int index);

// The search: its buttons, Enter and typing in its box, its field options, its two timers.
void cmdSearchBank_Click();
void cmdNext_Click();
void txtSearchBank_Enter();
void txtSearchBank_Change(const QString& text);
void optSearchBank_Click(SearchField field);
void Timer1_Timer();
void Timer2_Timer();

// The question before the setup window closes with unsaved card edits.
QString cardClosingQuestion();
