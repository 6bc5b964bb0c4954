/*
 * Registers players in a tournament through the functions behind the window's controls, then
 * shuffles, draws, removes and sells break tickets. The functions take their input from shared
 * state: the card's player, the selected registration and the tournament record. The tests
 * therefore set that state first and read the outcome from the record, the list lines, the chart
 * and the messages. A player must be shown on the card before registering, and a registration must
 * be selected before its tickets are edited or it is removed. Slots count from 1 and list rows
 * from 0, so row 0 is slot 1.
 */
#include "support/RegistrationLines.h"
#include "chart/ChartTables.h"
#include "players/BreakPool.h"
#include "players/PlayerBook.h"
#include "players/Draw.h"
#include "players/RandomPositions.h"
#include "players/Registration.h"
#include "players/RemoveRegistration.h"
#include "players/SlotFields.h"
#include "support/TestContext.h"
#include "PlayerFiles.h"

#include <QDir>
#include <QTest>
#include <algorithm>
#include <functional>

namespace {

// A complete setup (Spring Open, men only, at most 16) and `n` registrations made through the
// Register button, players 11.. named P1.., then every message forgotten.
struct Registered {
    // The context comes first because the reference below is bound to what it owns.
    TestContext t;
    AppContext& c = t.app();
    explicit Registered(int n = 0) {
        t.completeHall();
        t.completeSetup();
        // The fee is set in the record and in the setup box alike, so that the two agree. Each
        // registration then owes 10.00.
        c.mytour.EntryFee = 10;
        c.setup.setAmount(SetupModel::Box::EntryFee, 10.00);
        for (int k = 1; k <= n; ++k) add(QStringLiteral("P%1").arg(k), 10 + k);
        t.messages.clear();
    }
    // Puts a player on the card without any database file. The buffer, the current id and the card
    // state must name the same player, since registering draws on all three. In the record's flags
    // -1 is yes and 0 is no.
    void show(const QString& alias, int id, bool male = true) {
        PlayerRecord p;
        p.Active = -1;
        p.Alias = alias;
        p.Male = male ? -1 : 0;
        p.Female = male ? 0 : -1;
        c.myplayer = p;
        c.players.curPlayerId = id;
        c.players.setCardState(CardState::Shown, id);
    }
    void add(const QString& alias, int id, bool male = true) {
        show(alias, id, male);
        players::registerCardPlayer();
    }
    TourRecord& r() { return c.mytour; }
};

// Every per-slot field of slot k holds a value that names k and the field.
void fillDistinct(TourRecord& r, int k) {
    // Slot 3 gets player 103, 1003 paid and "Owner 3", so a field left behind by a move shows
    // which slot it came from. The mail mark, the sex and the tickets have few values and repeat,
    // but differ between neighbouring slots. The amounts and the owner block a removal, so a test
    // that removes a slot must clear them first.
    r.EmailReg(k) = k % 2 ? -1 : 0;
    r.PlayerId(k) = qint16(100 + k);
    r.Sex(k) = k % 2 ? 1 : 2;
    r.RegOrder(k) = qint16(200 + k);
    r.Paid(k) = 1000 + k;
    r.CalcOwner(k) = QStringLiteral("Owner %1").arg(k);
    r.Wager(k) = 2000 + k;
    r.Tickets(k) = qint16(k % 10);
    r.Seeded(k) = 0;
    r.OwnerAddress(k) = QStringLiteral("Address %1").arg(k);
    r.OwnerCity(k) = QStringLiteral("City %1").arg(k);
    r.OwnerContact(k) = QStringLiteral("Contact %1").arg(k);
    r.CalcMemo(k) = QStringLiteral("Memo %1").arg(k);
    r.WagerPaid(k) = qint16(300 + k);
    r.OwnerIdCard(k) = QStringLiteral("Card %1").arg(k);
    r.Alias(k) = QStringLiteral("A%1").arg(k);
}

// The fields of slot k as one comparable text.
QString slotText(const TourRecord& r, int k) {
    // Takes in each field that fillDistinct sets. A new field per slot has to be added in both
    // places, or a move that forgets it goes unnoticed by the tests that compare these texts.
    return QStringList{QString::number(r.EmailReg(k)), r.Alias(k).raw(),
                       QString::number(r.PlayerId(k)), QString::number(r.Sex(k)),
                       QString::number(r.RegOrder(k)), QString::number(r.Paid(k)),
                       r.CalcOwner(k).raw(), QString::number(r.Wager(k)),
                       QString::number(r.Tickets(k)), QString::number(r.Seeded(k)),
                       r.OwnerAddress(k).raw(), r.OwnerCity(k).raw(), r.OwnerContact(k).raw(),
                       r.CalcMemo(k).raw(), QString::number(r.WagerPaid(k)),
                       r.OwnerIdCard(k).raw()}
        .join(u'|');
}

} // namespace

