/*
 * Checks what a blank tournament contains once it has been made: values taken from the hall, fixed
 * defaults, and leftovers of the record that was there before. LoadTour, ResetOperatingVariable
 * and mnuNew_Click take no context argument and act on the one owned by TestContext, so a
 * TestContext must exist before they are called. The tests first put old or opposite values into
 * the record and the screen models, then run one command and compare. Without that preparation a
 * field that was skipped could not be told from one that was set to its default.
 */
#include "records/HallCommands.h"
#include "records/TourCommands.h"
#include "records/LoadTour.h"
#include "records/WindowsRecorder.h"
#include "support/TestContext.h"

#include <QFile>
#include <QTest>
#include <functional>

// The values of one field (or of a range of its elements) of a tournament, as text.
using FieldValues = std::function<QStringList(const TourRecord&)>;
Q_DECLARE_METATYPE(FieldValues)

namespace {

// A hall as the first run leaves it, with a long feature line and an odd seventh race.
void firstRunHall(AppContext& c) {
    SetDefaultCalcutta();
    InitHall();
    // Set after InitHall so that the first-run values cannot replace them. The 60 characters are
    // longer than the 40 of a tournament rule, which shows the cut, and the seventh race shows
    // that the tournament takes six.
    c.myhall.Feature(2) = QString(60, u'f');
    c.myhall.Race(7) = 9;
}

// A record that held another tournament: every byte 0x5A.
void fillWithOldTournament(AppContext& c) {
    // In this pattern a 16-bit number reads 0x5a5a and a double is finite and not zero, so
    // leftovers are easy to recognise and differ from the defaults the tests expect.
    record::fromBytes(c.mytour, QByteArray(TourRecLen, '\x5a'));
}

// The hall the blank tournament copies from: first-run tables, with races, share and feature
// lines of its own.
HallRecord tableHall() {
    HallRecord h;
    h.setFirstRunValues(u"https://hall.example/"_qs, calcutta::builtinDouble(),
                        calcutta::builtinSingle());
    fillHallIdentity(h);
    const qint16 races[] = {5, 6, 7, 8, 9, 10, 11};
    for (int i = 1; i <= 7; ++i) h.Race(i) = races[i - 1];
    h.PrizePct = 42.5;
    // "Feature 1 " is ten characters, so six repeats fill a 60-character line exactly, and the 40
    // that a rule takes are four whole repeats.
    for (int i = 1; i <= 5; ++i) h.Feature(i) = QStringLiteral("Feature %1 ").arg(i).repeated(6);
    return h;
}

QString n(double v) {
    // Integers pass through double as well, which lets one helper print both kinds. The default
    // format keeps six significant digits: 12945 comes out whole, while a seven-digit value would
    // be rounded.
    return QString::number(v);
}
// f(i) for i = from, from + step, .. to.
template <class F>
QStringList over(int from, int to, int step, F f) {
    // Both ends are included when the step lands on them: from 1 to 251 by 2 gives 126 entries.
    // The step must be positive, or the loop does not end; a start beyond the end gives an empty
    // list.
    QStringList l;
    for (int i = from; i <= to; i += step) l << f(i);
    return l;
}
QStringList repeat(int count, const QString& v) {
    return QStringList(count, v);
}
QString blanks(int width) {
    return QString(width, u' ');
}

bool untouched(const char* bytes, int n) {
    // Looks at raw bytes because text() may trim or convert, which would hide a partly overwritten
    // field.
    for (int i = 0; i < n; ++i)
        if (bytes[i] != '\x5a') return false;
    return true;
}
} // namespace

