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

using Mode = WindowService::UploadMode;

namespace {

const QString tablesFile = QStringLiteral(MAROVEX_FIXTURES "/../../../src/web/publishing-tables.sql");

// What the keys file holds for a value: each code lowered by the cipher key.
QString enciphered(const QString& value) {
    QByteArray b = encodeCp1252(value);
    for (char& ch : b) ch = char(static_cast<unsigned char>(ch) - webkeys::CipherKey.toInt());
    return decodeCp1252(b);
}

QString hostile() {
    return u"' OR '1'='1"_qs;
}

// Every character of Windows-1252 from the blank up, as the records hold them.
QString allCp1252() {
    QByteArray b;
    for (int c = 0x20; c <= 0xff; ++c)
        if (c != 0x81 && c != 0x8d && c != 0x8f && c != 0x90 && c != 0x9d) b += char(c);
    return decodeCp1252(b);
}

} // namespace

class TestPublishRun : public QObject {
    Q_OBJECT

    MariaDbServer* m_server = nullptr;
    std::unique_ptr<TestContext> m_t;
    std::unique_ptr<MariaDbConnection> m_sql;
    std::unique_ptr<ScriptedClock> m_clock;

    // A column of a row as the server holds it, compared byte for byte through HEX().
    QString column(const QString& table, const QString& column, const QString& where) {
        QByteArray out;
        const QByteArray sql = "SELECT HEX(`" + column.toUtf8() + "`) FROM pubdb.`" +
                               table.toUtf8() + "` WHERE " + where.toUtf8() + ";";
        if (!m_server->run(sql, &out)) return u"(failed: "_qs + m_server->error() + u')';
        const QByteArray hex = out.trimmed();
        if (hex.isEmpty()) return u"(no row)"_qs;
        return QString::fromUtf8(QByteArray::fromHex(hex));
    }
    int count(const QString& table) {
        QByteArray out;
        m_server->run("SELECT COUNT(*) FROM pubdb.`" + table.toUtf8() + "`;", &out);
        return out.trimmed().toInt();
    }
    void writeKeys(const QString& user, const QString& password, const QString& host) {
        WebKeysRecord k;
        k.User = enciphered(user);
        k.Password = enciphered(password);
        k.Host = host;
        k.DB = enciphered(u"pubdb"_qs);
        QCOMPARE(webkeys::write(m_t->app().appPath + webkeys::LiveFileName, k),
                 RecordFile::Save::Ok);
    }
    QString host() const { return u"127.0.0.1:"_qs + QString::number(m_server->port()); }

private slots:
    void initTestCase() {
        if (!MariaDbServer::installed())
            QFAIL("The MariaDB server binaries (mariadbd, mariadb-install-db) are not installed");
        m_server = new MariaDbServer;
        QVERIFY2(m_server->start(), qPrintable(m_server->error()));
        QFile tables(tablesFile);
        QVERIFY(tables.open(QIODevice::ReadOnly));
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
    }
    void init() {
        QVERIFY(m_server->run("DELETE FROM pubdb.poolhall; DELETE FROM pubdb.tournament;"));
        m_t = std::make_unique<TestContext>();
        m_sql = std::make_unique<MariaDbConnection>();
        m_clock = std::make_unique<ScriptedClock>(QDateTime(QDate(2005, 7, 3), QTime(14, 5)));
        AppContext& c = m_t->app();
        c.sql = m_sql.get();
        c.clock = m_clock.get();
        m_t->completeHall();
        m_t->completeSetup();
        c.myhall.InfoUrl = u"https://pub.example/"_qs;
        c.mytour.Tid = u"T100"_qs;
        setTourFile(c.dataPath + u"Spring.tor"_qs, u"Spring"_qs);
        c.setup.setWebStatusChecked(3, true);
        writeKeys(u"pub"_qs, u"db secret"_qs, host());
    }
    void cleanup() {
        m_t.reset();
        m_sql.reset();
    }

