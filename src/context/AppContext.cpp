/*
 * Keeps the pointer to the installed context that ctx() hands out, and ends the program through
 * qFatal when there is none.
 */
#include "context/AppContext.h"

#include <QDir>

namespace {
AppContext* current = nullptr;
} // namespace

AppContext::AppContext() = default;

AppContext::~AppContext() {
    // Destroying a context that is not the installed one leaves the installed one in place.
    if (current == this) current = nullptr;
}

void AppContext::setAppPath(const QString& folder) {
    appPath = QDir(folder).absolutePath();
    // absolutePath() ends in a slash only for a root folder, which must not get a second one.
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
    if (!current) qFatal("No application context is installed");
    return *current;
}
