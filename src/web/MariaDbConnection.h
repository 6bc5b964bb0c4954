#pragma once

#include "platform/SqlConnection.h"

struct st_mysql;

// The connection to a MySQL or MariaDB server through its C client library. Values of a
// statement are escaped by the library for the connection's character set (utf8mb4) and sent
// as string literals in place of the `?` marks. Where the server offers encryption the
// connection is encrypted, and made only when the server's certificate comes from a trusted
// authority and names the host; otherwise nothing of the login is sent. Nothing of the login or
// the statements is logged.
class MariaDbConnection : public SqlConnection {
public:
    MariaDbConnection() = default;
    ~MariaDbConnection() override;
    MariaDbConnection(const MariaDbConnection&) = delete;
    MariaDbConnection& operator=(const MariaDbConnection&) = delete;

    bool connect(const Login& login) override;
    bool isConnected() const override { return m_mysql != nullptr; }
    bool execute(const QString& statement, const QStringList& parameters = {}) override;
    QList<Row> rows() const override { return m_rows; }
    qint64 affectedRows() const override { return m_affected; }
    QString lastError() const override { return m_error; }
    unsigned lastErrorNumber() const override { return m_errorNumber; }
    void close() override;

private:
    void takeError();
    void fail(const QString& message, unsigned number);

    st_mysql* m_mysql = nullptr;
    QList<Row> m_rows;
    qint64 m_affected = 0;
    QString m_error;
    unsigned m_errorNumber = 0;
};