class TestNewTour : public QObject {
    Q_OBJECT
private slots:
    void aNewTournamentTakesTheBlankAndHallValues() {
        TestContext t;
        AppContext& c = t.app();
        // Both are switched on beforehand so that the last two checks of this test prove that
        // LoadTour switched them off.
        c.setup.setCalcuttaManagerVisible(true);
        c.app.frame.setEnabled(MenuItem::mnuRank, true);
        firstRunHall(c);
        fillWithOldTournament(c);
        LoadTour(TourLoad::NewBlank);
        const TourRecord& r = c.mytour;

        QCOMPARE(r.DbId.text(), u"DBNOTSET"_qs); // bound to this computer's (missing) database
        // raw() shows the padding that text() drops: 12 characters of name and 18 blanks make up
        // the 30-character field.
        QCOMPARE(r.FileTitle.raw(), u"Untitled.tor"_qs + QString(18, u' '));
        QCOMPARE(r.TourName.text(), u"Untitled"_qs);
        QCOMPARE(r.FilePath.text(), c.dataPath + u"Untitled.tor"_qs);
        QCOMPARE(r.Tid.text(), u"XXXXXXXX"_qs);
        QCOMPARE(r.EntryFee, -1.0);
        QCOMPARE(r.BreakPot, -1.0);
        QCOMPARE(r.MaxEntries, qint16(1));
        QCOMPARE(r.MinEntries, qint16(2));
        QCOMPARE(r.TicketsToDraw, qint16(-1));
        QCOMPARE(r.WebStatus, qint16(-1));
        QCOMPARE(r.GameMinutes, qint16(15));
        QCOMPARE(r.CalcPrizePct, 100.0);
        QCOMPARE(r.PrizePct, c.myhall.PrizePct);
        for (int i = 1; i <= 6; ++i) QCOMPARE(r.Race(i), c.myhall.Race(i));
        QCOMPARE(r.Rule(2).text(), QString(40, u'f'));
        QCOMPARE(r.Rule(1).raw(), c.myhall.Feature(1).raw().left(40));
        // The loops start at 1 because row 0 and column 0 are not copied; further down they are
        // checked for their old contents.
        for (int cc = 1; cc <= 16; ++cc)
            for (int row = 1; row <= 8; ++row)
                QCOMPARE(r.PayTable(cc, row), c.myhall.dbltable(cc, row));
        for (int k = 1; k <= 6; ++k) {
            for (int j = 1; j <= 7; ++j) QCOMPARE(r.CalcD(j, k), c.myhall.CalcD(j, k));
            for (int j = 1; j <= 5; ++j) QCOMPARE(r.CalcS(j, k), c.myhall.CalcS(j, k));
        }
        for (int g = 1; g <= 127; ++g) {
            QCOMPARE(r.LoserGames(g), qint16(-1));
            QCOMPARE(r.Score(g, 1), qint16(-1));
            QCOMPARE(r.Score(g, 2), qint16(-1));
        }
        for (int p = 1; p <= 255; ++p) QCOMPARE(r.ChartState(p), qint16(1));
        for (int s = 1; s <= 64; ++s) {
            QCOMPARE(r.Sex(s), qint16(0));
            QCOMPARE(r.Alias(s).raw(), QString(8, u' '));
        }
        // Tables count from 0, unlike slots, games and chart positions, and each gets its own
        // index as its number. Element 32 exists in the arrays but is not reset.
        for (int tb = 0; tb <= 31; ++tb) {
            QCOMPARE(r.TableOpen(tb), qint16(0));
            QCOMPARE(r.TableNo(tb), qint16(tb));
        }

        // What a new tournament keeps of the one before.
        QVERIFY(untouched(r.Alias(0).data(), 8));
        // Index 0 of these arrays lies outside the range that the blank tournament fills, so it
        // still has the old pattern.
        QCOMPARE(r.Sex(0), qint16(0x5a5a));
        QCOMPARE(r.ChartState(0), qint16(0x5a5a));
        QCOMPARE(r.Score(7, 0), qint16(0x5a5a));
        QCOMPARE(r.LoserGames(0), qint16(0x5a5a));
        // Racks are reset at the odd positions 1, 3, .. 251, so an even one keeps its old value.
        QCOMPARE(r.RackShown(2), qint16(0x5a5a));
        QCOMPARE(r.Race(7), qint16(0x5a5a)); // the hall's seventh race is not taken
        QCOMPARE(r.Race(0), qint16(0x5a5a));
        QCOMPARE(r.TableOpen(32), qint16(0x5a5a));
        QVERIFY(untouched(r.TableP1(32).data(), 8));
        QCOMPARE(r.TableNo(32), qint16(0x5a5a));
        QCOMPARE(r.SlotReserve(2, 64), qint16(0x5a5a));
        QCOMPARE(r.SlotReserveFlag(3), qint16(0x5a5a));
        QCOMPARE(r.SpareWord, qint16(0x5a5a));
        QVERIFY(untouched(r.UploadTime.data(), 16));
        QCOMPARE(r.BreakTicket(100), qint16(0x5a5a));
        QCOMPARE(r.CalcS(6, 3), r.CalcS(7, 3)); // columns 6 and 7 keep their old bytes
        // Makes sure that the cell used as the reference in the neighbouring comparisons was not
        // cleared; otherwise several zeroed cells would agree with each other and the test would
        // pass for the wrong reason.
        QVERIFY(std::isnan(r.CalcS(6, 3)) || r.CalcS(6, 3) != 0);
        QCOMPARE(r.CalcD(0, 3), r.CalcS(6, 3));
        QCOMPARE(r.PayTable(0, 4), r.CalcS(6, 3));
        QCOMPARE(r.PayTable(5, 0), r.CalcS(6, 3));

        QCOMPARE(c.chart.EndPos, 0);
        QVERIFY(!c.app.frame.enabled(MenuItem::mnuRank));
        QVERIFY(!c.setup.calcuttaManagerVisible());
    }

