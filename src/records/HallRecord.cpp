/*
 * Gives the hall record its first-run values and brings one read from disk back into range.
 * InitHall uses the first and LoadHall the second, before the hall's values reach a new
 * tournament.
 */
#include "records/HallRecord.h"

#include "records/ValueRange.h"

// A field added or resized without a matching change of length stops the build here.
static_assert(record::wireLength<HallRecord>() == HallRecLen,
              "the field list must add up to the hall file's record length");

void HallRecord::setFirstRunValues(QStringView infoUrl, const CalcuttaTable<8>& calcD,
                                   const CalcuttaTable<6>& calcS) {
    const QString blank;
    Marker = initialised;
    Published = 0;
    Hall = blank;
    Street = blank;
    City = blank;
    State = blank;
    Country = blank;
    Area = blank;
    Phone = blank;
    Ext = blank;
    Postal = blank;
    Email = blank;
    Fax = blank;
    Web = QStringLiteral("http://");
    InfoUrl = infoUrl;
    Logo = blank;
    Inquiry = blank;
    Reserved1.fill(0);
    PrizePct = firstRunPrizePct;
    Line1 = blank;
    Line2 = blank;
    Line3 = blank;
    Line4 = blank;
    for (int i = 1; i <= 7; ++i) Race(i) = firstRunRace(i);
    EmailReg = 0;
    for (int i = 1; i <= 5; ++i) Feature(i) = blank;
    WebUser = blank;
    // Kind 2 is neither 0 nor 1, so both halves are written.
    SetDefaultPayouts(dbltable, 2);
    calcutta::copy(CalcD, calcD, 7);
    calcutta::copy(CalcS, calcS, 5);
}

void sanitizeHall(HallRecord& h) {
    using namespace valuerange;
    // Race(7) is carried along without a range check, though setFirstRunValues does fill it.
    for (int i = 1; i <= 6; ++i) keepIn(h.Race(i), RaceMin, RaceMax, HallRecord::firstRunRace(i));
    keepIn(h.PrizePct, 0.0, PctMax, HallRecord::firstRunPrizePct);
    keepIn(h.EmailReg, 0, 1, 0);
    keepPayouts(h.dbltable);
    keepCalcutta(h.CalcD, 7);
    keepCalcutta(h.CalcS, 5);
}
