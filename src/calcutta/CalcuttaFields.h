#pragma once

#include "platform/Arr.h"
#include "platform/FixedText.h"

#include <QtGlobal>

struct TourRecord;

// The tournament's Calcutta as the manager changes it: the payout tables, the event's settings
// and each slot's auction. Kept as the file last had it, so that leaving the manager without
// saving puts the tournament back as it was.
struct CalcuttaFields {
    Arr2<double, 7, 6> CalcD;
    Arr2<double, 7, 6> CalcS;
    FixedText<12> CalcStamp;
    FixedText<30> CalcOrganizer;
    double CalcPrizePct = 0;
    qint16 BenefKind = 0;
    FixedText<30> BenefName;
    FixedText<30> BenefAddress;
    FixedText<30> BenefCity;
    Arr<FixedText<25>, 64> CalcOwner;
    Arr<double, 64> Wager;
    Arr<FixedText<30>, 64> OwnerAddress;
    Arr<FixedText<30>, 64> OwnerCity;
    Arr<FixedText<30>, 64> OwnerContact;
    Arr<FixedText<35>, 64> CalcMemo;
    Arr<qint16, 64> WagerPaid;
    Arr<FixedText<25>, 64> OwnerIdCard;
    Arr<double, 64> CalcPrize;

    static CalcuttaFields of(const TourRecord& r);
    void putInto(TourRecord& r) const;
};
