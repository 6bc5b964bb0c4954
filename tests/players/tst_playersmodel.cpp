#include "support/RegistrationLines.h"
#include "players/PlayersModel.h"
#include "records/TourRecord.h"

#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

namespace {

// Every change signal of the model, each with its spy; what fired since the last look.
class Signals {
public:
    explicit Signals(PlayersModel& m) {
        add(m, "playerListChanged", &PlayersModel::playerListChanged);
        add(m, "cardChanged", &PlayersModel::cardChanged);
        add(m, "cardValuesChanged", &PlayersModel::cardValuesChanged);
        add(m, "historyChanged", &PlayersModel::historyChanged);
        add(m, "searchChanged", &PlayersModel::searchChanged);
        add(m, "registrationsReset", &PlayersModel::registrationsReset);
        add(m, "registrationAdded", &PlayersModel::registrationAdded);
        add(m, "registrationChanged", &PlayersModel::registrationChanged);
        add(m, "selectedLineChanged", &PlayersModel::selectedLineChanged);
        add(m, "totalsChanged", &PlayersModel::totalsChanged);
        add(m, "labelsChanged", &PlayersModel::labelsChanged);
        add(m, "entryCardChanged", &PlayersModel::entryCardChanged);
        add(m, "buttonsChanged", &PlayersModel::buttonsChanged);
    }
    // "name" for a signal without arguments, "name(i)" with its index, in the order fired
    // within each signal, signals in declaration order.
    QStringList take() {
        QStringList fired;
        for (auto& [name, spy] : m_spies) {
            for (const QList<QVariant>& args : *spy)
                fired << (args.isEmpty() ? name
                                         : name + QStringLiteral("(%1)").arg(args.at(0).toInt()));
            spy->clear();
        }
        return fired;
    }

private:
    template <class Signal>
    void add(PlayersModel& m, const char* name, Signal s) {
        m_spies.emplace_back(QString::fromLatin1(name), std::make_unique<QSignalSpy>(&m, s));
    }
    std::vector<std::pair<QString, std::unique_ptr<QSignalSpy>>> m_spies;
};

// A tournament of three registrations: Ann, Bob and Cy, with wagers, tickets and payments.
struct Registrations {
    Registrations() {
        r.EntryFee = 20;
        r.TicketCost = 2.5;
        r.BreakOption = 1;
        r.BreakPot = 10;
        const char* const aliases[] = {"Ann", "Bob", "Cy"};
        for (int k = 1; k <= 3; ++k) {
            r.Alias(k) = QLatin1String(aliases[k - 1]);
            r.Sex(k) = qint16(k == 1 ? 2 : 1);
            r.PlayerId(k) = qint16(10 + k);
            r.Wager(k) = 100.0 * k;
            r.Tickets(k) = qint16(k);
        }
        r.Paid(1) = 22.5; // 20 + 1 x 2.50: nothing due
        r.Paid(2) = 30;   // 25 due: overpaid by 5
        for (int k = 1; k <= 3; ++k) m.addRegistration(RegisteredPlayer::of(r, k));
        m.UpList2(r, true);
    }
    TourRecord r;
    PlayersModel m;
};

using Set = std::function<void(PlayersModel&)>;

} // namespace

Q_DECLARE_METATYPE(Set)

