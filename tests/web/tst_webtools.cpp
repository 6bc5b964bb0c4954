// The web keys in recdump, and playtour publishing to a MariaDB server the test starts itself.
#include "BuildSettings.h"
#include "MariaDbServer.h"
#include "platform/Cp1252.h"
#include "records/CalcuttaTable.h"
#include "records/HallFile.h"
#include "records/TourFile.h"
#include "support/TestContext.h"
#include "web/WebKeys.h"

#include <QProcess>
#include <QTest>
#include <sys/stat.h>

namespace {

// Runs two command-line tools as child processes and judges them by what they leave behind: exit
// code, output, files and database rows. The recdump cases need only a keys file and a temporary
// folder. The publishing case first builds a whole setting: a server with its tables and one
// login, then a folder with a hall file and a keys file that points at that server. It feeds
// playtour a script on standard input and, once the tool has ended, reads the tables and both
// record files back.
const QString recdump = QStringLiteral(MAROVEX_RECDUMP);
const QString playtour = QStringLiteral(MAROVEX_PLAYTOUR);
const QString known = QStringLiteral(MAROVEX_FIXTURES "/known.mxw");
const QString tablesFile = QStringLiteral(MAROVEX_FIXTURES "/../../../src/web/publishing-tables.sql");

// Standard output stays as raw bytes because recdump prints stored bytes unchanged; the error text
// is decoded so that it can be searched. An exitCode of -1 stands for a crash.
struct Run {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

Run run(const QString& tool, const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.start(tool, args);
    // A null input, the default, leaves the tool's standard input open. Any other value, even an
    // empty array, is written and the channel closed, so a tool reading to the end of its input
    // gets there.
    if (!input.isNull()) {
        p.write(input);
        p.closeWriteChannel();
    }
    p.waitForFinished(120000);
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            QString::fromUtf8(p.readAllStandardError())};
}

// A file that cannot be opened gives a null array, which compares equal to the content of an empty
// file.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The checks here return from this helper only: a failure is recorded, but the calling test goes
// on. The file is closed on return, so the tool started next sees all the bytes.
void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    QCOMPARE(f.write(bytes), bytes.size());
}

// Puts a value in its stored form by subtracting the cipher key from each Windows-1252 byte,
// wrapping at 256. If the key were 3, 'd' (100) would become 'a' (97) and byte 2 would become 255.
QString enciphered(const QString& value) {
    QByteArray b = encodeCp1252(value);
    for (char& ch : b) ch = char(static_cast<unsigned char>(ch) - webkeys::CipherKey.toInt());
    return decodeCp1252(b);
}

} // namespace

class TestWebTools : public QObject {
    Q_OBJECT
private slots:
    // recdump shows the keys as stored, one line each, and copies a keys file byte for byte,
    // readable by its owner alone.
    void recdumpKeys() {
        Run r = run(recdump, {known});
        QCOMPARE(r.exitCode, 0);
        // Host is readable because it is stored plain, while the other three are shifted. The
        // password ends in the control byte 0x1A, which must come out untouched.
        QCOMPARE(r.out, QByteArray("User=aZeein[\nPassword=l,\\k^m\x1a\nHost=db.example:3307\n"
                                   "DB=ihhe][\n"));
        QTemporaryDir dir;
        const QString copy = dir.filePath(u"MXV2.mxw"_qs);
        r = run(recdump, {u"--roundtrip"_qs, known, copy});
        QCOMPARE(r.exitCode, 0);
        QCOMPARE(readAll(copy), readAll(known));
        struct stat st {};
        QCOMPARE(::stat(QFile::encodeName(copy).constData(), &st), 0);
        // The mask drops the file type bits: a regular file's mode 0100600 compares as 0600.
        QCOMPARE(st.st_mode & 0777, 0600u);
    }

    // A keys file that is missing or not one record is refused with the reason, nothing written.
    void recdumpDamagedKeys_data() {
        QTest::addColumn<QByteArray>("bytes"); // null: no file
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << QByteArray() << u"is missing"_qs;
        // A record is 80 bytes, so 79 and 81 miss it by one on either side. The last row has the
        // right length and is still refused, because it holds only zero bytes.
        QTest::newRow("short") << QByteArray(79, 'a') << u"are damaged"_qs;
        QTest::newRow("long") << QByteArray(81, 'a') << u"are damaged"_qs;
        // Empty but not null, so a file of zero bytes is written, unlike in the "missing" row.
        QTest::newRow("empty") << QByteArray("") << u"are damaged"_qs;
        QTest::newRow("no keys in it") << QByteArray(80, '\0') << u"are damaged"_qs;
    }
    void recdumpDamagedKeys() {
        QFETCH(QByteArray, bytes);
        QTemporaryDir dir;
        const QString in = dir.filePath(u"in.mxw"_qs), out = dir.filePath(u"out.mxw"_qs);
        if (!bytes.isNull()) writeBytes(in, bytes);
        for (const QStringList& args : {QStringList{in}, QStringList{u"--roundtrip"_qs, in, out}}) {
            const Run r = run(recdump, args);
            QCOMPARE(r.exitCode, 1);
            QVERIFY(r.out.isEmpty());
            QFETCH(QString, reason);
            QVERIFY2(r.err.contains(u"The Web Keys"_qs) && r.err.contains(reason),
                     qPrintable(r.err));
        }
        QVERIFY(!QFile::exists(out));
        QCOMPARE(QFile::exists(in), !bytes.isNull()); // reading never creates it
    }

