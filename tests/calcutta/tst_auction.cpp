// The auction without a window: choosing a competitor, the wager card's rules, registering,
// changing and returning a sale.
#include "support/RegistrationLines.h"
#include "AuctionFixture.h"

#include <QFile>
#include <QSignalSpy>
#include <QTest>
#include <functional>

using Step = std::function<void(Auction&)>;

// Drives an Auction through the calls a window would make and checks three things: the tournament
// record, the texts the auction offers for display and the messages it raised. Most tests create a
// Registered fixture first, as it supplies the context the Auction works in, then open the
// auction, choose a competitor, type into the card and register. What is set in the record before
// opening shows in the list; what is changed afterwards tests what the auction reads again at each
// call. The data-driven tests carry those later changes or actions as Step functions.
class TestAuction : public QObject {
    Q_OBJECT
private slots:
    // The list is in slot order and names each competitor; no card is on the block yet.
    void opensOnTheRegistrations() {
        // The sale and the started state go into the record before the auction opens, so the list,
        // the status line and the total are all built from them. Bob's 150 is the only wager and
        // therefore the whole total.
        Registered f;
        f.c.mytour.Wager(2) = 150;
        f.c.mytour.CalcOwner(2) = u"Joe Buyer"_qs;
        f.c.mytour.TourState = 1;
        Auction a;
        open(a);
        QCOMPARE(a.competitors(), 4);
        // Without a buyer, twenty dashes fill the buyer column. The amount is right-aligned in
        // eight places after it, so 0.00 gets four blanks in front.
        QCOMPARE(a.competitorLines.at(0), u"Ann     (M) ___ Full Name 1          --------------------    0.00"_qs);
        QCOMPARE(a.competitorLines.at(1), u"Bob     (F) ___ Full Name 2          Joe Buyer             150.00"_qs);
        QCOMPARE(a.competitorIds, (QVector<int>{1, 2, 3, 4}));
        QCOMPARE(a.AuctionIndex, -1);
        QVERIFY(!a.WagerPending);
        QCOMPARE(a.statusLine, u"Tournament currently in progress, Calcutta closed."_qs);
        QCOMPARE(a.summary.wagersTotal, u"150.00"_qs);
        QVERIFY(f.t.messages.texts().isEmpty());
    }

    // Lines and header as the list and the window print them: long values stay whole and
    // shift what follows, a game not set leaves two blanks, a blank inquiry ends at the phone.
    void linesAndHeader() {
        // No fixture is needed here: the line and header functions get the records they print as
        // arguments.
        TourRecord r;
        r.Sex(1) = 2;
        r.CalcOwner(1) = u"Bartholomew Fitzgerald-Smythe"_qs;
        r.Wager(1) = 123456;
        PlayerRecord p = players::player(u"Ace"_qs, u"Alexandria Montgomery-Wells"_qs, false);
        p.Handicap = u"ABCDEF"_qs;
        // Both names are cut at 20 characters, while the handicap and the amount are printed
        // whole. 123456.00 takes nine places where the column has eight, so it touches the buyer's
        // name and makes the line one longer.
        QCOMPARE(calcutta::competitorLine(r, 1, p),
                 u"Ace     (F) ABCDEF Alexandria Montgomer Bartholomew Fitzgera123456.00"_qs);
        HallRecord h;
        fillHallIdentity(h);
        r.TourName = u"Spring"_qs;
        r.DrawDay = u"05"_qs;
        r.DrawMonth = u"March"_qs;
        r.DrawYear = u"2008"_qs;
        const std::array<QString, 3> lines = calcutta::headerLines(r, h);
        QCOMPARE(lines.at(0), u"Corner Pocket Spring  Billiard Tournament"_qs);
        QCOMPARE(lines.at(1), u"Draw: 05 March 2008 /         "_qs);
        QCOMPARE(lines.at(2), h.Hall.text() + u" "_qs + h.Street.text() + u", "_qs + h.City.text() +
                                  u", "_qs + h.State.text() + u" "_qs + h.Phone.text());
        QVERIFY(!lines.at(2).contains(u"Inquiry"_qs));
    }

