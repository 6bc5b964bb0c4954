// A hall record decoded from memory, taken through the range checks a loaded hall gets, and
// encoded again; then a new tournament's values out of range take the hall's, as a new
// tournament starts from them.
#include "fuzz/FuzzCheck.h"
#include "platform/RecordCodec.h"
#include "records/HallRecord.h"
#include "records/SetTour.h"
#include "records/TourRecord.h"

namespace {

void checkRanges(const HallRecord& h) {
    for (int i = 1; i <= 6; ++i)
        fuzz::check(h.Race(i) >= 1 && h.Race(i) <= 25, "a race of the hall out of range");
    fuzz::check(fuzz::within(h.PrizePct, 0, 100), "the hall's share out of range");
    fuzz::check(h.EmailReg == 0 || h.EmailReg == 1, "the e-mail setting out of range");
    fuzz::checkPayouts(h.dbltable);
    for (int k = 1; k <= 6; ++k) {
        fuzz::check(fuzz::within(h.CalcD(1, k), 0, 64) && fuzz::within(h.CalcS(1, k), 0, 64),
                    "a Calcutta bound of the hall out of range");
        for (int j = 2; j <= 7; ++j)
            fuzz::check(fuzz::within(h.CalcD(j, k), 0, 100),
                        "a Calcutta share of the hall out of range");
        for (int j = 2; j <= 5; ++j)
            fuzz::check(fuzz::within(h.CalcS(j, k), 0, 100),
                        "a Calcutta share of the hall out of range");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = fuzz::bytesOf(data, size);
    TestContext& t = fuzz::runContext();
    const QByteArray bytes = fuzz::fitted(input, HallRecLen);
    HallRecord h;
    record::fromBytes(h, bytes);
    fuzz::check(record::toBytes(h) == bytes, "a hall did not come back as its bytes");

    sanitizeHall(h);
    fuzz::noReports(t, "checking the ranges");
    checkRanges(h);
    const QByteArray checked = record::toBytes(h);
    HallRecord again = h;
    sanitizeHall(again);
    fuzz::check(record::toBytes(again) == checked, "a checked hall changed when checked again");

    // A tournament whose races and share lie outside their ranges takes the hall's.
    TourRecord r;
    r.PrizePct = -1;
    sanitizeTour(r, h);
    fuzz::noReports(t, "checking a tournament against the hall");
    for (int i = 1; i <= 6; ++i)
        fuzz::check(r.Race(i) == h.Race(i), "a race out of range did not take the hall's");
    fuzz::check(r.PrizePct == h.PrizePct, "a share out of range did not take the hall's");
    return 0;
}
