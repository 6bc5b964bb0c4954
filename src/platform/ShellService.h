#pragma once

#include <QUrl>

// Hands a link to the desktop's program for it: the browser for a web page, the mail program
// for a mail link. Only http, https and mailto links are handed over; anything else (a file, a
// command, a link of another scheme) is refused, so no text can make the shell run a program.
class ShellService {
public:
    virtual ~ShellService() = default;

    // True when the link was handed over; false when it is refused or could not be opened.
    bool open(const QUrl& url) { return isAllowed(url) && launch(url); }

    static bool isAllowed(const QUrl& url) {
        if (!url.isValid()) return false;
        const QString scheme = url.scheme().toLower();
        return scheme == u"http"_qs || scheme == u"https"_qs || scheme == u"mailto"_qs;
    }

protected:
    // Opens a link that passed the check.
    virtual bool launch(const QUrl& url) = 0;
};
