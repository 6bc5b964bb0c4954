/*
 * Checks that a FixedText keeps its width in bytes whatever is put in it. Text goes in by
 * assignment or bytes straight through data(); it comes out as bytes from data(), at full width
 * from raw() or trimmed from text(). A slot with a _data partner runs once for each row the
 * partner adds. Each test makes its own fields, so their order doesn't matter.
 */
#include "platform/FixedText.h"

#include <QTest>

class TestFixedText : public QObject {
    Q_OBJECT
private slots:
    void assignPadsCutsAndEncodes_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("read");
        QTest::newRow("short is blank padded") << u"Ann"_qs << QByteArray("Ann     ") << u"Ann"_qs;
        QTest::newRow("exact width") << u"Maximili"_qs << QByteArray("Maximili") << u"Maximili"_qs;
        QTest::newRow("longer is cut")
            << u"Maximilian"_qs << QByteArray("Maximili") << u"Maximili"_qs;
        QTest::newRow("blanks around are trimmed on reading")
            << u"  Jo "_qs << QByteArray("  Jo    ") << u"Jo"_qs;
        QTest::newRow("empty is all blanks") << QString() << QByteArray(8, ' ') << QString();
        // A \x escape takes in every hex digit after it, so the 5 has to stand in a literal of its
        // own. The bytes are Z, o, E9, blank, 80, 5 and two blanks, eight in all.
        QTest::newRow("Western letters are one byte") << u"Zo\u00e9 \u20ac5"_qs
                                                      << QByteArray("Zo\xe9 \x80"
                                                                    "5  ")
                                                      << u"Zo\u00e9 \u20ac5"_qs;
        // U+1F600 is two UTF-16 units but gives a single "?", so three characters fill three bytes
        // and five blanks follow.
        QTest::newRow("a character outside the code page becomes ?")
            << u"\u4e2d\U0001F600x"_qs << QByteArray("??x     ") << u"??x"_qs;
    }
    void assignPadsCutsAndEncodes() {
        QFETCH(QString, value);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, read);
        FixedText<8> t;
        t = value;
        QCOMPARE(QByteArray(t.data(), 8), bytes);
        QCOMPARE(t.text(), read);
        QCOMPARE(t.isEmpty(), read.isEmpty());
    }

    // A new field holds NULs, not blanks, yet counts as empty just as a blank one does.
    void neverAssignedIsNulAndEmpty() {
        FixedText<8> t;
        QCOMPARE(QByteArray(t.data(), 8), QByteArray(8, '\0'));
        QVERIFY(t.isEmpty());
        QCOMPARE(t.text(), QString());
        t = u"x"_qs;
        QVERIFY(!t.isEmpty());
    }

    void rawKeepsPaddingUntilTrimmed() {
        FixedText<5> t;
        t = u"ab"_qs;
        QCOMPARE(t.raw(), u"ab   "_qs);
    }

    void everyByteDecodes() {
        // Whatever bytes a foreign file holds read back as text without loss of width, and are
        // written back as they were.
        FixedText<8> t;
        // 32 rounds of eight bytes; the last starts at 0xF8 and ends at 0xFF.
        for (int b = 0; b <= 0xFF; b += 8) {
            for (int i = 0; i < 8; ++i) t.data()[i] = char(b + i);
            const QByteArray bytes(t.data(), 8);
            QCOMPARE(t.raw().size(), 8);
            FixedText<8> back;
            // This has to be raw(): text() would trim the blank at 0x20 and move the rest of that
            // block to the left.
            back = t.raw();
            QCOMPARE(QByteArray(back.data(), 8), bytes);
        }
    }

    void theCodePagesOwnCharacters_data() {
        QTest::addColumn<int>("byte");
        QTest::addColumn<int>("character");
        QTest::newRow("euro") << 0x80 << 0x20AC;
        QTest::newRow("S caron") << 0x8A << 0x0160;
        QTest::newRow("right quote") << 0x92 << 0x2019;
        QTest::newRow("Y diaeresis") << 0x9F << 0x0178;
        QTest::newRow("undefined 81 as its control") << 0x81 << 0x0081;
        QTest::newRow("no-break space") << 0xA0 << 0x00A0;
        QTest::newRow("y diaeresis") << 0xFF << 0x00FF;
    }
    void theCodePagesOwnCharacters() {
        QFETCH(int, byte);
        QFETCH(int, character);
        FixedText<1> t;
        t.data()[0] = char(byte);
        QCOMPARE(int(t.raw().at(0).unicode()), character);
        FixedText<1> back;
        back = QString(QChar(char16_t(character)));
        QCOMPARE(uchar(back.data()[0]), uchar(byte));
        // A control of that row the code page has no place for is "?".
        back = QString(QChar(char16_t(0x0085)));
        // Byte 0x85 is the ellipsis U+2026, so U+0085 written as that byte would read back as
        // another character.
        QCOMPARE(back.data()[0], '?');
    }
};

QTEST_APPLESS_MAIN(TestFixedText)
#include "tst_fixedtext.moc"