    // Without a usable Player.plr the list and the card come from the tournament's aliases.
    void withoutAUsableDatabase_data() {
        QTest::addColumn<QByteArray>("file"); // empty: none
        QTest::addColumn<QString>("message"); // a part of it
        QTest::newRow("missing") << QByteArray() << u"is not there"_qs;
        QTest::newRow("damaged") << QByteArray(100, 'x') << u"damaged"_qs;
    }
    void withoutAUsableDatabase() {
        QFETCH(QByteArray, file);
        QFETCH(QString, message);
        // The fixture is told not to write the database, so Player.plr is just what the row gives:
        // no file at all, or a hundred bytes that cannot be read as one.
        Registered f({u"Ann"_qs, u"Bob"_qs}, false);
        if (!file.isEmpty()) writeFile(f.c.dataPath + u"Player.plr"_qs, file);
        Auction a;
        open(a);
        QCOMPARE(f.t.messages.texts().size(), 1);
        QVERIFY2(f.t.messages.texts().first().contains(message), qPrintable(f.t.messages.texts().first()));
        QVERIFY(a.competitorLines.at(1).startsWith(u"Bob     (F) ___ "_qs));
        QVERIFY(a.chooseCompetitor(1));
        fillCard(a, u"joe"_qs, u"25"_qs);
        QVERIFY(a.RegisterWager(true));
        QCOMPARE(a.blockCaption, u"SOLD: Bob"_qs);
        QCOMPARE(f.c.mytour.Wager(2), 25.0);
        // Registering must neither create nor rewrite the database. QFile gives size 0 for a
        // missing file as well as an empty one, so the existence check below is needed to tell
        // them apart.
        QCOMPARE(QFile(f.c.dataPath + u"Player.plr"_qs).size(), qint64(file.size()));
        QCOMPARE(QFile::exists(f.c.dataPath + u"Player.plr"_qs), !file.isEmpty());
    }

    // The slot comes from the list item's player id, whatever the aliases say; a competitor no
    // slot holds any longer is refused and the card stays where it was.
    void slotByPlayerId_data() {
        QTest::addColumn<QStringList>("aliases");
        QTest::addColumn<Step>("afterLoad");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("slot"); // 0: refused
        // Three equal aliases: a search by name would stop at slot 1, while the id of the third
        // line leads to slot 3.
        QTest::newRow("duplicate aliases")
            << QStringList{u"Sam"_qs, u"Sam"_qs, u"Sam"_qs} << Step{} << 2 << 3;
        QTest::newRow("aliases missing from the tournament")
            << QStringList{u"Ann"_qs, u"Bob"_qs, u"Cy"_qs}
            << Step{[](Auction&) { for (int k = 1; k <= 3; ++k) ctx().mytour.Alias(k) = QString(); }}
            << 1 << 2;
        // After the swap the slots hold ids 3, 2, 1. The first line still carries id 1, which now
        // sits in slot 3.
        QTest::newRow("moved to another slot")
            << QStringList{u"Ann"_qs, u"Bob"_qs, u"Cy"_qs}
            << Step{[](Auction&) { std::swap(ctx().mytour.PlayerId(1), ctx().mytour.PlayerId(3)); }}
            << 0 << 3;
        // Slot 2 now holds id 9, so id 2 of the second line is found nowhere and the choice is
        // refused.
        QTest::newRow("no slot holds it")
            << QStringList{u"Ann"_qs, u"Bob"_qs, u"Cy"_qs}
            << Step{[](Auction&) { ctx().mytour.PlayerId(2) = 9; }} << 1 << 0;
    }
    void slotByPlayerId() {
        QFETCH(QStringList, aliases);
        QFETCH(Step, afterLoad);
        QFETCH(int, index);
        QFETCH(int, slot);
        Registered f(aliases);
        Auction a;
        open(a);
        // The first competitor goes on the block before the change, so that a refusal has a card
        // to stay on. In the row that swaps ids the same line is then chosen twice, and its slot
        // must be looked up again instead of staying 1.
        QVERIFY(a.chooseCompetitor(0));
        if (afterLoad) afterLoad(a);
        // Drops what opening and the first choice may have said, so the counts below concern the
        // second choice alone.
        f.t.messages.clear();
        QCOMPARE(a.chooseCompetitor(index), slot != 0);
        if (slot == 0) {
            QCOMPARE(f.t.messages.texts().size(), 1);
            QVERIFY(f.t.messages.texts().first().startsWith(u"No registration of this tournament holds"_qs));
            QCOMPARE(a.AuctionIndex, 0);
            QCOMPARE(a.listIndex, 0);
            // A wager now goes to the competitor still on the card.
            fillCard(a, u"joe"_qs, u"40"_qs);
            QVERIFY(a.RegisterWager(true));
            QCOMPARE(ctx().mytour.Wager(1), 40.0);
            QCOMPARE(ctx().mytour.Wager(2), 0.0);
            return;
        }
        QCOMPARE(a.AuctionSlot, slot);
        QCOMPARE(a.AuctionIndex, index);
        // The heading numbers the line in the list, not the slot: the competitor moved to slot 3
        // is still # 1.
        QCOMPARE(a.cardHeading.at(0), u"# %1"_qs.arg(index + 1));
        QVERIFY(f.t.messages.texts().isEmpty());
    }

