#pragma once

#include "platform/FixedText.h"
#include "platform/RecordFile.h"

#include <QString>

// The four keys with which the program reaches the publishing database, as the hall was given
// them: user, password and database enciphered, the host plain. One record, 80 bytes, in
// MXV2.mxw (the live server) or MXV2L.mxw (the local test server) in the program folder.
struct WebKeysRecord {
    FixedText<20> User;
    FixedText<20> Password;
    FixedText<20> Host;
    FixedText<20> DB;

    template <class Self, class V>
    static constexpr void visitFields(Self& r, V&& v) {
        v("User", r.User);
        v("Password", r.Password);
        v("Host", r.Host);
        v("DB", r.DB);
    }
    static constexpr int length = 80;
};

namespace webkeys {

inline const QString LiveFileName = QStringLiteral("MXV2.mxw");
inline const QString LocalFileName = QStringLiteral("MXV2L.mxw");
// The key argument every call of decrypt passes: the keys are handed out enciphered with it.
inline const QString CipherKey = QStringLiteral("7");

enum class Read {
    Ok,
    Missing,    // no file: no keys were ever registered
    Damaged,    // not one keys record, or a record that holds no keys
    Folder,     // a folder of that name
    Pipe,       // a named pipe of that name
    NotAFile,   // a device or a socket of that name
    Unreadable, // a file that cannot be opened for reading
};
// Reads the keys file without creating it. `into` changes only on Ok.
Read read(const QString& path, WebKeysRecord& into);

// Whether the record holds four keys: none blank, the three enciphered ones deciphering to
// printable characters only, the host printable as stored.
bool holdsKeys(const WebKeysRecord& record);

// What the user is told when the keys file at `path` cannot be used (`r` not Ok).
QString notRegistered(const QString& path, Read r);

// Writes the record whole, readable by its owner alone from the moment the file exists.
RecordFile::Save write(const QString& path, const WebKeysRecord& record);

// The record a registration writes: the four typed keys trimmed, an empty first one stored as
// "Key Not set", each cut to 20 characters; stored as typed, never enciphered.
WebKeysRecord registered(const QString& key1, const QString& key2, const QString& key3,
                         const QString& key4);

// The connection values of a record: user, password and database deciphered, host as stored.
// Read only from a record that holds keys, so that deciphering cannot fail.
struct Values {
    QString user, password, host, database;
};
Values values(const WebKeysRecord& record);

// The certificate authorities, beside the keys file at `keysPath` (its name ending in .pem in
// place of .mxw), that the publishing server's certificate may come from besides the system's.
QString trustedAuthoritiesPath(const QString& keysPath);

} // namespace webkeys

// Turns an enciphered key back into its value: each 8-bit code raised by `key` (0..31, as
// decimal text); code 13 becomes a line break. A key outside 0..31 is told in a message box, a
// code past 255 reported under "decrypt"; either gives an empty text.
QString decrypt(const QString& text, const QString& key);
