/*
 * Drives the setup choices through setOption, setOpenTo and seededChanged, and checks the record,
 * the setup model, the messages, the click sound and the advice banner. A table row supplies
 * functions: one prepares the state, one performs the click under test and one judges the result.
 * Preparation runs under the loading flag so that it makes no sound and raises no banner, which
 * leaves both free to show what the click did. Two registered players are present in the table
 * cases because several options behave differently once somebody is entered.
 */
#include "records/PayoutTable.h"
#include "setup/SetupOptions.h"
#include "support/RegistrationLines.h"
#include "support/TestContext.h"

#include <QTest>
#include <functional>

namespace {
using Act = std::function<void()>;
using Check = std::function<bool(const AppContext&)>;

const QString auctioned =
    u"Some player have already been auctioned, please remove all auctions from individual "
    "entry cards using the Calcutta manager before removing the Calcutta option."_qs;
const QString ticketsSold =
    u"Some player have already purchased BreakPool tickets.  Removing this option will "
    "recalculate the balance due of each player accordingly, and reset their ticket purchased "
    "to 0.  A negative balance makes them eligible for an equivalent refund.  (You may want to "
    "'Print players list' before continuing.) Continue with removal of BreakPool from this "
    "tournament?"_qs;
const QString recalculate =
    u"The balance due of all registered players will now be recalculate..."_qs;

// Registers a man in slot 1 and a woman in slot 2.
void register2(AppContext& c) {
    for (int k = 1; k <= 2; ++k) {
        // The slot number doubles as the code: 1 for the man, 2 for the woman.
        c.mytour.Sex(k) = qint16(k);
        c.mytour.Alias(k) = QStringLiteral("P%1").arg(k);
        // The registration is built from the record's slot, so sex and alias have to be stored
        // first.
        c.players.addRegistration(RegisteredPlayer::of(c.mytour, k));
    }
}
} // namespace

