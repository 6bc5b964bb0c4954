#pragma once

#include "platform/ShellService.h"

// Links opened with the desktop's browser or mail program.
class DesktopShell : public ShellService {
protected:
    bool launch(const QUrl& url) override;
};
