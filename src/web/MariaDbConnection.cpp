/*
 * Holds one client-library handle at a time, turns a statement with `?` marks into complete SQL
 * text and copies the answer out of the library. connect must succeed before execute, which
 * otherwise fails with an error of its own. Both begin by clearing the rows, the count and the
 * error, so what the getters return belongs to the latest call. Text crosses this layer as UTF-8
 * in both directions.
 */
#include "web/MariaDbConnection.h"

#include <QFile>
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

namespace {

// A connection object with the options every connect shares; encrypted ones verify the
// server's certificate and its host name before anything of the login is sent.
MYSQL* connectionObject(const SqlConnection::Login& login, bool encrypted) {
    MYSQL* m = mysql_init(nullptr);
    if (!m) return nullptr;
    const unsigned connectTimeout = 30, ioTimeout = 60;
    mysql_options(m, MYSQL_OPT_CONNECT_TIMEOUT, &connectTimeout);
    mysql_options(m, MYSQL_OPT_READ_TIMEOUT, &ioTimeout);
    mysql_options(m, MYSQL_OPT_WRITE_TIMEOUT, &ioTimeout);
    // Set before connecting, so that mysql_real_escape_string in execute escapes for the character
    // set the text is sent in.
    mysql_options(m, MYSQL_SET_CHARSET_NAME, "utf8mb4");
    if (encrypted) {
        const QByteArray authorities = QFile::encodeName(login.trustedAuthorities);
        // Before the other options: it resets them.
        mysql_ssl_set(m, nullptr, nullptr, nullptr, nullptr, nullptr);
        const my_bool verify = 1;
        mysql_options(m, MYSQL_OPT_SSL_VERIFY_SERVER_CERT, &verify);
        if (!authorities.isEmpty()) mysql_options(m, MYSQL_OPT_SSL_CA, authorities.constData());
    }
    return m;
}

// Looks at the capability flags from the server's greeting, which arrives before encryption starts
// and so is known even when that step fails.
bool offersEncryption(MYSQL* m) {
    unsigned long capabilities = 0;
    mariadb_get_infov(m, MARIADB_CONNECTION_SERVER_CAPABILITIES, &capabilities);
    return (capabilities & CLIENT_SSL) != 0;
}

// Lets callers test for UnverifiedServer without the client library's headers; the build stops if
// the two numbers differ.
static_assert(SqlConnection::UnverifiedServer == CR_SSL_CONNECTION_ERROR);

} // namespace

bool MariaDbConnection::connect(const Login& login) {
    close();
    m_rows.clear();
    m_affected = 0;
    fail({}, 0);
    const QByteArray host = login.host.toUtf8(), user = login.user.toUtf8(),
                     password = login.password.toUtf8(), database = login.database.toUtf8();
    // Encrypted where the server offers it; a server that offers no encryption is still reached,
    // as before.
    for (const bool encrypted : {true, false}) {
        MYSQL* m = connectionObject(login, encrypted);
        if (!m) {
            fail(QStringLiteral("Out of memory"), CR_OUT_OF_MEMORY);
            return false;
        }
        if (mysql_real_connect(m, host.constData(), user.constData(), password.constData(),
                               database.constData(), login.port, nullptr, 0)) {
            m_mysql = m;
            return true;
        }
        // The error and the server's flags are read before mysql_close frees the handle that holds
        // them.
        m_error = QString::fromUtf8(mysql_error(m));
        m_errorNumber = mysql_errno(m);
        const bool tlsFailed = encrypted && m_errorNumber == CR_SSL_CONNECTION_ERROR;
        const bool offered = tlsFailed && offersEncryption(m);
        mysql_close(m);
        // Only a failed encryption step leads to the second, plain pass; a wrong password or an
        // unreachable host ends here, and so does a failure of that second pass.
        if (!tlsFailed) return false;
        if (offered) {
            m_errorNumber = UnverifiedServer;
            return false;
        }
        // The server offers no encryption: it is reached without.
    }
    return false;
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
    // Testing single bytes is enough: UTF-8 does not use the codes of quotes, backticks or `?`
    // inside a longer character.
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
            // A null QString becomes NULL, an empty one the literal ''.
            if (p.isNull()) {
                sql += "NULL";
                continue;
            }
            const QByteArray value = p.toUtf8();
            // The library may double each byte and adds a closing zero: the 4 bytes of it's need
            // room for 9, come back as 5 and go out as 7 with the quotes.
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
    // Fetches the whole answer, which frees the connection for the next statement. Null can mean a
    // statement without rows or a failed fetch; mysql_field_count tells the two apart.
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
    // For an update this counts the rows really changed, so it is 0 when the new values equal the
    // stored ones.
    m_affected = qint64(mysql_affected_rows(m_mysql));
    if (result) m_affected = m_rows.size();
    return true;
}

void MariaDbConnection::close() {
    if (m_mysql) mysql_close(m_mysql);
    // Cleared so that a second close, or the destructor after one, finds nothing to free. The rows
    // and the last error stay readable.
    m_mysql = nullptr;
}
