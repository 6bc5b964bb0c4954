// Publishing a 64-player tournament in play with its hall to a MariaDB server of the test's own
// (the run's pauses left out; each run its own connection, the login, both rows, the records
// saved) against the bare client library sending the same statements, already composed, on a
// connection of its own per round. Prints the medians and their ratio.
#include "Median.h"
#include "chart/ChartTables.h"
#include "platform/Cp1252.h"
#include "play/PlayerDatabase.h"
#include "records/PayoutTable.h"
#include "records/TourCommands.h"
#include "web/MariaDbConnection.h"
#include "web/MariaDbServer.h"
#include "web/PublishRun.h"
#include "web/WebKeys.h"
#include "web/WebRows.h"

#include <QElapsedTimer>
#include <QTest>
#include <mysql.h>

namespace {

// Lowers each Windows-1252 byte by the numeric key and turns the bytes back into text. The cast to
// unsigned char keeps letters above 127 from counting as negative, and the cast back to char wraps
// modulo 256: with a key of 3, byte 1 would become 254.
QString enciphered(const QString& value) {
    QByteArray b = encodeCp1252(value);
    for (char& ch : b) ch = char(static_cast<unsigned char>(ch) - webkeys::CipherKey.toInt());
    return decodeCp1252(b);
}

// The connection the run uses, noting each statement with its values.
class Recording : public SqlConnection {
public:
    // Holds a reference only, so the wrapped connection must outlive this one; the test declares
    // the real connection first for that reason.
    explicit Recording(SqlConnection& to)
        : m_to(to) {}
    bool connect(const Login& login) override { return m_to.connect(login); }
    bool isConnected() const override { return m_to.isConnected(); }
    bool execute(const QString& statement, const QStringList& parameters = {}) override {
        // Noted before it is forwarded, so a statement the server rejects is kept too. The flag
        // limits the list to one chosen run.
        if (recording) sent.append({statement, parameters});
        return m_to.execute(statement, parameters);
    }
    QList<Row> rows() const override { return m_to.rows(); }
    qint64 affectedRows() const override { return m_to.affectedRows(); }
    QString lastError() const override { return m_to.lastError(); }
    unsigned lastErrorNumber() const override { return m_to.lastErrorNumber(); }
    void close() override { m_to.close(); }

    bool recording = false;
    QList<std::pair<QString, QStringList>> sent;

private:
    SqlConnection& m_to;
};

// A statement with its values as escaped literals, as the connection sends it.
QByteArray composed(MYSQL* m, const QString& statement, const QStringList& values) {
    QByteArray out;
    qsizetype next = 0;
    for (const char ch : statement.toUtf8()) {
        if (ch != '?') {
            out += ch;
            continue;
        }
        const QByteArray v = values[next++].toUtf8();
        // The worst case escapes every byte to two, plus the terminating null. The returned length
        // leaves out that null, and left() cuts the buffer to it.
        QByteArray e(v.size() * 2 + 1, Qt::Uninitialized);
        const unsigned long n = mysql_real_escape_string(m, e.data(), v.constData(), (unsigned long)v.size());
        out += '\'' + e.left(qsizetype(n)) + '\'';
    }
    return out;
}

} // namespace

