/*
 * Carries a tournament's auction data from one record to another by plain field assignment.
 */
#include "calcutta/CalcuttaFields.h"

#include "records/TourRecord.h"

namespace calcutta {

// A Calcutta field added to the record has to be added here too, or it keeps its changed value
// when the saved copy is put back.
void copyCalcutta(const TourRecord& from, TourRecord& to) {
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

} // namespace calcutta
