// The program as it really starts: through Main, its own services and all, in a program folder
// whose hall is complete, so the start is an ordinary one.
#include "app/ui/FrmWelcome.h"
#include "app/ui/Main.h"
#include "app/ui/Pool.h"
#include "platform/PrinterList.h"
#include "platform/RandomService.h"
#include "platform/ui/ResourcePictures.h"
#include "records/HallCommands.h"
#include "support/TestContext.h"

#include <QDir>
#include <QIcon>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

namespace {
void prepareFolder(const QString& folder) {
    TestContext context;
    QDir().mkpath(folder + u"/Data"_qs);
    context.app().setAppPath(folder);
    SetDefaultCalcutta();
    InitHall();
    fillHallIdentity(context.app().myhall);
    SaveHall();
}
} // namespace

class TestMain : public QObject {
    Q_OBJECT
public:
    explicit TestMain(StartupSequence& started)
        : m_started(started) {}

private slots:
    // The main window, the welcome window and the message boxes all show the program's icon.
    void everyWindowShowsTheProgramIcon() {
        const QImage icon = pictures::pixmap(u":/pictures/marovex.png"_qs).toImage();
        QVERIFY(!icon.isNull());
        const auto isTheIcon = [&](const QIcon& shown) {
            return !shown.isNull() &&
                   shown.pixmap(icon.size()).toImage().convertToFormat(QImage::Format_ARGB32) ==
                       icon.convertToFormat(QImage::Format_ARGB32);
        };
        Pool* pool = m_started.pool();
        QVERIFY(pool && pool->isVisible());
        QVERIFY(isTheIcon(pool->windowIcon()));
        FrmWelcome welcome(pool, 2057);
        QVERIFY(isTheIcon(welcome.windowIcon()));
        QMessageBox box(pool);
        QVERIFY(isTheIcon(box.windowIcon()));
    }

    // The program's random numbers and printers are there for the procedures.
    void servicesAreInstalled() {
        QVERIFY(ctx().random);
        const double r = ctx().random->next();
        QVERIFY(r >= 0.0 && r < 1.0);
        QVERIFY(ctx().printers);
        QVERIFY(ctx().printers->printers().constLast().pdfFile);
    }

private:
    StartupSequence& m_started;
};

int main(int argc, char** argv) {
    QTemporaryDir folder;
    prepareFolder(folder.path());
    StartupSequence::Options options;
    options.splashWait = [](qint64) {};
    options.screenWidthPixels = [] { return 1024; };
    options.availableArea = [] { return QSize(1024, 768); };
    options.localeId = 2057;
    return Main(
        argc, argv, std::move(options),
        [&](StartupSequence& started) {
            TestMain test(started);
            return QTest::qExec(&test, argc, argv);
        },
        folder.path());
}

#include "tst_main.moc"
