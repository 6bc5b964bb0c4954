#pragma once

#include "platform/Arr.h"
#include "platform/FixedText.h"
#include "platform/RecordCodec.h"

#include <QtGlobal>

// One whole tournament: the content of a *.tor file, byte for byte. Integers and flags are
// 16-bit (flags -1 / 0), longs 32-bit, money and tables doubles. Field names are the file's.
struct TourRecord {
    FixedText<8> DbId;
    FixedText<30> FileTitle;
    FixedText<30> TourName;
    qint16 ConfirmResults = 0;
    FixedText<100> FilePath;
    FixedText<2> DrawDay;
    FixedText<9> DrawMonth;
    FixedText<4> DrawYear;
    FixedText<8> DrawTime;
    qint16 Elimination = 0; // 0 not set, 1 single, 2 double
    qint16 GameType = 0;    // 0 not set, 1 9 ball, 2 14.1, 3 8 ball, 4 OtherGame
    FixedText<15> OtherGame;
    double EntryFee = 0;
    Arr2<double, 16, 8> PayTable;
    Arr<qint16, 64> SlotSpare;
    Arr2<qint16, 2, 64> SlotReserve;
    Arr<qint16, 64> SlotReserveFlag;
    Arr<qint16, 64> EmailReg;
    Arr<FixedText<8>, 64> Alias;
    Arr<qint16, 64> PlayerId;
    Arr<qint16, 64> Sex; // 1 male, 2 female, 0 slot free
    Arr<qint16, 64> RegOrder;
    Arr<double, 64> Paid;
    Arr<FixedText<25>, 64> CalcOwner;
    Arr<double, 64> Wager;
    Arr<qint16, 64> Tickets;
    Arr<qint16, 64> Seeded;
    qint16 CalcOption = 0;  // 0 not set, 1 yes, 2 no
    qint16 BreakOption = 0; // 0 not set, 1 yes, 2 no
    double TicketCost = 0;
    double BreakPot = 0;
    qint16 TourState = 0; // 0 setup, 1 in progress, 2 completed
    Arr<qint16, 255> ChartState;
    Arr<FixedText<8>, 255> ChartName;
    Arr<qint16, 255> ChartSpareA;
    Arr<qint16, 255> ChartSpareB;
    Arr<qint16, 251> RackShown;
    Arr<qint16, 32> TableOpen;
    Arr<qint16, 32> TableNo;
    Arr<FixedText<8>, 32> TableP1;
    Arr<FixedText<8>, 32> TableP2;
    Arr<qint32, 32> TableElapsed;
    Arr<qint16, 32> TableRace;
    double PrizePct = 0;
    qint16 GameMinutes = 0;
    Arr<qint16, 7> Race; // 1..6 races per round group; 7 the last web status sent
    qint16 OpenMen = 0;
    qint16 OpenWomen = 0;
    qint16 OpenPro = 0;
    qint16 OpenAmateur = 0;
    qint16 MaxEntries = 0;
    qint16 SetupLocked = 0;
    qint16 Handicap = 0; // 0 not set, 1 handicap, 2 no handicap
    qint16 MixCount = 0;
    qint16 Closed = 0;
    double AddedMoney = 0;
    qint16 MinEntries = 0;
    qint16 SpareWord = 0;
    FixedText<8> Tid;
    FixedText<70> WebLink;
    qint16 WebStatus = 0;
    FixedText<16> UploadTime;
    Arr<FixedText<40>, 5> Rule;
    qint16 BreakDraws = 0;
    Arr<qint16, 640> BreakTicket;
    qint16 TicketsToDraw = 0;
    Arr2<double, 7, 6> CalcD;
    Arr2<double, 7, 6> CalcS;
    Arr<qint16, 127> LoserGames;
    Arr2<qint16, 127, 2> Score;
    FixedText<12> CalcStamp;
    FixedText<30> CalcOrganizer;
    double CalcPrizePct = 0;
    qint16 BenefKind = 0;
    FixedText<30> BenefName;
    FixedText<30> BenefAddress;
    FixedText<30> BenefCity;
    Arr<FixedText<30>, 64> OwnerAddress;
    Arr<FixedText<30>, 64> OwnerCity;
    Arr<FixedText<30>, 64> OwnerContact;
    qint16 CalcShuffles = 0;
    Arr<FixedText<35>, 64> CalcMemo;
    Arr<qint16, 64> WagerPaid;
    Arr<FixedText<25>, 64> OwnerIdCard;
    qint16 RecordScores = 0;
    qint16 RecordGames = 0;
    Arr<double, 64> CalcPrize;
    FixedText<250> Comment;

