#include "records/NewTour.h"

void setNewTourValues(TourRecord& r, const QString& dataPath) {
    const QString title = QStringLiteral("Untitled.tor");
    r.DbId = QStringLiteral("NEWTOURN");
    r.FileTitle = title;
    r.TourName = QStringLiteral("Untitled");
    r.ConfirmResults = -1;
    r.FilePath = dataPath + title;
    r.DrawDay = QStringLiteral("xx");
    r.DrawMonth = QStringLiteral("xxxxxxxxx");
    r.DrawYear = QStringLiteral("xxxx");
    r.DrawTime = QStringLiteral("xx:xx xx");
    r.Elimination = 0;
    r.GameType = 0;
    r.OtherGame = QString();
    r.EntryFee = -1.0;
    for (int k = 1; k <= 64; ++k) {
        r.SlotSpare(k) = 0;
        r.EmailReg(k) = 0;
        r.Alias(k) = QString();
        r.PlayerId(k) = 0;
        r.Sex(k) = 0;
        r.RegOrder(k) = 0;
        r.Paid(k) = 0;
        r.CalcOwner(k) = QString();
        r.Wager(k) = 0;
        r.Tickets(k) = 0;
        r.Seeded(k) = 0;
        r.OwnerAddress(k) = QString();
        r.OwnerCity(k) = QString();
        r.OwnerContact(k) = QString();
        r.CalcMemo(k) = QString();
        r.WagerPaid(k) = 0;
        r.OwnerIdCard(k) = QString();
        r.CalcPrize(k) = 0;
    }
    r.CalcOption = 0;
    r.BreakOption = 0;
    r.TicketCost = 0.0;
    r.BreakPot = -1.0;
    r.TourState = 0;
    for (int p = 1; p <= 255; ++p) {
        r.ChartState(p) = 1;
        r.ChartName(p) = QString();
        r.ChartSpareA(p) = 0;
        r.ChartSpareB(p) = 0;
    }
    for (int k = 1; k <= 251; k += 2) r.RackShown(k) = 0;
    for (int t = 0; t <= 32; ++t) {
        r.TableOpen(t) = 0;
        r.TableNo(t) = qint16(t);
        r.TableP1(t) = QString();
        r.TableP2(t) = QString();
        r.TableElapsed(t) = 0;
        r.TableRace(t) = 0;
    }
    r.GameMinutes = 15;
    r.OpenMen = 0;
    r.OpenWomen = 0;
    r.OpenPro = 0;
    r.OpenAmateur = 0;
    r.MaxEntries = 1;
    r.SetupLocked = 0;
    r.Handicap = 0;
    r.MixCount = 0;
    r.Closed = 0;
    r.AddedMoney = 0.0;
    r.MinEntries = 2;
    r.Tid = QStringLiteral("XXXXXXXX");
    r.WebLink = QString();
    r.WebStatus = -1;
    r.BreakDraws = 0;
    r.TicketsToDraw = -1;
    for (int g = 1; g <= 127; ++g) {
        r.LoserGames(g) = -1;
        r.Score(g, 1) = -1;
        r.Score(g, 2) = -1;
    }
    r.CalcStamp = QString();
    r.CalcOrganizer = QString();
    r.CalcPrizePct = 100.0;
    r.BenefKind = 0;
    r.BenefName = QString();
    r.BenefAddress = QString();
    r.BenefCity = QString();
    r.CalcShuffles = 0;
    r.RecordScores = -1;
    r.RecordGames = -1;
    r.Comment = QString();
}
