#include "web/WebKeys.h"

#include "context/AppContext.h"
#include "platform/Cp1252.h"
#include "platform/OneRecordFile.h"
#include "platform/RunError.h"

#include <QDir>
#include <QFile>

namespace webkeys {

Read read(const QString& path, WebKeysRecord& into) {
    const RecordFile::WholeRead r = OneRecordFile<WebKeysRecord>(path).load(into);
    switch (r.status) {
    case RecordFile::Whole::Ok: return Read::Ok;
    case RecordFile::Whole::Missing: return Read::Missing;
    case RecordFile::Whole::Unreadable:
    case RecordFile::Whole::WrongLength: break;
    }
    return Read::Damaged;
}

QString notRegistered(const QString& path, Read r) {
    const QString file = QDir::toNativeSeparators(path);
    if (r == Read::Missing)
        return QStringLiteral("The Web Keys are not registered: the file %1 is missing.  Please "
                              "register the 4 Web Keys exactly as supplied (double-click a box "
                              "of the hall setup) and retry.")
            .arg(file);
    return QStringLiteral("The Web Keys are not registered: the file %1 is damaged.  Please "
                          "register the 4 Web Keys again, exactly as supplied (double-click a "
                          "box of the hall setup), and retry.")
        .arg(file);
}

RecordFile::Save write(const QString& path, const WebKeysRecord& record) {
    const RecordFile::Save s = OneRecordFile<WebKeysRecord>(path).save(record);
    if (s == RecordFile::Save::Ok &&
        !QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return RecordFile::Save::Failed;
    return s;
}

WebKeysRecord registered(const QString& key1, const QString& key2, const QString& key3,
                         const QString& key4) {
    WebKeysRecord r;
    const QString first = key1.trimmed();
    r.User = first.isEmpty() ? QStringLiteral("Key Not set") : first.left(20);
    r.Password = key2.trimmed().left(20);
    r.Host = key3.trimmed().left(20);
    r.DB = key4.trimmed().left(20);
    return r;
}

Values values(const WebKeysRecord& record) {
    return {decrypt(record.User.text(), CipherKey), decrypt(record.Password.text(), CipherKey),
            record.Host.text(), decrypt(record.DB.text(), CipherKey)};
}

} // namespace webkeys

QString decrypt(const QString& text, const QString& key) {
    const int k = key.trimmed().toInt();
    if (k < 0 || k > 31) {
        ctx().msgBox(QStringLiteral("Invalid usage of Cypher\r\n") +
                         (k < 0 ? QStringLiteral("You cannot have a algorythm lesser than 0")
                                : QStringLiteral("You cannot have a algorythm greater than 31")),
                     Msg::Critical | Msg::OkOnly, QStringLiteral("Error"));
        return {};
    }
    QString result;
    const bool ok = guard(QStringLiteral("decrypt"), [&] {
        QByteArray out;
        for (const char ch : encodeCp1252(text)) {
            const int c = static_cast<unsigned char>(ch);
            if (c == 13) {
                out += "\r\n";
                continue;
            }
            if (c + k > 255) throw RunError(5, QStringLiteral("Invalid procedure call or argument"));
            out += char(c + k);
        }
        result = decodeCp1252(out);
    });
    return ok ? result : QString();
}