class TestPlayersModel : public QObject {
    Q_OBJECT
private slots:
    // A change of one registration rewrites its line alone: one line's signal and the totals,
    // nothing else; with nothing changed nothing is said at all.
    void oneLineChangedSaysOnlyThatLine() {
        Registrations f;
        Signals s(f.m);
        f.m.UpList2(f.r, true);
        QCOMPARE(s.take(), QStringList());
        f.r.Tickets(2) = 4;
        f.m.UpList2(f.r, true);
        QCOMPARE(s.take(), (QStringList{u"registrationChanged(1)"_qs, u"totalsChanged"_qs}));
        QCOMPARE(registrationLines(f.m)[1], registrationLine(RegisteredPlayer::of(f.r, 2)));
        // The selected line alone: a payment rewrites it and the balances due.
        f.m.setSelectedLine(2);
        QCOMPARE(s.take(), QStringList{u"selectedLineChanged(2)"_qs});
        f.m.UpList2(f.r, false);
        QCOMPARE(s.take(), QStringList());
        f.r.Paid(3) = 27.5;
        f.m.UpList2(f.r, false);
        QCOMPARE(s.take(), (QStringList{u"registrationChanged(2)"_qs, u"totalsChanged"_qs}));
        QCOMPARE(f.m.totals().balancesDue, 0.0);
        // The seed mark of one registration, one outside the list, the same value again.
        RegisteredPlayer seeded = *f.m.registration(1);
        seeded.seeded = true;
        f.m.setRegistration(1, seeded);
        f.m.setRegistration(1, seeded);
        f.m.setRegistration(4, seeded);
        f.m.setRegistration(0, seeded);
        QCOMPARE(s.take(), QStringList{u"registrationChanged(0)"_qs});
        QVERIFY(registrationLines(f.m)[0].startsWith(u"01=Ann"_qs));
        QCOMPARE(f.m.registrationCount(), 3);
    }

    // The totals are numbers: the Calcutta, the tickets, the balances still due, and the
    // cumulative pot with the ticket money, shown in their masks only when asked.
    void totalsAreNumbers_data() {
        QTest::addColumn<double>("startingPot");
        QTest::addColumn<double>("ticketCost");
        QTest::addColumn<int>("breakOption");
        QTest::addColumn<QString>("potBefore"); // "N/A": the option put it there
        QTest::addColumn<QString>("pot");
        QTest::newRow("pot and ticket money") << 10.0 << 2.5 << 1 << QString() << u"25.00"_qs;
        QTest::newRow("not set and no ticket money: blank")
            << -1.0 << 0.0 << 1 << u"N/A"_qs << QString();
        QTest::newRow("no break pool: N/A stays") << 0.0 << 0.0 << 2 << u"N/A"_qs << u"N/A"_qs;
        QTest::newRow("not chosen yet: the amount") << 0.0 << 1.0 << 0 << QString() << u"6.00"_qs;
    }
    void totalsAreNumbers() {
        QFETCH(double, startingPot);
        QFETCH(double, ticketCost);
        QFETCH(int, breakOption);
        QFETCH(QString, potBefore);
        Registrations f;
        const RegistrationTotals& t = f.m.totals();
        QCOMPARE(t.calcuttaTotal, 600.0);
        QCOMPARE(t.ticketsSold, 6);
        QCOMPARE(t.balancesDue, 27.5); // Cy's 20 + 3 x 2.50; Bob's credit does not count against it
        f.r.BreakPot = startingPot;
        f.r.TicketCost = ticketCost;
        f.r.BreakOption = qint16(breakOption);
        if (potBefore == u"N/A") f.m.setCumulativePot(CumulativePot::notAvailable());
        f.m.UpList2(f.r, true);
        QTEST(t.cumulativePot.text(), "pot");
        if (t.cumulativePot.shown == CumulativePot::Shown::Amount)
            QCOMPARE(t.cumulativePot.amount, startingPot + 6 * ticketCost);
    }

