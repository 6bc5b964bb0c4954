/*
 * These tests hold the tournament record to an exact byte layout and check the code that loads,
 * saves and queries it. One record is built field by field and compared with a stored file in both
 * directions, while a second file goes through a list of members to test fields one at a time. The
 * remaining tests cover bytes from foreign files, refusal of unusable paths, and the balance owed
 * by a player slot. A refused load must leave the record already in memory as it was.
 */
#include "records/TourFile.h"
#include "records/TourRecord.h"
#include "support/Bytes.h"
#include "support/FieldListing.h"
#include "support/NamedPipe.h"
#include "support/TestContext.h"

#include <QFile>
#include <QProcess>
#include <QTest>
#include <cmath>

namespace {
// MAROVEX_FIXTURES must expand to a string literal, because it is joined to the file name by
// literal concatenation at compile time.
const QString fixture = QStringLiteral(MAROVEX_FIXTURES "/fields.tor");



// The values fields.tor holds, assigned through the record's own fields.
TourRecord fieldsRecord() {
    TourRecord r;
    r.DbId = QStringLiteral("DB123456");
    r.FileTitle = QStringLiteral("Friday Nine.tor");
    r.ConfirmResults = -1;
    r.FilePath = QStringLiteral("/halls/Data/Friday Nine.tor");
    r.DrawMonth = QStringLiteral("December");
    r.Elimination = 2;
    r.OtherGame = QStringLiteral("Bank pool");
    r.EntryFee = 20.0;
    // The elements chosen for the arrays mostly sit at or near an end, such as (1, 0) and (16, 8)
    // here. A wrong bound or stride in one array would shift what follows it and show up in the
    // byte comparison.
    r.PayTable(1, 0) = 2.0;
    r.PayTable(16, 8) = 37.5;
    // 4660 is 0x1234, so its two bytes differ and a swapped byte order cannot go unnoticed.
    r.SlotReserve(2, 64) = 4660;
    // The euro sign lies above U+00FF, so keeping just the low byte of each character would not
    // bring this text back.
    r.Alias(1) = u"Zo\u00e9 \u20ac"_qs;
    // This is ten characters for a field of eight. The assignment cuts it, and readsTheKnownLayout
    // expects "Maximili".
    r.Alias(64) = QStringLiteral("Maximilian");
    r.Sex(64) = 2;
    r.Paid(3) = 12.5;
    r.Tickets(3) = 3;
    r.TicketCost = 2.5;
    r.BreakPot = -1.0;
    r.TourState = 1;
    r.ChartState(1) = 4;
    r.ChartState(255) = 6;
    r.ChartName(1) = QStringLiteral("Ann");
    r.ChartName(255) = QStringLiteral("Champ");
    r.RackShown(251) = -1;
    r.TableOpen(31) = -1;
    r.TableP2(31) = QStringLiteral("Bob");
    r.TableElapsed(32) = 123456;
    r.GameMinutes = 20;
    r.Race(7) = 3;
    r.MinEntries = 4;
    r.SpareWord = 777;
    r.Tid = QStringLiteral("T0001234");
    r.WebStatus = -1;
    r.UploadTime = QStringLiteral("12-21-2026 14:30");
    r.Rule(5) = QStringLiteral("Race to 7 on the winners side");
    r.BreakTicket(640) = 42;
    r.TicketsToDraw = 5;
    r.CalcD(7, 6) = 12.25;
    r.CalcS(1, 2) = 50.0;
    r.LoserGames(127) = 4;
    r.Score(5, 1) = 7;
    r.Score(127, 2) = 5;
    r.CalcPrizePct = 80.0;
    r.OwnerContact(64) = QStringLiteral("555-0199");
    r.CalcMemo(64) = QStringLiteral("memo");
    r.OwnerIdCard(64) = QStringLiteral("ID 9");
    r.RecordScores = -1;
    r.CalcPrize(64) = 150.0;
    r.Comment = QStringLiteral("Last field");
    return r;
}
// Every member of TourRecord, named by itself (not through the record's own field list).
// clang-format off
#define M(field) f(#field, r.field);
// Calls f once per listed member with its name as text and a reference to it. The semicolon is
// inside the macro, which is why the calls below carry none. A member added to TourRecord must be
// added here by hand, or the two tests that use this list will not visit it.
template <class R, class F>
void eachTourMember(R& r, F&& f) {
   M(DbId) M(FileTitle) M(TourName) M(ConfirmResults) M(FilePath) M(DrawDay) M(DrawMonth)
   M(DrawYear) M(DrawTime) M(Elimination) M(GameType) M(OtherGame) M(EntryFee) M(PayTable)
   M(SlotSpare) M(SlotReserve) M(SlotReserveFlag) M(EmailReg) M(Alias) M(PlayerId) M(Sex)
   M(RegOrder) M(Paid) M(CalcOwner) M(Wager) M(Tickets) M(Seeded) M(CalcOption) M(BreakOption)
   M(TicketCost) M(BreakPot) M(TourState) M(ChartState) M(ChartName) M(ChartSpareA)
   M(ChartSpareB) M(RackShown) M(TableOpen) M(TableNo) M(TableP1) M(TableP2) M(TableElapsed)
   M(TableRace) M(PrizePct) M(GameMinutes) M(Race) M(OpenMen) M(OpenWomen) M(OpenPro)
   M(OpenAmateur) M(MaxEntries) M(SetupLocked) M(Handicap) M(MixCount) M(Closed) M(AddedMoney)
   M(MinEntries) M(SpareWord) M(Tid) M(WebLink) M(WebStatus) M(UploadTime) M(Rule)
   M(BreakDraws) M(BreakTicket) M(TicketsToDraw) M(CalcD) M(CalcS) M(LoserGames) M(Score)
   M(CalcStamp) M(CalcOrganizer) M(CalcPrizePct) M(BenefKind) M(BenefName) M(BenefAddress)
   M(BenefCity) M(OwnerAddress) M(OwnerCity) M(OwnerContact) M(CalcShuffles) M(CalcMemo)
   M(WagerPaid) M(OwnerIdCard) M(RecordScores) M(RecordGames) M(CalcPrize) M(Comment)
}
#undef M
// clang-format on
} // namespace