    // playtour publishes the hall, then a saved tournament, to the server its keys file names;
    // a wrong password goes back to the login and changes nothing.
    void playtourPublishes() {
        if (!MariaDbServer::installed())
            QFAIL("The MariaDB server binaries (mariadbd, mariadb-install-db) are not installed");
        MariaDbServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        QFile tables(tablesFile);
        QVERIFY(tables.open(QIODevice::ReadOnly));
        // USE has to come before the table statements, which then land in pubdb. The account may
        // only select, insert and update, so publishing has to manage without deleting rows or
        // creating tables. The captainlog row is the login the script types, separate from the
        // database account.
        QVERIFY2(server.run("CREATE DATABASE pubdb; USE pubdb;\n" + tables.readAll() +
                            "CREATE USER 'pub'@'127.0.0.1' IDENTIFIED BY 'db secret';\n"
                            "GRANT SELECT, INSERT, UPDATE ON pubdb.* TO 'pub'@'127.0.0.1';\n"
                            "INSERT INTO captainlog VALUES ('hallone', PASSWORD('cue'));\n"),
                 qPrintable(server.error()));

        QTemporaryDir dir;
        QDir().mkpath(dir.filePath(u"Data"_qs));
        HallRecord h;
        h.setFirstRunValues(QStringLiteral(MAROVEX_INFO_URL), calcutta::builtinDouble(),
                            calcutta::builtinSingle());
        fillHallIdentity(h);
        const QString hallFile = dir.filePath(u"Data/LocHall.hal"_qs);
        QCOMPARE(hallfile::write(hallFile, h), RecordFile::Save::Ok);
        WebKeysRecord k;
        k.User = enciphered(u"pub"_qs);
        k.Password = enciphered(u"db secret"_qs);
        // Host goes in plain, with the port after a colon, and its address matches the one the
        // account was created for.
        k.Host = u"127.0.0.1:"_qs + QString::number(server.port());
        k.DB = enciphered(u"pubdb"_qs);
        QCOMPARE(webkeys::write(dir.filePath(u"MXV2.mxw"_qs), k), RecordFile::Save::Ok);

        // The hall is published as "HallOne" although the login is stored as "hallone": the case
        // typed must not matter, and the stored spelling is what the rows and the hall file are
        // checked for below.
        const Run r = run(playtour, {u"--dir"_qs, dir.path()},
                          "publish hall HallOne cue\nmessages\n"
                          "field double 8\nsave spring.tor\n"
                          "publish tour hallone cue\nmessages\n"
                          "publish tour hallone wrong\nmessages\n");
        QCOMPARE(r.exitCode, 0);
        // Each "messages" command yields one line. Splitting at the final newline adds an empty
        // last item, so three messages make four items.
        QCOMPARE(QString::fromUtf8(r.out).split(u'\n'),
                 (QStringList{u"Pool hall successfully published.  Use the hyperlink at the "
                              "bottom right to view your listing on the Web."_qs,
                              u"Tournament successfully published.  Click the link at the "
                              "top-right corner of tournament setup to access the listing."_qs,
                              u"Wrong password."_qs, QString()}));

        QByteArray rows;
        QVERIFY(server.run("SELECT Hall, Username FROM pubdb.poolhall;", &rows));
        // One row exactly: a second listing would add a line to this text.
        QCOMPARE(rows, QByteArray("Corner Pocket\thallone\n"));
        TourRecord t;
        QVERIFY(tourfile::read(dir.filePath(u"Data/spring.tor"_qs), t, nullptr));
        QVERIFY(!t.Tid.isEmpty());
        QCOMPARE(t.WebLink.text(), QStringLiteral(MAROVEX_INFO_URL) + u"webtour.php?tourid="_qs +
                                       t.Tid.text());
        QVERIFY(server.run("SELECT Tid, User1, Place1 FROM pubdb.tournament;", &rows));
        // The Tid in the file and the one in the table must agree, since the link is built from
        // it.
        QCOMPARE(rows, t.Tid.text().toUtf8() + "\thallone\t1st place\n");
        HallRecord saved;
        QCOMPARE(hallfile::read(hallFile, saved, nullptr), hallfile::Read::Ok);
        // Published is a 16-bit flag with -1 for true; the cast gives both sides of QCOMPARE the
        // same type.
        QCOMPARE(saved.Published, qint16(-1));
        QCOMPARE(saved.WebUser.text(), u"hallone"_qs);
        server.stop();
    }
};

QTEST_GUILESS_MAIN(TestWebTools)
#include "tst_webtools.moc"
