#include "players/EmailList.h"
#include "context/AppContext.h"
#include "platform/MessageService.h"
#include "records/PlayerFile.h"
#include "support/TestContext.h"
#include "PlayerFiles.h"

#include <QDir>
#include <QFile>
#include <QTest>

namespace {
PlayerRecord withEmail(const QString& alias, const QByteArray& email, bool wants,
                       bool active = true) {
    PlayerRecord r = players::player(alias);
    std::memset(r.Email.data(), ' ', 50);
    std::memcpy(r.Email.data(), email.constData(), size_t(std::min<qsizetype>(email.size(), 50)));
    r.EmailTours = wants ? -1 : 0;
    r.Active = active ? -1 : 0;
    return r;
}

// A database of `records` opened as the setup window holds it, its count read.
void database(AppContext& c, const QList<PlayerRecord>& records) {
    players::openWith(c.players.playerFile, playerfile::path(c.dataPath),
                      players::fileOf(records, int(records.size()), u"ABC12345"_qs));
    c.players.playerCount = int(records.size());
}
} // namespace

class TestEmailList : public QObject {
    Q_OBJECT
private slots:
    // Who is written: active, asked for news, an address; in id order, trimmed, CR LF, the
    // record's own bytes (é and an undefined Windows-1252 byte unchanged), duplicates twice.
    void theList() {
        TestContext t;
        AppContext& c = t.app();
        PlayerRecord neverWritten = players::player(u"Nul"_qs);
        std::memset(neverWritten.Email.data(), 0, 50);
        neverWritten.EmailTours = -1;
        database(c, {withEmail(u"Ann"_qs, "ann@example.com", true),
                     withEmail(u"Bob"_qs, "bob@example.com", false),
                     withEmail(u"Cy"_qs, "   cy@example.com  ", true),
                     withEmail(u"Dee"_qs, "dee@example.com", true, false),
                     withEmail(u"Ed"_qs, "", true), neverWritten,
                     withEmail(u"Flo"_qs, "ren\xE9\x81@example.com", true),
                     withEmail(u"Gus"_qs, "ann@example.com", true)});
        t.messages.answerNext(Msg::Yes);
        EmailList();
        QCOMPARE(readAll(c.dataPath + u"mailing.txt"_qs),
                 QByteArray("ann@example.com\r\ncy@example.com\r\nren\xE9\x81@example.com\r\n"
                            "ann@example.com\r\n"));
        QCOMPARE(t.messages.texts(),
                 (QStringList{emaillist::question(c.dataPath),
                              u"4 email addresses were exported to file."_qs}));
        QVERIFY(t.errors.reports.isEmpty());
    }

    // No: an old list stays as it was. An empty database leaves an empty file.
    void noAndNobody() {
        TestContext t;
        AppContext& c = t.app();
        const QString list = c.dataPath + u"mailing.txt"_qs;
        writeFile(list, "old@example.com\r\n");
        database(c, {withEmail(u"Ann"_qs, "ann@example.com", true)});
        t.messages.answerNext(Msg::No);
        EmailList();
        QCOMPARE(readAll(list), QByteArray("old@example.com\r\n"));
        QCOMPARE(t.messages.texts().size(), 1);

        c.players.playerCount = 0;
        t.messages.answerNext(Msg::Yes);
        EmailList();
        QCOMPARE(readAll(list), QByteArray());
        QCOMPARE(t.messages.texts().last(), u"0 email addresses were exported to file."_qs);
    }

    // A list that cannot be written leaves the old one whole and says that nothing was
    // exported: a folder in its place, a data folder that is not one, a disk that fills up.
    void aFailedWriteKeepsTheOldList_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("a folder named mailing.txt") << u"folder"_qs;
        QTest::newRow("no data folder") << u"nofolder"_qs;
        QTest::newRow("disk full") << u"full"_qs;
    }
    void aFailedWriteKeepsTheOldList() {
        QFETCH(QString, how);
        TestContext t;
        AppContext& c = t.app();
        QList<PlayerRecord> many;
        for (int i = 0; i < 40; ++i)
            many.append(withEmail(u"P%1"_qs.arg(i), QByteArray("player") + QByteArray::number(i) +
                                                        "@example.com", true));
        database(c, many);
        const QString list = c.dataPath + u"mailing.txt"_qs;
        if (how == u"folder") QVERIFY(QDir().mkdir(list));
        else writeFile(list, "old@example.com\r\n");
        if (how == u"nofolder") c.dataPath = list + u"/"_qs; // a file, not a folder
        t.messages.answerNext(Msg::Yes);
        {
            std::optional<players::FileSizeLimit> limit;
            if (how == u"full") limit.emplace(100);
            EmailList();
        }
        if (how != u"folder") QCOMPARE(readAll(list), QByteArray("old@example.com\r\n"));
        QCOMPARE(t.messages.texts().last(),
                 emaillist::failedMessage(emaillist::path(c.dataPath)));
        QVERIFY(t.messages.texts().last().endsWith(u"0 email addresses were exported to file."_qs));
    }

    // A record that cannot be read is reported; nothing is written.
    void aFailedReadWritesNothing() {
        TestContext t;
        AppContext& c = t.app();
        database(c, {withEmail(u"Ann"_qs, "ann@example.com", true)});
        c.players.playerFile.close();
        writeFile(c.dataPath + u"mailing.txt"_qs, "old@example.com\r\n");
        t.messages.answerNext(Msg::Yes);
        EmailList();
        QCOMPARE(t.errors.reports.size(), 1);
        QCOMPARE(t.errors.reports.first().tag, u"EmailList"_qs);
        QCOMPARE(readAll(c.dataPath + u"mailing.txt"_qs), QByteArray("old@example.com\r\n"));
        QCOMPARE(t.messages.texts().last(), u"0 email addresses were exported to file."_qs);
    }
};

QTEST_GUILESS_MAIN(TestEmailList)
#include "tst_emaillist.moc"