class TestSetupOptions : public QObject {
    Q_OBJECT
private slots:
    // Each option stores its code, or is refused and put back; the click sounds unless refused.
    void options_data() {
        QTest::addColumn<Act>("prepare");
        QTest::addColumn<Act>("act");
        QTest::addColumn<QList<int>>("answers");
        QTest::addColumn<QStringList>("messages");
        QTest::addColumn<Check>("after");
        QTest::addColumn<bool>("sound");
        const Act none = [] {};
        // Choices count from 0 and the stored codes from 1, so index 3 becomes GameType 4. That
        // code also brings up the field for another game's name.
        QTest::newRow("game other")
            << none << Act([] { setup::setOption(SetupOption::Game, 3); }) << QList<int>()
            << QStringList()
            << Check([](auto& c) { return c.mytour.GameType == 4 && c.setup.otherGameVisible(); })
            << true;
        QTest::newRow("game 8 ball")
            << none << Act([] { setup::setOption(SetupOption::Game, 2); }) << QList<int>()
            << QStringList()
            << Check([](auto& c) { return c.mytour.GameType == 3 && !c.setup.otherGameVisible(); })
            << true;
        // Single elimination has fewer payout rows: row 2 already covers 3rd and 4th place, and
        // row 5 is hidden. The offset of 10 goes with this format, 0 with double elimination.
        QTest::newRow("single") << none
                                << Act([] { setup::setOption(SetupOption::Elimination, 0); })
                                << QList<int>() << QStringList() << Check([](auto& c) {
                                       return c.mytour.Elimination == 1 &&
                                              c.setup.eliminationOffset() == 10 &&
                                              c.setup.placeText(2) == u"3rd - 4th" &&
                                              !c.setup.payoutRowShown(5);
                                   })
                                << true;
        // Double elimination shows more rows: row 7 is visible and stands for places 13 to 16.
        QTest::newRow("double") << none
                                << Act([] { setup::setOption(SetupOption::Elimination, 1); })
                                << QList<int>() << QStringList() << Check([](auto& c) {
                                       return c.mytour.Elimination == 2 &&
                                              c.setup.eliminationOffset() == 0 &&
                                              c.setup.placeText(7) == u"13 to 16th" &&
                                              c.setup.payoutRowShown(7);
                                   })
                                << true;
        QTest::newRow("no handicap")
            << none << Act([] { setup::setOption(SetupOption::Handicap, 1); }) << QList<int>()
            << QStringList() << Check([](auto& c) { return c.mytour.Handicap == 2; }) << true;
        QTest::newRow("calcutta yes")
            << none << Act([] { setup::setOption(SetupOption::Calcutta, 0); }) << QList<int>()
            << QStringList() << Check([](auto& c) {
                   return c.mytour.CalcOption == 1 && c.setup.calcuttaManagerVisible();
               })
            << true;
        // Choosing Yes first makes the manager visible, so that the next row can see it disappear.
        const Act calcYes = [] { setup::setOption(SetupOption::Calcutta, 0); };
        QTest::newRow("calcutta no")
            << calcYes << Act([] { setup::setOption(SetupOption::Calcutta, 1); }) << QList<int>()
            << QStringList() << Check([](auto& c) {
                   return c.mytour.CalcOption == 2 && !c.setup.calcuttaManagerVisible();
               })
            << true;
        // One named buyer is enough to refuse the removal. The choice goes back to index 0, the
        // record keeps code 1, the manager stays visible and the inCode flag must be down again
        // afterwards.
        QTest::newRow("calcutta no, a buyer on slot 2") << Act([] {
            setup::setOption(SetupOption::Calcutta, 0);
            ctx().mytour.CalcOwner(2) = u"Joe"_qs;
        }) << Act([] {
            setup::setOption(SetupOption::Calcutta, 1);
        }) << QList<int>() << QStringList{auctioned} << Check([](auto& c) {
            return c.mytour.CalcOption == 1 && c.setup.calcuttaChoice().selected == 0 &&
                   c.setup.calcuttaManagerVisible() && !c.inCode;
        }) << false;
        // With no tickets sold the removal asks nothing. The price goes from 5 to 0 and the number
        // to draw from 3 to -1, while the pot of 40 is kept.
        QTest::newRow("break pool no, nothing sold") << Act([] {
            setup::setOption(SetupOption::BreakPool, 0);
            ctx().mytour.TicketCost = 5;
            ctx().mytour.TicketsToDraw = 3;
            ctx().mytour.BreakPot = 40;
        }) << Act([] {
            setup::setOption(SetupOption::BreakPool, 1);
        }) << QList<int>() << QStringList() << Check([](auto& c) {
            return c.mytour.BreakOption == 2 && c.mytour.TicketCost == 0 &&
                   c.mytour.TicketsToDraw == -1 && c.mytour.BreakPot == 40 &&
                   c.setup.amountText(SetupModel::Box::TicketCost) == u"0.00" &&
                   c.players.totals().cumulativePot.text() == u"N/A" && c.players.breakDraws() == 0;
        }) << true;
        // Three tickets in slot 2 are what makes the removal ask; without a ticket sold it goes
        // through silently.
        const Act sold = [] {
            setup::setOption(SetupOption::BreakPool, 0);
            ctx().mytour.TicketCost = 5;
            ctx().mytour.Tickets(2) = 3;
        };
        // No at the first question ends it: the choice returns to index 0 and the three tickets
        // stay.
        QTest::newRow("break pool no, sold, No")
            << sold << Act([] { setup::setOption(SetupOption::BreakPool, 1); })
            << QList<int>{Msg::No} << QStringList{ticketsSold} << Check([](auto& c) {
                   return c.mytour.BreakOption == 1 && c.setup.breakPoolChoice().selected == 0 &&
                          c.mytour.Tickets(2) == 3;
               })
            << false;
        // Two questions follow each other here. Cancelling the second must undo as much as a No to
        // the first, so the option and the tickets are checked for the same values as in the row
        // above.
        QTest::newRow("break pool no, sold, Yes, Cancel")
            << sold << Act([] { setup::setOption(SetupOption::BreakPool, 1); })
            << QList<int>{Msg::Yes, Msg::Cancel} << QStringList{ticketsSold, recalculate}
            << Check([](auto& c) {
                   return c.mytour.BreakOption == 1 && c.setup.breakPoolChoice().selected == 0 &&
                          c.mytour.Tickets(2) == 3;
               })
            << true; // the Yes handling runs again in full
        // Only after both confirmations do the tickets fall from 3 to 0, along with the price, and
        // the option takes code 2.
        QTest::newRow("break pool no, sold, Yes, OK")
            << sold << Act([] { setup::setOption(SetupOption::BreakPool, 1); })
            << QList<int>{Msg::Yes, Msg::Ok} << QStringList{ticketsSold, recalculate}
            << Check([](auto& c) {
                   return c.mytour.BreakOption == 2 && c.mytour.Tickets(2) == 0 &&
                          c.mytour.TicketCost == 0;
               })
            << false;
        // All four groups are switched on first, so that switching one off is a real change.
        const Act everyone = [] {
            for (int i = 0; i <= 3; ++i) setup::setOpenTo(i, true);
        };
        // Slot 1 holds a man, so the switch is refused: the box is checked again and the record
        // keeps -1, its value for yes.
        QTest::newRow("men off, a man registered")
            << everyone << Act([] { setup::setOpenTo(0, false); }) << QList<int>()
            << QStringList{u"Please remove all registered men from the tournament before "
                           "turning off this option."_qs}
            << Check([](auto& c) { return c.setup.openTo(0) && c.mytour.OpenMen == -1; }) << false;
        QTest::newRow("women off, a woman registered")
            << everyone << Act([] { setup::setOpenTo(1, false); }) << QList<int>()
            << QStringList{u"Please remove all registered Women from the tournament before "
                           "turning off this option."_qs}
            << Check([](auto& c) { return c.setup.openTo(1) && c.mytour.OpenWomen == -1; })
            << false;
        // The registered players do not block this group. The box stays off and the record goes to
        // 0 without a message.
        QTest::newRow("pro off") << everyone << Act([] { setup::setOpenTo(2, false); })
                                 << QList<int>() << QStringList() << Check([](auto& c) {
                                        return !c.setup.openTo(2) && c.mytour.OpenPro == 0;
                                    })
                                 << true;
    }
    void options() {
        QFETCH(Act, prepare);
        QFETCH(Act, act);
        QFETCH(QList<int>, answers);
        TestContext t;
        AppContext& c = t.app();
        // Sound has to be on, or the sound column could not tell a click from a refusal.
        c.app.soundOff = false;
        SetDefaultPayouts(c.mytour.PayTable, 2);
        register2(c);
        {
            // While loading is set, changes are made without sound or banner. The flag drops at
            // the end of this block, before the click under test.
            FlagScope quiet(c.loading);
            prepare();
        }
        // Guards the later check: a sound left over from the preparation would be taken for the
        // click's.
        QVERIFY(t.sound.played().isEmpty());
        // Answers are used in the order queued, so the first belongs to the first question the
        // click brings up.
        for (int a : answers) t.messages.answerNext(a);
        act();
        QTEST(t.messages.texts(), "messages");
        QFETCH(Check, after);
        // The row's own check looks at the record and the model together, so a choice put back in
        // one but not in the other fails here.
        QVERIFY(after(c));
        QFETCH(bool, sound);
        QCOMPARE(!t.sound.played().isEmpty(), sound);
        QVERIFY(c.setup.adviceVisible() == sound); // players are registered: the banner
    }

