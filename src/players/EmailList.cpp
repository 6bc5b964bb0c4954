/*
 * Exports the addresses of players who want tournament news to a text file. EmailList asks first,
 * collect gathers the lines in memory from the player file, and save writes them in one go.
 * Because nothing is written until all the records have been read, a read failure leaves an
 * existing list untouched.
 */
#include "players/EmailList.h"

#include "context/AppContext.h"
#include "platform/OpenRecordFile.h"
#include "platform/RecordCodec.h"
#include "records/PlayerFile.h"
#include "records/PlayerRecord.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace emaillist {

namespace {
// Records read at a time.
constexpr int RunLength = 64;

// The address as the record holds it, without the blanks (or never-written NULs) round it.
QByteArrayView address(const FixedText<50>& email) {
    // Trims both ends by moving two pointers inward; a field of nothing but padding ends with both
    // equal and gives an empty view.
    const char* b = email.data();
    const char* e = b + FixedText<50>::width;
    auto pad = [](char c) { return c == ' ' || c == '\0'; };
    while (b < e && pad(*b)) ++b;
    while (e > b && pad(e[-1])) --e;
    // The view points into the record itself, so it must be used before the record is filled
    // again.
    return QByteArrayView(b, e - b);
}
} // namespace

QString path(const QString& dataPath) {
    return dataPath + QString::fromUtf16(FileName);
}

Lines collect(OpenRecordFile& players, int playerCount) {
    Lines l;
    // A closed file is a failure only when players are expected; with a count of 0 the result is
    // an empty list that was read successfully.
    if (playerCount > 0 && !players.isOpen()) {
        l.read = false;
        l.failedId = 1;
        return l;
    }
    // Records past the end of the file hold nobody.
    const int last = std::min(playerCount, players.count());
    PlayerRecord r;
    for (int run = 1; run <= last; run += RunLength) {
        // The last run may be shorter: 150 records are read as 64 from record 1, 64 from 65 and 22
        // from 129.
        const int n = std::min(RunLength, last - run + 1);
        const std::optional<QByteArray> bytes = players.readRun(run, n);
        // Records of another length cannot be cut up by PlayerRecLen, so they count as unreadable.
        // The failed id is the first of the run, not necessarily the record at fault.
        if (!bytes || players.length() != PlayerRecLen) {
            l.read = false;
            l.failedId = run;
            return l;
        }
        for (int i = 0; i < n; ++i) {
            record::fromBytes(r, QByteArrayView(*bytes).sliced(qsizetype(i) * PlayerRecLen,
                                                              PlayerRecLen));
            const QByteArrayView a = address(r.Email);
            // -1 is the yes value of both flags; any other value leaves the player out.
            if (r.EmailTours != -1 || r.Active != -1 || a.isEmpty()) continue;
            l.bytes += a;
            l.bytes += "\r\n";
            ++l.count;
        }
    }
    return l;
}

Saved save(const QString& path, const QByteArray& bytes) {
    const QFileInfo info(path);
    // A folder of that name is refused in the same way as a read-only file.
    if (info.exists() && (!info.isFile() || !info.isWritable())) return Saved::ReadOnly;
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failure
    // before that keeps the old list.
    QSaveFile f(path);
    // Unbuffered, so that a short write (a full disk) is seen here, before the commit.
    if (!f.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return Saved::Failed;
    if (f.write(bytes) != bytes.size()) {
        f.cancelWriting();
        return Saved::Failed;
    }
    return f.commit() ? Saved::Ok : Saved::Failed;
}

QString question(const QString& dataPath) {
    return QStringLiteral("This will export all email addresses wishing to be notified of new "
                          "tournaments, into file \"mailing.txt\" in ") +
           QDir::toNativeSeparators(dataPath) +
           QStringLiteral(".  The file can then be loaded using a mass-mailer utility.  "
                          "Continue?");
}

QString countMessage(int count) {
    return QString::number(count) + QStringLiteral(" email addresses were exported to file.");
}

// Ends with the count message for 0, since a failed save exports nothing.
QString failedMessage(const QString& path) {
    return QStringLiteral("Not able to save the email list, please verify that the file ") +
           QDir::toNativeSeparators(path) + QStringLiteral(" is not read-only and retry.  ") +
           countMessage(0);
}

} // namespace emaillist

void EmailList() {
    AppContext& c = ctx();
    if (c.msgBox(emaillist::question(c.dataPath), Msg::YesNo) != Msg::Yes) return;
    const QString tag = QStringLiteral("EmailList");
    const QString file = emaillist::path(c.dataPath);
    emaillist::Lines lines;
    guard(tag, [&] {
        lines = emaillist::collect(c.players.playerFile, c.players.playerCount);
        // Thrown inside the guard so that the failure is reported. The result was assigned before
        // the throw, so its read flag can still be tested afterwards.
        if (!lines.read) throw playerfile::unreadable(lines.failedId);
    });
    // Half a list would replace a whole one: nothing is written after a failed read, which the
    // report has told.
    if (!lines.read) {
        c.msgBox(emaillist::countMessage(0), Msg::OkOnly);
        return;
    }
    if (emaillist::save(file, lines.bytes) != emaillist::Saved::Ok) {
        c.msgBox(emaillist::failedMessage(file), Msg::OkOnly);
        return;
    }
    c.msgBox(emaillist::countMessage(lines.count), Msg::OkOnly);
}
