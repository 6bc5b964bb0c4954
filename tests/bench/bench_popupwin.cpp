// Register WIN chosen from the player pop-up, outside simulation mode, with auto-save on and
// results not confirmed: a right press on a ready match of a 64-player double-elimination
// tournament in full play (the first round played, the 32 ready matches at the 32 tables), the
// "Register WIN" item chosen, up to the auto-save's tournament file committed to disk. Set
// against a bare whole-file write of the same number of bytes to the same folder, in the same
// run, repetitions interleaved. Each repetition returns the match to its table afterwards (not
// timed), so that every one registers a win on the same tournament.
//
// The save commits the file through QSaveFile (written, synced, renamed over the old one) and
// then syncs the folder, so that the rename survives a crash. The bare write is given both
// ways: QSaveFile alone, and QSaveFile with the same folder sync.
//
// Then the same with the program's main window up: the press goes to its chart, the real menu
// opens and its item is chosen as soon as it shows; the menu's own event loop also repaints
// the chart before the save.
//
// Run by hand on a Release build, in a folder on a real disk (TMPDIR):
//   QT_QPA_PLATFORM=offscreen build/release/tests/bench_popupwin [repetitions]
#include "Median.h"
#include "app/FrameState.h"
#include "app/ui/Forms.h"
#include "app/ui/Pool.h"
#include "app/ui/PoolMenus.h"
#include "chart/Bracket.h"
#include "chart/ui/ChartPicture.h"
#include "chart/ui/ChartView.h"
#include "play/Corrections.h"
#include "play/PlayFixture.h"
#include "play/PopMenu.h"
#include "play/Racks.h"
#include "play/Tables.h"
#include "records/TourCommands.h"
#include "records/TourFile.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QMenu>
#include <QSaveFile>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <fcntl.h>
#include <functional>
#include <unistd.h>
#include <vector>

namespace {
double microseconds(const QElapsedTimer& t) {
    return double(t.nsecsElapsed()) / 1000.0;
}

bool fail(const char* what) {
    std::fprintf(stderr, "bench_popupwin: %s\n", what);
    return false;
}

// The match of rack p sits down at table t, as a drag does.
bool seat(int p, int t) {
    if (!play::rackPressed(p)) return false;
    play::droppedOnTable(t, Dragged::Rack);
    return ctx().play.tables.clockShown(t);
}

bool bareWrite(const QString& path, const QByteArray& bytes) {
    QSaveFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size() && f.commit();
}

bool syncFolder(const QString& folder) {
    const int fd = ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY);
    const bool ok = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
    return ok;
}

