/*
 * Checks how numbers are shown through digit masks, read from the start of a text, cut or rounded
 * to whole values, and how month numbers become names. Each case is a row of input and expected
 * result, which the slot of the same name without _data fetches by column name and passes to one
 * function of the format namespace. The rows share no state, so new ones can go in anywhere.
 */
#include "platform/Format.h"

#include <QTest>
#include <cfloat>
#include <climits>
#include <limits>

using Optional = std::optional<int>;
// Test columns hold their values through Qt's meta-type system; this declares std::optional<int>
// to it for the leadingWhole rows.
Q_DECLARE_METATYPE(Optional)

namespace {
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
} // namespace

class TestFormat : public QObject {
    Q_OBJECT
private slots:
    // In a mask 0 is a digit that is always shown and # one shown only when needed. The integer
    // places are a minimum: 120 through "00" stays "120". The decimals are a maximum, and the
    // value is rounded to them.
    void masks_data() {
        QTest::addColumn<QString>("mask");
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("shown");
        auto row = [](const char* mask, double value, const char* shown) {
            QTest::addRow("%s %g", mask, value)
                << QString::fromLatin1(mask) << value << QString::fromLatin1(shown);
        };
        // Money: at least one integer digit and two decimals, no separators.
        row("####0.00", 5, "5.00");
        row("####0.00", 0, "0.00");
        row("####0.00", 123456.789, "123456.79");
        row("###0.00", 9999, "9999.00");
        row("##0.00", -12.5, "-12.50");
        row("0.00", 2.125, "2.13"); // an exact half goes away from zero
        // A value that isn't finite is shown as zero, so no "nan" or "inf" gets into the text.
        row("###0.00", NaN, "0.00");
        row("###0.00", Inf, "0.00");
        // Leading zeros.
        row("00", 7, "07");
        row("00", 0, "00");
        row("00", 120, "120");
        // The minus sign takes none of the mask's places: two digits follow it.
        row("00", -5, "-05");
        row("00.00", 5, "05.00");
        row("00.00", 100, "100.00");
        row("00.00", 33.333, "33.33");
        row("0000", 7, "0007");
        row("00000", 42, "00042");
        // Optional digits.
        row("#0", 0, "0");
        // Masks round halves away from zero, unlike roundHalfEven, which makes 2 of the same 2.5.
        row("#0", 2.5, "3");
        row("##0", 16, "16");
        // With no 0 in the mask, zero has no digit to show and the text is empty.
        row("###", 0, "");
        row("###", 64.5, "65");
        row("#0.0", 12.25, "12.3");
        row("##0.0", 0, "0.0");
        row("##.0", 0, ".0");
        row("###.0", 35.5, "35.5");
        row("0.0#", 1.5, "1.5");
        // The # decimal shows here because it isn't zero; for 1.5 and 2 it is left out, while the
        // 0 before it stays.
        row("0.0#", 1.55, "1.55");
        row("0.0#", 2, "2.0");
        // Percent.
        row("#0.0%", 0.125, "12.5%");
        // The % in the mask multiplies by 100 before the digits are made, so 1 is shown as 100.0%.
        row("#0.0%", 1, "100.0%");
        row("#0.0%", 0, "0.0%");
    }
    void masks() {
        QFETCH(QString, mask);
        QFETCH(double, value);
        QFETCH(QString, shown);
        QCOMPARE(format::mask(value, mask), shown);
    }

    // The mask is written with a point whatever the user's separator is; the third argument
    // replaces it only in the result. In the second case the integer part is zero and left out,
    // but the sign stays, which gives "-,5".
    void theUsersDecimalSeparator() {
        QCOMPARE(format::mask(12345.5, u"0.00", u","), u"12345,50"_qs);
        QCOMPARE(format::mask(-0.5, u"##.0", u","), u"-,5"_qs);
        QCOMPARE(format::mask(7, u"00", u","), u"07"_qs);
    }

