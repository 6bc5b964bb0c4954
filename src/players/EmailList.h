#pragma once

#include <QByteArray>
#include <QString>

class OpenRecordFile;

// The e-mail list for a mass-mailing program: mailing.txt in the data folder, one line (CR LF)
// per active player who asked to hear of new tournaments and has an address, in id order, the
// address's bytes as the record holds them. The file is written whole: an old list stays until
// the new one is complete.
namespace emaillist {

inline constexpr char16_t FileName[] = u"mailing.txt";
// The file in the data folder `dataPath` (which ends in "/").
QString path(const QString& dataPath);

// The list's bytes from players 1..playerCount of `players`. False when a record could not be
// read; `failedId` is then the player.
struct Lines {
    QByteArray bytes;
    int count = 0;
    int failedId = 0;
    bool read = true;
};
Lines collect(OpenRecordFile& players, int playerCount);

enum class Saved { Ok, ReadOnly, Failed };
// Writes `bytes` whole as the file at `path`; a read-only file is refused.
Saved save(const QString& path, const QByteArray& bytes);

QString question(const QString& dataPath);
QString countMessage(int count);
QString failedMessage(const QString& path);

} // namespace emaillist

// The export as the player card's Image4 starts it: the question, the list, its count.
void EmailList();