    void newAfterAClosedTournament_data() {
        // Every value of a blank tournament, after one in which every field held a value of
        // its own.
        QTest::addColumn<FieldValues>("field");
        QTest::addColumn<QStringList>("expected");
        const HallRecord h = tableHall();
        // A row pairs a function that reads part of the record with the texts it should give. The
        // function runs later, in newAfterAClosedTournament, on a record made afresh for that row,
        // so a failure names one group of fields and does not hide the others.
        const auto row = [](const char* name, FieldValues f, const QStringList& expected) {
            QTest::newRow(name) << f << expected;
        };
        using R = const TourRecord&;
        const auto one = [](const QString& v) { return QStringList{v}; };
        row(
            "DbId, bound at once", [](R r) { return QStringList{r.DbId.raw()}; },
            one(u"HALLDB01"_qs));
        row(
            "FileTitle", [](R r) { return QStringList{r.FileTitle.raw()}; },
            one(u"Untitled.tor"_qs + blanks(18)));
        row(
            "TourName", [](R r) { return QStringList{r.TourName.text()}; }, one(u"Untitled"_qs));
        row(
            "ConfirmResults", [](R r) { return QStringList{n(r.ConfirmResults)}; }, one(u"-1"_qs));
        row(
            "SetupLocked", [](R r) { return QStringList{n(r.SetupLocked)}; }, one(u"0"_qs));
        // The draw is not set yet, and the placeholders fill their fields completely: 2, 9, 4 and
        // 8 characters.
        row("draw date and time",
            [](R r) {
                return QStringList{r.DrawDay.raw(), r.DrawMonth.raw(), r.DrawYear.raw(),
                                   r.DrawTime.raw()};
            },
            {u"xx"_qs, u"xxxxxxxxx"_qs, u"xxxx"_qs, u"xx:xx xx"_qs});
        row(
            "Elimination, GameType, Handicap",
            [](R r) {
                return QStringList{n(r.Elimination), n(r.GameType), n(r.Handicap)};
            },
            repeat(3, u"0"_qs));
        row(
            "OtherGame", [](R r) { return QStringList{r.OtherGame.raw()}; }, one(blanks(15)));
        row(
            "Comment", [](R r) { return QStringList{r.Comment.raw()}; }, one(blanks(250)));
        row(
            "CalcOption, BreakOption, BreakDraws",
            [](R r) {
                return QStringList{n(r.CalcOption), n(r.BreakOption), n(r.BreakDraws)};
            },
            repeat(3, u"0"_qs));
        row(
            "TicketsToDraw", [](R r) { return QStringList{n(r.TicketsToDraw)}; }, one(u"-1"_qs));
        row("TicketCost, BreakPot, EntryFee",
            [](R r) {
                return QStringList{n(r.TicketCost), n(r.BreakPot), n(r.EntryFee)};
            },
            {u"0"_qs, u"-1"_qs, u"-1"_qs});
        row(
            "MaxEntries", [](R r) { return QStringList{n(r.MaxEntries)}; }, one(u"1"_qs));
        row(
            "open to",
            [](R r) {
                return QStringList{n(r.OpenMen), n(r.OpenWomen), n(r.OpenPro), n(r.OpenAmateur)};
            },
            repeat(4, u"0"_qs));
        row(
            "MixCount, Closed",
            [](R r) {
                return QStringList{n(r.MixCount), n(r.Closed)};
            },
            repeat(2, u"0"_qs));
        row(
            "AddedMoney", [](R r) { return QStringList{n(r.AddedMoney)}; }, one(u"0"_qs));
        row(
            "MinEntries", [](R r) { return QStringList{n(r.MinEntries)}; }, one(u"2"_qs));
        row(
            "RecordScores, RecordGames",
            [](R r) {
                return QStringList{n(r.RecordScores), n(r.RecordGames)};
            },
            repeat(2, u"-1"_qs));
        row(
            "PrizePct", [](R r) { return QStringList{n(r.PrizePct)}; }, one(u"42.5"_qs));
        row(
            "WebStatus", [](R r) { return QStringList{n(r.WebStatus)}; }, one(u"-1"_qs));
        // Captured by value in the row below, because that function is stored and called after
        // this one has returned. The expected lists are computed at once, which is why their
        // lambdas may refer to the local hall.
        const auto payTable = [](const PayoutTable& t) {
            QStringList l;
            for (int c = 1; c <= 16; ++c)
                for (int r = 1; r <= 8; ++r) l << n(t(c, r));
            return l;
        };
        row(
            "PayTable(1..16, 1..8)", [payTable](R r) { return payTable(r.PayTable); },
            payTable(h.dbltable));
        // One running index covers the table row by row: i = 7 is (7, 1), i = 8 is (1, 2) and i =
        // 42 is (7, 6).
        row(
            "CalcD(1..7, 1..6)",
            [](R r) {
                return over(1, 42, 1,
                            [&](int i) { return n(r.CalcD(1 + (i - 1) % 7, 1 + (i - 1) / 7)); });
            },
            over(1, 42, 1, [&](int i) { return n(h.CalcD(1 + (i - 1) % 7, 1 + (i - 1) / 7)); }));
        row(
            "CalcS(1..5, 1..6)",
            [](R r) {
                return over(1, 30, 1,
                            [&](int i) { return n(r.CalcS(1 + (i - 1) % 5, 1 + (i - 1) / 5)); });
            },
            over(1, 30, 1, [&](int i) { return n(h.CalcS(1 + (i - 1) % 5, 1 + (i - 1) / 5)); }));
        // The three numbers of a game are joined without a separator, so an untouched game reads
        // "-1-1-1".
        row(
            "LoserGames, Score(g, 1), Score(g, 2)",
            [](R r) {
                return over(1, 127, 1, [&](int g) {
                    return n(r.LoserGames(g)) + n(r.Score(g, 1)) + n(r.Score(g, 2));
                });
            },
            repeat(127, u"-1-1-1"_qs));
        row("Race(1..6)", [](R r) { return over(1, 6, 1, [&](int i) { return n(r.Race(i)); }); },
            {u"5"_qs, u"6"_qs, u"7"_qs, u"8"_qs, u"9"_qs, u"10"_qs});
        row(
            "RackShown(1, 3, .. 251)",
            [](R r) { return over(1, 251, 2, [&](int k) { return n(r.RackShown(k)); }); },
            repeat(126, u"0"_qs));
        // Eleven numbers per slot are joined by commas, so a failing entry shows which of them is
        // wrong by its position.
        row(
            "slot numbers",
            [](R r) {
                return over(1, 64, 1, [&](int s) {
                    return QStringList{n(r.EmailReg(s)),  n(r.Seeded(s)),   n(r.Sex(s)),
                                       n(r.SlotSpare(s)), n(r.RegOrder(s)), n(r.PlayerId(s)),
                                       n(r.Paid(s)),      n(r.Wager(s)),    n(r.Tickets(s)),
                                       n(r.CalcPrize(s)), n(r.WagerPaid(s))}
                        .join(u',');
                });
            },
            repeat(64, u"0,0,0,0,0,0,0,0,0,0,0"_qs));
        // The blanks add up the widths of the seven texts in reading order, 183 characters in all.
        // Using raw() means that a field filled with anything but spaces shows up, as does one of
        // another width.
        row(
            "slot texts",
            [](R r) {
                return over(1, 64, 1, [&](int s) {
                    return r.Alias(s).raw() + r.CalcOwner(s).raw() + r.OwnerAddress(s).raw() +
                           r.OwnerCity(s).raw() + r.OwnerContact(s).raw() + r.CalcMemo(s).raw() +
                           r.OwnerIdCard(s).raw();
                });
            },
            repeat(64, blanks(8 + 25 + 30 + 30 + 30 + 35 + 25)));
        row(
            "CalcShuffles, TourState",
            [](R r) {
                return QStringList{n(r.CalcShuffles), n(r.TourState)};
            },
            repeat(2, u"0"_qs));
        // State 1, an eight-character blank name and the two spare numbers at zero, for positions
        // 1 to 255.
        row(
            "chart positions",
            [](R r) {
                return over(1, 255, 1, [&](int p) {
                    return n(r.ChartState(p)) + r.ChartName(p).raw() + n(r.ChartSpareA(p)) +
                           n(r.ChartSpareB(p));
                });
            },
            repeat(255, u"1"_qs + blanks(8) + u"00"_qs));
        row(
            "tables",
            [](R r) {
                return over(0, 31, 1, [&](int t) {
                    return QStringList{n(r.TableOpen(t)),  n(r.TableNo(t)),      r.TableP1(t).raw(),
                                       r.TableP2(t).raw(), n(r.TableElapsed(t)), n(r.TableRace(t))}
                        .join(u',');
                });
            },
            over(0, 31, 1, [](int t) {
                return QStringList{u"0"_qs, n(t), blanks(8), blanks(8), u"0"_qs, u"0"_qs}.join(
                    u',');
            }));
        row(
            "GameMinutes", [](R r) { return QStringList{n(r.GameMinutes)}; }, one(u"15"_qs));
        row(
            "Tid", [](R r) { return QStringList{r.Tid.raw()}; }, one(u"XXXXXXXX"_qs));
        row(
            "WebLink", [](R r) { return QStringList{r.WebLink.raw()}; }, one(blanks(70)));
        // The hall's lines are 60 characters wide and the rules 40, so the expected text is cut in
        // the same way.
        row(
            "Rule(1..5)", [](R r) { return over(1, 5, 1, [&](int i) { return r.Rule(i).raw(); }); },
            over(1, 5, 1, [&](int i) { return h.Feature(i).raw().left(40); }));
        // CalcPrizePct is a fixed 100 here and does not follow the hall's PrizePct of 42.5, which
        // goes into the tournament's field of that name.
        row("Calcutta event",
            [](R r) {
                return QStringList{r.CalcStamp.raw(), r.CalcOrganizer.raw(), n(r.CalcPrizePct),
                                   n(r.BenefKind),    r.BenefName.raw(),     r.BenefAddress.raw(),
                                   r.BenefCity.raw()};
            },
            {blanks(12), blanks(30), u"100"_qs, u"0"_qs, blanks(30), blanks(30), blanks(30)});
        // What a new tournament keeps of the one before (values of distinct.tor).
        row("kept: Race(7), UploadTime, SpareWord",
            [](R r) {
                return QStringList{n(r.Race(7)), r.UploadTime.text(), n(r.SpareWord)};
            },
            {u"12945"_qs, u"TCW-UploadTime"_qs, u"13022"_qs});
    }
    void newAfterAClosedTournament() {
        QFETCH(FieldValues, field);
        QFETCH(QStringList, expected);
        TestContext t;
        WindowsRecorder w;
        AppContext& c = t.app();
        c.windows = &w;
        // With a database id present the new record is bound to it at once; the first test has
        // none and gets DBNOTSET instead.
        c.records.localDbId = QStringLiteral("HALLDB01");
        // Has to be in place before mnuNew_Click, which copies the hall's races, tables, share and
        // feature lines into the new record.
        c.myhall = tableHall();
        QFile f(QStringLiteral(MAROVEX_FIXTURES "/distinct.tor"));
        QVERIFY(f.open(QIODevice::ReadOnly));
        record::fromBytes(c.mytour, f.readAll());
        c.mytour.Closed = -1; // nothing is saved
        c.mytour.TourState = 2;
        mnuNew_Click();
        // Counts the windows asked for through the recorder: the command opens the setup once, and
        // the next check shows that it asked the user nothing.
        QCOMPARE(w.setupShown, 1);
        QVERIFY(t.messages.shown().isEmpty());
        QCOMPARE(field(c.mytour), expected);
        // The path: the data folder and the title with its padding, cut to the field.
        QCOMPARE(c.mytour.FilePath.raw(),
                 (c.dataPath + u"Untitled.tor"_qs + blanks(18)).leftJustified(100, u' ', true));
    }

