// A tournament record decoded from memory, taken through the range checks an opened file gets,
// and encoded again: no step may fail, every value the program indexes or computes with is
// within its range, and checking again changes nothing.
#include "chart/PosState.h"
#include "fuzz/FuzzCheck.h"
#include "platform/RecordCodec.h"
#include "records/HallRecord.h"
#include "records/SetTour.h"
#include "records/TourRecord.h"

namespace {

// The bounds stand here as plain numbers, not shared with sanitizeTour, so a range widened there
// has to be widened here too.
void checkRanges(const TourRecord& r) {
    using fuzz::check;
    check(r.Elimination >= 0 && r.Elimination <= 2, "the elimination out of range");
    check(r.GameType >= 0 && r.GameType <= 4, "the game out of range");
    check(r.TourState >= 0 && r.TourState <= 2, "the state out of range");
    check(r.MaxEntries >= 1 && r.MaxEntries <= 64 && r.MinEntries >= 2 && r.MinEntries <= 64,
          "an entry bound out of range");
    check(r.GameMinutes >= 1, "a game time of no minutes");
    // Zero fails: the value is either exactly -1 or a count from 1 to 99.
    check(r.TicketsToDraw == -1 || (r.TicketsToDraw >= 1 && r.TicketsToDraw <= 99),
          "the tickets to draw out of range");
    bool drawn = false;
    for (int p = 1; p <= 255; ++p) {
        check(r.ChartState(p) >= 1 && r.ChartState(p) <= 7, "a chart state out of range");
        drawn = drawn || r.ChartState(p) != qint16(PosState::PosReset);
    }
    // The equality binds both ways. One position of the 255 away from PosReset while TourState is
    // 0 fails, and so does TourState 1 or 2 with every position still at PosReset.
    check(drawn == (r.TourState != 0), "a drawn chart in setup, or a chart never drawn in play");
    for (int k = 1; k <= 64; ++k) {
        check(r.Sex(k) >= 0 && r.Sex(k) <= 2, "a registration's sex out of range");
        check(r.RegOrder(k) >= 0 && r.RegOrder(k) <= 64, "a registration order out of range");
        check(r.Tickets(k) >= 0 && r.Tickets(k) <= 10, "a ticket count out of range");
        check(fuzz::within(r.Paid(k), 0, 9e6) && fuzz::within(r.Wager(k), 0, 999999),
              "an amount of a registration out of range");
    }
    // Tables count from 0, unlike the registrations and races. A table's race may be 0, while the
    // tournament's own six races start at 1.
    for (int t = 0; t <= 31; ++t) {
        check(r.TableNo(t) >= 0 && r.TableNo(t) <= 32, "a table number out of range");
        check(r.TableRace(t) >= 0 && r.TableRace(t) <= 25, "a table's race out of range");
        check(r.TableElapsed(t) >= 0, "a table's time below zero");
    }
    for (int i = 1; i <= 6; ++i) check(r.Race(i) >= 1 && r.Race(i) <= 25, "a race out of range");
    check(fuzz::within(r.PrizePct, 0, 100) && fuzz::within(r.CalcPrizePct, 1, 100),
          "a share out of range");
    // The fee and the break pot may each be exactly -1.0 besides their range; a fee of -0.5 fails.
    check(r.EntryFee == -1.0 || fuzz::within(r.EntryFee, 0, 9999), "the entry fee out of range");
    check(r.BreakPot == -1.0 || fuzz::within(r.BreakPot, 0, 100000), "the break pot out of range");
    check(fuzz::within(r.AddedMoney, 0, 9e6) && fuzz::within(r.TicketCost, 0, 1000),
          "an amount of the tournament out of range");
    for (int g = 1; g <= 127; ++g)
        check(r.LoserGames(g) >= -1 && r.Score(g, 1) >= -1 && r.Score(g, 2) >= -1,
              "a match's games or score below the not-set value");
    fuzz::checkPayouts(r.PayTable);
}

} // namespace

// The input's first TourRecLen bytes are the tournament (cut or filled with zeros), what
// follows the hall whose races and share stand in for values out of range.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray input = fuzz::bytesOf(data, size);
    TestContext& t = fuzz::runContext();
    const QByteArray bytes = fuzz::fitted(input.left(TourRecLen), TourRecLen);
    TourRecord r;
    record::fromBytes(r, bytes);
    // Compared before sanitizeTour runs, since that may change the record and the bytes would then
    // rightly differ.
    fuzz::check(record::toBytes(r) == bytes, "a tournament did not come back as its bytes");
    HallRecord hall;
    // Input no longer than the tournament leaves nothing for the hall, which is then decoded from
    // zeros. The hall is not passed through sanitizeHall, so its races and share may be out of
    // range themselves, and the tournament must still end within its ranges.
    record::fromBytes(hall, fuzz::fitted(input.mid(TourRecLen, HallRecLen), HallRecLen));

    sanitizeTour(r, hall);
    fuzz::noReports(t, "checking the ranges");
    checkRanges(r);
    const QByteArray checked = record::toBytes(r);
    TourRecord again = r;
    sanitizeTour(again, hall);
    // Bytes are compared, not fields, because a NaN amount would not equal itself.
    fuzz::check(record::toBytes(again) == checked,
                "a checked tournament changed when checked again");
    return 0;
}
