// The publishing run against a MariaDB server that the test starts itself.
#include "MariaDbServer.h"
#include "platform/Cp1252.h"
#include "platform/RecordCodec.h"
#include "records/HallCommands.h"
#include "records/TourCommands.h"
#include "records/TourFile.h"
#include "support/ScriptedClock.h"
#include "support/TestContext.h"
#include "web/MariaDbConnection.h"
#include "web/PublishRun.h"
#include "web/WebKeys.h"

#include <QTest>
#include <functional>

using Mode = UploadMode;

// The forward declaration lets Prepare take the test object by reference before the class is
// defined. The lambdas that use its members stand inside the class, where its helpers are known.
class TestPublishRun;
// What a case does to the keys, the tournament or the server before the run.
using Prepare = std::function<void(TestPublishRun&)>;
// Qt Test stores data columns as meta-type values, so addColumn<Prepare>() and QFETCH(Prepare,
// ...) do not compile without this.
Q_DECLARE_METATYPE(Prepare)

namespace {

// Both servers build their database from the table script in the source tree, so a change to that
// script is tested here without a second copy of the schema. The path is joined from string
// literals at compile time.
const QString tablesFile = QStringLiteral(MAROVEX_FIXTURES "/../../../src/web/publishing-tables.sql");

// What the keys file holds for a value: each code lowered by the cipher key.
QString enciphered(const QString& value) {
    // The subtraction works on Windows-1252 bytes, not on UTF-16 units, and the cast back to char
    // keeps the low eight bits: a byte smaller than the key wraps round 256 instead of going
    // negative.
    QByteArray b = encodeCp1252(value);
    for (char& ch : b) ch = char(static_cast<unsigned char>(ch) - webkeys::CipherKey.toInt());
    return decodeCp1252(b);
}

// Pasted between single quotes in a statement, this would end the literal and add a condition that
// is true for every row. The cases expect it to be compared as plain text. With 11 characters it
// is under the limit of 15 for a user name, so it gets past the length check and reaches the
// lookup.
QString hostile() {
    return u"' OR '1'='1"_qs;
}

// Every character of Windows-1252 from the blank up, as the records hold them.
QString allCp1252() {
    QByteArray b;
    // The counter is an int because an unsigned char would wrap from 0xff to 0 and never end the
    // loop. Of the 224 codes from 0x20 to 0xff, the five left out below have no character in
    // Windows-1252, which leaves a text of 219 characters.
    for (int c = 0x20; c <= 0xff; ++c)
        if (c != 0x81 && c != 0x8d && c != 0x8f && c != 0x90 && c != 0x9d) b += char(c);
    return decodeCp1252(b);
}

// Message boxes that note what the publishing window showed as each one came up.
class ViewAtMessage : public MessageService {
public:
    // Keeps a reference to the run, so the run must be declared first and outlive this object.
    explicit ViewAtMessage(const publish::Run& run)
        : m_run(run) {}
    // Copies of the view's values at the moment of the message. The run goes on changing its view
    // afterwards, so reading the view after Publish() would not tell what stood beside the
    // message.
    struct Seen {
        QString text;
        publish::Lamp lamp;
        QString lblMess;
    };
    QList<Seen> seen;
    // Notes the view before it answers, then returns the first answer the style offers, so the run
    // goes on without anybody at the keyboard.
    int show(const QString& text, int style, const QString&) override {
        seen.append({text, m_run.view.lamp, m_run.view.message});
        return Msg::firstAnswer(style);
    }

private:
    const publish::Run& m_run;
};

// Runs openssl; false when it fails.
bool openssl(const QString& folder, const QStringList& arguments) {
    // File names in the arguments are relative, so the working directory decides where the keys
    // and certificates land. waitForFinished() also gives false when openssl cannot be started or
    // takes over a minute.
    QProcess p;
    p.setWorkingDirectory(folder);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(u"openssl"_qs, arguments);
    return p.waitForFinished(60000) && p.exitCode() == 0;
}

// A certificate authority and the certificates it issues, made in `folder`.
bool makeAuthority(const QString& folder, const QString& name) {
    // With -x509 the request signs itself, which makes the result an authority of its own. -nodes
    // leaves the key without a passphrase, as a prompt would hang the test. Two days of validity
    // are enough for a run that makes its certificates afresh.
    return openssl(folder, {u"req"_qs, u"-x509"_qs, u"-newkey"_qs, u"rsa:2048"_qs, u"-nodes"_qs,
                            u"-keyout"_qs, name + u".key"_qs, u"-out"_qs, name + u".pem"_qs,
                            u"-days"_qs, u"2"_qs, u"-subj"_qs, u"/CN="_qs + name});
}
// Works in two steps: openssl first makes a key and a signing request, then the authority signs
// that request. The authority's .pem and .key must already be in the folder, so makeAuthority()
// comes first.
bool issue(const QString& folder, const QString& authority, const QString& name,
           const QString& subjectAltName) {
    QFile ext(folder + u'/' + name + u".ext"_qs);
    if (!ext.open(QIODevice::WriteOnly)) return false;
    ext.write("subjectAltName=" + subjectAltName.toLatin1() + "\n");
    // Closing writes the buffered line to disk before openssl, a separate process, reads the file.
    ext.close();
    return openssl(folder, {u"req"_qs, u"-newkey"_qs, u"rsa:2048"_qs, u"-nodes"_qs, u"-keyout"_qs,
                            name + u".key"_qs, u"-out"_qs, name + u".csr"_qs, u"-subj"_qs,
                            u"/CN="_qs + name}) &&
           openssl(folder, {u"x509"_qs, u"-req"_qs, u"-in"_qs, name + u".csr"_qs, u"-CA"_qs,
                            authority + u".pem"_qs, u"-CAkey"_qs, authority + u".key"_qs,
                            u"-CAcreateserial"_qs, u"-out"_qs, name + u".pem"_qs, u"-days"_qs,
                            u"2"_qs, u"-extfile"_qs, name + u".ext"_qs});
}

} // namespace

