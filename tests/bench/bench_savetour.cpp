// SaveTour of a tournament in full play (64 players, every table busy) against a bare
// whole-file write of the same 25,423 bytes to the same folder. Prints the medians and their
// ratio.
#include "support/ScriptedFileDialog.h"
#include "records/Snapshot.h"
#include "records/TourCommands.h"
#include "records/TourFile.h"
#include "records/LoadTour.h"
#include "records/WindowsRecorder.h"
#include "support/TestContext.h"

#include <QElapsedTimer>
#include <QSaveFile>
#include <QTest>
#include <algorithm>

// Fills a blank 64-player tournament, saves it once under a name, then times four jobs in each of
// 101 rounds: the whole SaveTour, a plain QSaveFile write of equal length, SaveData alone and the
// record write alone. Each job has its own list of nanoseconds, sorted at the end for its median.
// Only a failing save fails the run; the ratio is printed and not checked.
class BenchSaveTour : public QObject {
    Q_OBJECT
private slots:
    void saveTourAgainstBareWrite() {
        TestContext t;
        WindowsRecorder windows;
        ScriptedFileDialog dialog;
        AppContext& c = t.app();
        c.windows = &windows;
        c.fileDialog = &dialog;
        HallRecord& h = c.myhall;
        fillHallIdentity(h);
        LoadTour(TourLoad::NewBlank);
        // The answer is queued before SaveAsTour runs, since the scripted dialog has nobody to
        // ask.
        dialog.answerNext(c.dataPath + QStringLiteral("Full"));
        QVERIFY(SaveAsTour());

        TourRecord& r = c.mytour;
        for (int k = 1; k <= 64; ++k) {
            r.Sex(k) = 1;
            r.Alias(k) = QStringLiteral("P%1").arg(k);
            c.chart.model.setCaption(k, r.Alias(k).text());
            c.chart.model.setState(k, PosState::PosPlaced);
        }
        // Tables count from 0 and players from 1: table 0 seats P1 and P2, table 31 seats P63 and
        // P64, so each player sits once.
        for (int tb = 0; tb < 32; ++tb) {
            c.play.tables.setOn(tb, true);
            c.play.tables.setPlayers(tb, QStringLiteral("P%1").arg(2 * tb + 1),
                                QStringLiteral("P%1").arg(2 * tb + 2));
            c.play.tables.setRace(tb, 5);
            c.play.tables.TableStart(tb) = 3600 + tb;
        }

        const QString bare = c.dataPath + QStringLiteral("bare.bin");
        const QByteArray bytes(TourRecLen, 'x');
        QList<qint64> save, plain, snapshot, write;
        // An odd count makes index 50 the exact middle of the sorted times. Running the jobs in
        // turn spreads any drift in disk speed over all four lists.
        for (int i = 0; i < 101; ++i) {
            QElapsedTimer timer;
            timer.start();
            QVERIFY(SaveTour());
            save.append(timer.nsecsElapsed());
            timer.restart();
            // QSaveFile writes a temporary file and commit renames it over the target, so the
            // baseline pays for both.
            QSaveFile f(bare);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(bytes);
            QVERIFY(f.commit());
            plain.append(timer.nsecsElapsed());
            timer.restart();
            SaveData();
            snapshot.append(timer.nsecsElapsed());
            timer.restart();
            QCOMPARE(tourfile::write(c.dataPath + QStringLiteral("Full.tor"), r),
                     RecordFile::Save::Ok);
            write.append(timer.nsecsElapsed());
        }
        for (QList<qint64>* l : {&save, &plain, &snapshot, &write}) std::sort(l->begin(), l->end());
        const double ratio = double(save[50]) / double(plain[50]);
        qInfo().noquote() << QStringLiteral("SaveTour median %1 us (snapshot %2 us, record write "
                                            "%3 us), bare write %4 us, ratio %5 (target 1.5)")
                                 .arg(save[50] / 1000.0, 0, 'f', 1)
                                 .arg(snapshot[50] / 1000.0, 0, 'f', 1)
                                 .arg(write[50] / 1000.0, 0, 'f', 1)
                                 .arg(plain[50] / 1000.0, 0, 'f', 1)
                                 .arg(ratio, 0, 'f', 2);
    }
};

QTEST_GUILESS_MAIN(BenchSaveTour)
#include "bench_savetour.moc"
