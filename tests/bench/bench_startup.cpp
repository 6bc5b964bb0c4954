// Start-up to the main window shown (splash wait left out) against a bare Qt program that shows
// one empty main window (bare_window.cpp), in one run: each is started as a fresh process
// (process start, libraries, the application object and the platform included) and timed until
// it reports its window exposed; tearing the process down afterwards is not start-up. The
// program runs as the real one does, services and all, through Main, from this file. Prints
// each median and the median of the ratios. The splash shows for two seconds at every start and
// covers all of this; the figure only watches that start-up does not grow. Run by hand:
//   QT_QPA_PLATFORM=offscreen build/<name>/tests/bench_startup [rounds]
#include "Median.h"
#include "app/ui/Main.h"
#include "app/ui/Pool.h"
#include "records/HallCommands.h"
#include "support/TestContext.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTemporaryDir>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {
// A complete hall in `folder`, so the start is an ordinary one.
void prepareFolder(const QString& folder) {
    TestContext context;
    QDir().mkpath(folder + QStringLiteral("/Data"));
    context.app().setAppPath(folder);
    SetDefaultCalcutta();
    InitHall();
    HallRecord& h = context.app().myhall;
    fillHallIdentity(h);
    SaveHall();
}

// Waits until `w`'s window has been exposed, which paints it. (QTest's wait may sleep before
// it looks.)
bool waitShown(QWidget* w) {
    QElapsedTimer waited;
    waited.start();
    while (!(w->windowHandle() && w->windowHandle()->isExposed())) {
        if (waited.elapsed() > 10000) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    return true;
}

// The child's word to the parent that its window is on the screen.
int reportShown(bool shown) {
    if (!shown) return 1;
    std::fputs("shown\n", stdout);
    std::fflush(stdout);
    return 0;
}

int programChild(int argc, char** argv, const QString& folder) {
    StartupSequence::Options options;
    options.splashWait = [](qint64) {};
    options.screenWidthPixels = [] { return 1024; };
    options.availableArea = [] { return QSize(1024, 768); };
    return Main(argc, argv, std::move(options),
                [](StartupSequence& started) { return reportShown(waitShown(started.pool())); },
                folder);
}

double timeChild(const QString& program, const QStringList& args) {
    QProcess p;
    p.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QElapsedTimer t;
    t.start();
    p.start(program, args);
    double shownMs = -1;
    while (shownMs < 0 && p.waitForReadyRead(60000))
        if (p.readAll().contains("shown")) shownMs = double(t.nsecsElapsed()) / 1e6;
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return -1;
    return shownMs;
}
} // namespace

int main(int argc, char** argv) {
    if (argc > 2 && std::strcmp(argv[1], "--program") == 0)
        return programChild(argc, argv, QString::fromLocal8Bit(argv[2]));

    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(3, std::atoi(argv[1])) : 11;
    QTemporaryDir dir;
    const QString folder = dir.path() + QStringLiteral("/prog");
    prepareFolder(folder);
    const QString self = QCoreApplication::applicationFilePath();
    const QString bareProgram = QStringLiteral(MAROVEX_BARE_WINDOW);
    const QStringList programArgs{QStringLiteral("--program"), folder};
    timeChild(bareProgram, {}); // warm the caches for both
    timeChild(self, programArgs);
    std::vector<double> bare, start, ratio;
    for (int i = 0; i < rounds; ++i) {
        const double b = timeChild(bareProgram, {});
        const double s = timeChild(self, programArgs);
        if (b <= 0 || s <= 0) {
            std::fprintf(stderr, "a run failed\n");
            return 1;
        }
        bare.push_back(b);
        start.push_back(s);
        ratio.push_back(s / b);
    }
    std::printf("bare window    median %.1f ms\n", median(bare));
    std::printf("program start  median %.1f ms\n", median(start));
    std::printf("ratio          median %.2f (target <= 3)\n", median(ratio));
    return 0;
}