// Runs publish::Run end to end against a real server. init() gives every case empty hall and
// tournament tables, a fresh context with a complete hall and setup, a fixed clock and a valid
// keys file. A case then changes what it needs, calls Publish() and compares three things: the
// messages shown, the rows read back through the server's own client, and the local records and
// files. The server itself and the two login accounts live for the whole class.
class TestPublishRun : public QObject {
    Q_OBJECT

    MariaDbServer* m_server = nullptr;
    // A server that offers encryption only, started by the first test that needs it.
    std::unique_ptr<MariaDbServer> m_tls;
    // The context's AppContext holds plain pointers to the connection and the clock below, so
    // these have to stay alive for as long as the context uses them.
    std::unique_ptr<TestContext> m_t;
    std::unique_ptr<MariaDbConnection> m_sql;
    std::unique_ptr<ScriptedClock> m_clock;

    // A column of a row as the server holds it, compared byte for byte through HEX().
    QString column(const QString& table, const QString& column, const QString& where) {
        // The client prints rows as text, where line ends, tabs or a NUL inside a value would blur
        // the result. HEX() avoids that: "X" comes back as 58, and fromHex() turns it into "X"
        // again. Failures and missing rows return a text in brackets, so the comparison that
        // called this fails with the reason in view.
        QByteArray out;
        const QByteArray sql = "SELECT HEX(`" + column.toUtf8() + "`) FROM pubdb.`" +
                               table.toUtf8() + "` WHERE " + where.toUtf8() + ";";
        if (!m_server->run(sql, &out)) return u"(failed: "_qs + m_server->error() + u')';
        const QByteArray hex = out.trimmed();
        // HEX() of an empty value is empty too, so a row whose column is empty also gives this
        // text.
        if (hex.isEmpty()) return u"(no row)"_qs;
        return QString::fromUtf8(QByteArray::fromHex(hex));
    }
    int count(const QString& table) {
        QByteArray out;
        m_server->run("SELECT COUNT(*) FROM pubdb.`" + table.toUtf8() + "`;", &out);
        return out.trimmed().toInt();
    }
    // Replaces the keys file in the current context's program folder, so init() must have made the
    // context. User, password and database name are stored enciphered, the host in plain text with
    // its port, as host() builds it.
    void writeKeys(const QString& user, const QString& password, const QString& host) {
        WebKeysRecord k;
        k.User = enciphered(user);
        k.Password = enciphered(password);
        k.Host = host;
        k.DB = enciphered(u"pubdb"_qs);
        QCOMPARE(webkeys::write(m_t->app().appPath + webkeys::LiveFileName, k),
                 RecordFile::Save::Ok);
    }
    TestContext& t() { return *m_t; }
    QString host() const { return u"127.0.0.1:"_qs + QString::number(m_server->port()); }
    // The server answers with name and value parted by a tab: "Connections\t12" splits into two
    // fields and field 1 gives 12.
    int serverStatus(MariaDbServer& server, const QByteArray& name) {
        QByteArray out;
        server.run("SHOW GLOBAL STATUS LIKE '" + name + "';", &out);
        return out.trimmed().split('\t').value(1).toInt();
    }
    // The connections the server counted, the one that asks included.
    int connections() { return serverStatus(*m_server, "Connections"); }
    // Writes raw bytes past webkeys::write(), for contents that a proper record would not produce.
    // Opening with WriteOnly empties the file first, so its length is exactly that of the bytes.
    void writeKeysFile(const QByteArray& bytes) {
        QFile f(m_t->app().appPath + webkeys::LiveFileName);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(bytes);
    }
    // Starts the second server once and keeps it for the later rows. Its certificate and key go
    // under the fixed names server.pem and server.key, which certificates() replaces with another
    // pair before each run.
    bool startTlsServer() {
        if (m_tls) return true;
        const QString dir = m_tlsFolder.path();
        // TestCA signs both server certificates, one for the address the tests connect to and one
        // for another name. OtherCA signs nothing: it is there to be the wrong authority.
        if (!makeAuthority(dir, u"TestCA"_qs) || !makeAuthority(dir, u"OtherCA"_qs) ||
            !issue(dir, u"TestCA"_qs, u"ip"_qs, u"IP:127.0.0.1"_qs) ||
            !issue(dir, u"TestCA"_qs, u"name"_qs, u"DNS:other.example"_qs))
            return false;
        QFile::copy(dir + u"/ip.pem"_qs, dir + u"/server.pem"_qs);
        QFile::copy(dir + u"/ip.key"_qs, dir + u"/server.key"_qs);
        m_tls = std::make_unique<MariaDbServer>();
        QFile tables(tablesFile);
        // REQUIRE SSL makes this server refuse the publishing account over a plain connection.
        // Such an attempt would raise Access_denied_errors, which certificates() relies on.
        return m_tls->start({u"--ssl-cert="_qs + dir + u"/server.pem"_qs,
                             u"--ssl-key="_qs + dir + u"/server.key"_qs}) &&
               tables.open(QIODevice::ReadOnly) &&
               m_tls->run("CREATE DATABASE pubdb; USE pubdb;\n" + tables.readAll() +
                          "CREATE USER 'pub'@'127.0.0.1' IDENTIFIED BY 'db secret' REQUIRE SSL;\n"
                          "GRANT SELECT, INSERT, UPDATE ON pubdb.* TO 'pub'@'127.0.0.1';\n"
                          "INSERT INTO captainlog VALUES ('hallone', PASSWORD('cue'));\n");
    }
    // Declared after m_tls, so it would be destroyed before it. cleanupTestCase() therefore drops
    // the server first, while the folder with its certificate files still exists.
    QTemporaryDir m_tlsFolder;

private slots:
    void initTestCase() {
        if (!MariaDbServer::installed())
            QFAIL("The MariaDB server binaries (mariadbd, mariadb-install-db) are not installed");
        m_server = new MariaDbServer;
        QVERIFY2(m_server->start(), qPrintable(m_server->error()));
        QFile tables(tablesFile);
        QVERIFY(tables.open(QIODevice::ReadOnly));
        // The publishing account may read, insert and update but not delete or alter, so cases
        // that change the schema go through the server's own client. The accounts in captainlog
        // are what a user logs in with: hallone with cue, halltwo with rack.
        QVERIFY2(m_server->run("CREATE DATABASE pubdb; USE pubdb;\n" + tables.readAll() +
                               "CREATE USER 'pub'@'127.0.0.1' IDENTIFIED BY 'db secret';\n"
                               "GRANT SELECT, INSERT, UPDATE ON pubdb.* TO 'pub'@'127.0.0.1';\n"
                               "INSERT INTO captainlog VALUES ('hallone', PASSWORD('cue')),"
                               " ('halltwo', PASSWORD('rack'));\n"),
                 qPrintable(m_server->error()));
    }
    void cleanupTestCase() {
        if (m_server) m_server->stop();
        delete m_server;
        m_tls.reset();
    }
    void init() {
        // captainlog is left alone: its two accounts come from initTestCase() and no case adds
        // any, which is why hostileTexts() can expect a count of 2.
        QVERIFY(m_server->run("DELETE FROM pubdb.poolhall; DELETE FROM pubdb.tournament;"));
        m_t = std::make_unique<TestContext>();
        m_sql = std::make_unique<MariaDbConnection>();
        // The run's time stamps come from this clock: 3 July 2005, 14:05, is expected as "July
        // 03/2005 @ 14:05" in the database and as "07-03-2005 14:05" in the tournament record.
        m_clock = std::make_unique<ScriptedClock>(QDateTime(QDate(2005, 7, 3), QTime(14, 5)));
        AppContext& c = m_t->app();
        c.sql = m_sql.get();
        c.clock = m_clock.get();
        m_t->completeHall();
        m_t->completeSetup();
        c.myhall.InfoUrl = u"https://pub.example/"_qs;
        c.mytour.Tid = u"T100"_qs;
        setTourFile(c.dataPath + u"Spring.tor"_qs, u"Spring"_qs);
        // Choice 3 is the web status that tournament() later expects in two places: as "3" in
        // column Def7 and as 3 in the record's WebStatus.
        c.setup.setWebStatusChecked(3, true);
        // Comes last because it needs the context's program folder and the port of the running
        // server.
        writeKeys(u"pub"_qs, u"db secret"_qs, host());
    }
    void cleanup() {
        // The context goes before the connection it points to, so it is never left holding a
        // pointer to a deleted object.
        m_t.reset();
        m_sql.reset();
        // Puts back the column that the "missing column" row of failures_data() drops, as the
        // server is shared and later uploads would fail without it. IF NOT EXISTS makes this do
        // nothing after the other cases.
        QVERIFY(m_server->run("ALTER TABLE pubdb.tournament ADD COLUMN IF NOT EXISTS `Pay98` TEXT;"));
    }

