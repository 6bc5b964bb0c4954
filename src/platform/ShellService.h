#pragma once

#include <QDir>
#include <QUrl>

// Hands a link to the desktop's program for it: the browser for a web page, the mail program
// for a mail link. Only http, https and mailto links are handed over, and one local file: the
// program's help document, once it has been named. Anything else (another file, a command, a
// link of another scheme) is refused, so no text can make the shell run a program.
class ShellService {
public:
    virtual ~ShellService() = default;

    // True when the link was handed over; false when it is refused or could not be opened.
    bool open(const QUrl& url) { return isAllowed(url) && launch(url); }

    // The help document, by its absolute path; the only local file the shell will open.
    void setHelpFile(const QString& path) { m_helpFile = QDir::cleanPath(path); }
    const QString& helpFile() const { return m_helpFile; }

    bool isAllowed(const QUrl& url) const {
        if (!url.isValid()) return false;
        if (url.isLocalFile())
            return !m_helpFile.isEmpty() && QDir::isAbsolutePath(m_helpFile) &&
                   url.host().isEmpty() && !url.hasQuery() && !url.hasFragment() &&
                   QDir::cleanPath(url.toLocalFile()) == m_helpFile;
        const QString scheme = url.scheme().toLower();
        return scheme == u"http"_qs || scheme == u"https"_qs || scheme == u"mailto"_qs;
    }

protected:
    // Opens a link that passed the check.
    virtual bool launch(const QUrl& url) = 0;

private:
    QString m_helpFile;
};
