/*
 * Drives the adding machine one key at a time and compares its displayed total, entry, pending
 * operator and beep count with expected values. A Machine joins a fresh context, a counting sound
 * and the calculator, so no total carries over between tests. The table test feeds whole key
 * strings through Machine::type, while others also call process and cancel or set CalcTotal
 * directly. The default locale is shared by the whole process and shapes the displayed total, so
 * initTestCase fixes it and a test that changes it must put it back.
 */
#include "app/AddingMachine.h"
#include "support/ScriptedSound.h"
#include "support/TestContext.h"

#include <QLocale>
#include <QTest>

namespace {
// A machine with its beeps counted.
struct Machine {
    // Installed before the first key is typed, so a beep caused by any key of a sequence is
    // counted.
    Machine() { t.app().sound = &sound; }
    void type(const QString& keys, bool panelOpen = false) {
        for (const QChar c : keys) m.key(c.unicode(), panelOpen);
    }
    // Declared first, so the context exists before the sound and the machine are built and is
    // destroyed after them.
    TestContext t;
    ScriptedSound sound;
    AddingMachine m;
};

const QString enter = QStringLiteral("\r");
const QString esc = QStringLiteral("\x1b");
} // namespace

class TestAddingMachine : public QObject {
    Q_OBJECT
private slots:
    // The expected totals in the table are written with a point, which a default locale with a
    // decimal comma would break.
    void initTestCase() { QLocale::setDefault(QLocale::c()); }