    // What choosing shows: the history newest first, the caption by sale and state, the
    // randomize reminder before any shuffle, sound 104 for an unsold competitor before play.
    void choosingShowsTheCompetitor() {
        Registered f;
        f.c.app.soundOff = false;
        // Overrides the fixture's single shuffle; a count of 0 is what brings the randomize
        // reminder.
        f.c.mytour.MixCount = 0;
        PlayerRecord p = players::player(u"Ann"_qs, u"Ann Full"_qs);
        p.Handicap = u"A+"_qs;
        HistoryEntry h;
        h.Used = -1;
        h.Date = u"Mar 05/08"_qs;
        h.Prize = 25;
        h.Place = u"1st place"_qs;
        h.Tour = u"Spring"_qs;
        // The same entry is changed and stored again as the second one. History(2) is the later
        // tournament and must be listed first.
        p.History(1) = h;
        h.Prize = 0;
        h.Place = u"5th - 6th place"_qs;
        h.Date = u"Apr 02/08"_qs;
        p.History(2) = h;
        QList<PlayerRecord> records{p, players::player(u"Bob"_qs), players::player(u"Cy"_qs)};
        // Replaces the fixture's database before the auction opens, so that Ann's record carries
        // the handicap and the history.
        writeFile(f.c.dataPath + u"Player.plr"_qs, players::fileOf(records, 3, u"ABC12345"_qs));
        f.c.mytour.CalcOwner(2) = u"Joe"_qs;
        f.c.mytour.Wager(2) = 20;
        f.c.mytour.CalcPrize(2) = 12.5;
        Auction a;
        open(a);
        QVERIFY(a.chooseCompetitor(0));
        QCOMPARE(a.blockCaption, u"Now auctionning: Ann"_qs);
        QCOMPARE(a.historyCaption, u"Ann's tournament history"_qs);
        // A prize of 0 prints as dashes, and a shared place loses the word "place": "5th - 6th
        // place" becomes "5th - 6th".
        QCOMPARE(a.history, (QStringList{u"Apr 02/08   ----- 5th - 6th  Spring      "_qs,
                                        u"Mar 05/08   25.00  1st place Spring      "_qs}));
        QCOMPARE(f.t.sound.played().size(), 1);
        QVERIFY(f.t.messages.texts().first().startsWith(u"You should randomize"_qs));
        QVERIFY(a.chooseCompetitor(1));
        QCOMPARE(a.blockCaption, u"SOLD: Bob"_qs);
        QCOMPARE(a.cardHeading.at(2), u"12.50"_qs);
        QCOMPARE(a.wagerFields.at(Auction::WagerBox), u"20.00"_qs);
        QCOMPARE(f.t.sound.played().size(), 1); // a sold competitor plays nothing
        QCOMPARE(f.t.messages.texts().size(), 2);
        // Once play has started an unsold competitor is no longer announced as being auctioned;
        // the caption says there is no wager.
        f.c.mytour.TourState = 1;
        QVERIFY(a.chooseCompetitor(2));
        QCOMPARE(a.blockCaption, u"Cy, no wager."_qs);
        QVERIFY(!a.WagerPending);
    }