// Tests that need a setup build their own Registered, so record, list and messages start afresh
// for each row.
class TestRegistration : public QObject {
    Q_OBJECT
private slots:
    // Each refusal shows its message and changes neither the list nor the slots.
    void refusals_data() {
        // Each row spoils one condition of a registration that would otherwise go through: three
        // men registered and a fourth, Cy, on the card.
        QTest::addColumn<std::function<void(Registered&)>>("arrange");
        QTest::addColumn<QString>("message");
        using A = std::function<void(Registered&)>;
        QTest::newRow("in progress")
            << A([](Registered& f) { f.r().TourState = 1; })
            << u"The draw took place and the tournament is now in progress. Registrations are "
               "no longer possible."_qs;
        QTest::newRow("completed") << A([](Registered& f) { f.r().TourState = 2; })
                                   << u"The draw took place and this tournament is now "
                                      "completed."_qs;
        QTest::newRow("no player on the card")
            << A([](Registered& f) { f.c.players.setCardState(CardState::NoPlayer); })
            << u"You must load a player from the Player database first."_qs;
        QTest::newRow("empty database")
            << A([](Registered& f) { f.c.players.setCardState(CardState::EmptyDatabase); })
            << u"You must load a player from the Player database first.  Select 'Add new "
               "player' to enter player's data."_qs;
        QTest::newRow("a new player")
            << A([](Registered& f) { f.c.players.setCardState(CardState::Adding, 20); })
            << u"You must save this new player before registering."_qs;
        // Three are registered already, so the limit counts as reached when the number equals it.
        QTest::newRow("maximum") << A([](Registered& f) { f.r().MaxEntries = 3; })
                                 << u"According to this tournament setup, you currently have "
                                    "the maximum number of players registered."_qs;
        QTest::newRow("a woman in a men's tournament")
            << A([](Registered& f) { f.show(u"Ann"_qs, 30, false); })
            << u"Ann is currently categorized as 'Female' in the player's database, and this "
               "tournament is open to Male only."_qs;
        QTest::newRow("a man in a women's tournament")
            << A([](Registered& f) {
                   // The setup is for men only, so both flags have to be turned round to make it a
                   // women's tournament.
                   f.r().OpenMen = 0;
                   f.r().OpenWomen = -1;
               })
            << u"Cy is currently categorized as 'Male' in the player's database, and this "
               "tournament is open to Female only."_qs;
        // The player is recognised by id 12, which add() gave to P2, and the position named is his
        // slot.
        QTest::newRow("already registered")
            << A([](Registered& f) { f.show(u"P2"_qs, 12); })
            << u"P2 is already registered to the Spring Open tournament, currently holding "
               "position 2"_qs;
    }
    void refusals() {
        QFETCH(std::function<void(Registered&)>, arrange);
        QFETCH(QString, message);
        Registered f(3);
        f.show(u"Cy"_qs, 30);
        // Runs after Cy is shown, so that a row can put another player or another state on the
        // card.
        arrange(f);
        const QStringList lines = registrationLines(f.c.players);
        // Copied after the row's change, because several rows alter the record themselves.
        const TourRecord before = f.r();
        players::registerCardPlayer();
        QCOMPARE(f.t.messages.texts(), QStringList{message});
        QCOMPARE(registrationLines(f.c.players), lines);
        // All 64 slots are compared, so a write into an unused slot is caught as well.
        for (int k = 1; k <= 64; ++k) QCOMPARE(slotText(f.r(), k), slotText(before, k));
    }