// windows: the program's main window is up, the press goes to its chart and the real pop-up
// menu opens, whose "Register WIN" is chosen as soon as it is shown. Otherwise the scripted
// windows service takes the menu's place and runs the item.
bool run(int repetitions, bool windows) {
    Field f(64, 2, false, [windows]() -> std::unique_ptr<QObject> {
        if (windows) return std::make_unique<Forms>();
        return nullptr;
    });
    AppContext& c = f.c();
    Forms* forms = static_cast<Forms*>(f.windows.get());
    if (forms) {
        forms->pool().show();
        QApplication::processEvents();
        PoolMenus* menus = forms->pool().menus();
        QObject::connect(forms, &Forms::opened, forms, [menus] {
            QTimer::singleShot(0, menus->mnuPopPlayer(), [menus] {
                menus->mnuPopPlayer()->hide();
                menus->action(MenuItem::mnuWin)->trigger();
            });
        });
    }
    const auto press = [&](int p) {
        if (!forms) {
            f.t.windows.chooseNext(play::playerWon);
            play::positionPressed(p, PopButton::Right);
            return;
        }
        ChartPicture& picture = *forms->pool().chartView()->PicMain();
        const QPoint at = picture.position(p).rect.center();
        QTest::mousePress(&picture, Qt::RightButton, {}, at);
        QTest::mouseRelease(&picture, Qt::RightButton, {}, at);
    };
    c.records.autoSave = false; // set-up saves once, at its end
    f.t.fileDialog.answerNext(c.dataPath + QStringLiteral("Bench"));
    if (!SaveAsTour()) return fail("the tournament could not be named");
    const QString tor = tourFilePath();

    // Full play: the first round won by the first players; every ready match at a table.
    for (int p = 1; p <= 63; p += 2) f.win(p);
    struct Seat {
        int p, t;
    };
    std::vector<Seat> seats;
    for (int p = 1; p <= 251 && seats.size() < 32; p += 2) {
        if (!f.chart().rackShown(p)) continue;
        const int t = int(seats.size());
        TableOn(t, true);
        if (!seat(p, t)) return fail("a match did not sit down");
        seats.push_back({p, t});
    }
    if (seats.size() != 32) return fail("not 32 matches in play");
    c.records.autoSave = true;
    if (!SaveTour()) return fail("the first save failed");
    const qint64 size = QFile(tor).size();
    const QByteArray bytes(int(size), 'x');
    const QString bare = c.dataPath + QStringLiteral("bare.bin");
    const QString folder = c.dataPath;

    // A save's time depends on how long the disk has been idle before it (a save right after
    // another one is faster than one after a pause), so the timed writes take turns: each one
    // comes first, after the pause of the last repetition's restore and repaint, as often as
    // the others.
    std::vector<double> popup, unsaved, plain, synced, alone;
    const auto registerWin = [&](const Seat& s, bool save) {
        const QString winner = f.at(s.p);
        c.records.autoSave = save;
        QElapsedTimer timer;
        timer.start();
        press(s.p);
        (save ? popup : unsaved).push_back(microseconds(timer));
        // The win is registered and the file on disk holds it.
        TourRecord onDisk;
        if (f.state(s.p) != PosState::PosDone || c.play.tables.clockShown(s.t))
            return fail("the win was not registered");
        if (save && (!tourfile::read(tor, onDisk, nullptr) ||
                     onDisk.ChartState(s.p) != qint16(PosState::PosDone) ||
                     onDisk.ChartName(WinNext(s.p, DryRun::Yes)).text() != winner))
            return fail("the file does not hold the win");
        return true;
    };
    const auto timed = [](std::vector<double>& into, const std::function<bool()>& write) {
        QElapsedTimer timer;
        timer.start();
        const bool ok = write();
        into.push_back(microseconds(timer));
        return ok || fail("a write failed");
    };
    // Back to the table, not saved, for the next repetition.
    const auto restore = [&](const Seat& s) {
        c.records.autoSave = false;
        c.play.popPosition = s.p;
        play::returnToReady();
        if (!seat(s.p, s.t)) return fail("the match did not go back to its table");
        QApplication::processEvents();
        return true;
    };
    for (int i = 0; i < repetitions; ++i) {
        const Seat s = seats[size_t(i) % seats.size()];
        // Without the save, what the pop-up and the win cost.
        if (!registerWin(s, false) || !restore(s)) return false;
        const std::array<std::function<bool()>, 4> steps = {
            [&] { return registerWin(s, true); },
            [&] { return timed(plain, [&] { return bareWrite(bare, bytes); }); },
            [&] {
                return timed(synced, [&] { return bareWrite(bare, bytes) && syncFolder(folder); });
            },
            [&] { return timed(alone, [] { return SaveTour(); }); },
        };
        for (size_t k = 0; k < steps.size(); ++k)
            if (!steps[(k + size_t(i)) % steps.size()]()) return false;
        if (!restore(s)) return false;
    }
    if (!f.t.messages.texts().isEmpty()) {
        std::fprintf(stderr, "bench_popupwin: unexpected message: %s\n",
                     qPrintable(f.t.messages.texts().first()));
        return false;
    }

    const double m = median(popup), u = median(unsaved), b = median(plain), bs = median(synced);
    std::printf("Register WIN from the pop-up (%s), 64 players, double elimination, 32 tables "
                "busy,\nauto-save on, %d repetitions, %lld-byte file in %s:\n",
                windows ? "main window, real menu" : "scripted windows", repetitions, size,
                qPrintable(folder));
    std::printf("  pop-up to file on disk:           median %8.1f us\n", m);
    std::printf("  the same with auto-save off:      median %8.1f us\n", u);
    std::printf("  SaveTour alone:                   median %8.1f us\n", median(alone));
    std::printf("  bare QSaveFile commit:            median %8.1f us  ratio %.2f%s\n", b, m / b,
                windows ? "" : " (target 1.5)");
    std::printf("  bare QSaveFile + folder sync:     median %8.1f us  ratio %.2f (like for like)\n",
                bs, m / bs);
    return true;
}
} // namespace

int main(int argc, char** argv) {
    // The offscreen platform says at every menu what it cannot do; the figures are the output.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtWarningMsg || !text.startsWith(u"This plugin does not support"))
            std::fprintf(stderr, "%s\n", qPrintable(text));
    });
    QApplication app(argc, argv);
    const int repetitions = argc > 1 ? std::max(1, atoi(argv[1])) : 301;
    if (!run(repetitions, false)) return 1;
    return run(std::max(1, repetitions / 3), true) ? 0 : 1;
}