class TestTourRecord : public QObject {
    Q_OBJECT
private slots:
    void writesTheKnownLayout() {
        const QByteArray expected = readAll(fixture);
        // Both sizes are checked before the loop, so its index stays inside both arrays.
        QCOMPARE(expected.size(), TourRecLen);
        const QByteArray written = record::toBytes(fieldsRecord());
        QCOMPARE(written.size(), TourRecLen);
        // Comparing byte by byte gives the offset of the first difference, which points to the
        // field that moved; later differences are often just its consequence.
        for (int i = 0; i < TourRecLen; ++i)
            if (written[i] != expected[i])
                QFAIL(qPrintable(QStringLiteral("first difference at byte %1").arg(i)));
    }

    void readsTheKnownLayout() {
        TourRecord r;
        QString why;
        QVERIFY(tourfile::read(fixture, r, &why));
        QCOMPARE(r.DbId.text(), u"DB123456"_qs);
        // raw() keeps the padding that text() drops: the name has 15 characters and 15 spaces fill
        // the field to 30.
        QCOMPARE(r.FileTitle.raw(), u"Friday Nine.tor"_qs + QString(15, u' '));
        QCOMPARE(r.Alias(1).text(), u"Zo\u00e9 \u20ac"_qs);
        QCOMPARE(r.Alias(64).text(), u"Maximili"_qs);
        QVERIFY(r.Alias(2).isEmpty()); // never assigned: NUL bytes
        QCOMPARE(r.EntryFee, 20.0);
        QCOMPARE(r.PayTable(16, 8), 37.5);
        QCOMPARE(r.PayTable(1, 0), 2.0);
        QCOMPARE(r.SlotReserve(2, 64), qint16(4660));
        QCOMPARE(r.ChartState(255), qint16(6));
        QCOMPARE(r.ChartName(255).text(), u"Champ"_qs);
        QCOMPARE(r.TableElapsed(32), 123456);
        QCOMPARE(r.Score(127, 2), qint16(5));
        QCOMPARE(r.Score(5, 1), qint16(7));
        QCOMPARE(r.CalcD(7, 6), 12.25);
        QCOMPARE(r.CalcS(1, 2), 50.0);
        QCOMPARE(r.BreakTicket(640), qint16(42));
        QCOMPARE(r.CalcPrize(64), 150.0);
        QCOMPARE(r.Comment.text(), u"Last field"_qs);
    }

    // Each field and element of distinct.tor holds a value of its own, listed beside it.
    void everyFieldReadsItsOwnValue() {
        // eachTourMember is a template and cannot be passed as a value, so a generic lambda wraps
        // it and lets the helper choose the record and callback types.
        everyfield::readsItsOwnValue<TourRecord>(QStringLiteral(MAROVEX_FIXTURES "/distinct.tor"),
                                                 4385,
                                                 [](auto& r, auto&& f) { eachTourMember(r, f); });
    }
    void everyFieldWritesItsOwnValue() {
        everyfield::writesItsOwnValue<TourRecord>(QStringLiteral(MAROVEX_FIXTURES "/distinct.tor"),
                                                  [](auto& r, auto&& f) { eachTourMember(r, f); });
    }