    template <class Self, class V>
    static constexpr void visitFields(Self& r, V&& v) {
        v("DbId", r.DbId);
        v("FileTitle", r.FileTitle);
        v("TourName", r.TourName);
        v("ConfirmResults", r.ConfirmResults);
        v("FilePath", r.FilePath);
        v("DrawDay", r.DrawDay);
        v("DrawMonth", r.DrawMonth);
        v("DrawYear", r.DrawYear);
        v("DrawTime", r.DrawTime);
        v("Elimination", r.Elimination);
        v("GameType", r.GameType);
        v("OtherGame", r.OtherGame);
        v("EntryFee", r.EntryFee);
        v("PayTable", r.PayTable);
        v("SlotSpare", r.SlotSpare);
        v("SlotReserve", r.SlotReserve);
        v("SlotReserveFlag", r.SlotReserveFlag);
        v("EmailReg", r.EmailReg);
        v("Alias", r.Alias);
        v("PlayerId", r.PlayerId);
        v("Sex", r.Sex);
        v("RegOrder", r.RegOrder);
        v("Paid", r.Paid);
        v("CalcOwner", r.CalcOwner);
        v("Wager", r.Wager);
        v("Tickets", r.Tickets);
        v("Seeded", r.Seeded);
        v("CalcOption", r.CalcOption);
        v("BreakOption", r.BreakOption);
        v("TicketCost", r.TicketCost);
        v("BreakPot", r.BreakPot);
        v("TourState", r.TourState);
        v("ChartState", r.ChartState);
        v("ChartName", r.ChartName);
        v("ChartSpareA", r.ChartSpareA);
        v("ChartSpareB", r.ChartSpareB);
        v("RackShown", r.RackShown);
        v("TableOpen", r.TableOpen);
        v("TableNo", r.TableNo);
        v("TableP1", r.TableP1);
        v("TableP2", r.TableP2);
        v("TableElapsed", r.TableElapsed);
        v("TableRace", r.TableRace);
        v("PrizePct", r.PrizePct);
        v("GameMinutes", r.GameMinutes);
        v("Race", r.Race);
        v("OpenMen", r.OpenMen);
        v("OpenWomen", r.OpenWomen);
        v("OpenPro", r.OpenPro);
        v("OpenAmateur", r.OpenAmateur);
        v("MaxEntries", r.MaxEntries);
        v("SetupLocked", r.SetupLocked);
        v("Handicap", r.Handicap);
        v("MixCount", r.MixCount);
        v("Closed", r.Closed);
        v("AddedMoney", r.AddedMoney);
        v("MinEntries", r.MinEntries);
        v("SpareWord", r.SpareWord);
        v("Tid", r.Tid);
        v("WebLink", r.WebLink);
        v("WebStatus", r.WebStatus);
        v("UploadTime", r.UploadTime);
        v("Rule", r.Rule);
        v("BreakDraws", r.BreakDraws);
        v("BreakTicket", r.BreakTicket);
        v("TicketsToDraw", r.TicketsToDraw);
        v("CalcD", r.CalcD);
        v("CalcS", r.CalcS);
        v("LoserGames", r.LoserGames);
        v("Score", r.Score);
        v("CalcStamp", r.CalcStamp);
        v("CalcOrganizer", r.CalcOrganizer);
        v("CalcPrizePct", r.CalcPrizePct);
        v("BenefKind", r.BenefKind);
        v("BenefName", r.BenefName);
        v("BenefAddress", r.BenefAddress);
        v("BenefCity", r.BenefCity);
        v("OwnerAddress", r.OwnerAddress);
        v("OwnerCity", r.OwnerCity);
        v("OwnerContact", r.OwnerContact);
        v("CalcShuffles", r.CalcShuffles);
        v("CalcMemo", r.CalcMemo);
        v("WagerPaid", r.WagerPaid);
        v("OwnerIdCard", r.OwnerIdCard);
        v("RecordScores", r.RecordScores);
        v("RecordGames", r.RecordGames);
        v("CalcPrize", r.CalcPrize);
        v("Comment", r.Comment);
    }

    static constexpr int length = 25423;

    // What the player in registration slot `slot` (0..64) still owes; negative when overpaid.
    double BalanceDue(int slot) const;

    // The questions asked of the state numbers and -1/0 flags, by what they mean.
    constexpr bool inSetup() const { return TourState == 0; }
    constexpr bool inProgress() const { return TourState == 1; }
    constexpr bool completed() const { return TourState == 2; }
    constexpr bool started() const { return TourState > 0; } // in progress or completed
    constexpr bool closed() const { return Closed == -1; }
    constexpr bool single() const { return Elimination == 1; }
    constexpr bool doubleElimination() const { return Elimination == 2; }
    constexpr bool locked() const { return SetupLocked == -1; }
    constexpr bool hasCalcutta() const { return CalcOption == 1; }
    constexpr bool hasBreakPool() const { return BreakOption == 1; }
    constexpr bool handicapped() const { return Handicap == 1; }

    // A closed tournament whose players' results may not all be in Player.plr yet: the closing
    // marks it so before it saves, and drops the mark once every result is on the disk, so a
    // closing stopped half-way is finished when the tournament is opened again. The file's
    // spare word, which nothing else uses, holds the mark.
    static constexpr qint16 HistoryPendingMark = -1;
    bool historyPending() const { return Closed == -1 && SpareWord == HistoryPendingMark; }
    void markHistoryPending(bool pending) { SpareWord = pending ? HistoryPendingMark : 0; }
};

constexpr int TourRecLen = TourRecord::length;