    // Registering fills the slots without a gap, the line as the list shows it.
    void registering() {
        Registered f(2);
        QCOMPARE(f.c.players.frmRegist(), u"Registration : 2 players"_qs);
        QCOMPARE(registrationLines(f.c.players),
                 (QStringList{u"01 P1           0   00   10.00 M"_qs,
                              u"02 P2           0   00   10.00 M"_qs}));
        QCOMPARE(registrationIds(f.c.players), (QList<int>{11, 12}));
        // The registration just made becomes the selected one.
        QCOMPARE(f.c.players.regSlot(), 2);
        QCOMPARE(f.r().RegOrder(2), qint16(2));
        // Sex 0 marks a free slot; the one after the last registration must still have it.
        QCOMPARE(f.r().Sex(3), qint16(0));
        // Two fees of 10.00 and nothing paid.
        QCOMPARE(f.c.players.totals().balancesDue, 20.0);
        Registered one(1);
        QCOMPARE(one.c.players.frmRegist(), u"Registration : 1 player"_qs);
    }

    // The entry card's tickets: 0..10, the old value back otherwise.
    void tickets_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("stored");
        QTest::addColumn<QStringList>("messages");
        QTest::newRow("in range") << u"4"_qs << 4 << QStringList{};
        QTest::newRow("ten") << u"10"_qs << 10 << QStringList{};
        QTest::newRow("eleven") << u"11"_qs << 2
                                << QStringList{u"A maximum of 10 tickets can be purchased.  Now "
                                               "resetting previous value..."_qs};
        QTest::newRow("negative") << u"-3"_qs << 2
                                  << QStringList{u"A minimum of 0 tickets can be purchased.  "
                                                 "Now resetting previous value..."_qs};
        // An emptied box counts as 0 and is no error, so the old value does not come back.
        QTest::newRow("empty") << QString() << 0 << QStringList{};
    }
    void tickets() {
        QFETCH(QString, typed);
        QFETCH(int, stored);
        QFETCH(QStringList, messages);
        Registered f(1);
        f.r().TicketCost = 2.5;
        // The old value is 2, so a restored value cannot be confused with the 0 that an empty box
        // stores.
        f.r().Tickets(1) = 2;
        // The record was changed directly, so the list has to be brought up to date before the
        // registration is picked.
        f.c.players.UpList2(f.r(), true);
        players::showRegistration(0);
        // Typed after the registration is picked, since picking it fills the entry card.
        // WrapBreakBought then checks the text and stores it in the selected slot.
        f.c.players.setTicketsText(typed);
        WrapBreakBought();
        QCOMPARE(f.r().Tickets(1), qint16(stored));
        QCOMPARE(f.t.messages.texts(), messages);
        QCOMPARE(f.c.players.entryCard().ticketsText, QString::number(stored));
        // Characters 20 and 21 of a line are the tickets in two digits: 4 reads "04" and 10 reads
        // "10". The entry card shows the same number without the zero.
        QCOMPARE(registrationLines(f.c.players)[0].mid(20, 2),
                 QString::number(stored).rightJustified(2, u'0'));
    }

    // A registration picked in the list brings its player onto the card; a player the
    // database list does not hold leaves the card as it was.
    void pickedRegistrationShowsItsPlayer() {
        Registered f;
        PlayersModel& m = f.c.players;
        players::openWith(m.playerFile, f.c.dataPath + QStringLiteral("Player.plr"),
                          players::fileOf({players::player(u"Amy"_qs), players::player(u"Bob"_qs),
                                           players::player(u"Cy"_qs)},
                                          3));
        // Fills the player list from the file. Until then rowOfPlayer has no rows to find these
        // players in.
        LoadBook();
        // Bob, player 2, takes slot 1 and Cy, player 3, takes slot 2.
        for (int id : {2, 3}) {
            players::showListedPlayer(m.list1.rowOfPlayer(id));
            players::registerCardPlayer();
        }
        QCOMPARE(m.registrationCount(), 2);
        // Amy is put on the card first, so that the pick below has something to change.
        players::showListedPlayer(m.list1.rowOfPlayer(1));
        players::showRegistration(0);
        QCOMPARE(m.curPlayerId, 2);
        QCOMPARE(m.playerListRow(), m.list1.rowOfPlayer(2));
        QCOMPARE(f.c.myplayer.Alias.text().trimmed(), u"Bob"_qs);
        // No player 99 is in the database. Picking the row still selects slot 2, but the card
        // stays on Bob.
        f.r().PlayerId(2) = 99;
        players::showRegistration(1);
        QCOMPARE(m.curPlayerId, 2);
        QCOMPARE(m.regSlot(), 2);
    }

    // Removing slot 2 of four moves slots 3 and 4 up with every field they hold; slot 4 is
    // left empty.
    void removalMovesEveryField() {
        Registered f(4);
        TourRecord& r = f.r();
        for (int k = 1; k <= 4; ++k) fillDistinct(r, k);
        // Slot 2 must be unpaid, without an owner and without a wager, or the removal is refused.
        r.Paid(2) = 0;
        r.CalcOwner(2) = QString();
        r.Wager(2) = 0;
        // Taken before the removal, as the texts that slots 2 and 3 must have afterwards.
        const QString third = slotText(r, 3), fourth = slotText(r, 4);
        players::showRegistration(1);
        players::removeRegistration();
        QCOMPARE(slotText(r, 2), third);
        QCOMPARE(slotText(r, 3), fourth);
        // The expected text of a free slot is made by the clearing function itself, so the test
        // does not depend on how each empty field reads.
        TourRecord empty;
        slotfields::clear(empty, 4);
        QCOMPARE(slotText(r, 4), slotText(empty, 4));
        QCOMPARE(f.c.players.registrationCount(), 3);
        // The number at the front belongs to the slot and the alias to the player: A3 now stands
        // as 02.
        QCOMPARE(registrationLines(f.c.players)[1].left(5), u"02 A3"_qs);
        // After a removal no registration is selected.
        QCOMPARE(f.c.players.regSlot(), 0);
    }

    void removalRefusals_data() {
        QTest::addColumn<double>("paid");
        QTest::addColumn<QString>("buyer");
        QTest::addColumn<double>("wager");
        QTest::addColumn<QString>("message");
        QTest::newRow("paid") << 5.0 << QString() << 0.0
                              << u"P1 has already paid 5.00 to this tournament.  Please clear the "
                                 "amount paid from the player's entry card before removing from "
                                 "the tournament."_qs;
        // A buyer alone blocks the removal, even for an amount of 0.00.
        QTest::newRow("buyer") << 0.0 << u"Jo"_qs << 0.0
                               << u"P1 has already been auctioned  to Jo for the amount of 0.00.  "
                                  "Please clear this information from the player's entry card "
                                  "using the Calcutta manager before removing from the "
                                  "tournament."_qs;
        // A wager alone blocks it too, and the message then leaves out the "to" and the name.
        QTest::newRow("wager") << 0.0 << QString() << 40.0
                               << u"P1 has already been auctioned  for the amount of 40.00.  "
                                  "Please clear this information from the player's entry card "
                                  "using the Calcutta manager before removing from the "
                                  "tournament."_qs;
    }
    void removalRefusals() {
        QFETCH(double, paid);
        QFETCH(QString, buyer);
        QFETCH(double, wager);
        QFETCH(QString, message);
        Registered f(2);
        f.r().Paid(1) = paid;
        f.r().CalcOwner(1) = buyer;
        f.r().Wager(1) = wager;
        // Selects slot 1, whose payment, buyer or wager was set above.
        players::showRegistration(0);
        players::removeRegistration();
        QCOMPARE(f.t.messages.texts(), QStringList{message});
        QCOMPARE(f.c.players.registrationCount(), 2);
    }

    // The shuffle moves only the non-seeded registrations among their own slots, each with its
    // whole set of fields, and one seed gives one order.
    void shuffleIsAPermutationOfTheFreeSlots() {
        // Shuffles eight registrations in a new context and returns their texts in slot order, so
        // two calls differ in nothing but the seed.
        auto shuffled = [](quint64 seed) {
            Registered f(8);
            f.t.random = ScriptedRandom(seed);
            for (int k = 1; k <= 8; ++k) fillDistinct(f.r(), k);
            // Slots 3 and 6 are held in place, which leaves six to shuffle. In the lists they have
            // index 2 and 5.
            f.r().Seeded(3) = f.r().Seeded(6) = -1;
            QStringList before;
            for (int k = 1; k <= 8; ++k) before.append(slotText(f.r(), k));
            MixAll();
            QStringList after;
            for (int k = 1; k <= 8; ++k) after.append(slotText(f.r(), k));
            // QCOMPARE leaves its function with a plain return, which a lambda that returns a list
            // does not allow. The inner lambda returns nothing and takes that return.
            [&] {
                QCOMPARE(after[2], before[2]);
                QCOMPARE(after[5], before[5]);
                QStringList a = after, b = before;
                std::sort(a.begin(), a.end());
                std::sort(b.begin(), b.end());
                // Equal once sorted means that no registration was lost, doubled or mixed with the
                // fields of another.
                QCOMPARE(a, b);
                QCOMPARE(f.r().MixCount, qint16(1));
                QCOMPARE(f.t.random.draws(), 36); // 6 free slots: 6 passes of 6
                // A seeded registration has "=" after its number where others have a space.
                QCOMPARE(registrationLines(f.c.players)[2].left(3), u"03="_qs);
            }();
            return after;
        };
        QCOMPARE(shuffled(5), shuffled(5));
        // That two seeds differ is checked for this pair only; other pairs could give the same
        // order by chance.
        QVERIFY(shuffled(5) != shuffled(6));
    }

    void shuffleNeedsTwoFreeSlots() {
        Registered f(2);
        // One of the two is seeded, which leaves a single free slot. The shuffle is refused and
        // not counted.
        f.r().Seeded(1) = -1;
        MixAll();
        QCOMPARE(f.t.messages.texts(),
                 QStringList{u"You need at least 2 non-seeded registered players to randomize."_qs});
        QCOMPARE(f.r().MixCount, qint16(0));
    }

    // Slot p on the draw-order position of p, byes on the rest, for every field size.
    void drawPlacesEverySlot() {
        for (int n = 2; n <= 64; ++n) {
            // The setup admits 16 players at most. For larger fields the limit is raised first and
            // the players are added after that, as the rest would be refused otherwise.
            Registered f(n <= 16 ? n : 0);
            if (n > 16) {
                f.r().MaxEntries = 64;
                for (int k = 1; k <= n; ++k) f.add(QStringLiteral("P%1").arg(k), 10 + k);
            }
            placeRegistrations(n);
            const ChartModel& chart = f.c.chart.model;
            for (int p = 1; p <= 64; ++p) {
                // drawOrder is read from index 1 and gives the chart position of slot p. With n =
                // 5, slots 1 to 5 give placed positions and 6 to 64 give byes.
                const int q = chart::drawOrder[size_t(p)];
                if (p <= n) {
                    QCOMPARE(chart.caption(q), QStringLiteral("P%1").arg(p));
                    QCOMPARE(chart.state(q), PosState::PosPlaced);
                    // Placing copies the alias to the chart and leaves the slot itself where it
                    // was.
                    QCOMPARE(f.r().Alias(p).text(), chart.caption(q));
                } else {
                    QCOMPARE(chart.state(q), PosState::PosBye);
                }
            }
        }
    }

    // What the shuffle count reads under the list (and after opening a tournament).
    void shuffleCountText_data() {
        QTest::addColumn<int>("mixCount");
        QTest::addColumn<QString>("text");
        QTest::newRow("never") << 0 << u"Positions have not yet been randomized"_qs;
        QTest::newRow("once") << 1 << u"Positions have been randomized 1 time."_qs;
        QTest::newRow("twice") << 2 << u"Positions have been randomized 2 times."_qs;
    }
    void shuffleCountText() {
        QFETCH(int, mixCount);
        QFETCH(QString, text);
        QCOMPARE(randomizedText(mixCount), text);
    }

    // Three tickets sold: a draw of at least as many lists every ticket sold, and says so.
    void breakPoolNoteWhenEveryTicketIsDrawn_data() {
        QTest::addColumn<int>("toDraw");
        QTest::addColumn<bool>("note");
        QTest::newRow("fewer than sold") << 2 << false;
        QTest::newRow("as many as sold") << 3 << true;
        QTest::newRow("more than sold") << 5 << true;
    }
    void breakPoolNoteWhenEveryTicketIsDrawn() {
        QFETCH(int, toDraw);
        QFETCH(bool, note);
        Registered f(3);
        TourRecord& r = f.r();
        // Gives the record a file in the test's own folder, since the draw saves the tournament.
        f.c.records.file.name(r, f.t.dir() + u"/Spring.tor"_qs, u"Spring.tor"_qs);
        r.BreakOption = 1;
        r.TicketsToDraw = qint16(toDraw);
        // Slots 1 and 3 hold 2 + 1 = 3 tickets and slot 2 none. The draw has to count tickets and
        // not players, though both come to 3 here.
        r.Tickets(1) = 2;
        r.Tickets(3) = 1;
        RandoBreak();
        QCOMPARE(r.BreakDraws, qint16(1));
        // Looks for this one message among those shown, as the draw may show others.
        QCOMPARE(f.t.messages.texts().contains(
                     u"Note that since only 3 tickets were sold.  Every ticket sold is listed on "
                     "the sequence."_qs),
                 note);
    }

    // The sequence holds every ticket sold, each holder as often as he bought; a failed save
    // keeps the sequence saved before.
    void breakPoolSequence() {
        Registered f(3);
        TourRecord& r = f.r();
        const QString file = f.t.dir() + u"/Spring.tor"_qs;
        f.c.records.file.name(r, file, u"Spring.tor"_qs);
        r.BreakOption = 1;
        // Only two are to be drawn, yet all 2 + 0 + 10 = 12 tickets must be in the sequence.
        r.TicketsToDraw = 2;
        r.TicketCost = 2;
        r.Tickets(1) = 2;
        r.Tickets(2) = 0;
        r.Tickets(3) = 10;
        RandoBreak();
        QCOMPARE(r.BreakDraws, qint16(1));
        QList<int> ids;
        // 64 slots with at most 10 tickets each make 640 places. A place that is not used holds 0.
        for (int i = 1; i <= 640; ++i)
            if (r.BreakTicket(i)) ids.append(r.BreakTicket(i));
        QCOMPARE(ids.size(), 12);
        QCOMPARE(r.BreakTicket(13), qint16(0));
        // The places hold player ids, not slots: 11 is slot 1 with two tickets and 13 is slot 3
        // with ten. That adds up to 12, so player 12, who bought none, is not among them.
        QCOMPARE(ids.count(11), 2);
        QCOMPARE(ids.count(13), 10);
        QCOMPARE(f.t.windows.shown(u"frmPrint 6"_qs), 1);

        // The next save cannot be written: a folder stands where the file goes.
        QList<qint16> saved;
        // Place 0 is kept and compared too, although no ticket is counted there.
        for (int i = 0; i <= 640; ++i) saved.append(r.BreakTicket(i));
        // The file has to go before a folder can take its name. That it can be removed also shows
        // that the first draw saved it.
        QVERIFY(QFile::remove(file));
        QVERIFY(QDir().mkpath(file));
        f.t.messages.clear();
        RandoBreak();
        // The failed draw is not counted, so the number still belongs to the sequence that was
        // kept.
        QCOMPARE(r.BreakDraws, qint16(1));
        for (int i = 0; i <= 640; ++i) QCOMPARE(r.BreakTicket(i), saved[i]);
        QVERIFY(f.t.messages.texts().contains(
            u"The tournament could not be saved, so the new break pool sequence was not kept.  "
            "The previous sequence stands."_qs));
    }

    // A damaged file's slots: a player's second registration dropped, the slots below moving
    // up; what stands after the first free slot is not listed and stays.
    void repairOfDamagedSlots() {
        TourRecord r;
        // Slot 4 stays free, which makes slot 5 the one standing after a gap.
        for (int k : {1, 2, 3, 5}) fillDistinct(r, k);
        // Slots 1 and 2 now both hold player 101. The first is kept and the second dropped, so
        // slot 3 moves to 2 and slot 3 becomes free.
        r.PlayerId(2) = r.PlayerId(1);
        const QString third = slotText(r, 3), fifth = slotText(r, 5);
        QVERIFY(slotfields::repair(r));
        QCOMPARE(slotText(r, 2), third);
        QCOMPARE(r.Sex(3), qint16(0));
        QCOMPARE(slotText(r, 5), fifth);
        // True means that something was changed. A second run finds nothing left to do, although
        // slot 5 still stands after the gap.
        QVERIFY(!slotfields::repair(r));
    }
};

QTEST_GUILESS_MAIN(TestRegistration)
#include "tst_registration.moc"
