#include "calcutta/CalcuttaFields.h"

#include "records/TourRecord.h"

namespace {
// Every field of the Calcutta, from one record to the other.
template <class From, class To>
void copy(const From& from, To& to) {
    to.CalcD = from.CalcD;
    to.CalcS = from.CalcS;
    to.CalcStamp = from.CalcStamp;
    to.CalcOrganizer = from.CalcOrganizer;
    to.CalcPrizePct = from.CalcPrizePct;
    to.BenefKind = from.BenefKind;
    to.BenefName = from.BenefName;
    to.BenefAddress = from.BenefAddress;
    to.BenefCity = from.BenefCity;
    to.CalcOwner = from.CalcOwner;
    to.Wager = from.Wager;
    to.OwnerAddress = from.OwnerAddress;
    to.OwnerCity = from.OwnerCity;
    to.OwnerContact = from.OwnerContact;
    to.CalcMemo = from.CalcMemo;
    to.WagerPaid = from.WagerPaid;
    to.OwnerIdCard = from.OwnerIdCard;
    to.CalcPrize = from.CalcPrize;
}
} // namespace

CalcuttaFields CalcuttaFields::of(const TourRecord& r) {
    CalcuttaFields f;
    copy(r, f);
    return f;
}

void CalcuttaFields::putInto(TourRecord& r) const {
    copy(*this, r);
}