    // The reset empties the registration half and says so part by part; the player card and
    // the labels the tournament sets stay.
    void resetRegistrations() {
        Registrations f;
        f.m.setFrmRegist(u"Registration : 3 players"_qs);
        f.m.setShuffleText(u"Positions have not yet been randomized"_qs);
        f.m.setRegSlot(2);
        f.m.setEntryFee(20);
        f.m.setTicketsText(u"2"_qs);
        f.m.setRemoveEnabled(false);
        f.m.setCardState(CardState::Shown, 4);
        Signals s(f.m);
        f.m.resetRegistrations();
        QCOMPARE(s.take(), (QStringList{u"registrationsReset"_qs, u"totalsChanged"_qs, u"labelsChanged"_qs,
                                        u"entryCardChanged"_qs, u"buttonsChanged"_qs}));
        QCOMPARE(f.m.registrationCount(), 0);
        QCOMPARE(f.m.selectedLine(), -1);
        QVERIFY(f.m.totals() == RegistrationTotals{});
        QCOMPARE(f.m.frmRegist(), QString());
        QVERIFY(f.m.entryCard() == PlayersModel::EntryCard{});
        QVERIFY(f.m.removeEnabled());
        QCOMPARE(f.m.shuffleText(), u"Positions have not yet been randomized"_qs);
        QCOMPARE(f.m.card().state, std::optional<CardState>(CardState::Shown));
        QCOMPARE(f.m.card().id, 4);
        f.m.resetRegistrations();
        QCOMPARE(s.take(), QStringList());
    }

    // Each setter says its own part changed, once, and only when it did.
    void settersSayTheirPart_data() {
        QTest::addColumn<Set>("set");
        QTest::addColumn<QString>("fired");
        QTest::newRow("card state")
            << Set([](PlayersModel& m) { m.setCardState(CardState::EmptyDatabase); })
            << u"cardChanged"_qs;
        QTest::newRow("adding") << Set([](PlayersModel& m) { m.setAdding(true); })
                                << u"cardChanged"_qs;
        QTest::newRow("save") << Set([](PlayersModel& m) { m.setSaveEnabled(true); })
                              << u"cardChanged"_qs;
        QTest::newRow("card alias") << Set([](PlayersModel& m) { m.setCardAlias(u"Ann"_qs); })
                                    << u"cardChanged"_qs;
        QTest::newRow("selected line") << Set([](PlayersModel& m) { m.setPlayerListRow(2); })
                                       << u"playerListChanged"_qs;
        QTest::newRow("list off") << Set([](PlayersModel& m) { m.setPlayerListEnabled(false); })
                                  << u"playerListChanged"_qs;
        QTest::newRow("one card box") << Set([](PlayersModel& m) { m.setCardBox(1, u"Ann"_qs); })
                                      << u"cardValuesChanged"_qs;
        QTest::newRow("card on") << Set([](PlayersModel& m) { m.setCardEnabled(true); })
                                 << u"cardValuesChanged"_qs;
        QTest::newRow("results") << Set([](PlayersModel& m) { m.setHistory({u"Mar 5/08"_qs}); })
                                 << u"historyChanged"_qs;
        QTest::newRow("search box") << Set([](PlayersModel& m) {
            PlayersModel::SearchBox b = m.searchBox();
            b.text = u"ob"_qs;
            m.setSearchBox(b);
        }) << u"searchChanged"_qs;
        QTest::newRow("counter") << Set([](PlayersModel& m) { m.setBreakDraws(3); })
                                 << u"labelsChanged"_qs;
        QTest::newRow("total due") << Set([](PlayersModel& m) { m.setTotalDue(12.5); })
                                   << u"entryCardChanged"_qs;
        QTest::newRow("slot") << Set([](PlayersModel& m) { m.setRegSlot(1); })
                              << u"entryCardChanged"_qs;
        QTest::newRow("register") << Set([](PlayersModel& m) { m.setRegisterEnabled(false); })
                                  << u"buttonsChanged"_qs;
    }
    void settersSayTheirPart() {
        QFETCH(Set, set);
        QFETCH(QString, fired);
        PlayersModel m;
        Signals s(m);
        set(m);
        QCOMPARE(s.take(), QStringList{fired});
        set(m);
        QCOMPARE(s.take(), QStringList());
    }
};

QTEST_GUILESS_MAIN(TestPlayersModel)
#include "tst_playersmodel.moc"
