/*
 * Turns the record it is given into a blank tournament, field by field, taking the money and race
 * defaults from the hall. It assigns into the existing record, so a field not named here carries
 * over from the tournament open before. LoadTour calls it after resetting the windows and before
 * SetTour shows the result.
 */
#include "records/NewTour.h"

void setNewTourValues(TourRecord& r, const HallRecord& hall, const QString& dataPath,
                      bool simulation, int simulatorMinutes) {
    r.DbId = QStringLiteral("NEWTOURN");
    // Must come before FilePath, which is built from the stored title.
    r.FileTitle = QStringLiteral("Untitled.tor");
    r.ConfirmResults = -1;
    // The title as stored, its padding included, after the folder; the field cuts it.
    r.FilePath = dataPath + r.FileTitle.raw();
    r.SetupLocked = 0;
    r.DrawDay = QStringLiteral("xx");
    r.DrawMonth = QStringLiteral("xxxxxxxxx");
    r.DrawYear = QStringLiteral("xxxx");
    r.DrawTime = QStringLiteral("xx:xx xx");
    // Elimination is coded 1 single and 2 double, so 0 is neither; payout::ElimOffset treats it as
    // double.
    r.Elimination = 0;
    r.GameType = 0;
    r.Handicap = 0;
    r.OtherGame = QString();
    r.Comment = QString();
    r.CalcOption = 0;
    r.BreakOption = 0;
    r.BreakDraws = 0;
    r.TicketsToDraw = -1;
    r.TicketCost = 0.0;
    r.BreakPot = -1.0;
    r.EntryFee = -1.0;
    r.MaxEntries = 1;
    r.OpenMen = 0;
    r.OpenWomen = 0;
    r.OpenPro = 0;
    r.OpenAmateur = 0;
    r.MixCount = 0;
    r.Closed = 0;
    r.AddedMoney = 0.0;
    r.MinEntries = 2;
    r.RecordScores = -1;
    r.RecordGames = -1;
    r.PrizePct = hall.PrizePct;
    r.WebStatus = -1;
    // Column 10 is copied too, although it carries no range, so both halves move in one pass.
    for (int c = 1; c <= 16; ++c)
        for (int row = 1; row <= 8; ++row) r.PayTable(c, row) = hall.dbltable(c, row);
    for (int k = 1; k <= 6; ++k) {
        for (int j = 1; j <= 7; ++j) r.CalcD(j, k) = hall.CalcD(j, k);
        // The hall's single table is 6 wide, the tournament's 8: element by element.
        for (int j = 1; j <= 5; ++j) r.CalcS(j, k) = hall.CalcS(j, k);
    }
    // A loser can finish with 0 games, so -1 and not 0 marks a game without a result.
    for (int g = 1; g <= 127; ++g) {
        r.LoserGames(g) = -1;
        r.Score(g, 1) = -1;
        r.Score(g, 2) = -1;
    }
    // The hall holds a seventh race, but only groups 1..6 are taken over.
    for (int i = 1; i <= 6; ++i) r.Race(i) = hall.Race(i);
    // Steps over the odd elements 1, 3, .. 251; the even ones keep their values.
    for (int k = 1; k <= 251; k += 2) r.RackShown(k) = 0;
    for (int s = 1; s <= 64; ++s) {
        r.EmailReg(s) = 0;
        r.Seeded(s) = 0;
        r.Sex(s) = 0;
        r.SlotSpare(s) = 0;
        r.Alias(s) = QString();
        r.RegOrder(s) = 0;
        r.PlayerId(s) = 0;
        r.Paid(s) = 0.0;
        r.CalcOwner(s) = QString();
        r.Wager(s) = 0.0;
        r.Tickets(s) = 0;
        r.CalcPrize(s) = 0.0;
        r.OwnerAddress(s) = QString();
        r.OwnerCity(s) = QString();
        r.OwnerContact(s) = QString();
        r.CalcMemo(s) = QString();
        r.WagerPaid(s) = 0;
        r.OwnerIdCard(s) = QString();
    }
    r.CalcShuffles = 0;
    r.TourState = 0;
    for (int p = 1; p <= 255; ++p) {
        r.ChartState(p) = 1;
        r.ChartName(p) = QString();
        r.ChartSpareA(p) = 0;
        r.ChartSpareB(p) = 0;
    }
    // Unlike the loops above, this one starts at 0 and gives each table its own index as number.
    for (int t = 0; t <= 31; ++t) {
        // A simulation keeps the tables the user has switched on or off.
        if (!simulation) r.TableOpen(t) = 0;
        r.TableNo(t) = qint16(t);
        r.TableP1(t) = QString();
        r.TableP2(t) = QString();
        r.TableElapsed(t) = 0;
        r.TableRace(t) = 0;
    }
    // Outside simulation simulatorMinutes is ignored and a game counts 15 minutes.
    r.GameMinutes = simulation ? qint16(simulatorMinutes) : qint16(15);
    r.Tid = QStringLiteral("XXXXXXXX");
    r.WebLink = QString();
    for (int i = 1; i <= 5; ++i) r.Rule(i) = hall.Feature(i).raw(); // cut to 40 by the field
    r.CalcStamp = QString();
    r.CalcOrganizer = QString();
    r.CalcPrizePct = 100.0;
    r.BenefKind = 0;
    r.BenefName = QString();
    r.BenefAddress = QString();
    r.BenefCity = QString();
}
