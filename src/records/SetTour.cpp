#include "records/SetTour.h"

#include "players/RandomPositions.h"
#include "players/Registration.h"
#include "players/SlotFields.h"

#include "calcutta/CalcuttaPrizes.h"
#include "context/AppContext.h"
#include "platform/RecordFile.h"
#include "play/FinalResults.h"
#include "play/PlaceTexts.h"
#include "play/Status.h"
#include "records/DrawText.h"
#include "records/PlayerFile.h"
#include "records/PlayerRecord.h"
#include "records/Snapshot.h"
#include "records/TourCommands.h"
#include "records/TourName.h"
#include "records/ValueRange.h"
#include "setup/DrawDate.h"
#include "setup/Purse.h"
#include "setup/SetupOptions.h"
#include "setup/SetupWindowProcedures.h"
#include "setup/Validation.h"

#include <QDir>

namespace {

const QString loadErrorText = QStringLiteral(
    "An error occured while loading this tournament.  Please use the 'Email' button from the "
    "upcoming window and include the tournament file (xxx.tor) as an attachment.  We will "
    "investigate the problem promptly.");

// A failed step shows the loading message before the report, then SetTour goes on.
class LoadErrorSink : public ErrorSink {
public:
    void report(const RunError& e, const QString& tag) override {
        AppContext& c = ctx();
        c.msgBox(loadErrorText, Msg::OkOnly);
        if (c.errors) c.errors->report(e, tag);
    }
};

template <class F>
void step(F&& fn) {
    LoadErrorSink sink;
    errorguard::step(&sink, QStringLiteral("SetTour"), std::forward<F>(fn));
}

// The alias of player `id` in Player.plr; empty when the record is not there or holds none.
QString databaseAlias(const RecordFile& plr, int records, int id) {
    if (id < 1 || id > records) return {};
    const std::optional<QByteArray> bytes = plr.read(id);
    if (!bytes || bytes->size() != PlayerRecord::length) return {};
    PlayerRecord p;
    record::fromBytes(p, *bytes);
    return p.Alias.text();
}

// A player's alias changed in the database: the chart, the tables and the slot follow.
void takeNewAlias(TourRecord& r, int k, const QString& old, const QString& now) {
    ctx().msgBox(QStringLiteral("Please take note that Alias ") + old +
                     QStringLiteral(" has been changed to ") + now +
                     QStringLiteral(" since the last time this tournament was loaded.  This "
                                    "tournament will now reflect the new ID ") +
                     now + QLatin1Char('.'),
                 Msg::OkOnly);
    for (int p = 1; p <= 255; ++p)
        if (r.ChartName(p).text() == old) r.ChartName(p) = now;
    for (int t = 0; t <= 31; ++t) {
        if (r.TableP1(t).text() == old) r.TableP1(t) = now;
        if (r.TableP2(t).text() == old) r.TableP2(t) = now;
    }
    r.Alias(k) = now;
}

// The full file title when the one in memory is the record's, else the record's.

void setOptions(SetupModel& f, TourRecord& r) {
    using Box = SetupModel::Box;
    step([&] {
        if (r.GameType > 0) {
            setup::setOption(SetupOption::Game, r.GameType - 1);
            f.setOtherGameVisible(r.GameType == 4);
            f.setOtherGameText(r.GameType == 4 ? r.OtherGame.text() : QString());
        }
    });
    step([&] {
        if (r.Handicap > 0) setup::setOption(SetupOption::Handicap, r.Handicap - 1);
    });
    f.setFootnoteText(r.Comment.isEmpty() ? QString() : r.Comment.text());
    f.setAmount(Box::StartingPot, r.BreakPot >= 0 ? std::optional(r.BreakPot) : std::nullopt);
    f.setAmount(Box::EntryFee, r.EntryFee > -1 ? std::optional(r.EntryFee) : std::nullopt);
    f.setAmount(Box::AddedMoney, r.AddedMoney);
    step([&] {
        if (r.BreakOption > 0) setup::setOption(SetupOption::BreakPool, r.BreakOption - 1);
    });
    f.setAmount(Box::TicketCost, r.TicketCost);
    step([&] {
        if (r.CalcOption >= 1) setup::setOption(SetupOption::Calcutta, r.CalcOption - 1);
    });
}

// The registration list, slot by slot until the first free one; with the database, each
// player's alias is checked against Player.plr first.
void buildList(AppContext& c) {
    TourRecord& r = c.mytour;
    PlayersModel& players = c.players;
    players.clearRegistrations();
    const RecordFile plr(playerfile::path(c.dataPath), PlayerRecord::length);
    const int records = c.records.dbLinked ? plr.count() : 0;
    for (int k = 1; k <= 64 && r.Sex(k) >= 1; ++k) {
        step([&] {
            if (!c.records.dbLinked) return;
            const QString now = databaseAlias(plr, records, r.PlayerId(k));
            const QString old = r.Alias(k).text();
            // A record that cannot be read gives no alias: the slot keeps its own.
            if (!now.isEmpty() && now != old) takeNewAlias(r, k, old, now);
        });
        step([&] { players.addRegistration(RegisteredPlayer::of(r, k)); });
    }
    // The headings follow the players listed, with or without the database.
    step([&] { SetPositionLabels(players.registrationCount()); });
}

// Step 11: whose player database the tournament belongs to. False: refused.
bool bind(AppContext& c, int registrations, bool& refused) {
    TourRecord& r = c.mytour;
    FixedText<8> local;
    local = c.records.localDbId;
    if (r.DbId.raw() == u"NEWTOURN" || registrations == 0) {
        r.DbId = c.records.localDbId;
        c.records.dbLinked = true;
        return true;
    }
    // A player database that cannot be read is not another PC's: say what is wrong with it.
    const QString path = playerfile::path(c.dataPath);
    const playerfile::Problem problem = playerfile::problem(path);
    const QString where = QStringLiteral("The player database ") + QDir::toNativeSeparators(path) +
                          QLatin1Char(' ') + problem.text;
    if (r.DbId == local) {
        c.records.dbLinked = true;
        // Its id was read off the file's first bytes, but no record can be trusted.
        if (problem.kind == playerfile::Problem::Kind::Damaged)
            c.msgBox(where + QStringLiteral(", so the players registered in the ") +
                         r.TourName.text() +
                         QStringLiteral(" tournament cannot be found in it: their aliases are "
                                        "not checked, and their results cannot be recorded "
                                        "until a good copy of Player.plr is put back."),
                     Msg::OkOnly | Msg::Exclamation);
        return true;
    }
    c.records.dbLinked = false;
    const QString a =
        problem ? where + QStringLiteral(", so the ") + r.TourName.text() +
                      QStringLiteral(" tournament cannot be matched with the player database "
                                     "it was set up with.")
                : QStringLiteral("The ") + r.TourName.text() +
                      QStringLiteral(" tournament was not created and setup using the Player "
                                     "Database currently residing on this PC.");
    if (r.inSetup()) {
        refused = true;
        c.msgBox(a + QStringLiteral("  Since registrations already exist and the tournament is "
                                    "not yet in progress, it can only be loaded using the "
                                    "original 'Player.plr' database.  A new tournament will "
                                    "now open..."),
                 Msg::OkOnly);
        return false;
    }
    c.msgBox(a + QStringLiteral("  The tournament can still be accessed, but without database "
                                "support.  Hit the 'Print' icon and select 'Player list' to "
                                "retrieve vital tournament data."),
             Msg::OkOnly);
    return true;
}

// Step 21: the champion panel and the save menus; the status line is SetPubStat's, which ran
// just before. True when the tournament awaits the confirmation of its final results.
bool showState(AppContext& c) {
    TourRecord& r = c.mytour;
    FrameState& w = c.app.frame;
    if (r.closed()) {
        c.chart.EndPos = 999;
        const QString champion = c.chart.model.caption(r.single() ? 127 : 255);
        QString calcWinner;
        step([&] { calcWinner = settleChampionCalcutta(u"####0.00"); });
        w.showChampion(champion, r.TourName.text(), calcWinner);
        w.setCaption(MenuItem::mnuSave, QStringLiteral("Save tournament"));
        w.setEnabled(MenuItem::mnuSave, false);
        w.setEnabled(MenuItem::mnuSaveAs, false);
        return false;
    }
    w.hideChampion();
    switch (r.TourState) {
    case 0:
    case 1:
        w.setCaption(MenuItem::mnuSave, c.records.autoSave ? QStringLiteral("Auto save ON")
                                                           : QStringLiteral("Save tournament"));
        w.setEnabled(MenuItem::mnuSave, !c.records.autoSave);
        w.setEnabled(MenuItem::mnuSaveAs, r.inSetup());
        return false;
    case 2:
        c.chart.EndPos = r.single() ? 127 : 255;
        return !c.simulation();
    default: return false;
    }
}

// Whether play began is read off the chart, which the draw fills and every result changes,
// rather than off the one state field beside it: a drawn chart is in progress at least (the
// setup stays locked and no new draw can overwrite its results), a chart never drawn is in
// setup (a draw can be made). A rack shows only beside a match waiting for a table, both its
// cells ready; rack 127 also serves the second final, 128 against 254.
void keepPlayState(TourRecord& r) {
    using S = PosState;
    const auto is = [&](int p, S s) { return r.ChartState(p) == qint16(s); };
    bool drawn = false;
    for (int p = 1; p <= 255 && !drawn; ++p) drawn = !is(p, S::PosReset);
    if (drawn && r.inSetup()) r.TourState = 1;
    if (!drawn && r.started()) {
        r.TourState = 0;
        r.Closed = 0;
    }
    const auto ready = [&](int a, int b) { return is(a, S::PosReady) && is(b, S::PosReady); };
    for (int k = 1; k <= 251; k += 2) {
        const bool waits = ready(k, k == 127 ? 253 : k + 1) || (k == 127 && ready(128, 254));
        r.RackShown(k) = r.RackShown(k) != 0 && waits ? qint16(valuerange::FlagTrue) : 0;
    }
}

} // namespace