    // The hall alone: inserted first, then updated; the records learn it once.
    void hallAlone() {
        AppContext& c = m_t->app();
        publish::Run run;
        // Blanks round the name and capitals in both fields are deliberate: the account is hallone
        // with cue, and the row and the record must end up with the plain "hallone".
        publish::Outcome o = run.Publish(u"  HallOne "_qs, u"CUE"_qs, Mode::Hall);
        QCOMPARE(m_t->messages.texts(),
                 QStringList{u"Pool hall successfully published.  Use the hyperlink at the "
                             "bottom right to view your listing on the Web."_qs});
        QVERIFY(o.published);
        QCOMPARE(o.end, publish::End::Close);
        QCOMPARE(column(u"poolhall"_qs, u"Hall"_qs, u"Username='hallone'"_qs), u"Corner Pocket"_qs);
        QCOMPARE(column(u"poolhall"_qs, u"Spare8"_qs, u"Username='hallone'"_qs), u"springfield"_qs);
        QCOMPARE(column(u"poolhall"_qs, u"Postal"_qs, u"Username='hallone'"_qs), u"X"_qs);
        QCOMPARE(c.myhall.Published, qint16(-1));
        QCOMPARE(c.myhall.WebUser.text(), u"hallone"_qs);
        // The link is the hall's InfoUrl followed by the page and the tournament's id, T100. It is
        // set even though the hall alone was published.
        QCOMPARE(c.mytour.WebLink.text(), u"https://pub.example/webtour.php?tourid=T100"_qs);
        // Reads the hall file back from disk, which shows that the run saved the record and did
        // not just change it in memory.
        HallRecord saved;
        QCOMPARE(hallfile::read(hallFilePath(), saved, nullptr), hallfile::Read::Ok);
        QCOMPARE(saved.WebUser.text(), u"hallone"_qs);
        QVERIFY(!run.view.running);

        c.myhall.City = u"Shelbyville"_qs;
        // Emptied on purpose: a run that set the link again on an update would fill it, and the
        // last check of this case would fail.
        c.mytour.WebLink = QString();
        o = run.Publish(u"hallone"_qs, u"cue"_qs, Mode::Hall);
        // The message list keeps growing within a case, so index 1 is the second run's message.
        // value() gives an empty text instead of failing hard when there is none.
        QCOMPARE(m_t->messages.texts().value(1), u"Pool hall successfully updated."_qs);
        QCOMPARE(column(u"poolhall"_qs, u"City"_qs, u"Username='hallone'"_qs), u"Shelbyville"_qs);
        // Still one row: the second run updated the row of this user name and did not add another.
        QCOMPARE(count(u"poolhall"_qs), 1);
        QVERIFY(c.mytour.WebLink.isEmpty()); // only the first publication sets it
    }

