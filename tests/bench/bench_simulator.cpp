// The simulator's Result run: whole 64-player double eliminations played on 32 tables by the
// model alone (no window), each from Reset and Assign to its champion (126 matches). Prints the
// median time per tournament, to set beside the peer engine's figure (/work/shared/bench). Run
// by hand, on a Release build:
//   build/<name>/tests/bench_simulator [tournaments]
#include "support/QuietLog.h"
#include "Median.h"
#include "app/Startup.h"
#include "play/SimulationRun.h"
#include "play/Simulator.h"
#include "records/LoadTour.h"
#include "support/TestContext.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <algorithm>
#include <cstdio>
#include <vector>

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    quietLog();
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 200;

    TestContext t;
    AppContext& c = t.app();
    t.completeHall();
    for (int i = 1; i <= 7; ++i) c.myhall.Race(i) = 3;
    startup::fillSimNames(c.app.startup.simNames);
    LoadTour(TourLoad::NewBlank);
    play::enterSimulation();
    c.play.sim.setPlayersIndex(62); // 64 players
    play::chooseOpenTables(32);

    std::vector<double> ms;
    QString clock;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        play::resetSimulation();
        play::chooseSimulatedType(1);
        play::assignSimulatedPlayers();
        play::startRun(1);
        ms.push_back(double(timer.nsecsElapsed()) / 1e6);
        if (c.chart.EndPos == 0) {
            std::fprintf(stderr, "no champion\n");
            return 1;
        }
        clock = c.play.sim.clockText();
    }
    if (!t.messages.texts().isEmpty()) {
        std::fprintf(stderr, "a message: %s\n", qPrintable(t.messages.texts().first()));
        return 1;
    }
    std::printf("Simulator Result, 64 players, double elimination, 32 tables, race 3 (%s):\n",
                qPrintable(clock));
    std::printf("  median %.3f ms per tournament, fastest %.3f ms (%d tournaments of 126 "
                "matches)\n",
                median(ms), *std::min_element(ms.begin(), ms.end()), rounds);
    return 0;
}