    // Only the mark of the selected slot's line changes.
    void seeded() {
        TestContext t;
        AppContext& c = t.app();
        register2(c);
        // Reads the line anew at each call, so it can be compared before and after a change. Index
        // 1 is the second registration, the woman in slot 2.
        const auto line = [&c] { return registrationLines(c.players)[1]; };
        const QString before = line();
        // seededChanged takes no slot number; it works on the slot selected here.
        c.players.setRegSlot(2);
        setup::seededChanged(true);
        QCOMPARE(c.mytour.Seeded(2), qint16(-1));
        // The mark is the third character: two characters are kept, '=' takes the place of the
        // next, and the rest from position 3 on must be unchanged.
        QCOMPARE(line(), before.left(2) + u'=' + before.mid(3));
        setup::seededChanged(false);
        QCOMPARE(c.mytour.Seeded(2), qint16(0));
        QCOMPARE(line(), before);
        {
            // With inCode set the record still takes the value, but the registration line is left
            // alone. That is why Seeded ends at -1 while the line has no mark.
            FlagScope quiet(c.inCode);
            setup::seededChanged(true);
        }
        QCOMPARE(c.mytour.Seeded(2), qint16(-1));
        QCOMPARE(line(), before);
    }

    // Selecting what is selected runs nothing; an index outside the group changes nothing.
    void sameOrOutside() {
        TestContext t;
        AppContext& c = t.app();
        c.app.soundOff = false;
        SetDefaultPayouts(c.mytour.PayTable, 2);
        setup::setOption(SetupOption::Elimination, 1);
        // The first choice may sound, so its count is the baseline; the three calls that follow
        // must add nothing to it.
        const int sounds = int(t.sound.played().size());
        setup::setOption(SetupOption::Elimination, 1);
        // Elimination has only the indexes 0 and 1, so 2 is outside the group and the record must
        // keep code 2 from index 1.
        setup::setOption(SetupOption::Elimination, 2);
        setup::setOption(SetupOption::Game, -1);
        QCOMPARE(int(t.sound.played().size()), sounds);
        QCOMPARE(c.mytour.Elimination, qint16(2));
        // Nothing was ever chosen for the game, and the refused -1 leaves it that way.
        QCOMPARE(c.setup.gameChoice().selected, -1);
    }
};

QTEST_GUILESS_MAIN(TestSetupOptions)
#include "tst_setupoptions.moc"