void sanitizeTour(TourRecord& r, const HallRecord& hall) {
    using namespace valuerange;
    keepIn(r.Elimination, 0, 2, 0);
    keepIn(r.GameType, 0, 4, 0);
    keepIn(r.Handicap, 0, 2, 0);
    keepIn(r.CalcOption, 0, 2, 0);
    keepIn(r.BreakOption, 0, 2, 0);
    keepIn(r.MaxEntries, 1, 64, 1);
    keepIn(r.MinEntries, 2, 64, 2);
    keepIn(r.TourState, 0, 2, 0);
    keepIn(r.WebStatus, -1, 4, -1);
    keepIn(r.GameMinutes, 1, 120, 15);
    keepIn(r.MixCount, 0, 32767, 0);
    keepIn(r.BreakDraws, 0, 32767, 0);
    if (r.TicketsToDraw != -1) keepIn(r.TicketsToDraw, 1, 99, -1);
    for (int k = 1; k <= 64; ++k) {
        keepIn(r.Sex(k), 0, 2, 0);
        keepIn(r.RegOrder(k), 0, MaxPlayers, 0);
        keepIn(r.Seeded(k), FlagTrue, 0, 0); // only -1 counts as seeded
    }
    for (int p = 1; p <= 255; ++p) keepIn(r.ChartState(p), 1, 7, 1);
    keepPlayState(r);
    for (int t = 0; t <= 31; ++t) {
        keepIn(r.TableRace(t), 0, RaceMax, 0);
        keepIn(r.TableNo(t), 0, TableNoMax, t);
        // A table without players has no match running.
        if (r.TableP1(t).isEmpty() && r.TableP2(t).isEmpty()) r.TableElapsed(t) = 0;
        keepIn(r.TableElapsed(t), 0, ElapsedMax, 0);
    }
    // A race or share outside its range takes what a new tournament would: the hall's.
    for (int i = 1; i <= 6; ++i) {
        qint16 standard = hall.Race(i);
        keepIn(standard, RaceMin, RaceMax, HallRecord::firstRunRace(i));
        keepIn(r.Race(i), RaceMin, RaceMax, standard);
    }
    double standardPct = hall.PrizePct;
    keepIn(standardPct, 0.0, PctMax, HallRecord::firstRunPrizePct);
    keepIn(r.PrizePct, 0.0, PctMax, standardPct);
    keepIn(r.CalcPrizePct, 1.0, PctMax, 100.0);
    keepAmountOrNotSet(r.EntryFee, FeeMax);
    keepAmountOrNotSet(r.BreakPot, PotMax);
    keepIn(r.AddedMoney, 0.0, AddedMax, 0.0);
    keepIn(r.TicketCost, 0.0, TicketCostMax, 0.0);
    for (int k = 1; k <= 64; ++k) {
        keepIn(r.PlayerId(k), 0, 32767, 0);
        keepIn(r.Tickets(k), 0, TicketsMax, 0);
        keepIn(r.Paid(k), 0.0, PaidMax, 0.0);
        keepIn(r.Wager(k), 0.0, WagerMax, 0.0);
        keepIn(r.CalcPrize(k), 0.0, CalcPrizeMax, 0.0);
    }
    for (int g = 1; g <= 127; ++g) {
        if (r.LoserGames(g) != -1) keepIn(r.LoserGames(g), 0, LoserGamesMax, -1);
        for (int i = 1; i <= 2; ++i)
            if (r.Score(g, i) != -1) keepIn(r.Score(g, i), 0, ScoreMax, -1);
    }
    for (int i = 1; i <= 640; ++i) keepIn(r.BreakTicket(i), 0, 32767, 0);
    keepIn(r.CalcShuffles, 0, 32767, 0);
    keepPayouts(r.PayTable);
    keepCalcutta(r.CalcD, 7);
    keepCalcutta(r.CalcS, 5); // columns 6 and 7 are not used
}

