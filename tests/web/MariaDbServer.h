#pragma once

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <netinet/in.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <unistd.h>

// A MariaDB server of its own for a test: fresh data and temporary folders of its own, a private
// socket and a free port on 127.0.0.1. The tables of the publishing database come from the
// committed file; stop() (or the destructor, or this process ending) stops the server by its
// pid.
class MariaDbServer {
public:
    // The server binaries, or empty when they are not installed.
    static QString binary(const QString& name) {
        return QStandardPaths::findExecutable(
            name, {QStringLiteral("/usr/sbin"), QStringLiteral("/usr/bin"),
                   QStringLiteral("/usr/local/sbin"), QStringLiteral("/usr/local/bin")});
    }
    static bool installed() {
        return !binary(QStringLiteral("mariadbd")).isEmpty() &&
               !binary(QStringLiteral("mariadb-install-db")).isEmpty() &&
               !binary(QStringLiteral("mariadb")).isEmpty();
    }

    ~MariaDbServer() { stop(); }

    // Starts the server, with `options` added to its command line; false with error() saying
    // why. Nothing comes from the system's option files or its temporary folder, so any number
    // of these servers start side by side.
    bool start(const QStringList& options = {}) {
        if (!m_dir.isValid()) return failed(QStringLiteral("no temporary folder"));
        const QString data = m_dir.filePath(QStringLiteral("data"));
        const QString tmp = m_dir.filePath(QStringLiteral("tmp"));
        if (!QDir().mkpath(tmp)) return failed(QStringLiteral("no folder for temporary files"));
        QStringList asUser;
        if (geteuid() == 0) asUser << QStringLiteral("--user=root");
        QProcess install;
        install.setProcessChannelMode(QProcess::MergedChannels);
        install.start(binary(QStringLiteral("mariadb-install-db")),
                      QStringList{QStringLiteral("--no-defaults"), u"--datadir="_qs + data,
                                  u"--tmpdir="_qs + tmp,
                                  QStringLiteral("--auth-root-authentication-method=normal"),
                                  QStringLiteral("--skip-test-db")} +
                          asUser);
        if (!install.waitForFinished(120000) || install.exitCode() != 0)
            return failed(u"mariadb-install-db: "_qs + QString::fromLocal8Bit(install.readAll()));
        // The free port may be taken by another test before the server binds it: another one.
        for (int attempt = 0; attempt < 5; ++attempt) {
            m_port = freePort();
            if (!launch(data, tmp, options + asUser)) return false;
            const Answer a = awaitAnswer();
            if (a == Answer::Yes) return true;
            if (a == Answer::Failed) return false;
            if (!log().contains(u"Address already in use"_qs))
                return failed(u"mariadbd ended: "_qs + log());
        }
        return failed(u"mariadbd found no free port: "_qs + log());
    }

    // Runs SQL as the server's root over the private socket; the output, or empty on failure
    // with error() saying why.
    bool run(const QByteArray& sql, QByteArray* output = nullptr) {
        QProcess client;
        client.start(binary(QStringLiteral("mariadb")),
                     {QStringLiteral("--no-defaults"), u"--socket="_qs + socket(),
                      QStringLiteral("-uroot"), QStringLiteral("--batch"),
                      QStringLiteral("--skip-column-names"),
                      QStringLiteral("--default-character-set=utf8mb4")});
        client.write(sql);
        client.closeWriteChannel();
        if (!client.waitForFinished(60000) || client.exitCode() != 0)
            return failed(QString::fromLocal8Bit(client.readAllStandardError()));
        if (output) *output = client.readAllStandardOutput();
        return true;
    }

    void stop() {
        if (m_server.state() == QProcess::NotRunning) return;
        m_server.terminate(); // SIGTERM to its pid: a clean shutdown
        if (!m_server.waitForFinished(30000)) {
            m_server.kill();
            m_server.waitForFinished(5000);
        }
    }

    quint16 port() const { return m_port; }
    QString socket() const { return m_dir.filePath(QStringLiteral("s.sock")); }
    const QString& error() const { return m_error; }

    // The server's folder, where a test may keep the files it gives the server.
    QString folder() const { return m_dir.path(); }

private:
    enum class Answer { Yes, Ended, Failed };

    bool launch(const QString& data, const QString& tmp, const QStringList& options) {
        m_server.setProcessChannelMode(QProcess::MergedChannels);
        m_server.setStandardOutputFile(m_dir.filePath(QStringLiteral("server.log")));
        // The server ends with this process, however it ends.
        m_server.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
        m_server.start(binary(QStringLiteral("mariadbd")),
                       QStringList{QStringLiteral("--no-defaults"), u"--datadir="_qs + data,
                                   u"--tmpdir="_qs + tmp, u"--socket="_qs + socket(),
                                   u"--port="_qs + QString::number(m_port),
                                   QStringLiteral("--bind-address=127.0.0.1"),
                                   u"--pid-file="_qs + m_dir.filePath(QStringLiteral("server.pid")),
                                   QStringLiteral("--skip-log-bin"),
                                   QStringLiteral("--innodb-buffer-pool-size=16M"),
                                   QStringLiteral("--skip-name-resolve")} +
                           options);
        if (!m_server.waitForStarted(10000)) return failed(QStringLiteral("mariadbd did not start"));
        return true;
    }

    // Waits for the server to answer on its socket, or to end.
    Answer awaitAnswer() {
        for (int i = 0; i < 300; ++i) {
            if (m_server.state() != QProcess::Running) {
                m_server.waitForFinished(5000);
                return Answer::Ended;
            }
            QProcess ping;
            ping.start(binary(QStringLiteral("mariadb")),
                       {QStringLiteral("--no-defaults"), u"--socket="_qs + socket(),
                        QStringLiteral("-uroot"), QStringLiteral("-e"), QStringLiteral("SELECT 1")});
            if (ping.waitForFinished(10000) && ping.exitCode() == 0) return Answer::Yes;
            QThread::msleep(100); // the server's start, not the program's: nothing to wait on
        }
        m_error = u"mariadbd did not answer: "_qs + log();
        return Answer::Failed;
    }

    bool failed(const QString& why) {
        m_error = why;
        return false;
    }
    QString log() const {
        QFile f(m_dir.filePath(QStringLiteral("server.log")));
        return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll().right(2000))
                                           : QString();
    }
    static quint16 freePort() {
        const int s = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        a.sin_port = 0;
        socklen_t n = sizeof a;
        quint16 port = 0;
        if (::bind(s, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
            ::getsockname(s, reinterpret_cast<sockaddr*>(&a), &n) == 0)
            port = ntohs(a.sin_port);
        ::close(s);
        return port;
    }

    QTemporaryDir m_dir;
    QProcess m_server;
    quint16 m_port = 0;
    QString m_error;
};