    // The hall alone: inserted first, then updated; the records learn it once.
    void hallAlone() {
        AppContext& c = m_t->app();
        publish::Run run;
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
        QCOMPARE(c.mytour.WebLink.text(), u"https://pub.example/webtour.php?tourid=T100"_qs);
        HallRecord saved;
        QCOMPARE(hallfile::read(hallFilePath(), saved, nullptr), hallfile::Read::Ok);
        QCOMPARE(saved.WebUser.text(), u"hallone"_qs);
        QVERIFY(!run.view.running);

        c.myhall.City = u"Shelbyville"_qs;
        c.mytour.WebLink = QString();
        o = run.Publish(u"hallone"_qs, u"cue"_qs, Mode::Hall);
        QCOMPARE(m_t->messages.texts().value(1), u"Pool hall successfully updated."_qs);
        QCOMPARE(column(u"poolhall"_qs, u"City"_qs, u"Username='hallone'"_qs), u"Shelbyville"_qs);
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
        const QByteArray changed = record::toBytes(c.mytour);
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
        QTest::newRow("NUL inside") << QString(u"nul\0here"_qs);
        QTest::newRow("or 1=1") << hostile();
        QTest::newRow("drop table") << u"\"; DROP TABLE tournament; --"_qs;
        QTest::newRow("question marks") << u"? ?? '?'"_qs;
        QTest::newRow("Windows-1252") << decodeCp1252("\x80\x85\x99\xa9\xe9\xff\xc6\x9c");
    }
    void hostileTexts() {
        QFETCH(QString, text);
        AppContext& c = m_t->app();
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
        c.mytour.Comment = allCp1252();
        publish::Run run;
        QVERIFY(run.Publish(u"hallone"_qs, u"cue"_qs, Mode::Tournament).published);
        QCOMPARE(column(u"tournament"_qs, u"Public"_qs, u"Tid='T100'"_qs), c.mytour.Comment.raw());
    }

