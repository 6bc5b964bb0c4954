#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// One connection to an SQL database server. Every value goes to the server as a bound text
// parameter, never pasted into a statement, and comes back as text. The password is passed
// through, never logged or shown.
class SqlConnection {
public:
    struct Login {
        QString host;
        QString user;
        QString password;
        QString database;
        quint16 port = 3306;
        // A file of the certificate authorities trusted in place of the system's; empty for
        // the system's.
        QString trustedAuthorities;
    };
    // lastErrorNumber() of a connect refused because the server's certificate could not be
    // verified: not from a trusted authority, or not for the host connected to.
    static constexpr unsigned UnverifiedServer = 2026;
    // One row of a result, its columns in order; a null QString is an SQL NULL.
    using Row = QStringList;

    virtual ~SqlConnection() = default;

    // Connects, closing a connection that is open first; false when refused, with lastError()
    // saying why.
    virtual bool connect(const Login& login) = 0;
    virtual bool isConnected() const = 0;
    // Runs one statement whose `?` marks take `parameters` in order (a null QString binds
    // NULL); false when it fails, with lastError() saying why.
    virtual bool execute(const QString& statement, const QStringList& parameters = {}) = 0;
    // The rows the last statement returned; none when it returns no result.
    virtual QList<Row> rows() const = 0;
    // The rows the last statement inserted, changed or deleted.
    virtual qint64 affectedRows() const = 0;
    // The server's or the client's message for the last failure, and its number; empty and 0
    // when the last call succeeded.
    virtual QString lastError() const = 0;
    virtual unsigned lastErrorNumber() const = 0;
    // Closes the connection; nothing happens when none is open.
    virtual void close() = 0;
};
