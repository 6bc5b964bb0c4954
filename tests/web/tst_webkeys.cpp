#include "platform/RecordCodec.h"
#include "support/TestContext.h"
#include "web/WebKeys.h"

#include "support/NamedPipe.h"

#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>
#include <functional>
#include <memory>
#include <sys/stat.h>
#ifdef Q_OS_LINUX
#include <sys/inotify.h>
#endif

namespace {
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Puts something where the keys file should be; a pipe it makes is held in `pipe`.
using PlaceAtPath = std::function<bool(const QString& path, std::unique_ptr<NamedPipe>& pipe)>;

// A keys record of 80 bytes: the known one with the 20 bytes of field `field` (0..3) replaced.
QByteArray withField(int field, const QByteArray& bytes) {
    QByteArray r = readAll(QStringLiteral(MAROVEX_FIXTURES "/known.mxw"));
    r.replace(field * 20, 20, bytes.leftJustified(20, ' ', true));
    return r;
}
} // namespace

Q_DECLARE_METATYPE(PlaceAtPath)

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

    // What a registration stores: trimmed, cut to 20, an empty first key "Key Not set". Keys
    // left blank are no keys: the file reads back as damaged.
    void registration_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QStringList>("stored");
        QTest::addColumn<int>("read");
        QTest::newRow("all empty") << QStringList{u""_qs, u" "_qs, u""_qs, u""_qs}
                                   << QStringList{u"Key Not set"_qs, u""_qs, u""_qs, u""_qs}
                                   << int(webkeys::Read::Damaged);
        QTest::newRow("trimmed and cut")
            << QStringList{u" ab "_qs, u"123456789012345678901234"_qs, u"h:3307"_qs, u"db"_qs}
            << QStringList{u"ab"_qs, u"12345678901234567890"_qs, u"h:3307"_qs, u"db"_qs}
            << int(webkeys::Read::Ok);
        // Only blanks are trimmed, as the record reads: a key of a no-break space stays a key.
        QTest::newRow("no-break space kept")
            << QStringList{u"u"_qs, u"p"_qs, u"h"_qs, u" \u00a0 "_qs}
            << QStringList{u"u"_qs, u"p"_qs, u"h"_qs, u"\u00a0"_qs} << int(webkeys::Read::Ok);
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
        const webkeys::Read read = webkeys::read(path, back);
        QTEST(int(read), "read");
        if (read == webkeys::Read::Ok) QCOMPARE(record::toBytes(back), record::toBytes(r));
        else QCOMPARE(readAll(path), record::toBytes(r));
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

    // A record of the right length that holds no keys is damaged when read: nothing of it is
    // deciphered, so nothing is reported, and the record read into stays as it was.
    void damagedContents_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("read");
        QByteArray random(80, '\0');
        QRandomGenerator gen(34);
        for (char& b : random) b = char(gen.bounded(256));
        QTest::newRow("80 NULs") << QByteArray(80, '\0') << int(webkeys::Read::Damaged);
        QTest::newRow("80 blanks") << QByteArray(80, ' ') << int(webkeys::Read::Damaged);
        QTest::newRow("random bytes") << random << int(webkeys::Read::Damaged);
        QTest::newRow("user past the cipher's range")
            << withField(0, "ab\xfa") << int(webkeys::Read::Damaged);
        QTest::newRow("database past the cipher's range")
            << withField(3, "\xf9") << int(webkeys::Read::Damaged);
        QTest::newRow("password deciphering to a control")
            << withField(1, "a\x01" "b") << int(webkeys::Read::Damaged);
        QTest::newRow("a 13 in the user") << withField(0, "a\rb") << int(webkeys::Read::Damaged);
        QTest::newRow("blank password") << withField(1, "") << int(webkeys::Read::Damaged);
        QTest::newRow("host with a control") << withField(2, "db\x07x") << int(webkeys::Read::Damaged);
        QTest::newRow("blank host") << withField(2, QByteArray(20, '\0')) << int(webkeys::Read::Damaged);
        QTest::newRow("the known keys") << withField(0, "aZl{ip") << int(webkeys::Read::Ok);
        QTest::newRow("highest code") << withField(3, "\xf8") << int(webkeys::Read::Ok);
    }
    void damagedContents() {
        QFETCH(QByteArray, bytes);
        QCOMPARE(bytes.size(), 80);
        TestContext t;
        const QString path = t.dir() + u"/MXV2.mxw"_qs;
        {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
        }
        WebKeysRecord k = webkeys::registered(u"u"_qs, u"p"_qs, u"h"_qs, u"d"_qs);
        const QByteArray before = record::toBytes(k);
        const webkeys::Read r = webkeys::read(path, k);
        QTEST(int(r), "read");
        QCOMPARE(record::toBytes(k), r == webkeys::Read::Ok ? bytes : before);
        if (r == webkeys::Read::Ok) webkeys::values(k);
        QVERIFY(t.messages.texts().isEmpty());
        QVERIFY(t.errors.reports.isEmpty());
    }

    // What stands where the keys file should be, told as what it is.
    void notAKeysFile_data() {
        QTest::addColumn<PlaceAtPath>("place");
        QTest::addColumn<bool>("permissions"); // the case rests on a mode that root ignores
        QTest::addColumn<int>("read");
        QTest::addColumn<QString>("message");
        const auto zeros = [](const QString& path) {
            QFile f(path);
            return f.open(QIODevice::WriteOnly) && f.write(QByteArray(80, '\0')) == 80;
        };
        QTest::newRow("folder")
            << PlaceAtPath([](const QString& path, auto&) { return QDir().mkpath(path); }) << false
            << int(webkeys::Read::Folder)
            << u"The Web Keys cannot be read: %1 is a folder, not a file."_qs;
        QTest::newRow("pipe") << PlaceAtPath([](const QString& path, auto& pipe) {
            pipe = std::make_unique<NamedPipe>(path);
            return pipe->made();
        }) << false << int(webkeys::Read::Pipe)
                              << u"The Web Keys cannot be read: %1 is a named pipe, not a file."_qs;
        QTest::newRow("unreadable")
            << PlaceAtPath([zeros](const QString& path, auto&) {
                   return zeros(path) && QFile::setPermissions(path, QFileDevice::WriteOwner);
               })
            << true << int(webkeys::Read::Unreadable)
            << u"The Web Keys cannot be read: the file %1 cannot be opened.  Please verify that "
               "you may read it and retry."_qs;
        QTest::newRow("damaged")
            << PlaceAtPath([zeros](const QString& path, auto&) { return zeros(path); })
            << false << int(webkeys::Read::Damaged)
            << u"The Web Keys in the file %1 are damaged and must be registered again.  Please "
               "register the 4 Web Keys exactly as supplied (double-click a box of the hall "
               "setup) and retry."_qs;
    }
    void notAKeysFile() {
        QFETCH(PlaceAtPath, place);
        QFETCH(bool, permissions);
        QFETCH(QString, message);
        if (permissions && geteuid() == 0) QSKIP("root reads a file without read permission");
        TestContext t;
        const QString path = t.dir() + u"/MXV2.mxw"_qs;
        std::unique_ptr<NamedPipe> pipe;
        QVERIFY(place(path, pipe));
        WebKeysRecord k;
        const webkeys::Read r = webkeys::read(path, k);
        QTEST(int(r), "read");
        QCOMPARE(webkeys::notRegistered(path, r), message.arg(QDir::toNativeSeparators(path)));
        if (pipe) QCOMPARE(pipe->readers(), 0);
    }