    // Each failure ends with its message, never reports success, and leaves the records as
    // they were.
    void failures_data() {
        QTest::addColumn<QString>("user");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("keys"); // "good", "none", "damaged", "down", "badlogin"
        QTest::addColumn<QString>("sqlBefore");
        QTest::addColumn<QString>("message");
        QTest::addColumn<bool>("backToLogin");
        const QString noConnection =
            u"Unable to connect. Please ensure that you have an active internet connection and "
            "retry.  If you have an active connection, please ensure that the connection file "
            "\"MXV2.mxw\" is in the same directory as the program.  If the error persist, please "
            "contact us.  We apologize for any inconvenience."_qs;
        QTest::newRow("both empty") << u"  "_qs << u""_qs << u"good"_qs << QString()
                                    << u"Please fill in the Username and password..."_qs << true;
        QTest::newRow("user empty") << u""_qs << u"x"_qs << u"good"_qs << QString()
                                    << u"Please fill in the Username..."_qs << true;
        QTest::newRow("password empty") << u"hallone"_qs << u" "_qs << u"good"_qs << QString()
                                        << u"Please fill in your password..."_qs << true;
        QTest::newRow("user too long") << u"abcdefghijklmnop"_qs << u"x"_qs << u"good"_qs
                                       << QString()
                                       << u"The user name may have at most 15 characters."_qs
                                       << true;
        QTest::newRow("unknown account") << u"nobody"_qs << u"cue"_qs << u"good"_qs << QString()
                                         << u"This username does not exist."_qs << true;
        QTest::newRow("wrong password") << u"hallone"_qs << u"rack"_qs << u"good"_qs << QString()
                                        << u"Wrong password."_qs << true;
        QTest::newRow("hostile password") << u"hallone"_qs << hostile() << u"good"_qs
                                          << QString() << u"Wrong password."_qs << true;
        QTest::newRow("hostile account") << hostile() << u"cue"_qs << u"good"_qs << QString()
                                         << u"This username does not exist."_qs << true;
        QTest::newRow("server down") << u"hallone"_qs << u"cue"_qs << u"down"_qs << QString()
                                     << noConnection << false;
        QTest::newRow("database login refused") << u"hallone"_qs << u"cue"_qs << u"badlogin"_qs
                                                << QString() << noConnection << false;
        QTest::newRow("no keys file")
            << u"hallone"_qs << u"cue"_qs << u"none"_qs << QString()
            << u"The Web Keys are not registered: the file %1 is missing."_qs << false;
        QTest::newRow("damaged keys file")
            << u"hallone"_qs << u"cue"_qs << u"damaged"_qs << QString()
            << u"The Web Keys are not registered: the file %1 is damaged."_qs << false;
        QTest::newRow("missing column")
            << u"hallone"_qs << u"cue"_qs << u"good"_qs
            << u"ALTER TABLE pubdb.tournament DROP COLUMN `Pay98`;"_qs
            << u"An error occur during this operation.  Please contact support and provide the "
               "following error description...\r\n\r\nUnknown column 'Pay98' in 'INSERT INTO'"
               "\r\n\r\nWe apologize for the inconvenience."_qs
            << false;
        QTest::newRow("no tournament id")
            << u"hallone"_qs << u"cue"_qs << u"good"_qs << u"-"_qs
            << u"This tournament has no id, so it cannot be published."_qs << false;
        QTest::newRow("placeholder id of a tournament never saved")
            << u"hallone"_qs << u"cue"_qs << u"good"_qs << u"X"_qs
            << u"This tournament has no id, so it cannot be published."_qs << false;
    }
    void failures() {
        QFETCH(QString, user);
        QFETCH(QString, password);
        QFETCH(QString, keys);
        QFETCH(QString, sqlBefore);
        QFETCH(QString, message);
        AppContext& c = m_t->app();
        const QString keysPath = c.appPath + webkeys::LiveFileName;
        if (keys == u"none") QFile::remove(keysPath);
        if (keys == u"damaged") QFile(keysPath).resize(79);
        if (keys == u"down") writeKeys(u"pub"_qs, u"db secret"_qs, u"127.0.0.1:1"_qs);
        if (keys == u"badlogin") writeKeys(u"pub"_qs, u"not it"_qs, host());
        if (sqlBefore == u"-") c.mytour.Tid = QString();
        else if (sqlBefore == u"X") c.mytour.Tid = u"XXXXXXXX"_qs;
        else if (sqlBefore.startsWith(u"ALTER")) QVERIFY(m_server->run(sqlBefore.toUtf8()));
        const QByteArray tour = record::toBytes(c.mytour), hall = record::toBytes(c.myhall);

        publish::Run run;
        const publish::Outcome o = run.Publish(user, password, Mode::Tournament);
        if (sqlBefore.startsWith(u"ALTER"))
            QVERIFY(m_server->run("ALTER TABLE pubdb.tournament ADD COLUMN `Pay98` TEXT;"));
        QVERIFY(!o.published);
        QFETCH(bool, backToLogin);
        QCOMPARE(o.end, backToLogin ? publish::End::BackToLogin : publish::End::Close);
        QCOMPARE(m_t->messages.texts().size(), 1);
        if (message.contains(u"%1")) message = message.arg(QDir::toNativeSeparators(keysPath));
        QVERIFY2(m_t->messages.texts()[0].startsWith(message),
                 qPrintable(m_t->messages.texts()[0]));
        QCOMPARE(record::toBytes(c.mytour), tour);
        QCOMPARE(record::toBytes(c.myhall), hall);
        QCOMPARE(count(u"tournament"_qs), 0);
        QVERIFY(!QFile::exists(hallFilePath()));
        QVERIFY(!QFile::exists(c.dataPath + u"Spring.tor"_qs));
        QVERIFY(!m_sql->isConnected());
        QCOMPARE(run.view.lamp, publish::Lamp::Unlit);
        // A missing keys file is not created by the run.
        if (keys == u"none") QVERIFY(!QFile::exists(keysPath));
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
            if (++pauses != 3) return;
            QByteArray id;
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

    // A run that is going ignores a second start (Enter pressed while it runs).
    void noNestedRun() {
        publish::Run run;
        publish::Outcome inner;
        bool tried = false;
        run.pause = [&](int) {
            if (tried) return;
            tried = true;
            inner = run.Publish(u"hallone"_qs, u"cue"_qs, Mode::Hall);
        };
        QVERIFY(run.Publish(u"hallone"_qs, u"cue"_qs, Mode::Hall).published);
        QVERIFY(tried);
        QVERIFY(!inner.published);
        QCOMPARE(m_t->messages.texts().size(), 1);
    }
};

QTEST_GUILESS_MAIN(TestPublishRun)
#include "tst_publishrun.moc"
