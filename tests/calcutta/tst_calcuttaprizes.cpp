#include "../play/PlayFixture.h"
#include "calcutta/CalcuttaPrizes.h"
#include "setup/PlacePrize.h"

#include <QTest>
#include <functional>

namespace {
using Places = QList<double>; // places 1..8
using Play = std::function<void(Field&)>; // the matches played

Places placePrizes(const CalcuttaState& s) {
    Places p;
    for (int i = 1; i <= 8; ++i) p << s.CalcPlacePrize(i);
    return p;
}
Places placePcts(const CalcuttaState& s) {
    Places p;
    for (int i = 1; i <= 8; ++i) p << s.CalcPlacePct(i);
    return p;
}

// A tournament of n registrations whose wagers add up to `total` (one more wager lies beyond
// the registrations and never counts). Both Calcutta tables: range 2 up to 8 players pays
// place 1 everything; range 3 up to 16 pays `pcts`; no range takes more.
void registrations(AppContext& c, int elimination, int n, double total, double allotment,
                   const Places& pcts) {
    TourRecord& r = c.mytour;
    r.Elimination = qint16(elimination);
    r.CalcPrizePct = allotment;
    c.players.clearRegistrations();
    for (int k = 1; k <= n; ++k) {
        r.Wager(k) = k == 1 ? total - (n - 1) * 5.0 : 5.0;
        c.players.addRegistration({});
    }
    r.Wager(n + 1) = 1000;
    for (auto* t : {&r.CalcD, &r.CalcS}) {
        t->fill(0);
        (*t)(1, 2) = 8;
        (*t)(2, 2) = 100;
        (*t)(1, 3) = 16;
        for (int j = 0; j < pcts.size(); ++j) (*t)(2 + j, 3) = pcts[j];
    }
}
} // namespace