#ifdef Q_OS_LINUX
    // The keys are never in a file that others may read: the file has its mode before it has
    // its name, so nothing changes the mode of the named file afterwards.
    void readableByItsOwnerFromTheStart_data() {
        QTest::addColumn<bool>("replacing");
        QTest::newRow("new file") << false;
        QTest::newRow("replacing a file anyone may read") << true;
    }
    void readableByItsOwnerFromTheStart() {
        QFETCH(bool, replacing);
        TestContext t;
        const QString path = t.dir() + u"/MXV2.mxw"_qs;
        if (replacing) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(QByteArray(80, ' '));
            f.close();
            QVERIFY(QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                    QFileDevice::ReadOther));
        }
        const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
        QVERIFY(watch >= 0);
        QVERIFY(inotify_add_watch(watch, QFile::encodeName(t.dir()).constData(),
                                  IN_ATTRIB | IN_MOVED_TO | IN_CREATE) >= 0);
        QCOMPARE(webkeys::write(path, webkeys::registered(u"u"_qs, u"p"_qs, u"h"_qs, u"d"_qs)),
                 RecordFile::Save::Ok);
        QStringList changedMode;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t n; (n = ::read(watch, buffer, sizeof buffer)) > 0;)
            for (char* p = buffer; p < buffer + n;) {
                const auto* e = reinterpret_cast<const inotify_event*>(p);
                if ((e->mask & IN_ATTRIB) && e->len > 0)
                    changedMode.append(QFile::decodeName(e->name));
                p += sizeof(inotify_event) + e->len;
            }
        ::close(watch);
        QVERIFY2(!changedMode.contains(u"MXV2.mxw"_qs), qPrintable(changedMode.join(u", "_qs)));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(path).constData(), &st), 0);
        QCOMPARE(st.st_mode & 0777, 0600u);
    }
#endif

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
