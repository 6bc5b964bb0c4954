// The player database column at the database's largest, 9,999 active players (17.4 MB): the
// setup window's load until the list is shown and filled, and a search by full name that finds
// the last player until he is on the card, each against reading the whole file raw
// (QFile::readAll) in the same run. Prints the medians and the ratios.
//   QT_QPA_PLATFORM=offscreen build/<name>/tests/bench_playerwin
#include "bench/FullPlayerDatabase.h"
#include "bench/Median.h"
#include "platform/Twips.h"
#include "platform/ui/OptionGroup.h"
#include "players/PlayerDatabase.h"
#include "players/PlayersModel.h"
#include "players/ui/PlayerDatabasePanel.h"
#include "setup/SetupLoad.h"
#include "support/TestContext.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

class BenchPlayerWin : public QObject {
    Q_OBJECT
private slots:
    void loadAndSearchAgainstRawRead() {
        TestContext t;
        AppContext& c = t.app();
        const QString path = c.dataPath + QStringLiteral("Player.plr");
        QVERIFY(writeFullPlayerDatabase(path));
        QWidget host;
        host.resize(twips::size(4410, 7635));
        PlayerDatabasePanel panel(c.players, &host);
        panel.setGeometry(QRect(QPoint(0, 0), twips::size(4410, 7635)));
        host.show();
        QVERIFY(QTest::qWaitForWindowExposed(&host));
        QListView* list = panel.List1();

        std::vector<double> raw, load, search;
        for (int i = 0; i < 11; ++i) {
            QElapsedTimer timer;
            timer.start();
            QFile f(path);
            QVERIFY(f.open(QIODevice::ReadOnly));
            QCOMPARE(f.readAll().size(), qsizetype(playerdb::MaxPlayers) * PlayerRecLen);
            raw.push_back(double(timer.nsecsElapsed()));

            c.players.playerFile.close();
            c.setup.setLoaded(false);
            timer.restart();
            LoadSetupWindow();
            list->repaint(); // shown and filled: the first lines painted
            load.push_back(double(timer.nsecsElapsed()));
            QCOMPARE(list->model()->rowCount(), playerdb::MaxPlayers);
            QVERIFY(list->indexAt(QPoint(2, 2)).isValid());

            panel.optSearchBank()->setSelected(1);
            panel.txtSearchBank()->setText(QStringLiteral("number 9999"));
            c.players.setSearchBox([&] {
                PlayersModel::SearchBox b = c.players.searchBox();
                b.text = QStringLiteral("number 9999");
                return b;
            }());
            timer.restart();
            panel.cmdSearchBank()->click();
            panel.repaint();
            search.push_back(double(timer.nsecsElapsed()));
            QCOMPARE(c.players.curPlayerId, playerdb::MaxPlayers);
            QCOMPARE(panel.txtBank(1)->text(), QStringLiteral("Player Number 9999"));
        }
        const double r = median(raw), l = median(load), s = median(search);
        qInfo().noquote() << QStringLiteral("raw read %1 ms; setup load to the list shown %2 ms "
                                            "(ratio %3, target 5); search to the last player "
                                            "on the card %4 ms (ratio %5, target 2)")
                                 .arg(r / 1e6, 0, 'f', 2)
                                 .arg(l / 1e6, 0, 'f', 2)
                                 .arg(l / r, 0, 'f', 2)
                                 .arg(s / 1e6, 0, 'f', 2)
                                 .arg(s / r, 0, 'f', 2);
    }
};

QTEST_MAIN(BenchPlayerWin)
#include "bench_playerwin.moc"