class TestCalcuttaPrizes : public QObject {
    Q_OBJECT
private slots:
    void settlement_data() {
        QTest::addColumn<int>("elimination");
        QTest::addColumn<int>("n");
        QTest::addColumn<double>("total");
        QTest::addColumn<double>("allotment");
        QTest::addColumn<Places>("pcts");
        QTest::addColumn<double>("pool");
        QTest::addColumn<Places>("prizes");
        QTest::addColumn<Places>("placePcts");
        // 31.5 rounds to the even 32, 15.75 to 16; the sum 106 is one above the pool.
        QTest::newRow("single, place 1 gives back")
            << 1 << 12 << 150.0 << 70.0 << Places{40, 30, 15, 0} << 105.0
            << Places{41, 32, 16, 16, 0, 0, 0, 0} << Places{40, 30, 15, 15, 0, 0, 0, 0};
        QTest::newRow("double, place 1 takes the rest")
            << 2 << 12 << 987.0 << 80.0 << Places{30, 20, 15, 10, 7.5, 5} << 789.0
            << Places{238, 158, 118, 79, 59, 59, 39, 39}
            << Places{30, 20, 15, 10, 7.5, 7.5, 5, 5};
        QTest::newRow("the pool is cut to whole units")
            << 2 << 12 << 1234.0 << 75.0 << Places{100} << 925.0
            << Places{925, 0, 0, 0, 0, 0, 0, 0} << Places{100, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("first place unpaid: it gets all")
            << 2 << 12 << 100.0 << 100.0 << Places{0, 50, 50} << 100.0
            << Places{100, 0, 0, 0, 0, 0, 0, 0} << Places{0, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("a place after an unpaid one counts for nothing")
            << 1 << 12 << 100.0 << 100.0 << Places{50, 0, 20} << 100.0
            << Places{100, 0, 0, 0, 0, 0, 0, 0} << Places{50, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("no registrations") << 2 << 0 << 0.0 << 100.0 << Places{30, 70} << 0.0
                                          << Places(8, 0) << Places{100, 0, 0, 0, 0, 0, 0, 0};
        QTest::newRow("format not set: the double table")
            << 0 << 12 << 100.0 << 100.0 << Places{40, 20, 10, 10, 5, 5} << 100.0
            << Places{40, 20, 10, 10, 5, 5, 5, 5} << Places{40, 20, 10, 10, 5, 5, 5, 5};
    }
    void settlement() {
        QFETCH(int, elimination);
        QFETCH(int, n);
        QFETCH(double, total);
        QFETCH(double, allotment);
        QFETCH(Places, pcts);
        TestContext t;
        AppContext& c = t.app();
        c.calcutta.CalcPlacePrize(8) = 99; // an earlier settlement's
        registrations(c, elimination, n, total, allotment, pcts);
        QTEST(GetCalcutta(), "pool");
        QTEST(placePrizes(c.calcutta), "prizes");
        QTEST(placePcts(c.calcutta), "placePcts");
        QVERIFY(t.messages.texts().isEmpty());
        QVERIFY(t.errors.reports.isEmpty());
    }

    // More registrations than any range holds: the message, no pool, and the places keep the
    // last settlement.
    void noRangeFits() {
        TestContext t;
        AppContext& c = t.app();
        registrations(c, 2, 12, 987, 80, {30, 20, 15, 10, 7.5, 5});
        QCOMPARE(GetCalcutta(), 789.0);
        const Places prizes = placePrizes(c.calcutta), pcts = placePcts(c.calcutta);
        registrations(c, 2, 17, 500, 100, {100});
        QCOMPARE(GetCalcutta(), 0.0);
        QCOMPARE(t.messages.texts(),
                 QStringList{u"Could not match a player range with the Calcutta payout table.  "
                             "Please make correction to the Calcutta table in use."_qs});
        QCOMPARE(t.messages.shown().first().style, int(Msg::OkOnly));
        QCOMPARE(placePrizes(c.calcutta), prizes);
        QCOMPARE(placePcts(c.calcutta), pcts);
    }

    // The places' prizes go to the buyers of the registrations holding them: the champion only,
    // or the first eight places. The slots hold the players in an order of places, so that no
    // slot is its player's number; slot 3 was not auctioned: its prize is unclaimed and nothing
    // is stored on it. Places 3 to 8 are paid 300.
    void placePrizesGoToTheirRegistrations_data() {
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("elimination");
        QTest::addColumn<Play>("play");
        QTest::addColumn<QString>("champion");
        QTest::addColumn<QStringList>("aliases"); // slots 1..players
        QTest::addColumn<int>("championSlot");
        QTest::addColumn<bool>("championOnly");
        QTest::addColumn<Places>("prizes"); // slots 1..players afterwards
        // Four players: P2 champion, P4 second, P1 and P3 third.
        const Play four{[](Field& f) {
            f.lose(121); // P4 beats P1
            f.win(123);  // P2 beats P3
            f.lose(125); // P2 beats P4
        }};
        const QStringList fourByPlace{u"P2"_qs, u"P4"_qs, u"P1"_qs, u"P3"_qs};
        QTest::newRow("champion only")
            << 4 << 1 << four << u"P2"_qs << fourByPlace << 1 << true << Places{100, -1, -1, -1};
        QTest::newRow("every place")
            << 4 << 1 << four << u"P2"_qs << fourByPlace << 1 << false << Places{100, 200, -1, 300};
        // Eight players, the upper player winning every match: P1, P2, P3, P4, P6, P7, P5, P8
        // in the order of places, the eighth place held by slot 1.
        const Play eight{[](Field& f) {
            for (bool played = true; played;) {
                played = false;
                for (int q = 1; q <= 125 && !played; q += 2)
                    if (f.state(q) == PosState::PosReady && f.state(q + 1) == PosState::PosReady) {
                        f.win(q);
                        played = true;
                    }
            }
        }};
        QTest::newRow("eight places")
            << 8 << 1 << eight << u"P1"_qs << QStringList{u"P8"_qs, u"P5"_qs, u"P7"_qs, u"P6"_qs,
                                                          u"P4"_qs, u"P3"_qs, u"P2"_qs, u"P1"_qs}
            << 8 << false << Places{300, 300, -1, 300, 300, 300, 200, 100};
    }
    void placePrizesGoToTheirRegistrations() {
        QFETCH(int, players);
        QFETCH(int, elimination);
        QFETCH(Play, play);
        QFETCH(QStringList, aliases);
        QFETCH(bool, championOnly);
        Field f(players, elimination);
        AppContext& c = f.c();
        f.t.windows.answerConfirmNext([](int) { return refuseWinConf(); });
        play(f);
        QTEST(f.at(127), "champion");
        TourRecord& r = c.mytour;
        for (int k = 1; k <= players; ++k) {
            r.Alias(k) = aliases[k - 1];
            r.CalcPrize(k) = -1;
            r.Wager(k) = k == 3 ? 0 : 10;
            c.players.addRegistration({});
        }
        for (int i = 1; i <= 8; ++i) c.calcutta.CalcPlacePrize(i) = i <= 2 ? 100 * i : 300;
        QTEST(SetPlacePrize(championOnly), "championSlot");
        Places after;
        for (int k = 1; k <= players; ++k) after << r.CalcPrize(k);
        QTEST(after, "prizes");
    }

    // Who claims a place's prize: the first registration holding the alias, trimmed, among the
    // competitors; its buyer when it was auctioned.
    void claims_data() {
        QTest::addColumn<QString>("alias");
        QTest::addColumn<int>("slot");
        QTest::addColumn<bool>("bought");
        QTest::newRow("bought") << u"Ann     "_qs << 1 << true;
        QTest::newRow("not auctioned") << u"Bob"_qs << 2 << false;
        QTest::newRow("the first of two") << u"Cy"_qs << 3 << true;
        QTest::newRow("beyond the competitors") << u"Dee"_qs << 0 << false;
        QTest::newRow("nobody") << u"Not set "_qs << 0 << false;
    }
    void claims() {
        QFETCH(QString, alias);
        TestContext t;
        TourRecord& r = t.app().mytour;
        const QStringList aliases{u"Ann"_qs, u"Bob"_qs, u"Cy"_qs, u"Cy"_qs, u"Dee"_qs};
        for (int k = 1; k <= 5; ++k) {
            r.Alias(k) = aliases[k - 1];
            r.Wager(k) = k == 2 ? 0 : 25;
        }
        const calcutta::PlaceClaim claim = calcutta::claimOf(r, 4, alias, 70);
        QTEST(claim.slot, "slot");
        QTEST(claim.bought, "bought");
        QCOMPARE(claim.unclaimed(), claim.slot > 0 && !claim.bought);
        calcutta::record(r, claim);
        for (int k = 1; k <= 5; ++k)
            QCOMPARE(r.CalcPrize(k), k == claim.slot && claim.bought ? 70.0 : 0.0);
    }

    void noRegistrationIsTheChampion() {
        Field f(2, 1);
        f.t.windows.answerConfirmNext([](int) { return refuseWinConf(); });
        f.win(125);
        f.c().mytour.Alias(1) = QStringLiteral("Someone");
        f.c().players.addRegistration({});
        QCOMPARE(SetPlacePrize(true), 0);
        QCOMPARE(calcuttaWinnerLine(f.c().mytour, calcutta::PlaceClaim{}, u"####0.0"), QString());
    }
};

QTEST_APPLESS_MAIN(TestCalcuttaPrizes)
#include "tst_calcuttaprizes.moc"
