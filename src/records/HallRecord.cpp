#include "records/HallRecord.h"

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
    PrizePct = 50.0;
    Line1 = blank;
    Line2 = blank;
    Line3 = blank;
    Line4 = blank;
    const qint16 races[] = {2, 3, 3, 3, 4, 4, 5};
    for (int i = 1; i <= 7; ++i) Race(i) = races[i - 1];
    EmailReg = 0;
    for (int i = 1; i <= 5; ++i) Feature(i) = blank;
    WebUser = blank;
    SetDefaultPayouts(dbltable, 2);
    calcutta::copy(CalcD, calcD, 7);
    calcutta::copy(CalcS, calcS, 5);
}
