#pragma once

#include "platform/ShellService.h"

#include <QList>

// The shell for tests: records every link it was given to open, opens nothing.
class ScriptedShell : public ShellService {
public:
    // Whether the links count as opened (false: as when no program takes them).
    void setOpens(bool opens) { m_opens = opens; }

    const QList<QUrl>& opened() const { return m_opened; }
    void clear() { m_opened.clear(); }

protected:
    bool launch(const QUrl& url) override {
        m_opened.append(url);
        return m_opens;
    }

private:
    QList<QUrl> m_opened;
    bool m_opens = true;
};
