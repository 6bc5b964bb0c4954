#include "app/AppContext.h"

#include "app/Windows.h"
#include "platform/ExitAtOnce.h"
#include "platform/ScriptedMessages.h"
#include "platform/ScriptedShell.h"
#include "platform/ScriptedSound.h"
#include "play/ChampionStandIn.h"

#include <QDir>
#include <QtDebug>

namespace {
AppContext* current = nullptr;

// Until a window installs the real reporter, failures are written to the log.
class LogErrorSink : public ErrorSink {
public:
    void report(const RunError& e, const QString& tag) override {
        qWarning().noquote() << QStringLiteral("%1: %2 (%3 / Error # %4)")
                                    .arg(tag, e.description(), e.source())
                                    .arg(e.number());
    }
};
} // namespace

// Services in place until the program or a test installs its own.
struct AppContext::Defaults {
    ScriptedMessages messages;
    LogErrorSink errors;
    ChampionStandIn champion;
    Windows windows;
    ScriptedShell shell; // opens nothing until the program installs the desktop's
    ExitAtOnce programEnd;
    ScriptedSound sound; // silent until the program installs the desktop's
};

AppContext::AppContext()
    : m_defaults(std::make_unique<Defaults>()) {
    messages = &m_defaults->messages;
    errors = &m_defaults->errors;
    champion = &m_defaults->champion;
    windows = &m_defaults->windows;
    shell = &m_defaults->shell;
    programEnd = &m_defaults->programEnd;
    sound = &m_defaults->sound;
}

AppContext::~AppContext() {
    if (current == this) current = nullptr;
}

void AppContext::setAppPath(const QString& folder) {
    appPath = QDir(folder).absolutePath();
    if (!appPath.endsWith(QLatin1Char('/'))) appPath += QLatin1Char('/');
    dataPath = appPath + QStringLiteral("Data/");
}

int AppContext::msgBox(const QString& text, int style, const QString& title) {
    msgAnswer = messages->show(text, style, title);
    return msgAnswer;
}

AppContext* AppContext::install(AppContext* c) {
    AppContext* before = current;
    current = c;
    return before;
}

AppContext& ctx() {
    Q_ASSERT_X(current, "ctx", "no application context installed");
    return *current;
}
