#pragma once

#include "platform/SqlConnection.h"

#include <QQueue>

// An SQL server for tests: every login and statement recorded, each statement answered by the
// next scripted result (without one it succeeds with no rows and nothing affected), a login
// refused when told.
class ScriptedSql : public SqlConnection {
public:
    struct Result {
        QList<Row> rows;
        qint64 affected = 0;
        QString error; // a failure when not empty
        unsigned errorNumber = 0;
    };
    struct Statement {
        QString text;
        QStringList parameters;
    };

    void answerNext(Result result) { m_results.enqueue(std::move(result)); }
    // The next login is refused with `error`.
    void refuseNextLogin(const QString& error, unsigned number = 1045) {
        m_refusal = {{}, 0, error, number};
    }

    bool connect(const Login& login) override {
        close();
        logins.append(login);
        m_last = m_refusal;
        m_refusal = {};
        m_connected = m_last.error.isEmpty();
        return m_connected;
    }
    bool isConnected() const override { return m_connected; }
    bool execute(const QString& statement, const QStringList& parameters = {}) override {
        statements.append({statement, parameters});
        if (!m_connected)
            m_last = {{}, 0, QStringLiteral("Not connected"), 2006};
        else
            m_last = m_results.isEmpty() ? Result{} : m_results.dequeue();
        return m_last.error.isEmpty();
    }
    QList<Row> rows() const override { return m_last.rows; }
    qint64 affectedRows() const override { return m_last.affected; }
    QString lastError() const override { return m_last.error; }
    unsigned lastErrorNumber() const override { return m_last.errorNumber; }
    void close() override {
        if (m_connected) ++closes;
        m_connected = false;
    }

    QList<Login> logins;
    QList<Statement> statements;
    int closes = 0;

private:
    QQueue<Result> m_results;
    Result m_refusal;
    Result m_last;
    bool m_connected = false;
};
