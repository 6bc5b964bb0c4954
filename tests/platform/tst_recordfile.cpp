/*
 * Tests RecordFile in its two uses: numbered records inside a file, and a file that is exactly one
 * record, read by readWhole and replaced by saveWhole. The save tests look at what is left on
 * disk: old content after a failure, mode and owner, leftover copies, and the sync of the folder.
 * To see that sync, the program defines its own fsync, which asks the hook onFsync before it calls
 * the real one. The hook, the signal setting and the file size limit belong to the whole process,
 * so a test that sets the hook or the limit puts it back before its first check.
 */
#include "support/Bytes.h"
#include "platform/RecordFile.h"
#include "support/NamedPipe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <csignal>
#include <dlfcn.h>
#include <functional>
#include <sys/resource.h>
#include <sys/stat.h>

namespace {
// Every fsync of the process passes here first: the test sees what is synced and when, and
// can make a folder's sync fail.
std::function<int(const QString& path)> onFsync;
} // namespace

// Calls to fsync from this program reach this function, because the dynamic linker searches the
// executable before the C library; C linkage makes the names match. Without a hook the call is
// simply passed on. A hook result other than 0 is taken as an errno value: the function sets it
// and returns -1, as a failed sync does, and the real fsync is not called.
extern "C" int fsync(int fd) {
    using Real = int (*)(int);
    // RTLD_NEXT looks for the next definition after this one, which is the library's. Calling
    // fsync by name here would call this function again without end. The lookup is done once and
    // kept.
    static const Real real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "fsync"));
    if (onFsync) {
        // fsync is given only a descriptor. On Linux /proc/self/fd holds a link for each open one,
        // so for descriptor 7 the target of /proc/self/fd/7 is the path of the file or folder
        // being synced.
        const QString path = QFileInfo(QStringLiteral("/proc/self/fd/%1").arg(fd)).symLinkTarget();
        if (const int failed = onFsync(path)) {
            errno = failed;
            return -1;
        }
    }
    return real(fd);
}

namespace {

// A device that takes no byte, as a full disk would.
class FullDevice : public QIODevice {
protected:
    qint64 readData(char*, qint64) override { return -1; }
    // A result of -1 is how a QIODevice reports an error. The device therefore opens normally, but
    // no write gets a byte through.
    qint64 writeData(const char*, qint64) override { return -1; }
};
} // namespace

class TestRecordFile : public QObject {
    Q_OBJECT
private slots:
    void recordsLieAtTheirNumber() {
        QTemporaryDir dir;
        // No open call is needed: the object is given a path and a record size, and the first
        // write creates the file.
        const RecordFile f(dir.filePath(QStringLiteral("p.dat")), 4);
        QVERIFY(f.write(3, "cccc"));
        QCOMPARE(readAll(f.path()), QByteArray("\0\0\0\0\0\0\0\0cccc", 12));
        QVERIFY(f.write(1, "aaaa"));
        QCOMPARE(f.count(), 3);
        QCOMPARE(*f.read(1), QByteArray("aaaa"));
        QCOMPARE(*f.read(3), QByteArray("cccc"));
        // Record 2 was never written. It lies in the gap between records 1 and 3, which reads as
        // zeros.
        QCOMPARE(*f.read(2), QByteArray(4, '\0'));
        QCOMPARE(*f.read(9), QByteArray(4, '\0')); // past the end: zero bytes
        QVERIFY(!f.read(0));
        QVERIFY(!f.write(2, "toolong"));
    }

    void aPartialLastRecordIsFilledWithZeros() {
        QTemporaryDir dir;
        const RecordFile f(dir.filePath(QStringLiteral("p.dat")), 4);
        writeFile(f.path(), "aaaab");
        // Five bytes are one whole record and one byte of the next, so the count is rounded up to
        // 2. Reading record 2 then gives that one byte and three zeros.
        QCOMPARE(f.count(), 2);
        QCOMPARE(*f.read(2), QByteArray("b\0\0\0", 4));
    }

    void aMissingFileCannotBeRead() {
        QTemporaryDir dir;
        const RecordFile f(dir.filePath(QStringLiteral("none.dat")), 4);
        // A missing file is a failed read, unlike a record past the end of an existing file, which
        // succeeds with zeros. The count is simply 0.
        QVERIFY(!f.read(1));
        QCOMPARE(f.count(), 0);
        QCOMPARE(f.readWhole().status, RecordFile::Whole::Missing);
    }

