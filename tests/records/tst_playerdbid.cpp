/*
 * Checks how ReadPlayerDbId fills records.localDbId from the first eight bytes of Player.plr. Each
 * data row says whether the file exists and how it starts; the test writes it to the data folder
 * of a fresh TestContext, plants a stale id and reads. A second test puts a named pipe at the same
 * path and expects the not-set id without the pipe being opened.
 */
#include "records/PlayerDbId.h"
#include "support/NamedPipe.h"
#include "support/TestContext.h"

#include <QFile>
#include <QTest>

class TestPlayerDbId : public QObject {
    Q_OBJECT
private slots:
    void readsTheIdOfRecordOne_data() {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<QByteArray>("start"); // record 1 begins with it; zeros follow
        QTest::addColumn<QString>("id");
        const QString notSet = QStringLiteral("DBNOTSET");
        QTest::newRow("missing") << false << QByteArray() << notSet;
        QTest::newRow("empty") << true << QByteArray() << notSet;
        QTest::newRow("too short for an id") << true << QByteArray("ABCDE") << notSet;
        QTest::newRow("blanks") << true << QByteArray(8, ' ') << notSet;
        QTest::newRow("NULs") << true << QByteArray(8, '\0') << notSet;
        QTest::newRow("an id") << true << QByteArray("KQZ04711") << u"KQZ04711"_qs;
        QTest::newRow("two letters, six blanks")
            << true << QByteArray("AB      ") << u"AB      "_qs;
        // A mix of blanks and NULs still counts as an id and is kept as it is. The length 8 is
        // passed because the literal would otherwise end at its first NUL.
        QTest::newRow("blanks and NULs") << true << QByteArray("    \0\0\0\0", 8)
                                         << QStringLiteral("    ") + QString(4, QChar(0));
    }
    void readsTheIdOfRecordOne() {
        QFETCH(bool, exists);
        QFETCH(QByteArray, start);
        QFETCH(QString, id);
        TestContext t;
        const QString path = ctx().dataPath + QStringLiteral("Player.plr");
        if (exists) {
            QFile f(path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            // A start below eight bytes is written alone, so "ABCDE" gives a five-byte file that
            // ends inside the id.
            QByteArray record = start;
            // A whole record 1 (and more) when the case has an id; the rest is player data.
            if (start.size() >= 8) record += QByteArray(1741 * 2 - start.size(), 'p');
            f.write(record);
        }
        // With a stale value in place, a reader that returns without assigning fails the test.
        ctx().records.localDbId = QStringLiteral("previous");
        ReadPlayerDbId();
        QCOMPARE(ctx().records.localDbId, id);
        QCOMPARE(ctx().records.localDbId.size(), 8);
        QCOMPARE(QFile::exists(path), exists); // reading never creates the database
    }

    void aNamedPipeIsNotOpened() {
        TestContext t;
        NamedPipe pipe(ctx().dataPath + QStringLiteral("Player.plr"));
        // Without the pipe the path would be a missing file, which gives the same DBNOTSET and
        // would prove nothing.
        QVERIFY(pipe.made());
        ctx().records.localDbId = QStringLiteral("previous");
        ReadPlayerDbId();
        QCOMPARE(ctx().records.localDbId, u"DBNOTSET"_qs);
        QCOMPARE(pipe.readers(), 0);
    }
};

QTEST_GUILESS_MAIN(TestPlayerDbId)
#include "tst_playerdbid.moc"