    void roundTripKeepsEveryByte() {
        // A record from a foreign file, all 0xFF: every integer -1, every double a NaN, every
        // text "ÿ"; reading and writing back must not change a single bit.
        const QByteArray foreign(TourRecLen, '\xff');
        TourRecord r;
        record::fromBytes(r, foreign);
        // A NaN is unequal even to itself, so it needs isnan here, and the round trip is judged on
        // bytes instead of on field values.
        QVERIFY(std::isnan(r.EntryFee));
        QCOMPARE(r.Sex(10), qint16(-1));
        QCOMPARE(r.DbId.text(), QString(8, u'\u00ff'));
        QCOMPARE(record::toBytes(r), foreign);

        // The same bytes now go through a real file, which shows that saving adds and converts
        // nothing either.
        TestContext t;
        const QString path = t.dir() + QStringLiteral("/copy.tor");
        QCOMPARE(tourfile::write(path, r), RecordFile::Save::Ok);
        QCOMPARE(readAll(path), foreign);
    }

    // The lengths lie on both sides of the one accepted size, 25423 bytes. The "missing" row
    // leaves the file unwritten, to tell an absent file from an empty one, and expects a different
    // reason.
    void damagedFilesAreRefusedAndTheOpenTournamentKept_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QString>("reason");
        QTest::newRow("empty") << QByteArray() << true << u"holds 0 bytes"_qs;
        QTest::newRow("one byte short")
            << QByteArray(TourRecLen - 1, 'a') << true << u"holds 25422 bytes"_qs;
        QTest::newRow("one byte long")
            << QByteArray(TourRecLen + 1, 'a') << true << u"holds 25424 bytes"_qs;
        QTest::newRow("a hall file") << QByteArray(3157, ' ') << true << u"holds 3157 bytes"_qs;
        QTest::newRow("missing") << QByteArray() << false << u"could not be found"_qs;
    }
    void damagedFilesAreRefusedAndTheOpenTournamentKept() {
        QFETCH(QByteArray, content);
        QFETCH(bool, exists);
        QFETCH(QString, reason);
        TestContext t;
        const QString path = t.dir() + QStringLiteral("/damaged.tor");
        if (exists) writeFile(path, content);

        // The record starts with real contents, so a reader that filled it before checking the
        // size would be caught by the byte comparison at the end.
        TourRecord open = fieldsRecord();
        const QByteArray before = record::toBytes(open);
        QString why;
        QVERIFY(!tourfile::read(path, open, &why));
        QVERIFY2(why.contains(path), qPrintable(why));
        QVERIFY2(why.contains(reason), qPrintable(why));
        QCOMPARE(record::toBytes(open), before);
    }

    // Neither path is a regular file, and both get the same reason. Opening a pipe for reading can
    // block until a writer appears, so the reader count must still be zero after the refusal.
    void aFolderOrAPipeIsRefused() {
        TestContext t;
        TourRecord open;
        QString why;
        QVERIFY(!tourfile::read(t.dir(), open, &why));
        QVERIFY(why.contains(u"could not be read"_qs));

        const QString pipePath = t.dir() + QStringLiteral("/pipe.tor");
        NamedPipe pipe(pipePath);
        QVERIFY(pipe.made());
        QVERIFY(!tourfile::read(pipePath, open, &why));
        QVERIFY2(why.contains(u"could not be read"_qs), qPrintable(why));
        QCOMPARE(pipe.readers(), 0);
    }

    // The amount due is the fee plus tickets times cost, less what was paid. A fee of -1 means not
    // set and counts as nothing: 3 x 2.5 - 5 gives 2.5. An overpayment stays negative, as in 20 -
    // 25 = -5.
    void balanceDue_data() {
        QTest::addColumn<double>("fee");
        QTest::addColumn<int>("tickets");
        QTest::addColumn<double>("cost");
        QTest::addColumn<double>("paid");
        QTest::addColumn<double>("due");
        QTest::newRow("fee not set, tickets") << -1.0 << 3 << 2.5 << 5.0 << 2.5;
        QTest::newRow("overpaid") << 20.0 << 0 << 0.0 << 25.0 << -5.0;
        QTest::newRow("fee and tickets, nothing paid") << 15.0 << 2 << 1.0 << 0.0 << 17.0;
        QTest::newRow("free fee") << 0.0 << 0 << 5.0 << 0.0 << 0.0;
    }
    void balanceDue() {
        QFETCH(double, fee);
        QFETCH(int, tickets);
        QFETCH(double, cost);
        QFETCH(double, paid);
        QFETCH(double, due);
        TourRecord r;
        r.EntryFee = fee;
        r.TicketCost = cost;
        r.Tickets(7) = qint16(tickets);
        r.Paid(7) = paid;
        QCOMPARE(r.BalanceDue(7), due);
    }

    // Slots 65 and -1 raise RunError, but slot 0 is accepted and owes nothing on a fresh record.
    void balanceDueOutsideTheSlotsIsAnError() {
        TourRecord r;
        QVERIFY_THROWS_EXCEPTION(RunError, r.BalanceDue(65));
        QVERIFY_THROWS_EXCEPTION(RunError, r.BalanceDue(-1));
        QCOMPARE(r.BalanceDue(0), 0.0);
    }
};

// This main creates no application object, so a test added here cannot count on an event loop.
QTEST_APPLESS_MAIN(TestTourRecord)
#include "tst_tourrecord.moc"