    void theResetRunsInItsOrder() {
        TestContext t;
        AppContext& c = t.app();
        // Everything from here to the call is moved away from its reset value: a player on the
        // chart and at a table, a lit rack, a locked setup, a registration, a running state. A
        // setting left at its default would make the matching check below pass without proving
        // anything.
        c.chart.model.setCaption(5, u"Ann"_qs);
        c.chart.model.setState(5, PosState::PosReady);
        c.chart.model.setRackShown(5, true);
        c.chart.EndPos = 127;
        c.chart.model.setHotRack(5);
        c.players.setRegSlot(3);
        c.players.numPlayers = 12;
        c.mytour.TourState = 2;
        c.setup.setLocked(true);
        c.setup.setEliminationEnabled(false);
        c.players.setRemoveEnabled(false);
        c.players.addRegistration({});
        c.play.tables.setPlayers(4, u"Ann"_qs, u"Bob"_qs);
        c.play.tables.setPlayersShown(4, true);
        ResetOperatingVariable();
        QCOMPARE(c.app.frame.caption(MenuItem::mnuMess), u"Tournament in setup"_qs);
        const SetupModel& setup = c.setup;
        QVERIFY(!setup.locked() && setup.eliminationChoice().enabled && c.players.removeEnabled());
        QCOMPARE(c.players.registrationCount(), 0);
        // Covers the full set of tables although just table 4 was showing players, so the reset
        // may not turn another one on.
        for (int tb = 0; tb < 32; ++tb) QVERIFY(!c.play.tables.playersShown(tb));
        QVERIFY(c.play.tables.player1(4).isEmpty());
        QVERIFY(!c.inCode);
        QVERIFY(c.chart.model.isBlank(5));
        QCOMPARE(c.chart.model.state(5), PosState::PosReset);
        QVERIFY(!c.chart.model.rackShown(5));
        QCOMPARE(c.chart.EndPos, 0);
        // Zero stands for no hot rack and, in the next check, for no registration slot, as
        // positions and slots count from 1.
        QCOMPARE(c.chart.model.hotRack(), 0);
        QCOMPARE(c.players.regSlot(), 0);
        QCOMPARE(c.players.numPlayers, 0);
        QCOMPARE(c.mytour.TourState, qint16(0));
    }