    // Keys typed from a reset ("\r" Enter, "\x1b" Esc) and what the panel then shows.
    void keySequences_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("output");
        QTest::addColumn<QString>("input");
        QTest::addColumn<QString>("sign");
        QTest::addColumn<int>("beeps");
        // Beeps default to 0, so a row that leaves them out also checks that its keys are silent.
        auto row = [](const char* name, const QString& keys, const char* output,
                      const QString& input, const char* sign, int beeps = 0) {
            QTest::newRow(name) << keys << QString::fromLatin1(output) << input
                                << QString::fromLatin1(sign) << beeps;
        };
        row("after a reset", u""_qs, "0.00 ", u""_qs, "+");
        row("typing shows the entry as typed", u"12.5"_qs, "0.00 ", u"12.5"_qs, "+");
        row("plus adds the entry to the total", u"12.5+"_qs, "12.50 ", u""_qs, "+");
        // Plus first adds 12.5 to 0, then the star applies that plus to the 3, giving 15.50, and
        // waits for its own operand.
        row("an operator applies the pending one first", u"12.5+3*"_qs, "15.50 ", u""_qs, "*");
        row("enter applies the pending operator", u"12.5+3*2"_qs + enter, "31.00 ", u""_qs, "*");
        // Enter reads an empty entry as 0 and still applies the pending operator, so 31 * 0 leaves
        // 0.00.
        row("enter again with nothing typed", u"12.5+3*2"_qs + enter + enter, "0.00 ", u""_qs, "*");
        row("the limit itself is allowed", u"9999999+.99"_qs + enter, "9999999.99 ", u""_qs, "+");
        row("over the limit", u"9999999+1"_qs + enter, "Overided   ", u""_qs, "+", 1);
        // The refused sum 10000000 is dropped along with the old total: the next 5 is added to 0,
        // not to 9999999.
        row("after the limit the total starts from 0", u"9999999+1"_qs + enter + u"5+"_qs, "5.00 ",
            u""_qs, "+", 1);
        row("negative totals", u"5-20"_qs + enter, "-15.00 ", u""_qs, "-");
        row("negative totals have no limit", u"0-99999999"_qs + enter, "-99999999.00 ", u""_qs,
            "-");
        row("division by nothing typed", u"/"_qs + enter, "0.00 ", u"Div by 0  "_qs, "/", 1);
        row("division by 0 keeps the total", u"8+/0"_qs + enter, "8.00 ", u"Div by 0  "_qs, "/", 1);
        row("a digit replaces the marker", u"8+/0"_qs + enter + u"4"_qs, "8.00 ", u"4"_qs, "/", 1);
        row("and divides", u"8+/0"_qs + enter + u"4"_qs + enter, "2.00 ", u""_qs, "/", 1);
        // The marker sits in the entry but is not an operand; the minus neither divides by it nor
        // subtracts it, and the 8 stays.
        row("an operator after the marker only changes the operator", u"8+/0"_qs + enter + u"-"_qs,
            "8.00 ", u""_qs, "-", 1);
        row("plus twice does not add twice", u"5++"_qs + enter, "5.00 ", u""_qs, "+");
        // Unlike Enter, an operator with an empty entry computes nothing. Applying the star here
        // would give 6 * 0 and lose the 6.
        row("operators in a row only change the operator", u"6*/"_qs, "6.00 ", u""_qs, "/");
        row("lower-case l is enter", u"2*3l"_qs, "6.00 ", u""_qs, "*");
        row("upper-case L is nothing", u"2*3L"_qs, "2.00 ", u"3"_qs, "*");
        row("other letters are nothing", u"2a+bz"_qs, "2.00 ", u""_qs, "+");
        row("a second point is typed", u"12.5.3"_qs, "0.00 ", u"12.5.3"_qs, "+");
        row("and the number reads up to it", u"12.5.3+"_qs, "12.50 ", u""_qs, "+");
        row("a lone point is 0", u"7+."_qs + enter, "7.00 ", u""_qs, "+");
        // 0.125 is exact in binary, so this is a true tie: rounding to the even digit would show
        // 0.12 instead.
        row("halves round away from 0", u".125"_qs + enter, "0.13 ", u""_qs, "+");
        row("division", u"10/4"_qs + enter, "2.50 ", u""_qs, "/");
        row("first Esc clears the entry", u"12+34"_qs + esc, "12.00 ", u""_qs, "+");
        // The second Esc also puts the operator back to plus, so the next number typed starts a
        // new sum rather than being multiplied by 0.
        row("second Esc clears everything", u"12*34"_qs + esc + esc, "0.00 ", u""_qs, "+");
    }
    void keySequences() {
        QFETCH(QString, keys);
        QFETCH(QString, output);
        QFETCH(QString, input);
        QFETCH(QString, sign);
        QFETCH(int, beeps);
        Machine m;
        m.type(keys);
        QCOMPARE(m.m.output(), output);
        QCOMPARE(m.m.input(), input);
        QCOMPARE(m.m.sign(), sign);
        QCOMPARE(m.sound.beeps(), beeps);
        QVERIFY(m.t.errors.reports.isEmpty());
    }

    void theTotalIsKeptToFifteenDigits() {
        Machine m;
        // In binary doubles .1 + .2 gives 0.30000000000000004; cutting the total to fifteen
        // significant digits brings back 0.3.
        m.type(u".1+.2"_qs + enter);
        QCOMPARE(m.m.CalcTotal, u"0.3"_qs);
        m.type(u"*3"_qs + enter);
        QCOMPARE(m.m.CalcTotal, u"0.9"_qs);
        // 0.9 / 7 is 0.12857142857142857..., whose fifteenth digit rounds up from 8 to 9. The
        // total keeps these digits although the display shows two decimals.
        m.type(u"/7"_qs + enter);
        QCOMPARE(m.m.CalcTotal, u"0.128571428571429"_qs);
    }

    void theButtons() {
        Machine m;
        m.type(u"4*5"_qs);
        m.m.process();
        QCOMPARE(m.m.output(), u"20.00 "_qs);
        m.type(u"7"_qs);
        m.m.cancel();
        QCOMPARE(m.m.input(), QString());
        QCOMPARE(m.m.output(), u"20.00 "_qs);
        m.m.cancel();
        QCOMPARE(m.m.output(), u"0.00 "_qs);
        QCOMPARE(m.m.sign(), u"+"_qs);
    }

    // With the simulator or the player info panel shown, neither keys nor "C" touch it.
    void anOpenPanelLeavesItAlone() {
        Machine m;
        m.type(u"3+4"_qs);
        // The keys include digits, an operator, Enter and two Escs, so a key let through by
        // mistake would change the total, entry or sign checked below.
        m.type(u"9*"_qs + enter + esc + esc, true);
        m.m.cancel(true);
        QCOMPARE(m.m.output(), u"3.00 "_qs);
        QCOMPARE(m.m.input(), u"4"_qs);
        QCOMPARE(m.m.sign(), u"+"_qs);
    }

    void theTotalUsesTheUsersDecimalSeparator() {
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        Machine m;
        m.type(u"12345.5+"_qs); // typed with a point whatever the locale
        // Restored before the comparison, because a failing QCOMPARE returns at once and would
        // leave the German locale to later tests.
        QLocale::setDefault(QLocale::c());
        QCOMPARE(m.m.output(), u"12345,50 "_qs);
    }

    // A number too large to hold is reported under the operation's tag, and the key goes on.
    void aFailureIsReportedUnderItsTag() {
        Machine m;
        m.type(u"2+"_qs);
        // Four hundred nines exceed the largest double, about 1.8e308. The addition fails with
        // error 6, yet the star still becomes the pending operator and the total stays 2.
        m.type(QString(400, u'9') + u"*"_qs);
        QCOMPARE(m.t.errors.reports.size(), 1);
        QCOMPARE(m.t.errors.reports[0].tag, u"Pool.process"_qs);
        QCOMPARE(m.t.errors.reports[0].number, 6);
        QCOMPARE(m.m.output(), u"2.00 "_qs);
        QCOMPARE(m.m.sign(), u"*"_qs);
        // A product beyond any number is refused the same way; the total stays.
        m.m.CalcTotal = u"1e308"_qs;
        m.type(u"10"_qs + enter);
        QCOMPARE(m.m.CalcTotal, u"1e308"_qs);
        QCOMPARE(m.t.errors.reports.size(), 2);
        QCOMPARE(m.t.errors.reports[1].tag, u"Pool.process"_qs);
    }
};

QTEST_GUILESS_MAIN(TestAddingMachine)
#include "tst_addingmachine.moc"
