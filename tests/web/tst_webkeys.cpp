#include "platform/RecordCodec.h"
#include "support/TestContext.h"
#include "web/WebKeys.h"

#include <QFile>
#include <QTest>
#include <sys/stat.h>

namespace {
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
} // namespace

class TestWebKeys : public QObject {
    Q_OBJECT
private slots:
    // A keys file written by hand from the layout reads back into its four values.
    void knownAnswer() {
        TestContext t;
        WebKeysRecord k;
        QCOMPARE(webkeys::read(QStringLiteral(MAROVEX_FIXTURES "/known.mxw"), k),
                 webkeys::Read::Ok);
        const webkeys::Values v = webkeys::values(k);
        QCOMPARE(v.user, u"hallpub"_qs);
        QCOMPARE(v.password, u"s3cret!"_qs);
        QCOMPARE(v.host, u"db.example:3307"_qs);
        QCOMPARE(v.database, u"pooldb"_qs);
        // And the record writes the same bytes back, readable by its owner alone.
        const QString copy = t.dir() + u"/MXV2.mxw"_qs;
        QCOMPARE(webkeys::write(copy, k), RecordFile::Save::Ok);
        QCOMPARE(readAll(copy), readAll(QStringLiteral(MAROVEX_FIXTURES "/known.mxw")));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(copy).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0600u);
        QVERIFY(t.messages.texts().isEmpty());
    }

    // What a registration stores: trimmed, cut to 20, an empty first key "Key Not set".
    void registration_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("all empty") << QStringList{u""_qs, u" "_qs, u""_qs, u""_qs}
                                   << QStringList{u"Key Not set"_qs, u""_qs, u""_qs, u""_qs};
        QTest::newRow("trimmed and cut")
            << QStringList{u" ab "_qs, u"123456789012345678901234"_qs, u"h:3307"_qs, u"db"_qs}
            << QStringList{u"ab"_qs, u"12345678901234567890"_qs, u"h:3307"_qs, u"db"_qs};
    }
    void registration() {
        QFETCH(QStringList, typed);
        QFETCH(QStringList, stored);
        TestContext t;
        const WebKeysRecord r = webkeys::registered(typed[0], typed[1], typed[2], typed[3]);
        QCOMPARE((QStringList{r.User.text(), r.Password.text(), r.Host.text(), r.DB.text()}),
                 stored);
        QCOMPARE(record::toBytes(r).size(), 80);
        const QString path = t.dir() + u"/MXV2.mxw"_qs;
        QCOMPARE(webkeys::write(path, r), RecordFile::Save::Ok);
        WebKeysRecord back;
        QCOMPARE(webkeys::read(path, back), webkeys::Read::Ok);
        QCOMPARE(record::toBytes(back), record::toBytes(r));
    }

    // A file that is not one record is damaged, a missing one is not created by reading, and
    // the record asked to read into stays as it was.
    void damagedFiles_data() {
        QTest::addColumn<int>("size"); // -1 no file
        QTest::addColumn<int>("read");
        QTest::newRow("missing") << -1 << int(webkeys::Read::Missing);
        QTest::newRow("empty") << 0 << int(webkeys::Read::Damaged);
        QTest::newRow("short") << 79 << int(webkeys::Read::Damaged);
        QTest::newRow("long") << 81 << int(webkeys::Read::Damaged);
        QTest::newRow("two records") << 160 << int(webkeys::Read::Damaged);
    }
    void damagedFiles() {
        QFETCH(int, size);
        TestContext t;
        const QString path = t.dir() + u"/MXV2.mxw"_qs;
        if (size >= 0) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(size, 'k'));
        }
        WebKeysRecord k = webkeys::registered(u"u"_qs, u"p"_qs, u"h"_qs, u"d"_qs);
        const QByteArray before = record::toBytes(k);
        QTEST(int(webkeys::read(path, k)), "read");
        QCOMPARE(record::toBytes(k), before);
        QCOMPARE(QFile::exists(path), size >= 0);
    }

    // A folder that cannot take the file: the write says so.
    void failingDevice() {
        TestContext t;
        const QString path = t.dir() + u"/no such folder/MXV2.mxw"_qs;
        QCOMPARE(webkeys::write(path, webkeys::registered(u"u"_qs, {}, {}, {})),
                 RecordFile::Save::Failed);
        QVERIFY(!QFile::exists(path));
    }

    // decrypt raises each code by the key; 13 becomes a line break; a key outside 0..31 or a
    // code past 255 gives nothing.
    void decryption_data() {
        QTest::addColumn<QByteArray>("stored");
        QTest::addColumn<QString>("key");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("report");
        QTest::newRow("plain") << QByteArray("aZe") << u"7"_qs << u"hal"_qs << QString() << QString();
        QTest::newRow("key 0") << QByteArray("abc") << u"0"_qs << u"abc"_qs << QString() << QString();
        QTest::newRow("13 is a line break")
            << QByteArray("a\rb") << u"1"_qs << u"b\r\nc"_qs << QString() << QString();
        QTest::newRow("into Windows-1252") << QByteArray("\xe2") << u"7"_qs << u"\u00e9"_qs
                                           << QString() << QString();
        QTest::newRow("past 255") << QByteArray("a\xfa") << u"7"_qs << QString() << QString()
                                  << u"decrypt"_qs;
        QTest::newRow("key below 0")
            << QByteArray("abc") << u"-1"_qs << QString()
            << u"Invalid usage of Cypher\r\nYou cannot have a algorythm lesser than 0"_qs
            << QString();
        QTest::newRow("key above 31")
            << QByteArray("abc") << u"32"_qs << QString()
            << u"Invalid usage of Cypher\r\nYou cannot have a algorythm greater than 31"_qs
            << QString();
    }
    void decryption() {
        QFETCH(QByteArray, stored);
        QFETCH(QString, key);
        QFETCH(QString, message);
        QFETCH(QString, report);
        TestContext t;
        QTEST(decrypt(decodeCp1252(stored), key), "value");
        QCOMPARE(t.messages.texts(), message.isEmpty() ? QStringList() : QStringList{message});
        QCOMPARE(t.errors.reports.size(), report.isEmpty() ? 0 : 1);
        if (!report.isEmpty()) QCOMPARE(t.errors.reports[0].tag, report);
    }

    // Blanks around a stored key go before deciphering.
    void blanksAroundAKey() {
        TestContext t;
        WebKeysRecord r;
        r.User = u" aZe"_qs; // a stored blank first
        r.Host = u"  db.example  "_qs;
        const webkeys::Values v = webkeys::values(r);
        QCOMPARE(v.user, u"hal"_qs);
        QCOMPARE(v.host, u"db.example"_qs);
        QCOMPARE(v.password, QString()); // never set: NULs, nothing
    }
};

QTEST_APPLESS_MAIN(TestWebKeys)
#include "tst_webkeys.moc"
