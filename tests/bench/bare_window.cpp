// A bare Qt program: one empty main window, shown. It prints "shown" once the window has been
// exposed, which paints it, and ends.
#include <QApplication>
#include <QElapsedTimer>
#include <QMainWindow>
#include <QWindow>
#include <cstdio>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.resize(1024, 738);
    w.show();
    QElapsedTimer waited;
    waited.start();
    while (!(w.windowHandle() && w.windowHandle()->isExposed())) {
        if (waited.elapsed() > 10000) return 1;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 100);
    }
    std::fputs("shown\n", stdout);
    std::fflush(stdout);
    return 0;
}