    void simulationKeepsTheTablesAndTakesItsMinutes() {
        TestContext t;
        AppContext& c = t.app();
        firstRunHall(c);
        // An open simulation changes two results of NewBlank: the table flags are not cleared, and
        // the game length comes from the simulation's choice, 35, instead of the usual 15. The
        // flag set on table 3 also has to reach the table model.
        c.play.sim.setOpen(true);
        c.play.sim.setMinutesIndex(6); // 35 minutes
        c.mytour.TableOpen(3) = -1;
        LoadTour(TourLoad::NewBlank);
        QCOMPARE(c.mytour.TableOpen(3), qint16(-1));
        QVERIFY(c.play.tables.isOn(3));
        QCOMPARE(c.mytour.GameMinutes, qint16(35));
    }

    void aLongDataFolderIsCutInThePath() {
        TestContext t;
        AppContext& c = t.app();
        firstRunHall(c);
        // One slash, 88 letters and the six characters of "/Data/" make 95, which leaves five of
        // the 100 in FilePath for the title: "Untit".
        c.dataPath = u"/"_qs + QString(88, u'd') + u"/Data/"_qs; // 95 characters
        LoadTour(TourLoad::NewBlank);
        QCOMPARE(c.mytour.FilePath.raw(), c.dataPath + u"Untit"_qs);
    }

