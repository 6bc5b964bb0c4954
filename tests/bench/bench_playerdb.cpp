// The player database at its largest, 9,999 active players (17.4 MB): building the player list
// from the file, and a search by full name that finds the last player, each against reading
// the whole file raw (QFile::readAll) in the same run. Prints the medians and the ratios.
#include "bench/FullPlayerDatabase.h"
#include "bench/Median.h"
#include "platform/OpenRecordFile.h"
#include "players/PlayerDatabase.h"
#include "players/SearchEngine.h"
#include "support/TestContext.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTest>

class BenchPlayerDb : public QObject {
    Q_OBJECT
private slots:
    void listAndSearchAgainstRawRead() {
        TestContext t;
        const QString path = t.app().dataPath + QStringLiteral("Player.plr");
        QVERIFY(writeFullPlayerDatabase(path));
        OpenRecordFile file(PlayerRecLen);
        QCOMPARE(file.open(path), OpenRecordFile::Opened::Ok);

        std::vector<double> raw, list, search;
        for (int i = 0; i < 21; ++i) {
            QElapsedTimer timer;
            timer.start();
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll().size(), qsizetype(playerdb::MaxPlayers) * PlayerRecLen);
            raw.push_back(double(timer.nsecsElapsed()));

            timer.restart();
            const playerdb::Book book = playerdb::readBook(file);
            list.push_back(double(timer.nsecsElapsed()));
            QCOMPARE(book.lines.size(), qsizetype(playerdb::MaxPlayers));

            DatabaseSearch s;
            timer.restart();
            const SearchStep step = Engine(s, file, book.playerCount, SearchField::Name,
                                           QStringLiteral("number 9999"), true);
            search.push_back(double(timer.nsecsElapsed()));
            QCOMPARE(step.id, playerdb::MaxPlayers);
        }
        const double r = median(raw), l = median(list), s = median(search);
        qInfo().noquote() << QStringLiteral("raw read %1 ms; player list %2 ms (ratio %3, target "
                                            "5); search to the last player %4 ms (ratio %5, "
                                            "target 2)")
                                 .arg(r / 1e6, 0, 'f', 2)
                                 .arg(l / 1e6, 0, 'f', 2)
                                 .arg(l / r, 0, 'f', 2)
                                 .arg(s / 1e6, 0, 'f', 2)
                                 .arg(s / r, 0, 'f', 2);
    }
};

QTEST_GUILESS_MAIN(BenchPlayerDb)
#include "bench_playerdb.moc"