    // The tournament with its hall: inserted, then updated by its owner; another account is
    // refused and the row stays.
    void tournament() {
        AppContext& c = m_t->app();
        publish::Run run;
        run.Publish(u"hallone"_qs, u"cue"_qs, Mode::Tournament);
        QCOMPARE(m_t->messages.texts(),
                 QStringList{u"Tournament successfully published.  Click the link at the "
                             "top-right corner of tournament setup to access the listing."_qs});
        QCOMPARE(column(u"tournament"_qs, u"Tour"_qs, u"Tid='T100'"_qs), u"Spring Open"_qs);
        QCOMPARE(column(u"tournament"_qs, u"User1"_qs, u"Tid='T100'"_qs), u"hallone"_qs);
        QCOMPARE(column(u"tournament"_qs, u"Udate"_qs, u"Tid='T100'"_qs),
                 u"July 03/2005 @ 14:05"_qs);
        QCOMPARE(column(u"tournament"_qs, u"Def7"_qs, u"Tid='T100'"_qs), u"3"_qs);
        QCOMPARE(column(u"poolhall"_qs, u"Hall"_qs, u"Username='hallone'"_qs), u"Corner Pocket"_qs);
        QCOMPARE(c.mytour.WebStatus, qint16(3));
        QCOMPARE(c.mytour.UploadTime.text(), u"07-03-2005 14:05"_qs);
        QCOMPARE(c.mytour.WebLink.text(), u"https://pub.example/webtour.php?tourid=T100"_qs);
        QCOMPARE(c.myhall.Published, qint16(-1));
        QVERIFY(QFile::exists(c.dataPath + u"Spring.tor"_qs));

        c.mytour.TourName = u"Spring Open II"_qs;
        run.Publish(u"hallone"_qs, u"cue"_qs, Mode::Tournament);
        QCOMPARE(m_t->messages.texts().value(1),
                 u"Tournament successfully updated.  Click the link at the top-right corner of "
                 "tournament setup to access the listing."_qs);
        QCOMPARE(column(u"tournament"_qs, u"Tour"_qs, u"Tid='T100'"_qs), u"Spring Open II"_qs);

        c.mytour.TourName = u"Taken over"_qs;
        // The bytes are taken after the new name is set, so the comparison at the end covers what
        // the refused run did and not the edit made here.
        const QByteArray changed = record::toBytes(c.mytour);
        // halltwo logs in with its correct password, so the refusal comes from the ownership of
        // the row, whose User1 is hallone, and not from the login.
        publish::Outcome o = run.Publish(u"halltwo"_qs, u"rack"_qs, Mode::Tournament);
        QVERIFY(!o.published);
        QCOMPARE(m_t->messages.texts().value(2),
                 u"The tournament id T100 is published by another account: this account cannot "
                 "update it."_qs);
        QCOMPARE(column(u"tournament"_qs, u"Tour"_qs, u"Tid='T100'"_qs), u"Spring Open II"_qs);
        QCOMPARE(record::toBytes(c.mytour), changed);
    }