    void wholeReadsTakeExactlyOneRecord_data() {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<int>("status");
        QTest::newRow("exact") << QByteArray("abcd") << int(RecordFile::Whole::Ok);
        // An empty file counts as a wrong length here, not as a missing file or as a record of
        // zeros. The padding that read gives a short record does not apply to readWhole.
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
        // The size is the file's real length even when the status is WrongLength, while the bytes
        // are handed out only on Ok. For "abcde" that means size 5 and no bytes.
        QCOMPARE(r.size, content.size());
        QCOMPARE(r.bytes, status == int(RecordFile::Whole::Ok) ? content : QByteArray());
    }

    void wholeSaves() {
        QTemporaryDir dir;
        const RecordFile f(dir.filePath(QStringLiteral("one.dat")), 4);
        QCOMPARE(f.saveWhole("abcd"), RecordFile::Save::Ok);
        QCOMPARE(f.saveWhole("wxyz"), RecordFile::Save::Ok);
        QCOMPARE(readAll(f.path()), QByteArray("wxyz"));

        // Replacing a file by rename needs write permission on the folder only, so the system
        // would let it happen to a read-only file. The save has to look at the file's own
        // permission to refuse.
        QFile::setPermissions(f.path(), QFile::ReadOwner);
        QCOMPARE(f.saveWhole("1234"), RecordFile::Save::ReadOnly);
        QCOMPARE(readAll(f.path()), QByteArray("wxyz"));

        // A save does not create missing folders. A path that is itself a folder gets an answer of
        // its own, NotAFile.
        const RecordFile nowhere(dir.filePath(QStringLiteral("no/such/folder/x.dat")), 4);
        QCOMPARE(nowhere.saveWhole("abcd"), RecordFile::Save::Failed);
        const RecordFile folder(dir.path(), 4);
        QCOMPARE(folder.saveWhole("abcd"), RecordFile::Save::NotAFile);
    }

    // A save killed after its copy got its name and before the rename leaves the copy beside
    // the file. The next save or read of that file removes it, and nothing else: not a copy the
    // user named with a six-letter word either.
    void leftoverCopiesOfASaveGo_data() {
        QTest::addColumn<std::function<void(const RecordFile&)>>("use");
        QTest::addColumn<bool>("throughALink");
        // The type is written out because a row's value must have exactly the type its column was
        // added with; a bare lambda would not match. A QCOMPARE that fails in here leaves only the
        // lambda, so the slot that called it goes on to its own checks.
        const std::function<void(const RecordFile&)> save = [](const RecordFile& f) {
            QCOMPARE(f.saveWhole("abcd"), RecordFile::Save::Ok);
        };
        const std::function<void(const RecordFile&)> read = [](const RecordFile& f) {
            QCOMPARE(f.readWhole().status, RecordFile::Whole::Ok);
        };
        QTest::newRow("saved") << save << false;
        QTest::newRow("read") << read << false;
        QTest::newRow("saved through a link") << save << true;
        QTest::newRow("read through a link") << read << true;
    }
    void leftoverCopiesOfASaveGo() {
        QFETCH(std::function<void(const RecordFile&)>, use);
        QFETCH(bool, throughALink);
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("Friday.tor"));
        writeFile(file, "wxyz");
        // A leftover is the file's full name, a dot and six letters in mixed case. The names in
        // the other list each miss that: a digit, five or seven letters, another case or stem, no
        // dot, more text before or after. The words backup, Backup and BACKUP do have six letters
        // and must still stay.
        const QStringList copies{u"Friday.tor.AbCdEf"_qs, u"Friday.tor.qwErty"_qs};
        const QStringList others{
            u"Friday.tor.Ab1dEf"_qs,  u"Friday.tor.AbCdE"_qs,  u"Friday.tor.AbCdEfG"_qs,
            u"friday.tor.AbCdEf"_qs,  u"Friday.torxAbCdEf"_qs, u"Saturday.tor.AbCdEf"_qs,
            u"Friday.tor.bak"_qs,     u"Friday.tor.AbCdEf.tor"_qs, u"xFriday.tor.AbCdEf"_qs,
            u"Friday.tor.backup"_qs,  u"Friday.tor.Backup"_qs, u"Friday.tor.BACKUP"_qs};
        for (const QString& name : copies + others) writeFile(dir.filePath(name), "old!");
        // The folder and the link also carry six letters after the dot, and must survive as well.
        QVERIFY(QDir(dir.path()).mkdir(u"Friday.tor.Folder"_qs));
        QVERIFY(QFile::link(file, dir.filePath(u"Friday.tor.Linked"_qs)));
        QString used = file;
        if (throughALink) {
            // The copies lie beside the link's target and bear the target's name. They are found
            // only if the link is followed first; a search for names starting with link.tor would
            // miss them.
            used = dir.filePath(u"link.tor"_qs);
            QVERIFY(QFile::link(file, used));
        }

