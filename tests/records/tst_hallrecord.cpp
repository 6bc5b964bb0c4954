/*
 * Pins down the byte layout of the hall record and the arithmetic of its prize tables. The layout
 * tests go from fields to bytes with record::toBytes, or back with record::fromBytes, and look at
 * fixed little-endian offsets. Tables are addressed (column, row) with the column running fastest,
 * so an element lies at start + (row * width + column) * 8. The later tests take the default
 * payout and Calcutta tables and check that the percentages of a row, weighted by how often a
 * place is paid, make 100. Each test builds its own records and tables, so none depends on an
 * earlier one.
 */
#include "records/CalcuttaTable.h"
#include "records/HallRecord.h"
#include "records/PayoutTable.h"
#include "records/TourRecord.h"
#include "support/Bytes.h"
#include "support/FieldListing.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <QtEndian>
#include <cstring>

namespace {
const QString fixture = QStringLiteral(MAROVEX_FIXTURES "/firstrun.hal");
const QString fixtureUrl = QStringLiteral("https://www.marovex.example/");


// Converts the byte order on a 64-bit integer first and then copies the bits into a double, which
// avoids an aliasing cast. The tables at 2373 and 2821 start at odd offsets; qFromLittleEndian
// reads from unaligned addresses, so that is no problem here.
double doubleAt(const QByteArray& b, int offset) {
    const quint64 bits = qFromLittleEndian<quint64>(b.constData() + offset);
    double v;
    std::memcpy(&v, &bits, 8);
    return v;
}
qint16 int16At(const QByteArray& b, int offset) {
    return qFromLittleEndian<qint16>(b.constData() + offset);
}

// Names the first differing byte instead of dumping two long arrays. QCOMPARE and QFAIL return
// from this helper, not from the test that called it, so a caller should have nothing after it
// that relies on the match.
void compareBytes(const QByteArray& actual, const QByteArray& expected) {
    QCOMPARE(actual.size(), expected.size());
    for (int i = 0; i < actual.size(); ++i)
        if (actual[i] != expected[i])
            QFAIL(qPrintable(QStringLiteral("first difference at byte %1").arg(i)));
}

// Takes the record by value, so the caller's copy stays as it was. With no argument it starts from
// a default record; firstRunKeepsWhatItDoesNotName passes a filled one to see what survives.
HallRecord firstRun(HallRecord r = HallRecord()) {
    r.setFirstRunValues(fixtureUrl, calcutta::builtinDouble(), calcutta::builtinSingle());
    return r;
}
// Every member of HallRecord, named by itself (not through the record's own field list).
// clang-format off
#define M(field) f(#field, r.field);
// Calls f with the member's name and a reference to it. R is deduced, so the same list serves a
// const record and one that is to be written. A member added to HallRecord has to be added here
// too, or the distinct-value tests pass over it.
template <class R, class F>
void eachHallMember(R& r, F&& f) {
   M(Marker) M(Published) M(Hall) M(Street) M(City) M(State) M(Postal) M(Area) M(Phone) M(Ext)
   M(Email) M(Fax) M(Web) M(InfoUrl) M(Logo) M(Inquiry) M(Reserved1) M(Reserved2) M(dbltable)
   M(PrizePct) M(Race) M(EmailReg) M(Feature) M(Country) M(Reserved3) M(Line1) M(Line2)
   M(Line3) M(Line4) M(WebUser) M(CalcD) M(CalcS)
}
#undef M
// clang-format on
} // namespace

class TestHallRecord : public QObject {
    Q_OBJECT
private slots:
    void firstRunValuesMatchTheKnownFile() {
        const QByteArray expected = readAll(fixture);
        QCOMPARE(expected.size(), HallRecLen);
        compareBytes(record::toBytes(firstRun()), expected);
    }