    void otherArgumentsOnlyReset_data() {
        QTest::addColumn<TourLoad>("what");
        QTest::newRow("the record shown again") << TourLoad::ShowAgain;
        QTest::newRow("only reset") << TourLoad::ResetOnly;
    }
    void otherArgumentsOnlyReset() {
        QFETCH(TourLoad, what);
        TestContext t;
        AppContext& c = t.app();
        firstRunHall(c);
        fillWithOldTournament(c);
        // Zero is what ResetOperatingVariable leaves in TourState. Starting from it keeps that
        // write from showing up as a difference in the byte comparison for ResetOnly.
        c.mytour.TourState = 0;
        c.mytour.ChartState(9) = 4;
        c.mytour.ChartName(9) = u"Ann"_qs;
        c.mytour.FilePath = u"/elsewhere/Friday.tor"_qs;
        const QByteArray before = record::toBytes(c.mytour);
        LoadTour(what);
        if (what == TourLoad::ResetOnly) {
            // The two arguments part here. ResetOnly clears the chart on screen and leaves the
            // record as it was, name at position 9 included.
            QCOMPARE(record::toBytes(c.mytour), before);
            QVERIFY(c.chart.model.isBlank(9));
        } else {
            // ShowAgain fills the chart from the record, so state 4 appears as PosReady. It also
            // moves the path into the current data folder; the title is still the old fill
            // pattern, so just the start of the path is compared.
            QCOMPARE(c.chart.model.caption(9), u"Ann"_qs);
            QCOMPARE(c.chart.model.state(9), PosState::PosReady);
            QVERIFY(c.mytour.FilePath.text().startsWith(c.dataPath));
        }
    }

