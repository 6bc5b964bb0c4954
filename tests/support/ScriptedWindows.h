#pragma once

#include "platform/WindowService.h"

#include <QList>

// The windows' side of the procedures' requests for tests: every request recorded, no window.
class ScriptedWindows : public WindowService {
public:
    void showModal(Modal window) override { modals.append(window); }
    void setWaitCursor(bool on) override { waitCursor = on; }
    void beginBusy() override { busy = true; }
    void endBusy() override { busy = false; }

    int shown(Modal window) const { return int(modals.count(window)); }

    QList<Modal> modals;
    bool waitCursor = false;
    bool busy = false;
};