    // Writes the last element of most arrays, because a wrong width or element order moves that
    // one furthest. Reserved2(2, 7) has index 7 * 3 + 2 = 23 in a block starting at 432, hence
    // byte 432 + 46 = 478.
    void fieldsLieAtTheirOffsets() {
        HallRecord r;
        r.Published = -1;
        r.Reserved1(0) = 0x1111;
        r.Reserved2(2, 7) = 0x2222;
        r.dbltable(16, 8) = 7.5;
        r.Race(0) = 0x0303;
        r.EmailReg = 1;
        r.Feature(0) = QStringLiteral("zero");
        r.Feature(5) = QStringLiteral("five");
        r.Country = QStringLiteral("Canada");
        r.Reserved3(3) = 0x4444;
        r.Line4 = QStringLiteral("line four");
        r.WebUser = QStringLiteral("halluser");
        r.CalcD(7, 6) = 12.25;
        r.CalcS(5, 6) = 6.5;
        const QByteArray b = record::toBytes(r);
        QCOMPARE(int16At(b, 2), qint16(-1));
        QCOMPARE(int16At(b, 424), qint16(0x1111));
        QCOMPARE(int16At(b, 478), qint16(0x2222));
        QCOMPARE(doubleAt(b, 480 + (8 * 17 + 16) * 8), 7.5);
        QCOMPARE(int16At(b, 1712), qint16(0x0303));
        QCOMPARE(int16At(b, 1728), qint16(1));
        QCOMPARE(b.mid(1730, 4), QByteArray("zero"));
        QCOMPARE(b.mid(1730 + 5 * 60, 4), QByteArray("five"));
        QCOMPARE(b.mid(2090, 20), QByteArray("Canada") + QByteArray(14, ' '));
        QCOMPARE(int16At(b, 2116), qint16(0x4444));
        QCOMPARE(b.mid(2298, 9), QByteArray("line four"));
        QCOMPARE(b.mid(2358, 15), QByteArray("halluser       "));
        QCOMPARE(doubleAt(b, 2373 + (6 * 8 + 7) * 8), 12.25);
        // Works out to 2821 + 41 * 8 = 3149, so this double fills the last eight bytes of the
        // 3157-byte record.
        QCOMPARE(doubleAt(b, 2821 + (6 * 6 + 5) * 8), 6.5);
        QCOMPARE(b.size(), 3157);
    }

    void firstRunKeepsWhatItDoesNotName() {
        // A record read from a foreign file: every byte 0xA5. The first run writes only what
        // it names; the reserved blocks, Race(0), Feature(0) and row 0 and column 0 of the
        // three tables must come through as they were.
        const QByteArray foreign(HallRecLen, '\xa5');
        HallRecord r;
        record::fromBytes(r, foreign);
        const QByteArray b = record::toBytes(firstRun(r));
        const auto kept = [&](int offset, int n) {
            return b.mid(offset, n) == foreign.mid(offset, n);
        };
        QVERIFY(kept(432, 48));     // Reserved2
        QVERIFY(kept(2110, 8));     // Reserved3
        QVERIFY(kept(1712, 2));     // Race(0)
        QVERIFY(kept(1730, 60));    // Feature(0)
        QVERIFY(kept(480, 17 * 8)); // dbltable row 0
        QVERIFY(kept(2373, 8 * 8)); // CalcD row 0
        QVERIFY(kept(2821, 6 * 8)); // CalcS row 0
        // Column 0 is not contiguous: it is one double at the start of each row, so every row is
        // checked separately. The row strides are 17, 8 and 6 doubles for the three tables.
        for (int row = 1; row <= 8; ++row) QVERIFY(kept(480 + row * 17 * 8, 8));
        for (int k = 1; k <= 6; ++k) {
            QVERIFY(kept(2373 + k * 8 * 8, 8));
            QVERIFY(kept(2821 + k * 6 * 8, 8));
        }
        QCOMPARE(b.mid(424, 8), QByteArray(8, '\0')); // Reserved1 is named: zeros
        QVERIFY(!kept(480 + 17 * 8 + 8, 8));          // dbltable(1, 1) is written
    }

    // Each field and element of distinct.hal holds a value of its own, listed beside it.
    void everyFieldReadsItsOwnValue() {
        // The count 321 is what the layout gives: 24 single fields plus arrays of 4, 24, 153, 8,
        // 6, 4, 56 and 42 elements.
        everyfield::readsItsOwnValue<HallRecord>(QStringLiteral(MAROVEX_FIXTURES "/distinct.hal"),
                                                 321,
                                                 [](auto& r, auto&& f) { eachHallMember(r, f); });
    }
    void everyFieldWritesItsOwnValue() {
        everyfield::writesItsOwnValue<HallRecord>(QStringLiteral(MAROVEX_FIXTURES "/distinct.hal"),
                                                  [](auto& r, auto&& f) { eachHallMember(r, f); });
    }