    // The blank tournament is made again from a changed hall only while nothing changed it
    // since it was made and it has no name of its own.
    void anUntouchedBlankTournamentIsMadeAgain_data() {
        // The function stands for whatever happens between making the blank and changing the hall;
        // an empty one means that nothing did.
        QTest::addColumn<std::function<void(AppContext&)>>("meanwhile");
        QTest::addColumn<bool>("renewed");
        QTest::newRow("untouched") << std::function<void(AppContext&)>([](AppContext&) {})
                                   << true;
        QTest::newRow("a value changed")
            << std::function<void(AppContext&)>([](AppContext& c) { c.mytour.EntryFee = 20; })
            << false;
        QTest::newRow("a player placed")
            << std::function<void(AppContext&)>(
                   [](AppContext& c) { c.mytour.ChartName(9) = u"Ann"_qs; })
            << false;
        QTest::newRow("given a name")
            << std::function<void(AppContext&)>(
                   [](AppContext& c) { setTourFile(c.dataPath + u"Friday.tor"_qs, u"Friday"_qs); })
            << false;
    }
    void anUntouchedBlankTournamentIsMadeAgain() {
        QFETCH(std::function<void(AppContext&)>, meanwhile);
        QFETCH(bool, renewed);
        TestContext t;
        AppContext& c = t.app();
        firstRunHall(c);
        LoadTour(TourLoad::NewBlank);
        // Taken before meanwhile runs, as this is the state that renewUntouchedBlankTour compares
        // the record with. Taken later, it would include the change, and an edited tournament
        // would look untouched.
        const QByteArray blank = tourImage();
        meanwhile(c);
        // Lets the refused cases prove that the record was left exactly as the user had it, not
        // merely that false was returned.
        const QByteArray changed = tourImage();
        c.myhall = tableHall();

        QCOMPARE(renewUntouchedBlankTour(blank), renewed);
        if (renewed) {
            QCOMPARE(c.mytour.Race(1), qint16(5));
            QCOMPARE(c.mytour.PrizePct, 42.5);
            // Four repeats make 40 characters, and text() drops the blank at the end, leaving 39.
            QCOMPARE(c.mytour.Rule(1).text(), u"Feature 1 Feature 1 Feature 1 Feature 1"_qs);
        } else {
            QCOMPARE(tourImage(), changed);
        }
    }
};

QTEST_APPLESS_MAIN(TestNewTour)
#include "tst_newtour.moc"