class BenchPublish : public QObject {
    Q_OBJECT
private slots:
    void publishAgainstBareStatements() {
        MariaDbServer server;
        QVERIFY2(server.start(), qPrintable(server.error()));
        QFile tables(QStringLiteral(MAROVEX_SOURCE_DIR "/src/web/publishing-tables.sql"));
        QVERIFY(tables.open(QIODevice::ReadOnly));
        // The tables follow USE so that they are created in pubdb. The publishing account may only
        // select, insert and update, so they must exist before it logs in.
        QVERIFY2(server.run("CREATE DATABASE pubdb; USE pubdb;\n" + tables.readAll() +
                            "CREATE USER 'pub'@'127.0.0.1' IDENTIFIED BY 'db secret';\n"
                            "GRANT SELECT, INSERT, UPDATE ON pubdb.* TO 'pub'@'127.0.0.1';\n"
                            "INSERT INTO captainlog VALUES ('hallone', PASSWORD('cue'));\n"),
                 qPrintable(server.error()));

        // 64 registered players, each on the chart with a place, and the hall complete.
        Database db(64);
        AppContext& c = db.c();
        db.t.completeHall();
        db.t.completeSetup();
        SetDefaultPayouts(c.mytour.PayTable, 2);
        c.mytour.MaxEntries = 64;
        c.mytour.Tid = u"BENCH001"_qs;
        c.myhall.InfoUrl = u"https://pub.example/"_qs;
        setTourFile(c.dataPath + u"Bench.tor"_qs, u"Bench"_qs);
        for (int k = 1; k <= 64; ++k) db.at(chart::drawOrder[size_t(k)], QStringLiteral("P%1").arg(k));
        // Positions 65 to 96 take P1 to P32 again: 65 gives P1 and 96 gives P32.
        for (int p = 65; p <= 96; ++p) db.at(p, QStringLiteral("P%1").arg(p - 64));
        c.setup.setWebStatusChecked(3, true);
        WebKeysRecord k;
        // The account and database names and the password are stored enciphered, the host as plain
        // "address:port".
        k.User = enciphered(u"pub"_qs);
        k.Password = enciphered(u"db secret"_qs);
        k.Host = u"127.0.0.1:"_qs + QString::number(server.port());
        k.DB = enciphered(u"pubdb"_qs);
        QCOMPARE(webkeys::write(c.appPath + webkeys::LiveFileName, k), RecordFile::Save::Ok);
        MariaDbConnection real;
        Recording sql(real);
        c.sql = &sql;

        publish::Run run; // no pauses
        // The first run inserts the rows; the timed ones update them, as evenings go.
        QVERIFY(run.Publish(u"hallone"_qs, u"cue"_qs, WindowService::UploadMode::Tournament).published);
        // Only this second run is noted, so the replayed statements are those of an update, like
        // the timed runs.
        sql.recording = true;
        QVERIFY(run.Publish(u"hallone"_qs, u"cue"_qs, WindowService::UploadMode::Tournament).published);
        sql.recording = false;
        // Fixes what the bare side replays: if a run sent more or fewer statements, the comparison
        // would stop here.
        QCOMPARE(sql.sent.size(), 6);

        MYSQL* bare = mysql_init(nullptr);
        // Captures the handle variable by reference, so it connects whichever handle was made
        // last. The character set must be chosen before connecting to take effect.
        const auto connectBare = [&] {
            mysql_options(bare, MYSQL_SET_CHARSET_NAME, "utf8mb4");
            return mysql_real_connect(bare, "127.0.0.1", "pub", "db secret", "pubdb",
                                      server.port(), nullptr, 0) != nullptr;
        };
        // Escaping depends on the connection's character set, so composing needs an open
        // connection. The finished byte arrays no longer need it after the close.
        QVERIFY(connectBare());
        QList<QByteArray> statements;
        for (const auto& [text, values] : sql.sent) statements.append(composed(bare, text, values));
        mysql_close(bare);

        std::vector<double> program, plain, rows, save;
        for (int i = 0; i < 41; ++i) {
            QElapsedTimer timer;
            timer.start();
            const bool ok =
                run.Publish(u"hallone"_qs, u"cue"_qs, WindowService::UploadMode::Tournament).published;
            // The time is taken before the check, so the check is not part of it.
            program.push_back(double(timer.nsecsElapsed()));
            QVERIFY(ok);
            timer.restart();
            // mysql_close freed the previous handle, so each round makes a new one. Connecting and
            // closing are both timed, as the run's own connection is.
            bare = mysql_init(nullptr);
            QVERIFY(connectBare());
            for (const QByteArray& s : std::as_const(statements)) {
                QCOMPARE(mysql_real_query(bare, s.constData(), (unsigned long)s.size()), 0);
                // A pending result set must be fetched before the next query, or the client
                // library refuses it as out of sync. Statements without rows return null here.
                if (MYSQL_RES* r = mysql_store_result(bare)) mysql_free_result(r);
            }
            mysql_close(bare);
            plain.push_back(double(timer.nsecsElapsed()));
            // What of the run is not the statements: composing the rows, saving the tournament.
            timer.restart();
            // Timed on their own and their results dropped; these figures show the run's share of
            // local work and do not enter the ratio.
            Hquery(u"hallone"_qs, -1);
            Mquery(u"hallone"_qs, -1);
            rows.push_back(double(timer.nsecsElapsed()));
            timer.restart();
            QVERIFY(SaveTour());
            save.push_back(double(timer.nsecsElapsed()));
        }
        // Times are in nanoseconds, hence the division by 1e6 for milliseconds. With 6 ms against
        // 4 ms the ratio prints as 1.50. The target is only printed, so a slower run does not fail
        // the test.
        const double p = median(program), b = median(plain);
        qInfo().noquote() << QStringLiteral("Publish of a 64-player tournament with its hall: "
                                            "median %1 ms; the bare statements %2 ms; ratio %3 "
                                            "(target 1.5); of the run, composing the rows "
                                            "%4 ms, saving the tournament %5 ms")
                                 .arg(p / 1e6, 0, 'f', 2)
                                 .arg(b / 1e6, 0, 'f', 2)
                                 .arg(p / b, 0, 'f', 2)
                                 .arg(median(rows) / 1e6, 0, 'f', 2)
                                 .arg(median(save) / 1e6, 0, 'f', 2);
        // The context outlives the local connection objects, so its pointer is cleared before they
        // are destroyed.
        c.sql = nullptr;
        server.stop();
    }
};

QTEST_GUILESS_MAIN(BenchPublish)
#include "bench_publish.moc"