    // Hostile texts reach their columns unchanged and run nothing.
    void hostileTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("quotes") << u"Joe's \"Best\" `Hall`"_qs;
        QTest::newRow("backslashes") << u"C:\\pool\\ \\' \\\\"_qs;
        QTest::newRow("semicolon") << u"a; b; c;"_qs;
        // The literal carries its length, so the text goes on after the NUL. Code that treated it
        // as a C string would store just "nul".
        QTest::newRow("NUL inside") << QString(u"nul\0here"_qs);
        QTest::newRow("or 1=1") << hostile();
        QTest::newRow("drop table") << u"\"; DROP TABLE tournament; --"_qs;
        // Question marks are the usual placeholders of prepared statements, so code that filled
        // them in by text replacement would garble this value.
        QTest::newRow("question marks") << u"? ?? '?'"_qs;
        QTest::newRow("Windows-1252") << decodeCp1252("\x80\x85\x99\xa9\xe9\xff\xc6\x9c");
    }
    void hostileTexts() {
        QFETCH(QString, text);
        AppContext& c = m_t->app();
        // The same text goes into fields of both records, so one run carries it through the hall's
        // statement and the tournament's. The tournament row repeats the hall's name in its own
        // Hall column, which is checked too.
        c.myhall.Hall = text;
        c.myhall.Line1 = text;
        c.mytour.TourName = text;
        c.mytour.Rule(1) = text;
        publish::Run run;
        QVERIFY(run.Publish(u"hallone"_qs, u"cue"_qs, Mode::Tournament).published);
        QCOMPARE(column(u"poolhall"_qs, u"Hall"_qs, u"Username='hallone'"_qs), text);
        QCOMPARE(column(u"poolhall"_qs, u"Line1"_qs, u"Username='hallone'"_qs), text);
        QCOMPARE(column(u"tournament"_qs, u"Tour"_qs, u"Tid='T100'"_qs), text);
        QCOMPARE(column(u"tournament"_qs, u"Rule1"_qs, u"Tid='T100'"_qs), text);
        QCOMPARE(column(u"tournament"_qs, u"Hall"_qs, u"Tid='T100'"_qs), text);
        // And again as an update.
        QVERIFY(run.Publish(u"hallone"_qs, u"cue"_qs, Mode::Tournament).published);
        QCOMPARE(column(u"tournament"_qs, u"Tour"_qs, u"Tid='T100'"_qs), text);
        QCOMPARE(column(u"poolhall"_qs, u"Hall"_qs, u"Username='hallone'"_qs), text);
        QCOMPARE(count(u"tournament"_qs), 1);
        QCOMPARE(count(u"captainlog"_qs), 2);
    }

    // Every character of Windows-1252 in one text: the comment, sent as stored.
    void everyWindows1252Character() {
        AppContext& c = m_t->app();
        // The comment is compared through raw(), the stored form, with column Public. A character
        // changed on the way through any of the encodings would show in this one comparison.
        c.mytour.Comment = allCp1252();
        publish::Run run;
        QVERIFY(run.Publish(u"hallone"_qs, u"cue"_qs, Mode::Tournament).published);
        QCOMPARE(column(u"tournament"_qs, u"Public"_qs, u"Tid='T100'"_qs), c.mytour.Comment.raw());
    }

    // Each failure ends with its message, never reports success, and leaves the records as
    // they were; keys that cannot be used reach no server.
    void failures_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<Prepare>("prepare");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("backToLogin");
        QTest::addColumn<bool>("reachesServer");
        const QString noConnection =
            u"Unable to connect. Please ensure that you have an active internet connection and "
            "retry.  If you have an active connection, please ensure that the connection file "
            "\"MXV2.mxw\" is in the same directory as the program.  If the error persist, please "
            "contact us.  We apologize for any inconvenience."_qs;
        // For the rows where the user name or password alone decides the outcome: the keys and the
        // server stay as init() left them.
        const Prepare none = [](TestPublishRun&) {};
        // The bytes are captured by value because the returned function runs later, in failures(),
        // when the argument is long gone.
        const auto keysFile = [](const QByteArray& bytes) {
            return Prepare([bytes](TestPublishRun& f) { f.writeKeysFile(bytes); });
        };
        const QString damaged = u"The Web Keys in the file %1 are damaged and must be registered "
                                "again."_qs;
        QTest::newRow("both empty") << u"  "_qs << u""_qs << none
                                    << u"Please fill in the Username and password..."_qs << true
                                    << false;
        QTest::newRow("user empty") << u""_qs << u"x"_qs << none
                                    << u"Please fill in the Username..."_qs << true << false;
        QTest::newRow("password empty") << u"hallone"_qs << u" "_qs << none
                                        << u"Please fill in your password..."_qs << true << false;
        QTest::newRow("user too long") << u"abcdefghijklmnop"_qs << u"x"_qs << none
                                       << u"The user name may have at most 15 characters."_qs
                                       << true << false;
        // The limit itself is allowed: 15 characters go on to the lookup in the database, while
        // the 16 of the row above are refused before any connection is made.
        QTest::newRow("user of 15 characters is looked up")
            << u"abcdefghijklmno"_qs << u"x"_qs << none << u"This username does not exist."_qs
            << true << true;
        QTest::newRow("unknown account") << u"nobody"_qs << u"cue"_qs << none
                                         << u"This username does not exist."_qs << true << true;
        QTest::newRow("wrong password") << u"hallone"_qs << u"rack"_qs << none
                                        << u"Wrong password."_qs << true << true;
        QTest::newRow("hostile password") << u"hallone"_qs << hostile() << none
                                          << u"Wrong password."_qs << true << true;
        QTest::newRow("hostile account") << hostile() << u"cue"_qs << none
                                         << u"This username does not exist."_qs << true << true;
        QTest::newRow("server down")
            << u"hallone"_qs << u"cue"_qs
            << Prepare([](TestPublishRun& f) {
                   // Port 1 stands for a server that does not answer. The test's own server sees
                   // no connection, so reachesServer is false here; in the next row the refused
                   // login still counts as one.
                   f.writeKeys(u"pub"_qs, u"db secret"_qs, u"127.0.0.1:1"_qs);
               })
            << noConnection << false << false;
        QTest::newRow("database login refused")
            << u"hallone"_qs << u"cue"_qs
            << Prepare([](TestPublishRun& f) { f.writeKeys(u"pub"_qs, u"not it"_qs, f.host()); })
            << noConnection << false << true;
        QTest::newRow("no keys file")
            << u"hallone"_qs << u"cue"_qs
            << Prepare([](TestPublishRun& f) {
                   QFile::remove(f.m_t->app().appPath + webkeys::LiveFileName);
               })
            << u"The Web Keys are not registered: the file %1 is missing."_qs << false << false;
        QTest::newRow("short keys file")
            << u"hallone"_qs << u"cue"_qs
            << Prepare([](TestPublishRun& f) {
                   // One byte short of the 80 that the two rows below use, so the length alone has
                   // to be enough to refuse the file.
                   QFile(f.m_t->app().appPath + webkeys::LiveFileName).resize(79);
               })
            << damaged << false << false;
        // This row and the next have the full length of 80 bytes, so it is the content that must
        // be found damaged.
        QTest::newRow("80 NULs") << u"hallone"_qs << u"cue"_qs << keysFile(QByteArray(80, '\0'))
                                 << damaged << false << false;
        QTest::newRow("bytes past the cipher")
            << u"hallone"_qs << u"cue"_qs << keysFile(QByteArray(80, '\xfb')) << damaged
            << false << false;
        QTest::newRow("keys file is a folder")
            << u"hallone"_qs << u"cue"_qs
            << Prepare([](TestPublishRun& f) {
                   const QString path = f.m_t->app().appPath + webkeys::LiveFileName;
                   // The file has to go first, because a folder cannot be made under a name that a
                   // file holds.
                   QFile::remove(path);
                   QDir().mkpath(path);
               })
            << u"The Web Keys cannot be read: %1 is a folder, not a file."_qs << false << false;
        QTest::newRow("missing column")
            << u"hallone"_qs << u"cue"_qs
            << Prepare([](TestPublishRun& f) {
                   // The drop goes through the server's own client. The login still works, so the
                   // failure arises at the insert and the server's error text must appear inside
                   // the message. cleanup() restores the column.
                   QVERIFY(f.m_server->run("ALTER TABLE pubdb.tournament DROP COLUMN `Pay98`;"));
               })
            << u"An error occur during this operation.  Please contact support and provide the "
               "following error description...\r\n\r\nUnknown column 'Pay98' in 'INSERT INTO'"
               "\r\n\r\nWe apologize for the inconvenience."_qs
            << false << true;
        QTest::newRow("no tournament id")
            << u"hallone"_qs << u"cue"_qs
            << Prepare([](TestPublishRun& f) { f.m_t->app().mytour.Tid = QString(); })
            << u"This tournament has no id, so it cannot be published."_qs << false << false;
        QTest::newRow("placeholder id of a tournament never saved")
            << u"hallone"_qs << u"cue"_qs
            << Prepare([](TestPublishRun& f) { f.m_t->app().mytour.Tid = u"XXXXXXXX"_qs; })
            << u"This tournament has no id, so it cannot be published."_qs << false << false;
    }
    void failures() {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(Prepare, prepare);
        QFETCH(QString, message);
        AppContext& c = m_t->app();
        const QString keysPath = c.appPath + webkeys::LiveFileName;
        // Runs before the snapshots below, so they hold the state the case set up, and what the
        // run itself changes is all that can differ. Its own queries also stay out of the
        // connection count.
        prepare(*this);
        const bool keysThere = QFileInfo::exists(keysPath);
        const QByteArray tour = record::toBytes(c.mytour), hall = record::toBytes(c.myhall);

        const int connectionsBefore = connections();
        publish::Run run;
        const publish::Outcome o = run.Publish(user, password, Mode::Tournament);
        // Reading the counter costs a connection of its own. If it reads 10 before and the run
        // connects nowhere, it reads 11 afterwards, a difference of 1; a run that reached the
        // server gives 2 or more.
        QTEST(connections() - connectionsBefore > 1, "reachesServer");
        QVERIFY(!o.published);
        QFETCH(bool, backToLogin);
        QCOMPARE(o.end, backToLogin ? publish::End::BackToLogin : publish::End::Close);
        QCOMPARE(m_t->messages.texts().size(), 1);
        // Rows about the keys file carry %1 for its path, which differs with each test context and
        // so is filled in here. The check leaves other texts alone, as arg() warns when there is
        // no place to fill.
        if (message.contains(u"%1")) message = message.arg(QDir::toNativeSeparators(keysPath));
        QVERIFY2(m_t->messages.texts()[0].startsWith(message),
                 qPrintable(m_t->messages.texts()[0]));
        QCOMPARE(record::toBytes(c.mytour), tour);
        QCOMPARE(record::toBytes(c.myhall), hall);
        QCOMPARE(count(u"tournament"_qs), 0);
        // Neither local file may exist: a failed upload must not leave a saved hall or tournament
        // behind.
        QVERIFY(!QFile::exists(hallFilePath()));
        QVERIFY(!QFile::exists(c.dataPath + u"Spring.tor"_qs));
        QVERIFY(!m_sql->isConnected());
        QCOMPARE(run.view.lamp, publish::Lamp::Unlit);
        // The failure is told in the one message box and must not also turn up as a program error.
        QVERIFY(t().errors.reports.isEmpty());
        // A missing keys file is not created by the run.
        QCOMPARE(QFileInfo::exists(keysPath), keysThere);
    }

    // The server closing the connection between the stages ends the run with the failure
    // message, and nothing is recorded as published.
    void connectionLostMidRun() {
        AppContext& c = m_t->app();
        const QByteArray tour = record::toBytes(c.mytour);
        publish::Run run;
        int pauses = 0;
        // The server ends the publishing account's connection after the login.
        run.pause = [&](int) {
            // The run calls pause several times, and only the third call cuts the connection.
            if (++pauses != 3) return;
            QByteArray id;
            // Looking for the user "pub" finds the run's connection and not the client's own. The
            // id goes straight into KILL, so this relies on the run holding a single connection at
            // that moment.
            m_server->run("SELECT ID FROM information_schema.PROCESSLIST WHERE USER='pub';", &id);
            m_server->run("KILL " + id.trimmed() + ";");
        };
        const publish::Outcome o = run.Publish(u"hallone"_qs, u"cue"_qs, Mode::Tournament);
        QVERIFY(!o.published);
        QCOMPARE(m_t->messages.texts().size(), 1);
        QVERIFY2(m_t->messages.texts()[0].startsWith(u"An error occur during this operation."_qs),
                 qPrintable(m_t->messages.texts()[0]));
        QCOMPARE(record::toBytes(c.mytour), tour);
        QCOMPARE(count(u"poolhall"_qs), 0);
    }

    // A run that is going ignores a second start (Enter pressed while it runs), also once it
    // has ended and is telling its result.
    void noNestedRun_data() {
        QTest::addColumn<bool>("whileTelling");
        QTest::newRow("between stages") << false;
        QTest::newRow("while the result is told") << true;
    }
    void noNestedRun() {
        QFETCH(bool, whileTelling);
        publish::Run run;
        publish::Outcome inner;
        bool tried = false;
        const auto again = [&] {
            // The callbacks fire more than once, and a second run that did start would call them
            // again. The flag limits the attempt to one, so such a failure shows in the checks
            // instead of recursing without end.
            if (tried) return;
            tried = true;
            inner = run.Publish(u"hallone"_qs, u"cue"_qs, Mode::Hall);
        };
        // In the first variant the second start comes while the run waits between stages. In the
        // second it comes once view.running is already false but the outer Publish() has not
        // returned, so that flag alone cannot be what turns it away.
        if (whileTelling)
            run.stageShown = [&] {
                if (!run.view.running) again();
            };
        else
            run.pause = [&](int) { again(); };
        QVERIFY(run.Publish(u"hallone"_qs, u"cue"_qs, Mode::Hall).published);
        QVERIFY(tried);
        QVERIFY(!inner.published);
        // One message in total: the ignored start says nothing of its own.
        QCOMPARE(m_t->messages.texts().size(), 1);
        QVERIFY(!run.inProgress());
    }

    // An upload that went through while this computer could not save the records says first
    // that they were not saved, then that the upload went through, with no green lamp.
    void uploadedButNotSaved() {
        AppContext& c = m_t->app();
        // A folder under the hall file's name makes the save fail while the database stays
        // reachable, which splits the upload's success from the local one.
        QVERIFY(QDir().mkpath(hallFilePath())); // the hall file cannot be written
        publish::Run run;
        ViewAtMessage told(run);
        // Replaces the context's message service, so the texts of this case are in told.seen and
        // not in m_t->messages.
        c.messages = &told;
        // published tells of the upload alone, so it stays true although the records could not be
        // saved.
        QVERIFY(run.Publish(u"hallone"_qs, u"cue"_qs, Mode::Hall).published);
        QCOMPARE(told.seen.size(), 2);
        QVERIFY2(told.seen[0].text.startsWith(u"Not able to save Hall"_qs),
                 qPrintable(told.seen[0].text));
        QCOMPARE(told.seen[1].text,
                 u"The records could not be saved on this computer.  The upload itself went "
                 "through:\r\n\r\nPool hall successfully published.  Use the hyperlink at the "
                 "bottom right to view your listing on the Web."_qs);
        QVERIFY(told.seen[1].lamp != publish::Lamp::Green);
        QVERIFY(told.seen[1].lblMess.isEmpty());
        QCOMPARE(column(u"poolhall"_qs, u"Hall"_qs, u"Username='hallone'"_qs), u"Corner Pocket"_qs);
    }

    // Against a server that offers encryption, the run goes on only when the server's
    // certificate comes from a trusted authority and names the host; otherwise it says so,
    // naming the host, and sends nothing of the login.
    void certificates_data() {
        QTest::addColumn<QString>("serverCertificate"); // files in the authorities' folder
        QTest::addColumn<QString>("trusted");           // the authority beside the keys file
        QTest::addColumn<bool>("published");
        QTest::newRow("from the trusted authority") << u"ip"_qs << u"TestCA"_qs << true;
        QTest::newRow("no authority but the system's") << u"ip"_qs << QString() << false;
        QTest::newRow("from an authority not trusted") << u"ip"_qs << u"OtherCA"_qs << false;
        QTest::newRow("for another name") << u"name"_qs << u"TestCA"_qs << false;
    }
    void certificates() {
        QFETCH(QString, serverCertificate);
        QFETCH(QString, trusted);
        QFETCH(bool, published);
        if (QStandardPaths::findExecutable(u"openssl"_qs).isEmpty())
            QFAIL("openssl is not installed");
        QVERIFY2(startTlsServer(), m_tls ? qPrintable(m_tls->error()) : "no certificates");
        const QString dir = m_tlsFolder.path();
        // Certificate and key are swapped as a pair, since a server cannot use a certificate with
        // another one's key. The old files are removed first because QFile::copy() does not
        // overwrite.
        for (const QString& ext : {u".pem"_qs, u".key"_qs}) {
            QFile::remove(dir + u"/server"_qs + ext);
            QVERIFY(QFile::copy(dir + u'/' + serverCertificate + ext, dir + u"/server"_qs + ext));
        }
        // FLUSH SSL makes the running server load the new files without a restart. The hall table
        // is emptied here because init() clears the tables of the other server only.
        QVERIFY2(m_tls->run("FLUSH SSL; DELETE FROM pubdb.poolhall;"), qPrintable(m_tls->error()));
        AppContext& c = m_t->app();
        writeKeys(u"pub"_qs, u"db secret"_qs, u"127.0.0.1:"_qs + QString::number(m_tls->port()));
        // With an empty name no authority file is put beside the keys, and the certificate is
        // judged by the system's authorities alone, which do not know TestCA.
        if (!trusted.isEmpty())
            QVERIFY(QFile::copy(dir + u'/' + trusted + u".pem"_qs,
                                webkeys::trustedAuthoritiesPath(c.appPath + webkeys::LiveFileName)));
        const int deniedBefore = serverStatus(*m_tls, "Access_denied_errors");
        publish::Run run;
        QCOMPARE(run.Publish(u"hallone"_qs, u"cue"_qs, Mode::Hall).published, published);
        QCOMPARE(m_t->messages.texts().size(), 1);
        QByteArray rows;
        QVERIFY(m_tls->run("SELECT COUNT(*) FROM pubdb.poolhall;", &rows));
        // The row count is read from the server itself, so a refused run that had written its hall
        // anyway would be caught.
        QCOMPARE(rows.trimmed().toInt(), published ? 1 : 0);
        if (published) return;
        QCOMPARE(m_t->messages.texts()[0],
                 u"The publishing server 127.0.0.1 could not prove who it is: its certificate "
                 "does not come from a trusted authority, or is not made out to that name.  "
                 "Nothing was sent to it.  Please contact us."_qs);
        // No login reached the server, not even one without encryption.
        QCOMPARE(serverStatus(*m_tls, "Access_denied_errors"), deniedBefore);
        QCOMPARE(c.myhall.Published, qint16(0));
    }
};

QTEST_GUILESS_MAIN(TestPublishRun)
#include "tst_publishrun.moc"
