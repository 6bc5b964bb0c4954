#pragma once

#include "platform/Arr.h"
#include "platform/FixedText.h"
#include "platform/RecordCodec.h"
#include "records/CalcuttaTable.h"
#include "records/PayoutTable.h"

#include <QStringView>
#include <QtGlobal>

// The local pool hall: the content of LocHall.hal, byte for byte. Its identity, the defaults
// every new tournament starts from and the hall's payout and Calcutta tables.
struct HallRecord {
    qint16 Marker = 0;    // 99 once the record has been initialised
    qint16 Published = 0; // -1 once the hall has been published
    FixedText<30> Hall;
    FixedText<30> Street;
    FixedText<20> City;
    FixedText<20> State;
    FixedText<8> Postal;
    FixedText<3> Area;
    FixedText<12> Phone;
    FixedText<5> Ext;
    FixedText<50> Email;
    FixedText<12> Fax;
    FixedText<50> Web;
    FixedText<50> InfoUrl; // base address of the publishing web site, ending in "/"
    FixedText<100> Logo;   // blank: the built-in logo
    FixedText<30> Inquiry;
    Arr<qint16, 3> Reserved1; // 8 bytes nothing reads
    Arr2<qint16, 2, 7> Reserved2;
    PayoutTable dbltable;
    double PrizePct = 0;
    Arr<qint16, 7> Race;           // 1..6 games to win per round group; 0 unused, 7 carried
    qint16 EmailReg = 0;           // 1 the hall takes registrations by e-mail
    Arr<FixedText<60>, 5> Feature; // 1..5
    FixedText<20> Country;
    Arr<qint16, 3> Reserved3; // 8 bytes nothing reads
    FixedText<60> Line1;
    FixedText<60> Line2;
    FixedText<60> Line3;
    FixedText<60> Line4;
    FixedText<15> WebUser;
    CalcuttaTable<8> CalcD;
    CalcuttaTable<6> CalcS;

    template <class Self, class V>
    static constexpr void visitFields(Self& r, V&& v) {
        v("Marker", r.Marker);
        v("Published", r.Published);
        v("Hall", r.Hall);
        v("Street", r.Street);
        v("City", r.City);
        v("State", r.State);
        v("Postal", r.Postal);
        v("Area", r.Area);
        v("Phone", r.Phone);
        v("Ext", r.Ext);
        v("Email", r.Email);
        v("Fax", r.Fax);
        v("Web", r.Web);
        v("InfoUrl", r.InfoUrl);
        v("Logo", r.Logo);
        v("Inquiry", r.Inquiry);
        v("Reserved1", r.Reserved1);
        v("Reserved2", r.Reserved2);
        v("dbltable", r.dbltable);
        v("PrizePct", r.PrizePct);
        v("Race", r.Race);
        v("EmailReg", r.EmailReg);
        v("Feature", r.Feature);
        v("Country", r.Country);
        v("Reserved3", r.Reserved3);
        v("Line1", r.Line1);
        v("Line2", r.Line2);
        v("Line3", r.Line3);
        v("Line4", r.Line4);
        v("WebUser", r.WebUser);
        v("CalcD", r.CalcD);
        v("CalcS", r.CalcS);
    }

    static constexpr int length = 3157;
    static constexpr qint16 initialised = 99;
    // The first run's race of round group i (1..7) and share of the fees for the purse.
    static constexpr qint16 firstRunRace(int i) {
        constexpr qint16 races[] = {2, 3, 3, 3, 4, 4, 5};
        return races[i - 1];
    }
    static constexpr double firstRunPrizePct = 50.0;

    // The first-run values, in their order: identity blank, "http://" as the web site, the
    // given publishing address, the built-in payouts, races and purse share, and the given
    // Calcutta tables. What they do not name (the reserved blocks, Race(0), Feature(0), row 0
    // and column 0 of the tables) keeps its value.
    void setFirstRunValues(QStringView infoUrl, const CalcuttaTable<8>& calcD,
                           const CalcuttaTable<6>& calcS);
};

constexpr int HallRecLen = HallRecord::length;

// Values of a hall read from its file, each within its range: the races (1..25), the share of
// the fees (0..100) and the e-mail setting (0 or 1) take their first-run value outside it, a
// cell of the payout or Calcutta tables 0 (a bound above 64 becomes 64).
void sanitizeHall(HallRecord& hall);
