#pragma once

#include <QString>
#include <QtGlobal>
#include <cstdio>

// The program's notes (info and debug: the parts not built yet) are its log, not the tool's
// output; warnings and worse still reach standard error.
inline void quietLog() {
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
        if (type != QtInfoMsg && type != QtDebugMsg)
            std::fprintf(stderr, "%s\n", qUtf8Printable(text));
    });
}