    void roundTripKeepsEveryByte() {
        QByteArray image(HallRecLen, '\0');
        // The fixed seed makes a failure repeatable. Random bytes also put arbitrary bit patterns
        // into the doubles, and the 0xff image makes them NaN; comparing bytes rather than values
        // is what lets such a record match itself.
        QRandomGenerator rng(20240601);
        for (char& c : image) c = char(rng.bounded(256));
        for (const QByteArray& bytes : {image, QByteArray(HallRecLen, '\xff')}) {
            HallRecord r;
            record::fromBytes(r, bytes);
            QCOMPARE(record::toBytes(r), bytes);
        }
        HallRecord r;
        QVERIFY_THROWS_EXCEPTION(RunError, record::fromBytes(r, image.left(HallRecLen - 1)));
    }

    void setDefaultPayoutsTouchesOnlyItsHalf_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<bool>("doubleHalf");
        QTest::addColumn<bool>("singleHalf");
        QTest::newRow("0: single only") << 0 << false << true;
        QTest::newRow("1: double only") << 1 << true << false;
        QTest::newRow("2: both") << 2 << true << true;
        QTest::newRow("-1: both") << -1 << true << true;
    }
    void setDefaultPayoutsTouchesOnlyItsHalf() {
        QFETCH(int, kind);
        QFETCH(bool, doubleHalf);
        QFETCH(bool, singleHalf);
        const double untouched = -7.0;
        PayoutTable t;
        t.fill(untouched);
        SetDefaultPayouts(t, kind);
        for (int r = 0; r <= 8; ++r)
            for (int c = 0; c <= 16; ++c) {
                // Columns 1 to 9 form the double half and 10 to 16 the single half; row 0 and
                // column 0 belong to neither. Written means different from -7, so a cell set to
                // zero counts as written.
                const bool written = r >= 1 && c >= 1 && (c <= 9 ? doubleHalf : singleHalf);
                QVERIFY2((t(c, r) != untouched) == written,
                         qPrintable(QStringLiteral("cell (%1, %2)").arg(c).arg(r)));
            }
        if (doubleHalf) {
            QCOMPARE(t(1, 8), 64.0);
            QCOMPARE(t(9, 8), 1.5);
            QCOMPARE(t(9, 7), 0.0); // an empty cell of the written block
            QCOMPARE(t(1, 1), 0.0);
        }
        if (singleHalf) {
            QCOMPARE(t(10, 6), 0.0);
            QCOMPARE(t(11, 6), 64.0);
            QCOMPARE(t(16, 6), 2.0);
            QCOMPARE(t(11, 7), 0.0);
        }
    }

    void builtInTablesBalance() {
        PayoutTable pay;
        SetDefaultPayouts(pay, 2);
        for (int off : {payout::DoubleOffset, payout::SingleOffset}) {
            // Starts at FirstRange because row 1 of the defaults is empty and does not balance.
            // The bounds have to rise strictly, since a range is picked by comparing the player
            // count with them.
            for (int r = payout::FirstRange; r <= payout::lastRange(off); ++r) {
                QVERIFY2(payout::rowBalanced(pay, off, r),
                         qPrintable(QStringLiteral("payout %1 row %2").arg(off).arg(r)));
                QVERIFY(r == payout::FirstRange ||
                        payout::Bound(pay, off, r) > payout::Bound(pay, off, r - 1));
            }
            QCOMPARE(payout::Bound(pay, off, payout::lastRange(off)), 64.0);
        }
        const CalcuttaTable<8> d = calcutta::builtinDouble();
        const CalcuttaTable<6> s = calcutta::builtinSingle();
        for (int k = calcutta::FirstRange; k <= calcutta::LastRange; ++k) {
            QVERIFY2(calcutta::rowBalanced(d, true, k), qPrintable(QString::number(k)));
            QVERIFY2(calcutta::rowBalanced(s, false, k), qPrintable(QString::number(k)));
        }
        QCOMPARE(calcutta::Bound(d, calcutta::LastRange), 64.0);
        QCOMPARE(calcutta::Bound(s, calcutta::LastRange), 64.0);
    }

    void balanceRule_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("place");
        QTest::addColumn<double>("pct");
        QTest::addColumn<double>("sum");
        // Change one place of a built-in row and see the weighted sum follow.
        QTest::newRow("double 64, 13th-16th counts four times")
            << payout::DoubleOffset << 8 << 8 << 1.4 << 99.6;
        QTest::newRow("double 24, 5th-6th counts twice")
            << payout::DoubleOffset << 5 << 5 << 3.05 << 100.1;
        QTest::newRow("single 64, 9th-16th counts eight times")
            << payout::SingleOffset << 6 << 5 << 2.5 << 104.0;
        QTest::newRow("single 16, 1st") << payout::SingleOffset << 4 << 1 << 64.9 << 99.9;
    }
    void balanceRule() {
        QFETCH(int, offset);
        QFETCH(int, row);
        QFETCH(int, place);
        QFETCH(double, pct);
        QFETCH(double, sum);
        PayoutTable t;
        SetDefaultPayouts(t, 2);
        // Place p sits in column offset + 1 + p, just after the bound. For the double 64 row the
        // eighth place falls from 1.5 to 1.4 and is paid four times, so the sum drops by 0.4 to
        // 99.6. The tolerance absorbs binary rounding of such decimals.
        t(offset + 1 + place, row) = pct;
        QVERIFY(qAbs(payout::placeSum(t, offset, row) - sum) < 1e-9);
        QVERIFY(!payout::rowBalanced(t, offset, row));
        QVERIFY(!payout::rowBalanced(t, offset, 1)); // an empty row pays nothing
    }

    void calcuttaBalanceCountsSharedPlaces() {
        CalcuttaTable<8> d = calcutta::builtinDouble();
        d(7, 6) = 2.5; // 7th-8th counts twice
        QCOMPARE(calcutta::placeSum(d, true, 6), 101.0);
        QVERIFY(!calcutta::rowBalanced(d, true, 6));
        CalcuttaTable<6> s = calcutta::builtinSingle();
        // The built-in share is 5, so taking off 1 four times leaves 100 - 4 = 96.
        s(5, 6) = 4; // 5th-8th counts four times
        QCOMPARE(calcutta::placeSum(s, false, 6), 96.0);
    }

    void rangesArePickedByBound_data() {
        QTest::addColumn<int>("offset");
        QTest::addColumn<int>("players");
        QTest::addColumn<int>("row");
        QTest::newRow("double 4") << payout::DoubleOffset << 4 << 2;
        QTest::newRow("double 5") << payout::DoubleOffset << 5 << 3;
        QTest::newRow("double 64") << payout::DoubleOffset << 64 << 8;
        QTest::newRow("single 9") << payout::SingleOffset << 9 << 4;
        QTest::newRow("single 33") << payout::SingleOffset << 33 << 6;
        QTest::newRow("beyond every bound") << payout::SingleOffset << 65 << 0;
    }
    // The row wanted is the first whose bound is not below the player count: 4 players still fit
    // double row 2, while 5 move on to row 3. Row 0 is the answer when no bound is large enough.
    void rangesArePickedByBound() {
        QFETCH(int, offset);
        QFETCH(int, players);
        QFETCH(int, row);
        PayoutTable t;
        SetDefaultPayouts(t, 2);
        QCOMPARE(payout::rangeRow(t, offset, players), row);
    }

    void calcuttaTablesCopyByElement() {
        // The 6-wide built-in single table into the tournament's 8-wide one: the 5th-8th
        // share of the up-to-64 row is element (5, 6) in both, at byte 328 of the one and
        // byte 424 of the other.
        const CalcuttaTable<6> s = calcutta::builtinSingle();
        TourRecord tour;
        // The fill marks cells that the copy must leave alone. A plain byte copy would fail here,
        // because rows are 48 bytes long in the source and 64 in the target.
        tour.CalcS.fill(-1);
        calcutta::copy(tour.CalcS, s, 5);
        const QByteArray b = record::toBytes(tour);
        const int calcSAt = 13153; // TourRecord.CalcS
        QCOMPARE(doubleAt(b, calcSAt + 424), 5.0);
        QCOMPARE(doubleAt(b, calcSAt + (3 * 8 + 2) * 8), 75.0);
        QCOMPARE(tour.CalcS(6, 6), -1.0); // columns 6 and 7 and column 0 stay
        QCOMPARE(tour.CalcS(0, 6), -1.0);
        QCOMPARE(tour.CalcS(1, 0), -1.0);
        QCOMPARE(doubleAt(readAll(fixture), 2821 + 328), 5.0);

        CalcuttaTable<6> back;
        calcutta::copy(back, tour.CalcS, 5);
        QCOMPARE(back, s);
        // The target has columns 0 to 5, so asking for seven is refused even though the 8-wide
        // source has them.
        QVERIFY_THROWS_EXCEPTION(RunError, calcutta::copy(back, tour.CalcS, 7));
    }
};

QTEST_APPLESS_MAIN(TestHallRecord)
#include "tst_hallrecord.moc"
