/*
 * Runs OpenRecordFile with four-byte records against real files in temporary folders. Each test
 * opens a path, checks which Opened result comes back and then tries the handle in the state that
 * result left it. The file's bytes are read back through its path, so a write counts only once
 * another reader can see it. Records are numbered from 1, a read past the end gives zeros, and a
 * length that is no multiple of four is refused. After a refused open the object holds no file.
 */
#include "support/Bytes.h"
#include "platform/OpenRecordFile.h"
#include "support/NamedPipe.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <sys/resource.h>

namespace {
} // namespace

class TestOpenRecordFile : public QObject {
    Q_OBJECT
private slots:
    // Held open, records go in place and are in the file at once, for any other reader.
    void recordsInPlaceAtOnce() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"p.dat"_qs);
        OpenRecordFile f(4);
        QCOMPARE(f.open(path), OpenRecordFile::Opened::Created);
        QCOMPARE(QFileInfo(path).size(), qint64(0));
        QCOMPARE(f.count(), 0);
        QCOMPARE(*f.read(1), QByteArray(4, '\0')); // an empty file: a zero record
        QVERIFY(f.write(3, "cccc"));
        // Record 3 starts at byte (3 - 1) * 4 = 8, so writing it first leaves eight zero bytes
        // where records 1 and 2 belong. The length 12 is given because a QByteArray built from the
        // bare literal would stop at the first zero byte.
        QCOMPARE(readAll(path), QByteArray("\0\0\0\0\0\0\0\0cccc", 12));
        QVERIFY(f.write(1, "aaaa"));
        QCOMPARE(readAll(path).left(4), QByteArray("aaaa"));
        QCOMPARE(f.count(), 3);
        QCOMPARE(*f.read(3), QByteArray("cccc"));
        // The file ends after record 3, at byte 12. Record 7 would start at byte 24 and still
        // reads as a zero record, not as a failure.
        QCOMPARE(*f.read(7), QByteArray(4, '\0'));
        // Another handle writes; this one reads what it wrote.
        {
            QFile other(path);
            QVERIFY(other.open(QIODevice::ReadWrite));
            // Byte 4 is the start of record 2. The inner block matters: its end destroys the
            // QFile, which closes it and flushes its buffer, so the bytes are in the file before f
            // reads them.
            other.seek(4);
            other.write("bbbb");
        }
        QCOMPARE(*f.read(2), QByteArray("bbbb"));
        // Seven bytes do not fit a record of four, and there is no record 0. Both calls are
        // refused; nothing is cut short or moved to a valid number.
        QVERIFY(!f.write(1, "toolong"));
        QVERIFY(!f.read(0));
        f.close();
        QVERIFY(!f.read(1));
        QVERIFY(!f.write(1, "dddd"));
    }

    // A run reads as its records one by one would: what lies beyond the end as zeros.
    void runsReadAsTheirRecords() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"p.dat"_qs);
        writeFile(path, "aaaabbbbcccc");
        OpenRecordFile f(4);
        QCOMPARE(f.open(path), OpenRecordFile::Opened::Ok);
        QCOMPARE(*f.readRun(2, 2), QByteArray("bbbbcccc"));
        // Three records from number 3 cover bytes 8 to 19. The file gives bytes 8 to 11 and the
        // other eight are filled with zeros.
        QCOMPARE(*f.readRun(3, 3), QByteArray("cccc") + QByteArray(8, '\0'));
        QCOMPARE(*f.readRun(5, 2), QByteArray(8, '\0'));
        // An empty run succeeds with no bytes, which is not the same as the refusals below for a
        // first record of 0 and a count of -1.
        QCOMPARE(*f.readRun(1, 0), QByteArray());
        QVERIFY(!f.readRun(0, 1));
        QVERIFY(!f.readRun(1, -1));
    }

    // A write that runs out of room part-way leaves no part of a record behind.
    void aFailedWriteKeepsTheLength() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"p.dat"_qs);
        OpenRecordFile f(4);
        QCOMPARE(f.open(path), OpenRecordFile::Opened::Created);
        QVERIFY(f.write(1, "aaaa"));
        // Writing past RLIMIT_FSIZE raises SIGXFSZ, which by default ends the process. With the
        // signal ignored the write returns an error instead, and that error is what the test
        // needs.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit lim = before;
        lim.rlim_cur = 10; // record 2 fits, record 3 only in part
        setrlimit(RLIMIT_FSIZE, &lim);
        // The results are kept and checked only after the old limit is back. A failing QVERIFY
        // returns at once, and the small limit would then stay in force for the tests that follow.
        const bool second = f.write(2, "bbbb");
        const bool third = f.write(3, "cccc");
        const bool gap = f.write(5, "eeee");
        setrlimit(RLIMIT_FSIZE, &before);
        QVERIFY(second);
        QVERIFY(!third);
        QVERIFY(!gap);
        // Record 3 covers bytes 8 to 11 and only two of them fit under the limit of 10; record 5
        // would start at byte 16. Neither may leave a stray tail or a gap, so the length stays at
        // 8.
        QCOMPARE(readAll(path), QByteArray("aaaabbbb"));
    }

    // What is not a file of whole records is refused, and stays exactly as it was.
    void foreignFilesAreLeftAlone_data() {
        // Qt Test runs the slot of the same name without _data once for each row, and QFETCH there
        // takes the values by column name. The enum travels as an int, which needs no declared
        // meta type.
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("opened");
        QTest::newRow("whole records") << QByteArray(8, 'x') << int(OpenRecordFile::Opened::Ok);
        // Zero is a multiple of four, so an empty file opens. The result is Ok and not Created,
        // because the file was there before.
        QTest::newRow("empty") << QByteArray() << int(OpenRecordFile::Opened::Ok);
        QTest::newRow("one byte short")
            << QByteArray(7, 'x') << int(OpenRecordFile::Opened::WrongLength);
        QTest::newRow("one byte over")
            << QByteArray(9, 'x') << int(OpenRecordFile::Opened::WrongLength);
        QTest::newRow("shorter than a record")
            << QByteArray(3, 'x') << int(OpenRecordFile::Opened::WrongLength);
    }
    void foreignFilesAreLeftAlone() {
        QFETCH(QByteArray, bytes);
        QFETCH(int, opened);
        QTemporaryDir dir;
        const QString path = dir.filePath(u"p.dat"_qs);
        writeFile(path, bytes);
        OpenRecordFile f(4);
        QCOMPARE(int(f.open(path)), opened);
        QCOMPARE(f.isOpen(), opened == int(OpenRecordFile::Opened::Ok));
        // A write must succeed exactly when the open did. After a refusal the next line also
        // checks that the attempt changed no byte.
        QCOMPARE(f.write(1, "zzzz"), f.isOpen());
        if (!f.isOpen()) QCOMPARE(readAll(path), bytes);
    }

    void readOnlyFileIsReadNotWritten() {
        QTemporaryDir dir;
        const QString path = dir.filePath(u"p.dat"_qs);
        writeFile(path, "abcd");
        QFile::setPermissions(path, QFileDevice::ReadOwner);
        // Permission bits do not stop root, so the test first tries whether the file really
        // refuses writing. The temporary QFile is closed again at the end of the condition.
        if (QFile(path).open(QIODevice::ReadWrite)) QSKIP("this user writes read-only files");
        OpenRecordFile f(4);
        // ReadOnly is a usable state: the file is held and read(1) works, while a write returns
        // false and leaves the content alone.
        QCOMPARE(f.open(path), OpenRecordFile::Opened::ReadOnly);
        QCOMPARE(*f.read(1), QByteArray("abcd"));
        QVERIFY(!f.write(1, "zzzz"));
        QCOMPARE(readAll(path), QByteArray("abcd"));
    }

    void notAFile() {
        QTemporaryDir dir;
        QVERIFY(QDir(dir.path()).mkdir(u"folder"_qs));
        OpenRecordFile f(4);
        QCOMPARE(f.open(dir.filePath(u"folder"_qs)), OpenRecordFile::Opened::NotAFile);
        NamedPipe pipe(dir.filePath(u"pipe"_qs));
        QVERIFY(pipe.made());
        QCOMPARE(f.open(dir.filePath(u"pipe"_qs)), OpenRecordFile::Opened::NotAFile);
        // The refusal must come without opening the pipe for reading, since such an open can wait
        // for a writer that never comes.
        QCOMPARE(pipe.readers(), 0);
        QVERIFY(!f.isOpen());
    }

    void cannotBeCreated() {
        QTemporaryDir dir;
        // A regular file takes the name Data, so the path Data/p.dat leads through something that
        // is no folder and the system cannot create the file.
        writeFile(dir.filePath(u"Data"_qs), "a file where the folder should be");
        OpenRecordFile f(4);
        QCOMPARE(f.open(dir.filePath(u"Data/p.dat"_qs)), OpenRecordFile::Opened::Unreadable);
        QVERIFY(!f.openError().isEmpty());
        QVERIFY(!f.isOpen());
    }

    // Opening again closes the file held before.
    void reopening() {
        QTemporaryDir dir;
        OpenRecordFile f(4);
        QCOMPARE(f.open(dir.filePath(u"a.dat"_qs)), OpenRecordFile::Opened::Created);
        QVERIFY(f.write(1, "aaaa"));
        // There is no close between the two opens. The second finds the file made by the first, so
        // it answers Ok, and the record written before is still there.
        QCOMPARE(f.open(dir.filePath(u"a.dat"_qs)), OpenRecordFile::Opened::Ok);
        QCOMPARE(*f.read(1), QByteArray("aaaa"));
        writeFile(dir.filePath(u"b.dat"_qs), "bad");
        QCOMPARE(f.open(dir.filePath(u"b.dat"_qs)), OpenRecordFile::Opened::WrongLength);
        QVERIFY(!f.isOpen());
        // If the refused open of b.dat had left a.dat in hand, this read would return "aaaa".
        QVERIFY(!f.read(1));
    }
};

// This main creates a QCoreApplication only, so the tests run without a display. The .moc file is
// included because a Q_OBJECT class declared in a .cpp file needs its generated code in the same
// unit.
QTEST_GUILESS_MAIN(TestOpenRecordFile)
#include "tst_openrecordfile.moc"
