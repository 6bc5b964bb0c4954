#include "web/MariaDbConnection.h"

#include <errmsg.h>
#include <mysql.h>

MariaDbConnection::~MariaDbConnection() {
    close();
}

void MariaDbConnection::takeError() {
    m_error = QString::fromUtf8(mysql_error(m_mysql));
    m_errorNumber = mysql_errno(m_mysql);
}

void MariaDbConnection::fail(const QString& message, unsigned number) {
    m_error = message;
    m_errorNumber = number;
}

bool MariaDbConnection::connect(const Login& login) {
    close();
    m_rows.clear();
    m_affected = 0;
    fail({}, 0);
    MYSQL* m = mysql_init(nullptr);
    if (!m) {
        fail(QStringLiteral("Out of memory"), CR_OUT_OF_MEMORY);
        return false;
    }
    const unsigned connectTimeout = 30, ioTimeout = 60;
    mysql_options(m, MYSQL_OPT_CONNECT_TIMEOUT, &connectTimeout);
    mysql_options(m, MYSQL_OPT_READ_TIMEOUT, &ioTimeout);
    mysql_options(m, MYSQL_OPT_WRITE_TIMEOUT, &ioTimeout);
    mysql_options(m, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    // Encrypted where the server offers it; a server without it is still reached.
    mysql_ssl_set(m, nullptr, nullptr, nullptr, nullptr, nullptr);
    const QByteArray host = login.host.toUtf8(), user = login.user.toUtf8(),
                     password = login.password.toUtf8(), database = login.database.toUtf8();
    if (!mysql_real_connect(m, host.constData(), user.constData(), password.constData(),
                            database.constData(), login.port, nullptr, 0)) {
        m_error = QString::fromUtf8(mysql_error(m));
        m_errorNumber = mysql_errno(m);
        mysql_close(m);
        return false;
    }
    m_mysql = m;
    return true;
}

bool MariaDbConnection::execute(const QString& statement, const QStringList& parameters) {
    m_rows.clear();
    m_affected = 0;
    fail({}, 0);
    if (!m_mysql) {
        fail(QStringLiteral("Not connected"), CR_SERVER_GONE_ERROR);
        return false;
    }
    // Each `?` outside quotes and backticks takes the next value as an escaped literal.
    const QByteArray text = statement.toUtf8();
    QByteArray sql;
    sql.reserve(text.size() + 64 * parameters.size());
    qsizetype next = 0;
    char quote = 0;
    for (const char ch : text) {
        if (quote) {
            if (ch == quote) quote = 0;
            sql += ch;
        } else if (ch == '`' || ch == '\'' || ch == '"') {
            quote = ch;
            sql += ch;
        } else if (ch == '?') {
            if (next >= parameters.size()) {
                fail(QStringLiteral("A statement names more values than it was given"), 0);
                return false;
            }
            const QString& p = parameters[next++];
            if (p.isNull()) {
                sql += "NULL";
                continue;
            }
            const QByteArray value = p.toUtf8();
            QByteArray escaped(value.size() * 2 + 1, Qt::Uninitialized);
            const unsigned long n = mysql_real_escape_string(m_mysql, escaped.data(),
                                                             value.constData(),
                                                             (unsigned long)value.size());
            sql += '\'';
            sql.append(escaped.constData(), qsizetype(n));
            sql += '\'';
        } else {
            sql += ch;
        }
    }
    if (next != parameters.size()) {
        fail(QStringLiteral("A statement was given more values than it names"), 0);
        return false;
    }
    if (mysql_real_query(m_mysql, sql.constData(), (unsigned long)sql.size()) != 0) {
        takeError();
        return false;
    }
    MYSQL_RES* result = mysql_store_result(m_mysql);
    if (result) {
        const unsigned columns = mysql_num_fields(result);
        while (MYSQL_ROW r = mysql_fetch_row(result)) {
            const unsigned long* lengths = mysql_fetch_lengths(result);
            Row row;
            for (unsigned i = 0; i < columns; ++i)
                row.append(r[i] ? QString::fromUtf8(r[i], qsizetype(lengths[i])) : QString());
            m_rows.append(row);
        }
        mysql_free_result(result);
    } else if (mysql_field_count(m_mysql) != 0) {
        takeError(); // a result was due but did not come
        return false;
    }
    m_affected = qint64(mysql_affected_rows(m_mysql));
    if (result) m_affected = m_rows.size();
    return true;
}

void MariaDbConnection::close() {
    if (m_mysql) mysql_close(m_mysql);
    m_mysql = nullptr;
}
