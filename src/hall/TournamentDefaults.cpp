/*
 * Checks what is typed for a tournament's default races and prize percentage, and writes accepted
 * values straight into the hall record. Race entries out of range are pulled to the nearest limit
 * and reported in RaceEdit; prize entries out of range leave the record alone and return a
 * message, where an empty text means stored.
 */
#include "hall/TournamentDefaults.h"

#include "platform/Format.h"
#include "records/HallRecord.h"

#include <array>
#include <cmath>

namespace tourdefaults {

QString raceCaption(int index) {
    static const std::array<const char*, RaceCount> captions{
        "32th of final", "16th of final", "8th of final", "4th of final", "Semi final", "Final"};
    // The checked access throws for an index outside the captions, negative ones included, as they
    // turn into huge unsigned values.
    return QString::fromLatin1(captions.at(size_t(index)));
}

QString raceText(int race) {
    return QString::number(race);
}

RaceEdit raceChanged(HallRecord& hall, int group, const QString& text) {
    RaceEdit e;
    e.text = text;
    double v = format::leadingNumber(text);
    qint16& race = hall.Race(group);
    // An unchanged number returns before the limits are applied, so the text stays as typed and
    // nothing is marked as stored.
    if (v == race) return e;
    if (v < 1) {
        v = 1;
        e.selectAll = true;
    } else if (v > MaxRace) {
        v = MaxRace;
        e.tooHigh = true;
        e.selectAll = true;
    }
    e.text = format::mask(v, u"0");
    race = qint16(format::roundHalfEven(v));
    e.stored = true;
    return e;
}

QString raceLimitMessage() {
    return u"The maximum value for a race is currently set at 25.  If you really have "
           "requirements for a higher race, please contact support and we will arrange this.  "
           "The value will now be dropped to 25..."_qs;
}

QString prizeText(double pct) {
    return format::mask(pct, u"00.00");
}

QString prizeEntered(HallRecord& hall, const QString& text) {
    const double v = format::leadingNumber(text);
    if (v < 1 || v > 100)
        return u"The percentage of registrations allocated to prize must be between 1 and 100.  "
               "Now resetting previous value..."_qs;
    hall.PrizePct = v;
    return {};
}

QString prizeLeft(HallRecord& hall, const QString& text) {
    const double v = format::leadingNumber(text);
    // Leaving the field accepts values from 0, whereas prizeEntered starts at 1: 0.5 is stored
    // here but refused there.
    if (!(v >= 0 && v <= 100))
        return u"The percentage of registrations allocated to prize must be between 0 and 100.  "
               "Now resetting previous value..."_qs;
    hall.PrizePct = v;
    return {};
}

} // namespace tourdefaults