    // The SOLD picture answers whether the competitor has a buyer, whatever its alias reads.
    void soldPictureFollowsTheBuyer() {
        // The alias starts with the letters SOLD, so a test on the caption's text would take this
        // unsold competitor for a sold one.
        Registered f({u"SOLDIER"_qs, u"Bob"_qs});
        f.c.app.soundOff = false;
        f.c.mytour.CalcOwner(2) = u"Joe"_qs;
        f.c.mytour.Wager(2) = 20;
        f.c.mytour.TourState = 1; // no "Now auctionning" caption: the alias leads
        Auction a;
        open(a);
        QVERIFY(a.chooseCompetitor(0));
        QCOMPARE(a.blockCaption, u"SOLDIER, no wager."_qs);
        QVERIFY(!a.sold);
        // True means the picture sounded, which it does only while the competitor has no buyer.
        QVERIFY(a.Image2_MouseDown());
        QVERIFY(a.chooseCompetitor(1));
        QVERIFY(a.sold);
        QVERIFY(!a.Image2_MouseDown());
    }

    // Register wager info: its checks in order, each with its text and the box to correct.
    void registering_data() {
        QTest::addColumn<int>("tourState");
        QTest::addColumn<double>("registered"); // the slot's wager before
        QTest::addColumn<QString>("buyer");
        QTest::addColumn<QString>("wager");
        // 0 queues no answer, for rows in which no question is expected.
        QTest::addColumn<int>("answer"); // to the return question
        QTest::addColumn<bool>("result");
        QTest::addColumn<QString>("message"); // its start
        // -2 leaves the focus unchecked.
        QTest::addColumn<int>("focus");
        QTest::addColumn<double>("stored");
        QTest::addColumn<QString>("caption");
        QTest::newRow("sold") << 0 << 0.0 << u"  JOE  o'BRIEN "_qs << u"150"_qs << 0 << true
                              << QString() << -2 << 150.0 << u"SOLD: Bob"_qs;
        QTest::newRow("name only")
            << 0 << 0.0 << u"Joe"_qs << u""_qs << 0 << false
            << u"You must supply the wager's AMOUNT to register"_qs << int(Auction::WagerBox)
            << 0.0 << u"Now auctionning: Bob"_qs;
        QTest::newRow("amount only")
            << 0 << 0.0 << u""_qs << u"20"_qs << 0 << false
            << u"You must supply the wager's NAME to register"_qs << int(Auction::NameBox) << 0.0
            << u"Now auctionning: Bob"_qs;
        // An amount of 0 counts as missing. With both missing, the focus goes to the name box, the
        // first to fill in.
        QTest::newRow("neither") << 0 << 0.0 << u""_qs << u"0"_qs << 0 << false
                                 << u"You must supply the Wager's NAME and AMOUNT waged at"_qs
                                 << int(Auction::NameBox) << 0.0 << u"Now auctionning: Bob"_qs;
        // An empty card for a competitor already sold is taken as a wish to undo the sale, so a
        // question comes instead of the missing-name message. Yes clears the wager from 80 to 0.
        QTest::newRow("back up for auction")
            << 0 << 80.0 << u""_qs << u"0"_qs << int(Msg::Yes) << true
            << u"Bob was already auctionned to Old Buyer for the amount of 80.00. Would you like "
               "to return Bob back up for auction?."_qs
            << -2 << 0.0 << u"Now auctionning Bob"_qs;
        // No leaves the sale as it was: the call returns false, the 80 stays and the caption still
        // says SOLD.
        QTest::newRow("kept sold") << 0 << 80.0 << u""_qs << u"0"_qs << int(Msg::No) << false
                                   << u"Bob was already auctionned"_qs << -2 << 80.0
                                   << u"SOLD: Bob"_qs;
        // The buyer and amount in this row are not typed; they match what the card already shows.
        // Registering succeeds because only the contact details change.
        QTest::newRow("after the start, details only")
            << 1 << 80.0 << u"Old Buyer"_qs << u"80"_qs << 0 << true << QString() << -2 << 80.0
            << u"SOLD: Bob"_qs;
    }
    void registering() {
        QFETCH(int, tourState);
        QFETCH(double, registered);
        QFETCH(QString, buyer);
        QFETCH(QString, wager);
        QFETCH(int, answer);
        QFETCH(QString, message);
        QFETCH(int, focus);
        Registered f;
        TourRecord& r = f.c.mytour;
        // The earlier sale needs both values: the return question quotes the buyer and the amount.
        if (registered > 0) {
            r.Wager(2) = registered;
            r.CalcOwner(2) = u"Old Buyer"_qs;
        }
        Auction a;
        open(a);
        QVERIFY(a.chooseCompetitor(1));
        // The state changes only after the choice, so the card was filled as it is before play.
        r.TourState = qint16(tourState);
        // Before the start both boxes are emptied and then typed into, which replaces an earlier
        // sale's values. After the start they are left alone, as a changed name or wager would not
        // be a details-only edit.
        if (tourState == 0) {
            a.setBox(Auction::NameBox, QString());
            a.setBox(Auction::WagerBox, QString());
            fillCard(a, buyer, wager);
        }
        // These three are typed in every row, whatever the state. The blanks around the number are
        // there to be trimmed.
        a.typeBox(Auction::ContactBox, u"  555-0100 "_qs);
        a.typeBox(Auction::AddressBox, u"12 Main St"_qs);
        a.typeBox(Auction::CityBox, u"Springfield"_qs);
        // The spy starts after the card is filled, so the single request counted below comes from
        // registering.
        QSignalSpy focusSpy(&a, &Auction::focusRequested);
        if (answer) f.t.messages.answerNext(answer);
        f.t.messages.clear();
        QTEST(a.RegisterWager(true), "result");
        if (message.isEmpty())
            QVERIFY(f.t.messages.texts().isEmpty());
        else
            QVERIFY2(f.t.messages.texts().value(0).startsWith(message),
                     qPrintable(f.t.messages.texts().join(u'\n')));
        if (focus != -2) {
            QCOMPARE(focusSpy.size(), 1);
            QCOMPARE(focusSpy.first().first().toInt(), focus);
        }
        QTEST(r.Wager(2), "stored");
        QTEST(a.blockCaption, "caption");
        if (QTest::currentDataTag() == QByteArray("sold")) {
            // Typed as "  JOE  o'BRIEN ": outer blanks go, the double blank inside becomes one,
            // and each word gets one capital. Words end at blanks, so the b after the apostrophe
            // stays small.
            QCOMPARE(r.CalcOwner(2).text(), u"Joe O'brien"_qs);
            QCOMPARE(r.OwnerContact(2).text(), u"555-0100"_qs); // trimmed, not capitalised
            QCOMPARE(r.OwnerAddress(2).text(), u"12 Main St"_qs);
            QCOMPARE(r.OwnerCity(2).text(), u"Springfield"_qs);
            QCOMPARE(a.wagerFields.at(Auction::WagerBox), u"150.00"_qs);
            // One sale must show in every place that repeats it: the auction's list, the
            // registrations list, the running total and the summary.
            QVERIFY(a.competitorLines.at(1).contains(u"Joe O'brien           150.00"_qs));
            QVERIFY(registrationLines(f.c.players).at(1).startsWith(u"02 Bob        150"_qs));
            QCOMPARE(f.c.players.totals().calcuttaTotal, 150.0);
            QCOMPARE(a.summary.wagersTotal, u"150.00"_qs);
            QVERIFY(!a.WagerPending);
        }
        // A return clears the buyer and the rest of the card, including the contact typed just
        // before registering.
        if (QTest::currentDataTag() == QByteArray("back up for auction")) {
            QVERIFY(r.CalcOwner(2).isEmpty());
            QCOMPARE(a.paidChoice, 0);
            QVERIFY(a.wagerFields.at(Auction::ContactBox).isEmpty());
        }
    }

