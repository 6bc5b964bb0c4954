#pragma once

#include <QString>

struct HallRecord;

// The hall's defaults for new tournaments as the hall window edits them: the race of each round
// group and the share of the fees paid as prizes. Accepted values go into the record at once.
namespace tourdefaults {

constexpr int RaceCount = 6;
constexpr int MaxRace = 25;

// The captions beside txtOF(0..5).
QString raceCaption(int index);
// What a race box shows for Race(group): a stored value below 1 was set to 0 by the opening.
QString raceText(int race);
// The race box of round group `group` (1..6) changed to `text`. Returns the text the box must
// show instead (empty when it keeps its own) and sets `tooHigh` when the limit's message is due.
struct RaceEdit {
    QString text;     // the box's text after the edit; equal to the input when unchanged
    bool stored = false;
    bool tooHigh = false;
    bool selectAll = false;
};
RaceEdit raceChanged(HallRecord& hall, int group, const QString& text);
QString raceLimitMessage();

// The percentage box's text for PrizePct.
QString prizeText(double pct);
// Enter in the percentage box, or leaving it: the value is taken when in range (1..100 on
// Enter, 0..100 when left); otherwise the refusal message is returned and PrizePct kept.
QString prizeEntered(HallRecord& hall, const QString& text);
QString prizeLeft(HallRecord& hall, const QString& text);

} // namespace tourdefaults