        use(RecordFile(used, 4));
        // Hidden and System widen the listing to dot files and to entries such as broken links, so
        // nothing left behind by the save escapes the comparison.
        QStringList left = QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot |
                                                      QDir::System | QDir::Hidden);
        QStringList expected = others;
        expected << u"Friday.tor"_qs << u"Friday.tor.Folder"_qs << u"Friday.tor.Linked"_qs;
        if (throughALink) expected << u"link.tor"_qs;
        // Both lists are sorted the same way, because the order in which the folder is listed is
        // of no interest here.
        left.sort();
        expected.sort();
        QCOMPARE(left, expected);
    }

    // A disk that fills up part-way through the new file: the save fails and the old file
    // stays whole.
    void aFullDiskKeepsTheOldFile() {
        QTemporaryDir dir;
        const RecordFile f(dir.filePath(QStringLiteral("one.dat")), 3000);
        QCOMPARE(f.saveWhole(QByteArray(3000, 'a')), RecordFile::Save::Ok);
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit before{};
        getrlimit(RLIMIT_FSIZE, &before);
        rlimit full = before;
        // Only 100 of the 3000 new bytes fit, so writing stops part-way. The old file is already
        // longer than the limit and is unharmed by it, as the limit concerns writes alone.
        full.rlim_cur = 100;
        setrlimit(RLIMIT_FSIZE, &full);
        // The result is checked only once the limit is restored, since a failing QCOMPARE would
        // return with the limit still at 100.
        const RecordFile::Save saved = f.saveWhole(QByteArray(3000, 'b'));
        setrlimit(RLIMIT_FSIZE, &before);
        QCOMPARE(saved, RecordFile::Save::Failed);
        QCOMPARE(readAll(f.path()), QByteArray(3000, 'a'));
    }

    void aNamedPipeIsNeverOpened() {
        // Opening a pipe for reading waits for a writer: every access refuses it first, as a
        // file that cannot be read.
        QTemporaryDir dir;
        const RecordFile f(dir.filePath(QStringLiteral("pipe.dat")), 4);
        NamedPipe pipe(f.path());
        QVERIFY(pipe.made());
        QCOMPARE(f.readWhole().status, RecordFile::Whole::Unreadable);
        QVERIFY(!f.read(1));
        QVERIFY(!f.write(1, "abcd"));
        QCOMPARE(f.saveWhole("abcd"), RecordFile::Save::NotAFile);
        QCOMPARE(pipe.readers(), 0);
        // The path must still be the pipe. A save that renamed its new file over it would have
        // left a regular file here.
        QVERIFY(!QFileInfo(f.path()).isFile());

        // A link to a regular file is a regular file.
        writeFile(dir.filePath(QStringLiteral("real.dat")), "wxyz");
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("real.dat")),
                            dir.filePath(QStringLiteral("link.dat"))));
        QCOMPARE(RecordFile(dir.filePath(QStringLiteral("link.dat")), 4).readWhole().bytes,
                 QByteArray("wxyz"));
    }

    void aSaveKeepsModeAndOwner_data() {
        QTest::addColumn<int>("mode");
        QTest::addColumn<bool>("otherOwner"); // owned by another user (only root can test)
        QTest::newRow("0640") << 0640 << false;
        QTest::newRow("0604") << 0604 << false;
        QTest::newRow("0200, write only") << 0200 << false;
        // A file created with mode 0664 under the common umask 022 comes out as 0644. The expected
        // modes therefore come back only if the save sets them itself, whatever the umask is.
        QTest::newRow("another user's, 0664") << 0664 << true;
    }
    void aSaveKeepsModeAndOwner() {
        QFETCH(int, mode);
        QFETCH(bool, otherOwner);
        if (otherOwner && ::geteuid() != 0) QSKIP("only root can give a file to another user");
        QTemporaryDir dir;
        const RecordFile f(dir.filePath(QStringLiteral("one.dat")), 4);
        writeFile(f.path(), "abcd");
        const QByteArray name = QFile::encodeName(f.path());
        QCOMPARE(::chmod(name.constData(), mode_t(mode)), 0);
        // The numbers need no account behind them, as chown takes any id from root. In the other
        // rows the file is given to the user running the test, which fixes the expected group too.
        const uid_t uid = otherOwner ? 4242 : ::geteuid();
        const gid_t gid = otherOwner ? 4343 : ::getegid();
        QCOMPARE(::chown(name.constData(), uid, gid), 0);

        QCOMPARE(f.saveWhole("wxyz"), RecordFile::Save::Ok);
        QCOMPARE(readAll(f.path()), QByteArray("wxyz"));
        struct stat st {};
        QCOMPARE(::stat(name.constData(), &st), 0);
        // The mask drops the file type bits that st_mode also carries, and keeps the permissions
        // with the set-id and sticky bits.
        QCOMPARE(int(st.st_mode & 07777), mode);
        QCOMPARE(st.st_uid, uid);
        QCOMPARE(st.st_gid, gid);
    }

    void theFolderIsSyncedAfterTheRename() {
        QTemporaryDir dir;
        const RecordFile f(dir.filePath(QStringLiteral("one.dat")), 4);
        writeFile(f.path(), "abcd");
        // The hook gets its paths from the kernel, with links resolved. If the temporary folder is
        // reached through a link, only the canonical path compares equal.
        const QString folder = QFileInfo(dir.path()).canonicalFilePath();
        QByteArray seenAtSync;
        int folderSyncs = 0;
        // The hook runs for each fsync, the new file's own included, so it counts only those of
        // the folder. The content is read at that moment: a sync made before the rename would
        // still find "abcd". Returning 0 lets the real sync go ahead.
        onFsync = [&](const QString& path) {
            if (path == folder) {
                ++folderSyncs;
                seenAtSync = readAll(f.path()); // the new name must already be in place
            }
            return 0;
        };
        const RecordFile::Save saved = f.saveWhole("wxyz");
        // The hook refers to locals of this function, so it must be gone before the function
        // returns. That includes an early return from a failing QCOMPARE, hence its place before
        // the checks.
        onFsync = nullptr;
        QCOMPARE(saved, RecordFile::Save::Ok);
        QCOMPARE(folderSyncs, 1);
        QCOMPARE(seenAtSync, QByteArray("wxyz"));
    }

    void aFolderThatCannotBeSyncedIsLoggedNotFailed() {
        QTemporaryDir dir;
        const RecordFile f(dir.filePath(QStringLiteral("one.dat")), 4);
        const QString folder = QFileInfo(dir.path()).canonicalFilePath();
        // Only the folder's sync fails, with EIO. Every other path gets 0 and is really synced, so
        // the save gets as far as the rename.
        onFsync = [&](const QString& path) { return path == folder ? EIO : 0; };
        // The message has to be announced before the save that logs it. It is also required: Qt
        // Test fails the test if no such warning comes.
        QTest::ignoreMessage(
            QtWarningMsg, QRegularExpression(QStringLiteral("^The folder .*could not be synced")));
        const RecordFile::Save saved = f.saveWhole("wxyz");
        onFsync = nullptr;
        // By the time the folder is synced the new content already has the file's name, so the
        // save still answers Ok.
        QCOMPARE(saved, RecordFile::Save::Ok);
        QCOMPARE(readAll(f.path()), QByteArray("wxyz"));
    }

    void aDeviceThatTakesNothingFails() {
        FullDevice d;
        QVERIFY(d.open(QIODevice::WriteOnly));
        // writeAll must give up when the device reports an error, and not go on trying to place
        // the four bytes.
        QVERIFY(!RecordFile::writeAll(d, "abcd"));
    }
};

// No application object is created, as none of these tests needs an event loop.
QTEST_APPLESS_MAIN(TestRecordFile)
#include "tst_recordfile.moc"
