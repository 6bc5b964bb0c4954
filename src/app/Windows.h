#pragma once

#include <QString>

// What model code asks of the windows. The windows implement it; until a window exists its
// requests do nothing, and tests record them.
class Windows {
public:
    virtual ~Windows() = default;

    // Setup window
    virtual void setEliminationOptionsEnabled(bool) {}
    // Ticks "Verify and lock setup" and disables registering, removing and reloading the
    // payout table.
    virtual void lockSetup() {}
    virtual void hideSetup() {}

    // Main window
    virtual void setStatusMessage(const QString&) {} // the message line lblMess
    virtual void setPubStat() {}                     // the tournament status line
    virtual void UpdateStatus() {}                   // status board and hot rack
    virtual void setMenuEnabled(const QString& /*menuName*/, bool) {}
};
