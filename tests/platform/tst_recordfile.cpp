#include "platform/RecordFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// A device that takes no byte, as a full disk would.
class FullDevice : public QIODevice {
protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char*, qint64) override { return -1; }
};
} // namespace

class TestRecordFile : public QObject {
    Q_OBJECT
private slots:
    void recordsLieAtTheirNumber() {
        QTemporaryDir dir;
        const RecordFile f(dir.filePath(QStringLiteral("p.dat")), 4);
        QVERIFY(f.write(3, "cccc"));
        QCOMPARE(readAll(f.path()), QByteArray("\0\0\0\0\0\0\0\0cccc", 12));
        QVERIFY(f.write(1, "aaaa"));
        QCOMPARE(f.count(), 3);
        QCOMPARE(*f.read(1), QByteArray("aaaa"));
        QCOMPARE(*f.read(3), QByteArray("cccc"));
        QCOMPARE(*f.read(2), QByteArray(4, '\0'));
        QCOMPARE(*f.read(9), QByteArray(4, '\0')); // past the end: zero bytes
        QVERIFY(!f.read(0));
        QVERIFY(!f.write(2, "toolong"));
    }

    void aPartialLastRecordIsFilledWithZeros() {
        QTemporaryDir dir;
        const RecordFile f(dir.filePath(QStringLiteral("p.dat")), 4);
        writeFile(f.path(), "aaaab");
        QCOMPARE(f.count(), 2);
        QCOMPARE(*f.read(2), QByteArray("b\0\0\0", 4));
    }

    void aMissingFileCannotBeRead() {
        QTemporaryDir dir;
        const RecordFile f(dir.filePath(QStringLiteral("none.dat")), 4);
        QVERIFY(!f.read(1));
        QCOMPARE(f.count(), 0);
        QCOMPARE(f.readWhole().status, RecordFile::Whole::Missing);
    }

    void wholeReadsTakeExactlyOneRecord_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("status");
        QTest::newRow("exact") << QByteArray("abcd") << int(RecordFile::Whole::Ok);
        QTest::newRow("empty") << QByteArray() << int(RecordFile::Whole::WrongLength);
        QTest::newRow("short") << QByteArray("abc") << int(RecordFile::Whole::WrongLength);
        QTest::newRow("long") << QByteArray("abcde") << int(RecordFile::Whole::WrongLength);
    }
    void wholeReadsTakeExactlyOneRecord() {
        QFETCH(QByteArray, content);
        QFETCH(int, status);
        QTemporaryDir dir;
        const RecordFile f(dir.filePath(QStringLiteral("one.dat")), 4);
        writeFile(f.path(), content);
        const RecordFile::WholeRead r = f.readWhole();
        QCOMPARE(int(r.status), status);
        QCOMPARE(r.size, content.size());
        QCOMPARE(r.bytes, status == int(RecordFile::Whole::Ok) ? content : QByteArray());
    }

    void wholeSaves() {
        QTemporaryDir dir;
        const RecordFile f(dir.filePath(QStringLiteral("one.dat")), 4);
        QCOMPARE(f.saveWhole("abcd"), RecordFile::Save::Ok);
        QCOMPARE(f.saveWhole("wxyz"), RecordFile::Save::Ok);
        QCOMPARE(readAll(f.path()), QByteArray("wxyz"));

        QFile::setPermissions(f.path(), QFile::ReadOwner);
        QCOMPARE(f.saveWhole("1234"), RecordFile::Save::ReadOnly);
        QCOMPARE(readAll(f.path()), QByteArray("wxyz"));

        const RecordFile nowhere(dir.filePath(QStringLiteral("no/such/folder/x.dat")), 4);
        QCOMPARE(nowhere.saveWhole("abcd"), RecordFile::Save::Failed);
        const RecordFile folder(dir.path(), 4);
        QCOMPARE(folder.saveWhole("abcd"), RecordFile::Save::ReadOnly);
    }

    void aDeviceThatTakesNothingFails() {
        FullDevice d;
        QVERIFY(d.open(QIODevice::WriteOnly));
        QVERIFY(!RecordFile::writeAll(d, "abcd"));
    }
};

QTEST_APPLESS_MAIN(TestRecordFile)
#include "tst_recordfile.moc"
