#include "support/RegistrationLines.h"
#include "PlayFixture.h"
#include "play/PopMenu.h"
#include "play/Swap.h"

#include <QTest>

namespace {
// A field of 64 whose registration slots hold the players the chart shows, each slot k with
// its own values, and the registration list written from them.
struct Registered : Field {
    Registered()
        : Field(64, 2) {
        TourRecord& r = c().mytour;
        for (int k = 1; k <= 64; ++k) {
            r.Alias(k) = player(k);
            r.PlayerId(k) = qint16(100 + k);
            r.Sex(k) = qint16(k % 2 ? 1 : 2);
            r.RegOrder(k) = qint16(k);
            r.Wager(k) = k == 1 ? 1250.5 : k;
            r.Tickets(k) = qint16(k % 10);
            r.Seeded(k) = k == 1 ? -1 : 0;
            r.CalcOwner(k) = QStringLiteral("Buyer%1").arg(k);
            r.OwnerCity(k) = QStringLiteral("City%1").arg(k);
            r.WagerPaid(k) = k == 1 ? -1 : 0;
            r.EmailReg(k) = k == 1 ? -1 : 0;
            r.CalcPrize(k) = 10.0 * k;
            c().players.addRegistration(RegisteredPlayer::of(r, k));
        }
    }
    int pos(int slot) { return chart::drawOrder[size_t(slot)]; }
    // Drags slot a's player onto slot b's.
    void swap(int a, int b) {
        QVERIFY(play::positionPressed(pos(a), PopButton::Left));
        play::droppedOnPosition(pos(b), false);
    }
};
} // namespace

class TestSwap : public QObject {
    Q_OBJECT
private slots:
    // The players trade places with everything their slots hold of them; the slot's own
    // values stay.
    void exchangesSlots() {
        Registered f;
        f.swap(1, 2);
        const TourRecord& r = f.c().mytour;
        QCOMPARE(f.at(f.pos(1)), u"P2"_qs);
        QCOMPARE(f.at(f.pos(2)), u"P1"_qs);
        QCOMPARE(r.Alias(2).text().trimmed(), u"P1"_qs);
        QCOMPARE(r.PlayerId(2), 101);
        QCOMPARE(r.PlayerId(1), 102);
        QCOMPARE(r.Seeded(2), -1);
        QCOMPARE(r.Wager(2), 1250.5);
        QCOMPARE(r.CalcOwner(2).text().trimmed(), u"Buyer1"_qs);
        QCOMPARE(r.OwnerCity(2).text().trimmed(), u"City1"_qs);
        QCOMPARE(r.WagerPaid(2), -1);
        QCOMPARE(r.EmailReg(2), -1);
        QCOMPARE(r.EmailReg(1), 0);
        QCOMPARE(r.CalcPrize(1), 10.0); // the slot's prize stays
        const QStringList lines = registrationLines(f.c().players);
        QCOMPARE(lines[1], registrationLine(RegisteredPlayer::of(r, 2)));
        QVERIFY(lines[1].startsWith(u"02=P1        1251"_qs)); // whole units, as the list shows them
        QCOMPARE(registrationIds(f.c().players)[1], 101);
        QCOMPARE(lines[2], registrationLine(RegisteredPlayer::of(r, 3))); // others untouched
        QCOMPARE(f.state(f.pos(1)), PosState::PosReady);

        // The last starting position takes a drop like any other.
        int last = 1;
        while (f.pos(last) != 64) ++last;
        QVERIFY(last > 3);
        f.swap(3, last);
        QCOMPARE(f.at(64), u"P3"_qs);
        QCOMPARE(f.at(f.pos(3)), Field::player(last));
        QCOMPARE(r.Alias(last).text().trimmed(), u"P3"_qs);
    }

    void refusals_data() {
        QTest::addColumn<int>("target");
        QTest::addColumn<QString>("message");
        QTest::newRow("itself") << 0 << QString();
        QTest::newRow("above 64") << 65 << u"Cannot be dropped here."_qs;
        QTest::newRow("completed") << -1 << u" has already completed a match, cannot be switched."_qs;
    }
    void refusals() {
        QFETCH(int, target);
        QFETCH(QString, message);
        Registered f;
        QVERIFY(play::positionPressed(f.pos(1), PopButton::Left));
        const int from = f.pos(1);
        if (target == 0) target = from;
        if (target == -1) {
            target = f.pos(3);
            f.win(target % 2 ? target : target - 1);
            message = f.at(target) + message;
        }
        const QStringList lines = registrationLines(f.c().players);
        f.t.messages.clear();
        play::droppedOnPosition(target, false);
        QCOMPARE(f.t.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(f.at(from), u"P1"_qs);
        QCOMPARE(registrationLines(f.c().players), lines);
    }

    // The table labels follow the players, with a notice unless both sit at one table.
    void tables() {
        Registered f;
        const int a = f.pos(1);
        const int opp = Opponent(a);
        f.c().play.tables.setPlayers(2, f.at(a), f.at(opp));
        const QString other = f.at(opp);
        QVERIFY(play::positionPressed(a, PopButton::Left));
        play::droppedOnPosition(opp, false);
        QCOMPARE(f.c().play.tables.player1(2), other);
        QVERIFY(f.t.messages.texts().isEmpty());
        const int b = f.pos(5) == Opponent(a) ? f.pos(6) : f.pos(5);
        QVERIFY(play::positionPressed(opp, PopButton::Left));
        play::droppedOnPosition(b, false);
        QCOMPARE(f.t.messages.texts().last(), u"Note that a swap will also occur at table # 3"_qs);
    }
};

QTEST_GUILESS_MAIN(TestSwap)
#include "tst_swap.moc"