namespace {
// The windows' reset values, then the record made safe to show: values out of range put back,
// a player registered twice taken out.
void resetAndRepair(AppContext& c) {
    TourRecord& r = c.mytour;
    SetupModel& f = c.setup;
    PlayersModel& players = c.players;
    // The setup controls start from their reset values, as the reset of the windows leaves
    // them.
    step([&] {
        f.reset();
        players.resetRegistrations();
    });
    step([&] { sanitizeTour(r, c.myhall); });
    step([&] {
        if (slotfields::repair(r))
            c.msgBox(QStringLiteral("The registrations in this tournament file were damaged (a "
                                    "player registered twice); the second registration has been "
                                    "removed.  Please check the registration list."));
    });
}

// The tournament's name, dates, file, options and the shuffle count.
void showHeading(AppContext& c) {
    TourRecord& r = c.mytour;
    SetupModel& f = c.setup;
    PlayersModel& players = c.players;
    f.showTextBlock(false); // the highlights
    step([&] { c.records.tourDateText = drawtext::shortDate(r); });
    step([&] { c.records.file.moveToDataFolder(r, c.dataPath); });
    step([] { applyDrawDate(); });
    step([&] { f.SetCaption(c.hall, r); });
    step([&] { c.play.tables.selectMinutes(r.GameMinutes); });
    step([&] { players.setShuffleText(randomizedText(r.MixCount)); });
    setOptions(f, r);
}

// Whether the tournament can be used here with its registrations; `refused` when not.
bool bindRegistrations(AppContext& c, bool& refused) {
    TourRecord& r = c.mytour;
    bool result = false;
    int registrations = 0;
    step([&] {
        for (int k = 1; k <= 64; ++k)
            if (r.Sex(k) >= 1) ++registrations;
    });
    step([&] { result = bind(c, registrations, refused); });
    return result;
}

// The registration list, its first line selected, and the frame's caption.
void showRegistrations(AppContext& c) {
    PlayersModel& players = c.players;
    buildList(c);
    step([&] {
        if (players.registrationCount() > 0) players.setSelectedLine(0);
        players.setFrmRegist(registrationCaption(players.registrationCount()));
    });
}

// The prizes, races, entries and the lock, then the names, list totals and status drawn from
// them.
void showRules(AppContext& c) {
    TourRecord& r = c.mytour;
    SetupModel& f = c.setup;
    PlayersModel& players = c.players;
    f.setAmount(SetupModel::Box::PrizePercent, r.PrizePct);
    for (int i = 1; i <= 6; ++i) f.setRaceText(i - 1, QString::number(r.Race(i)));
    step([] { TourStat(); });
    step([&] {
        if (r.Elimination >= 1) setup::setOption(SetupOption::Elimination, r.Elimination - 1);
    });
    step([] { applyEntries(); });
    step([&] {
        setup::setOpenTo(0, r.OpenMen == -1);
        setup::setOpenTo(1, r.OpenWomen == -1);
        setup::setOpenTo(2, r.OpenPro == -1);
        setup::setOpenTo(3, r.OpenAmateur == -1);
        f.setLocked(r.locked());
    });
    step([] { setup::showLockState(); });
    step([&] { LoadData(); });
    step([&] { UpdateTourName(); });
    step([&] { players.UpList2(r, true); });
    step([&] { UpdateStatus(); });
}

// What a started tournament no longer allows, and its publishing state. True when it waits
// for its champion's confirmation.
bool showPlayState(AppContext& c) {
    TourRecord& r = c.mytour;
    SetupModel& f = c.setup;
    PlayersModel& players = c.players;
    bool awaiting = false;
    step([&] {
        if (r.started()) {
            players.setSeedMarkEnabled(false);
            f.setLocked(true);
            players.setRemoveEnabled(false);
            players.setRegisterEnabled(false);
            f.setReloadTableEnabled(false);
            c.app.frame.setEnabled(MenuItem::mnuRank, true);
        } else {
            players.setSeedMarkEnabled(true);
        }
    });
    step([&] { SetPubStat(); });
    step([&] { awaiting = showState(c); });
    return awaiting;
}

// The link to the published tournament, the house rules and the break-pool draw.
void showWebLinkAndRules(AppContext& c) {
    TourRecord& r = c.mytour;
    SetupModel& f = c.setup;
    PlayersModel& players = c.players;
    step([&] {
        // A link area never written (NULs) counts as blank, as the comment does.
        if (r.WebLink.isEmpty()) {
            f.setWebLink({});
            f.setWebStatusEnabled(2, false);
        } else {
            r.WebLink =
                c.myhall.InfoUrl.text() + QStringLiteral("webtour.php?tourid=") + r.Tid.text();
            f.setWebLink(r.WebLink.text());
        }
    });
    step([&] {
        for (int i = 1; i <= 5; ++i) f.setHighlight(i, r.Rule(i).text());
        players.setBreakDraws(r.BreakDraws);
        players.setTicketsToDraw(r.TicketsToDraw == -1 ? QString()
                                                       : QString::number(r.TicketsToDraw));
    });
}

// The record into the models, with every sound muted and the handlers' warnings off until it is
// in. `refused`: the tournament cannot be used here; `awaiting`: it waits for its champion's
// confirmation.
bool showRecord(AppContext& c, bool& awaiting, bool& refused) {
    const FlagScope mute(c.muteSounds);
    const FlagScope load(c.loading);
    resetAndRepair(c);
    showHeading(c);
    const bool result = bindRegistrations(c, refused);
    if (refused) return false;
    showRegistrations(c);
    showRules(c);
    awaiting = showPlayState(c);
    showWebLinkAndRules(c);
    return result;
}
} // namespace

bool SetTour() {
    AppContext& c = ctx();
    bool awaiting = false;
    bool refused = false;
    const bool result = showRecord(c, awaiting, refused);
    if (refused) return false;
    c.setup.showAllAnew();
    if (awaiting)
        c.msgBox(QStringLiteral("This tournament is currently awaiting final results "
                                "confirmation.  Please right click the current champion as "
                                "listed on the chart to close the tournament and register "
                                "results in individual player's record."),
                 Msg::OkOnly);
    // A closing that stopped before every result reached the history is finished now, once.
    if (c.mytour.historyPending() && c.records.dbLinked && !c.simulation())
        step([] {
            if (finishHistory()) SaveTour();
        });
    return result;
}