    // Nothing on the block, an edited table or a started tournament refuse the card.
    void refusals_data() {
        QTest::addColumn<int>("registrations");
        QTest::addColumn<bool>("choose");
        QTest::addColumn<bool>("editing");
        QTest::addColumn<int>("tourState");
        QTest::addColumn<Step>("action");
        QTest::addColumn<QString>("message");
        // A failed QVERIFY in a lambda returns from the lambda only, so refusals() still goes on
        // to compare the messages.
        const Step reg{[](Auction& a) { QVERIFY(!a.RegisterWager(true)); }};
        const Step press0{[](Auction& a) { QVERIFY(!a.boxPress(Auction::NameBox)); }};
        const Step edit{[](Auction& a) { QVERIFY(!a.RegisterWager(false)); }};
        QTest::newRow("nobody registered") << 0 << false << false << 0 << reg
            << u"You must first register some players using the tournament setup."_qs;
        QTest::newRow("nobody chosen") << 2 << false << false << 0 << reg
            << u"You must first select a competitor from the above listing and complete the "
               "wager information (Name and amount at the minimum)."_qs;
        QTest::newRow("table edited") << 2 << true << true << 0 << reg
            << u"Please complete your payout editing before going any further."_qs;
        // Called with false, RegisterWager is refused once play has started. Called with true, it
        // still accepts changed details then, as the last row of registering shows.
        QTest::newRow("edit after the start") << 2 << true << false << 1 << edit
            << u"Tournament started, no Calcutta modification allowed."_qs;
        QTest::newRow("press, nobody registered") << 0 << false << false << 0 << press0
            << u"There is currently no competitor registered to this tournament."_qs;
        QTest::newRow("press, nobody chosen") << 2 << false << false << 0 << press0
            << u"You must first select a competitor from the above listing."_qs;
        QTest::newRow("press on the name after the start") << 2 << true << false << 1 << press0
            << u"Tournament started, no Calcutta modification to player or wager allowed."_qs;
        // Choosing yes needs a sale to pay for: with an empty card the choice falls back to 0 and
        // the receipt stays off.
        QTest::newRow("yes with an empty card") << 2 << true << false << 0
            << Step{[](Auction& a) {
                   a.choosePaid(1);
                   QCOMPARE(a.paidChoice, 0);
                   QVERIFY(!a.receiptEnabled);
               }}
            << u"You must supply the Wager's NAME and AMOUNT waged."_qs;
        // The x is dropped with a message, leaving 15. Typing 90 replaces that, and 12345678 is
        // cut to 123456 silently: refusals() allows exactly one message for the whole step.
        QTest::newRow("letters in the amount") << 2 << true << false << 0
            << Step{[](Auction& a) {
                   a.typeBox(Auction::WagerBox, u"1x5"_qs);
                   QCOMPARE(a.wagerFields.at(Auction::WagerBox), u"15"_qs);
                   a.typeBox(Auction::WagerBox, u"90"_qs);
                   QCOMPARE(a.wagerFields.at(Auction::WagerBox), u"90"_qs);
                   a.typeBox(Auction::WagerBox, u"12345678"_qs); // six at most
                   QCOMPARE(a.wagerFields.at(Auction::WagerBox), u"123456"_qs);
               }}
            << u"Only Digits are accepted in this field."_qs;
        // Character 13 is Enter; the box refuses it and points to the register button.
        QTest::newRow("enter in a box") << 2 << true << false << 0
            << Step{[](Auction& a) { QVERIFY(!a.boxKey(Auction::MemoBox, QChar(13))); }}
            << u"Hit \"Register wager info\" once finish editing."_qs;
    }
    void refusals() {
        QFETCH(int, registrations);
        QFETCH(bool, choose);
        QFETCH(bool, editing);
        QFETCH(int, tourState);
        QFETCH(Step, action);
        // Takes the first 0 or 2 names, so one list serves the rows with nobody registered too.
        Registered f(QStringList{u"Ann"_qs, u"Bob"_qs}.mid(0, registrations));
        // Declared before the auction, which keeps a pointer to it, so that the table is destroyed
        // after its user.
        StubTable table;
        Auction a;
        a.setTable(&table);
        open(a);
        if (choose) QVERIFY(a.chooseCompetitor(0));
        // Editing and the started state are set only once the choice has gone through, so the
        // refusal under test comes from the action and not from choosing.
        table.isEditing = editing;
        f.c.mytour.TourState = qint16(tourState);
        f.t.messages.clear();
        action(a);
        QFETCH(QString, message);
        // Compares the whole list, so a second message fails the row just as a wrong one does.
        QCOMPARE(f.t.messages.texts(), QStringList{message});
        QCOMPARE(f.c.mytour.Wager(1), 0.0);
    }

