#include "app/ui/Main.h"

#include "app/AppContext.h"
#include "app/ErrorReporter.h"
#include "app/Links.h"
#include "app/ui/Pool.h"
#include "app/ui/WidgetErrorBox.h"
#include "platform/ui/DesktopShell.h"
#include "platform/ui/DesktopSound.h"
#include "platform/ui/WidgetMessages.h"

#include <QApplication>

int Main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Marovex"));

    AppContext context;
    AppContext::install(&context);
    context.setAppPath(QCoreApplication::applicationDirPath());
    WidgetMessages messages;
    context.messages = &messages;
    DesktopShell shell;
    shell.setHelpFile(context.appPath + links::HelpFileName);
    context.shell = &shell;
    DesktopSound sound;
    context.sound = &sound;
    WidgetErrorBox errorBox;
    ErrorReporter reporter(errorBox);
    context.errors = &reporter;

    Pool pool;
    pool.show();
    const int rc = QApplication::exec();
    AppContext::install(nullptr);
    return rc;
}
