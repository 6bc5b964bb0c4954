/*
 * Loads, checks, prepares and saves the record of the four connection keys, and turns it into
 * usable values. Three keys are stored shifted: decrypt adds the cipher key to their Windows-1252
 * bytes, while the host is stored as it reads. read hands out a record only after holdsKeys has
 * tried that same shift on it, so a damaged key is reported before values uses it. registered
 * makes a record from typed keys and write stores it; neither checks that the keys can be
 * deciphered.
 */
#include "web/WebKeys.h"

#include "context/AppContext.h"
#include "platform/Cp1252.h"
#include "platform/InputFile.h"
#include "platform/OneRecordFile.h"
#include "platform/RunError.h"

#include <QDir>
#include <QFile>

namespace webkeys {

namespace {

// What stands at `path` when it is not a regular file.
Read notAFile(const QString& path) {
    switch (inputfile::otherKindOf(path)) {
    case inputfile::Other::Folder: return Read::Folder;
    case inputfile::Other::Pipe: return Read::Pipe;
    case inputfile::Other::DeviceOrSocket: break;
    }
    return Read::NotAFile;
}

// The code is judged by the Windows-1252 character it stands for, so delete, 0x7F, is refused
// although it lies above 0x20.
bool printable(uchar code) {
    const QChar ch = decodeCp1252(QByteArray(1, char(code))).front();
    return code >= 0x20 && ch.isPrint();
}

bool printableAsStored(const QString& key) {
    const QByteArray bytes = encodeCp1252(key);
    if (bytes.isEmpty()) return false;
    for (const char c : bytes)
        if (!printable(uchar(c))) return false;
    return true;
}

// Every character raised by the cipher key stays a printable one; 13, which decrypt turns
// into a line break, is none.
bool decipherable(const QString& key) {
    const int k = CipherKey.toInt();
    const QByteArray bytes = encodeCp1252(key);
    if (bytes.isEmpty()) return false;
    for (const char c : bytes) {
        // Added as an int, so that a sum past 255 is seen before the cast to a byte would wrap it.
        // With a cipher key of 5, byte 250 gives 255 and may pass, while 251 gives 256, where
        // decrypt would throw.
        const int code = uchar(c) + k;
        if (uchar(c) == 13 || code > 255 || !printable(uchar(code))) return false;
    }
    return true;
}

} // namespace

Read read(const QString& path, WebKeysRecord& into) {
    // The kind is settled before opening, since opening a pipe can wait for a writer without end.
    switch (inputfile::kindOf(path)) {
    case inputfile::Kind::Missing: return Read::Missing;
    case inputfile::Kind::Other: return notAFile(path);
    case inputfile::Kind::Regular: break;
    }
    WebKeysRecord loaded;
    const RecordFile::WholeRead r = OneRecordFile<WebKeysRecord>(path).load(loaded);
    switch (r.status) {
    case RecordFile::Whole::Ok: break;
    case RecordFile::Whole::Missing: return Read::Missing;
    case RecordFile::Whole::Unreadable: return Read::Unreadable;
    case RecordFile::Whole::WrongLength: return Read::Damaged;
    }
    if (!holdsKeys(loaded)) return Read::Damaged;
    // `into` changes only here, so a failed read leaves the caller's record as it was.
    into = loaded;
    return Read::Ok;
}

bool holdsKeys(const WebKeysRecord& record) {
    // The host is tested as stored because it alone is not shifted; an empty key fails either
    // test.
    return decipherable(record.User.text()) && decipherable(record.Password.text()) &&
           printableAsStored(record.Host.text()) && decipherable(record.DB.text());
}

QString notRegistered(const QString& path, Read r) {
    const QString file = QDir::toNativeSeparators(path);
    const QString again = QStringLiteral("  Please register the 4 Web Keys exactly as supplied "
                                         "(double-click a box of the hall setup) and retry.");
    // Only a missing or damaged file brings the advice to register again, which would not cure the
    // other causes.
    switch (r) {
    case Read::Ok:
    case Read::Missing: break;
    case Read::Damaged:
        return QStringLiteral("The Web Keys in the file %1 are damaged and must be registered "
                              "again.")
                   .arg(file) +
               again;
    case Read::Folder:
        return QStringLiteral("The Web Keys cannot be read: %1 is a folder, not a file.")
            .arg(file);
    case Read::Pipe:
        return QStringLiteral("The Web Keys cannot be read: %1 is a named pipe, not a file.")
            .arg(file);
    case Read::NotAFile:
        return QStringLiteral("The Web Keys cannot be read: %1 is a device or a socket, not a "
                              "file.")
            .arg(file);
    case Read::Unreadable:
        return QStringLiteral("The Web Keys cannot be read: the file %1 cannot be opened.  "
                              "Please verify that you may read it and retry.")
            .arg(file);
    }
    return QStringLiteral("The Web Keys are not registered: the file %1 is missing.").arg(file) +
           again;
}

RecordFile::Save write(const QString& path, const WebKeysRecord& record) {
    return OneRecordFile<WebKeysRecord>(path).save(record, RecordFile::Mode::OwnerOnly);
}

QString trustedAuthoritiesPath(const QString& keysPath) {
    QString path = keysPath;
    // "MXV2.mxw" becomes "MXV2.pem"; a name with another ending keeps it, so "keys.dat" becomes
    // "keys.dat.pem".
    if (path.endsWith(QLatin1String(".mxw"), Qt::CaseInsensitive)) path.chop(4);
    return path + QStringLiteral(".pem");
}

WebKeysRecord registered(const QString& key1, const QString& key2, const QString& key3,
                         const QString& key4) {
    // Only the blanks around a key go, as the record's own reading drops them: a key of other
    // white space (a no-break space, say) is a key, and is read back as it was registered.
    const auto blanksTrimmed = [](const QString& key) {
        qsizetype b = 0, e = key.size();
        while (b < e && key[b] == u' ') ++b;
        while (e > b && key[e - 1] == u' ') --e;
        return key.mid(b, e - b);
    };
    WebKeysRecord r;
    const QString first = blanksTrimmed(key1);
    // An empty first key gets a text in its place; the others stay empty, which holdsKeys refuses.
    // The cut to 20 characters comes after the trimming, so leading blanks do not use up the room.
    r.User = first.isEmpty() ? QStringLiteral("Key Not set") : first.left(20);
    r.Password = blanksTrimmed(key2).left(20);
    r.Host = blanksTrimmed(key3).left(20);
    r.DB = blanksTrimmed(key4).left(20);
    return r;
}

Values values(const WebKeysRecord& record) {
    return {decrypt(record.User.text(), CipherKey), decrypt(record.Password.text(), CipherKey),
            record.Host.text(), decrypt(record.DB.text(), CipherKey)};
}

} // namespace webkeys

QString decrypt(const QString& text, const QString& key) {
    // Text that is no number counts as 0, which leaves the characters unshifted.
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
            // Byte 13 is not shifted but becomes a line break of two characters. Other bytes move
            // up by k: with k = 3, A (65) becomes D (68).
            if (c == 13) {
                out += "\r\n";
                continue;
            }
            if (c + k > 255) throw RunError(5, QStringLiteral("Invalid procedure call or argument"));
            out += char(c + k);
        }
        // Assigned only after the last byte, so a throw above yields an empty text and not the
        // first part of one.
        result = decodeCp1252(out);
    });
    return ok ? result : QString();
}