    // Choosing another competitor with the card changed asks first; a registration that fails
    // keeps the first competitor on the block with its card.
    void pendingChangeOnChoosing() {
        Registered f;
        Auction a;
        open(a);
        QVERIFY(a.chooseCompetitor(0));
        // Typing alone marks the card as changed; the box need not be left first.
        a.typeBox(Auction::NameBox, u"Joe"_qs);
        QVERIFY(a.WagerPending);
        // Yes tries to register, which fails because the card has a name but no amount. The choice
        // of the third competitor then fails with it, and two messages remain: the question and
        // the reason.
        f.t.messages.answerNext(Msg::Yes);
        QVERIFY(!a.chooseCompetitor(2));
        // The question uses the full name from the database, where the captions use the alias.
        QCOMPARE(f.t.messages.texts().value(0), u"Save change to Full Name 1's wager info?"_qs);
        QVERIFY(f.t.messages.texts().value(1).startsWith(u"You must supply the wager's AMOUNT"_qs));
        QCOMPARE(a.AuctionIndex, 0);
        QCOMPARE(a.listIndex, 0);
        QCOMPARE(a.wagerFields.at(Auction::NameBox), u"Joe"_qs);
        QVERIFY(a.WagerPending);
        // No: the change is dropped and the other competitor comes up.
        f.t.messages.answerNext(Msg::No);
        QVERIFY(a.chooseCompetitor(2));
        QCOMPARE(a.AuctionSlot, 3);
        QVERIFY(a.wagerFields.at(Auction::NameBox).isEmpty());
        // Dropping the change must leave the record alone: the typed name never reached slot 1.
        QVERIFY(f.c.mytour.CalcOwner(1).isEmpty());
    }

    // The SOLD picture sounds only for a competitor on the block and not yet sold, sound on.
    void soldPicture() {
        Registered f;
        Auction a;
        open(a);
        // The fixture starts with the sound off, so the picture is silent even before anyone is
        // chosen.
        QVERIFY(!a.Image2_MouseDown()); // sound off
        f.c.app.soundOff = false;
        // This picture needs sound but no competitor, unlike the SOLD picture on the next line.
        QVERIFY(a.ImaStart_MouseDown());
        QVERIFY(!a.Image2_MouseDown()); // nobody chosen
        QVERIFY(a.chooseCompetitor(0));
        QVERIFY(a.Image2_MouseDown());
        fillCard(a, u"joe"_qs, u"10"_qs);
        QVERIFY(a.RegisterWager(true));
        QVERIFY(!a.Image2_MouseDown());
        // The start picture, choosing an unsold competitor and the SOLD picture give one sound
        // each, in that order. The refused presses and the registration add none.
        QCOMPARE(f.t.sound.played().size(), 3); // 108, 104, 107
    }
};

QTEST_GUILESS_MAIN(TestAuction)
#include "tst_auction.moc"
