// Register WIN on a 64-player double-elimination chart: each result by the model alone, and with
// the main window shown and repainted after it; then whole tournaments played through the model
// (the first player of each ready match winning, the first final won by the losers' side so that
// the second final is played: 127 matches) in process and through playtour, to set beside the
// peer engine's figure (/work/shared/bench). Prints medians. Run by hand, on a Release build:
//   QT_QPA_PLATFORM=offscreen build/<name>/tests/bench_registerwin [tournaments]
#include "Median.h"
#include "app/ui/Forms.h"
#include "app/ui/Pool.h"
#include "play/PlayFixture.h"
#include "play/Racks.h"
#include "play/Tables.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <vector>

#ifndef MAROVEX_PLAYTOUR
#error "the playtour tool's path is needed"
#endif

namespace {
// The next result to register: the first player of the lowest ready match, but the losers'
// side champion in the first final. 0 when none is ready.
int nextWinner(Field& f) {
    for (int p = 1; p <= 253; p += 2)
        if (f.state(p) == PosState::PosReady && f.state(Opponent(p)) == PosState::PosReady)
            return p == 127 ? 253 : p;
    if (f.state(128) == PosState::PosReady && !f.at(128).isEmpty()) return 128;
    return 0;
}

// Plays the field to its champion; each result's time goes to `each`, the positions won to
// `wins`. `after` runs after each result (the windows' repaint).
int playAll(Field& f, std::vector<double>* each, QList<int>* wins,
         const std::function<void()>& after = {}) {
    int played = 0;
    while (f.c().chart.EndPos == 0) {
        const int p = nextWinner(f);
        if (p == 0) break;
        QElapsedTimer timer;
        timer.start();
        f.win(p);
        if (after) after();
        if (each) each->push_back(double(timer.nsecsElapsed()) / 1000.0);
        if (wins) wins->append(p);
        ++played;
    }
    return played;
}
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 30;

    // 1. One result, model only.
    std::vector<double> model, tours;
    QList<int> wins;
    int matches = 0;
    for (int i = 0; i < rounds; ++i) {
        QElapsedTimer whole;
        whole.start();
        Field f(64, 2);
        matches = playAll(f, &model, i == 0 ? &wins : nullptr);
        tours.push_back(double(whole.nsecsElapsed()) / 1e6);
    }

    // 2. One result with the main window shown: the chart, the tables and the board follow, and
    // what changed is repainted before the next.
    std::vector<double> windows;
    for (int i = 0; i < std::max(1, rounds / 10); ++i) {
        Field f(64, 2, false, [] { return std::make_unique<Forms>(); });
        Pool& pool = static_cast<Forms*>(f.windows.get())->pool();
        pool.show();
        QApplication::processEvents();
        playAll(f, &windows, nullptr, [] { QApplication::processEvents(); });
    }

    // 3. The same tournament as a playtour script, the process and its start included.
    QTemporaryDir dir;
    QFile script(dir.path() + QStringLiteral("/tour.txt"));
    if (!script.open(QIODevice::WriteOnly)) return 1;
    script.write("field double 64\nconfirm off\n");
    for (int p : std::as_const(wins))
        script.write(QByteArray("win ") + QByteArray::number(p) + '\n');
    script.write("champion\n");
    script.close();
    std::vector<double> tool;
    QString champion;
    for (int i = 0; i < std::max(1, rounds / 3); ++i) {
        QElapsedTimer timer;
        timer.start();
        QProcess p;
        p.start(QStringLiteral(MAROVEX_PLAYTOUR), {script.fileName()});
        p.waitForFinished(60000);
        tool.push_back(double(timer.nsecsElapsed()) / 1e6);
        champion = QString::fromUtf8(p.readAllStandardOutput()).trimmed();
    }

    std::printf("Register WIN, 64 players, double elimination, %d results a tournament:\n",
                matches);
    std::printf("  model only:            median %.1f us, longest %.1f us (%zu results)\n",
                median(model), *std::max_element(model.begin(), model.end()), model.size());
    std::printf("  main window repainted: median %.1f us, longest %.1f us (%zu results)\n",
                median(windows), *std::max_element(windows.begin(), windows.end()), windows.size());
    std::printf("Whole tournament (start of play included), %d matches:\n", matches);
    std::printf("  model in process:      median %.2f ms per tournament (%d tournaments)\n",
                median(tours), rounds);
    std::printf("  playtour process:      median %.2f ms per tournament (%s)\n", median(tool),
                qPrintable(champion));
    return 0;
}
