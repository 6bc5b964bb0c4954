#pragma once

#include "players/PlayerCardValues.h"

#include <QString>
#include <QUrl>
#include <optional>

struct PlayerRecord;

// The player card's rules as functions of values: the key filters, the checks on leaving a box,
// the checks of Save, the card filled from a record and the record filled from the card, the
// mail link, and the two text functions the hall and Calcutta windows share (CapIt,
// ValidateEmail).
namespace playercard {

// The first letter of every word in upper case. A word starts after a blank or a hyphen;
// leading blanks and hyphens are dropped and a run of them keeps its first. Other letters keep
// their case (callers pass lower-cased text).
QString CapIt(const QString& text);

// True when the address is badly formed, false when it is acceptable or empty.
bool ValidateEmail(const QString& address);

// The caption of the card's frame in a state; `id` is the player shown, or the id the player
// being added will get.
QString frameCaption(CardState state, int id = 0);

// The most characters box `box` takes.
int boxLimit(int box);

// The key filter of box `box`: the message that refuses `key`, or empty when the key goes in.
// Enter and Backspace pass every filter.
QString keyRefusal(int box, QChar key);
// The same filter over a whole text (pasted, say): the message for its first refused character.
QString textRefusal(int box, const QString& text);

// Leaving a box: the text it keeps, and the message to show when it is refused (the box then
// takes the focus back with its text selected).
struct Left {
    QString text;
    QString message;
};
Left leaveBox(int box, const QString& text);

// The checks of Save, in order; the first that fails gives its message and the box that takes
// the focus with its text selected (-1: none).
struct Refusal {
    QString message;
    int focusBox = -1;
};
std::optional<Refusal> ValidEntry(const PlayerCardValues& card);

// The card as it shows record `r`: every text trimmed, Male or Female chosen (neither when the
// record has neither).
PlayerCardValues cardOf(const PlayerRecord& r);

// The card's values into `r` as Save stores them: Active -1, every text trimmed and cut to its
// field. A blank full name becomes the alias and " (Alias)", on the card as well.
void fillRecord(PlayerRecord& r, PlayerCardValues& card);
// Everything of the card but the alias into `r`, as Save stores it: the texts trimmed and cut
// to their fields, the e-mail mark, Male and Female. Nothing is checked.
void fillDetails(PlayerRecord& r, const PlayerCardValues& card);

// The mail link of the e-mail launch, the address encoded whatever it holds; none when the
// address is empty or badly formed.
std::optional<QUrl> mailLink(const QString& address);

// The e-mail launch (a click on the image beside the e-mail box): the mail program opens on a
// message to `address`, or the user is told that it cannot.
void launchMail(const QString& address);

// The questions before the card's unsaved changes are left: on a click in the list, a change
// of search field or a button ("Save change to "), and on closing the window ("Save changes
// to ", or for a player being added "Save this new database entry?").
QString saveChangeQuestion(const QString& alias);
QString closingQuestion(bool adding, const QString& alias);

} // namespace playercard
