#include "platform/Cp1252.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <QTest>

// Our Windows-1252 table against Qt's own converter for the code page.
//
// The code page leaves five bytes undefined: 0x81, 0x8D, 0x8F, 0x90 and 0x9D. Qt's converter
// reads each as the C1 control of its own number (U+0081, ...) and writes those controls back as
// the same bytes, without an error; ours does the same, so every byte of a foreign file comes
// back unchanged when it is written again. A character the code page lacks is "?" with us and
// an error in Qt's converter.
class TestCp1252 : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() {
        QVERIFY(QStringDecoder("windows-1252").isValid());
        QVERIFY(QStringEncoder("windows-1252").isValid());
    }

    // Every byte reads as Qt reads it, and is written back as the byte it was.
    void everyByteBothWays() {
        QByteArray all(256, Qt::Uninitialized);
        for (int b = 0; b < 256; ++b) all[b] = char(b);
        const QString ours = decodeCp1252(all);
        QCOMPARE(ours.size(), 256);
        QCOMPARE(encodeCp1252(ours), all);

        for (int b = 0; b < 256; ++b) {
            const char byte = char(b);
            QStringDecoder decoder("windows-1252");
            const QString qt = decoder.decode(QByteArrayView(&byte, 1));
            if (decoder.hasError() || qt == QString(QChar::ReplacementCharacter))
                continue; // a byte Qt leaves undefined; none is, as it stands
            QCOMPARE(qt.size(), 1);
            QVERIFY2(ours[b] == qt[0], qPrintable(QString::number(b, 16)));
            QStringEncoder encoder("windows-1252");
            const QByteArray back = encoder.encode(qt);
            QVERIFY(!encoder.hasError());
            QCOMPARE(back, QByteArray(1, byte));
        }
    }

    // The undefined bytes are the controls of their number, both ways, with Qt as with us.
    void theUndefinedBytesAreTheirControls_data() {
        QTest::addColumn<int>("byte");
        for (int b : {0x81, 0x8D, 0x8F, 0x90, 0x9D}) QTest::addRow("%X", b) << b;
    }
    void theUndefinedBytesAreTheirControls() {
        QFETCH(int, byte);
        const char b = char(byte);
        const QString control{QChar(char16_t(byte))};
        QCOMPARE(decodeCp1252(QByteArrayView(&b, 1)), control);
        QCOMPARE(encodeCp1252(control), QByteArray(1, b));
        QStringDecoder decoder("windows-1252");
        QCOMPARE(QString(decoder.decode(QByteArrayView(&b, 1))), control);
        QVERIFY(!decoder.hasError());
    }

    // Every character of the basic plane is written as Qt writes it, or as "?" where Qt finds
    // no byte for it.
    void everyCharacterIsWrittenAsQtWritesIt() {
        int written = 0;
        for (int u = 0; u < 0x10000; ++u) {
            if (QChar::isSurrogate(char32_t(u))) continue;
            const QChar c{char16_t(u)};
            QStringEncoder encoder("windows-1252"); // a fresh one: an error stays with it
            const QByteArray qt = encoder.encode(QStringView(&c, 1));
            const bool none = encoder.hasError();
            if (!none) {
                QCOMPARE(qt.size(), 1);
                ++written;
            }
            QVERIFY2(encodeCp1252(QStringView(&c, 1)) == (none ? QByteArray("?") : qt),
                     qPrintable(QString::number(u, 16)));
        }
        QCOMPARE(written, 256);
    }
};

QTEST_APPLESS_MAIN(TestCp1252)
#include "tst_cp1252.moc"
