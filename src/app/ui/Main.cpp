#include "app/ui/Main.h"

#include "context/AppContext.h"
#include "app/ErrorReporter.h"
#include "app/Links.h"
#include "app/ui/WidgetErrorBox.h"
#include "platform/ExitAtOnce.h"
#include "platform/RandomNumbers.h"
#include "platform/ui/DesktopShell.h"
#include "platform/ui/DesktopSound.h"
#include "platform/ui/FontFaces.h"
#include "platform/ui/SystemPrinters.h"
#include "platform/ui/WidgetFileDialog.h"
#include "platform/ui/WidgetMessages.h"
#include "web/MariaDbConnection.h"

#include <QApplication>
#include <QIcon>

int Main(int argc, char** argv) {
    return Main(argc, argv, {}, [](StartupSequence&) { return QApplication::exec(); });
}

int Main(int argc, char** argv, StartupSequence::Options options,
         const std::function<int(StartupSequence&)>& afterStart, const QString& programFolder) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marovex"));
    // The windows' own face, as the forms are laid out for: menus, buttons and lists.
    QApplication::setFont(fontfaces::font(fontfaces::Face::MSSansSerif, 8.25));
    // Every window of the program, its message boxes and dialogs included, shows its icon.
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/pictures/marovex.png")));

    AppContext context;
    AppContext::install(&context);
    context.setAppPath(programFolder.isEmpty() ? QCoreApplication::applicationDirPath()
                                               : programFolder);
    WidgetMessages messages;
    context.messages = &messages;
    DesktopShell shell;
    shell.setHelpFile(context.appPath + links::HelpFileName);
    context.shell = &shell;
    DesktopSound sound;
    context.sound = &sound;
    WidgetFileDialog fileDialog;
    context.fileDialog = &fileDialog;
    WidgetErrorBox errorBox;
    ErrorReporter reporter(errorBox);
    context.errors = &reporter;
    ExitAtOnce programEnd;
    context.programEnd = &programEnd;
    RandomNumbers random(RandomNumbers::clockSeed());
    context.random = &random;
    SystemPrinters printers;
    context.printers = &printers;
    MariaDbConnection sql;
    context.sql = &sql;

    // The start-up sequence builds and owns the main window; it ends the program itself when
    // the screen is too narrow.
    int rc = 0;
    {
        StartupSequence startup(std::move(options));
        if (startup.run()) rc = afterStart(startup);
    }
    AppContext::install(nullptr);
    return rc;
}