    // Blanks are skipped wherever they stand, and reading ends at the first character that can't
    // continue the number. What was read so far counts, and nothing read is 0: "1e5" gives 1,
    // "abc7" gives 0.
    void leadingNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        QTest::newRow("empty") << QString() << 0.0;
        QTest::newRow("blanks") << u"   "_qs << 0.0;
        QTest::newRow("whole") << u"12"_qs << 12.0;
        QTest::newRow("blanks around") << u" \t12 \r\n"_qs << 12.0;
        QTest::newRow("blanks between") << u"1 2 . 5"_qs << 12.5;
        QTest::newRow("decimals") << u"12.5"_qs << 12.5;
        QTest::newRow("a second point ends it") << u"12.5.3"_qs << 12.5;
        QTest::newRow("a letter ends it") << u"12abc"_qs << 12.0;
        QTest::newRow("no exponent") << u"1e5"_qs << 1.0;
        QTest::newRow("letters first") << u"abc7"_qs << 0.0;
        QTest::newRow("point first") << u".5"_qs << 0.5;
        QTest::newRow("point last") << u"5."_qs << 5.0;
        QTest::newRow("point alone") << u"."_qs << 0.0;
        QTest::newRow("minus") << u"- 3"_qs << -3.0;
        QTest::newRow("plus") << u"+3"_qs << 3.0;
        QTest::newRow("sign twice") << u"--3"_qs << 0.0;
        QTest::newRow("sign alone") << u"-"_qs << 0.0;
        QTest::newRow("sign after") << u"3-"_qs << 3.0;
        QTest::newRow("other digits") << u"\u0663"_qs << 0.0;
        // A number beyond the range of double becomes the largest finite one of its sign, not
        // infinity.
        QTest::newRow("too long") << QString(400, u'9') << DBL_MAX;
        QTest::newRow("too long, negative") << u"-"_qs + QString(400, u'9') << -DBL_MAX;
        QTest::newRow("too small") << u"0."_qs + QString(400, u'0') + u"1"_qs << 0.0;
    }
    void leadingNumber() {
        QFETCH(QString, text);
        QFETCH(double, number);
        QCOMPARE(format::leadingNumber(text), number);
    }

    // Stricter than leadingNumber: the very first character must be an ASCII digit, with no blank
    // or sign before it. A text without such a start gives no value, which callers can tell from a
    // real 0.
    void leadingWhole_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<Optional>("number");
        QTest::newRow("minutes") << u"05 min."_qs << Optional(5);
        QTest::newRow("three digits") << u"120 minutes per game"_qs << Optional(120);
        QTest::newRow("players") << u"16  players"_qs << Optional(16);
        QTest::newRow("no decimals") << u"5.5"_qs << Optional(5);
        // Thirteen digits are fine here: the value decides what is too large, not the length.
        QTest::newRow("zeros") << u"0000000000007"_qs << Optional(7);
        QTest::newRow("largest") << u"2147483647"_qs << Optional(INT_MAX);
        QTest::newRow("too large") << u"2147483648"_qs << Optional();
        QTest::newRow("empty") << QString() << Optional();
        QTest::newRow("blank first") << u" 5"_qs << Optional();
        QTest::newRow("sign first") << u"-5"_qs << Optional();
        QTest::newRow("words") << u"min."_qs << Optional();
        QTest::newRow("other digits") << u"\u0663"_qs << Optional();
    }
    void leadingWhole() {
        QFETCH(QString, text);
        QFETCH(Optional, number);
        QCOMPARE(format::leadingWhole(text), number);
    }

    // Money is computed in doubles; the whole part is the one of the exact amount.
    void truncate_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("whole");
        const int lines = 15; // variables, so the products are the program's own
        const double fee = 32.80, pct = 50;
        QTest::newRow("whole") << 117.0 << 117.0;
        QTest::newRow("fraction") << 116.99 << 116.0;
        // This bounds the tolerance the next row needs: 0.0000001 below a whole is still a real
        // fraction and is cut.
        QTest::newRow("just below a whole") << 0.9999999 << 0.0;
        // 32.80 has no exact double, and the product comes out a hair below 246. Simply dropping
        // the fraction would give 245, a whole unit too little.
        QTest::newRow("15 x 32.80 x 50%") << lines * fee * pct / 100.0 << 246.0;
        QTest::newRow("15 x 8.20") << lines * 8.20 * 100 / 100.0 << 123.0;
        QTest::newRow("6 x 30 x 65%") << 6 * 30.0 * (65 / 100.0) << 117.0;
        QTest::newRow("toward zero") << -2.9 << -2.0;
        // Far beyond any integer type, so the result can't go through a cast to one.
        QTest::newRow("huge") << 1e300 << 1e300;
        QTest::newRow("infinite") << Inf << Inf;
    }
    void truncate() {
        QFETCH(double, value);
        QFETCH(double, whole);
        QCOMPARE(format::truncate(value), whole);
    }

    void roundHalfEven_data() {
        // A half goes to the even neighbour, on both sides of zero: 2.5 gives 2, 3.5 gives 4 and
        // -3.5 gives -4.
        QTest::addColumn<double>("value");
        QTest::addColumn<double>("rounded");
        const double share = 7 / 100.0; // 7% of 150 is 10.5, computed a little more
        QTest::newRow("2.5") << 2.5 << 2.0;
        QTest::newRow("3.5") << 3.5 << 4.0;
        QTest::newRow("0.5") << 0.5 << 0.0;
        QTest::newRow("-2.5") << -2.5 << -2.0;
        QTest::newRow("-3.5") << -3.5 << -4.0;
        QTest::newRow("2.4") << 2.4 << 2.0;
        QTest::newRow("2.6") << 2.6 << 3.0;
        QTest::newRow("just above a half") << 2.5000001 << 3.0;
        QTest::newRow("just below a half") << 3.4999999 << 3.0;
        // The product lies just above 10.5 and plain rounding would make it 11. It has to count as
        // a half and go to the even 10, while 2.5000001 above is far enough from a half to go up.
        QTest::newRow("7% of 150") << share * 150 << 10.0;
        QTest::newRow("67.2") << 0.21 * 320 << 67.0;
        // From 2^52 on a double has no fraction, so this odd value is whole already and comes back
        // as it is.
        QTest::newRow("2^52 + 1") << 0x1p52 + 1 << 0x1p52 + 1;
        QTest::newRow("infinite") << -Inf << -Inf;
    }
    void roundHalfEven() {
        QFETCH(double, value);
        QFETCH(double, rounded);
        QCOMPARE(format::roundHalfEven(value), rounded);
    }

    // Months count from 1; a number outside 1 to 12 gives an empty name.
    void monthNames_data() {
        QTest::addColumn<int>("month");
        QTest::addColumn<QString>("name");
        QTest::newRow("1") << 1 << u"January"_qs;
        QTest::newRow("9") << 9 << u"September"_qs;
        QTest::newRow("12") << 12 << u"December"_qs;
        QTest::newRow("0") << 0 << QString();
        QTest::newRow("13") << 13 << QString();
    }
    void monthNames() {
        QFETCH(int, month);
        QFETCH(QString, name);
        QCOMPARE(format::monthName(month), name);
    }
};

QTEST_APPLESS_MAIN(TestFormat)
#include "tst_format.moc"
