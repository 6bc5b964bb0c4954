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
    // A new or reset tournament: the totals under the registration list emptied; the lock
    // unticked (inCode is set around it) and the register, remove and reload buttons enabled;
    // the registration list cleared with its totals and detail panel; the draw date lists on
    // their placeholders; every option cleared and enabled again, the payout display hidden,
    // the break-pool boxes off.
    virtual void clearSetupTotals() {}
    virtual void unlockSetup() {}
    virtual void clearRegistrationList() {}
    virtual void resetSetupOptions() {}
    virtual void setCalcuttaManagerVisible(bool) {}

    // Main window
    virtual void setStatusMessage(const QString&) {} // the message line lblMess
    virtual void setPubStat() {}                     // the tournament status line
    virtual void UpdateStatus() {}                   // status board and hot rack
    virtual void setMenuEnabled(const QString& /*menuName*/, bool) {}
    virtual void setPopupMessage(const QString&) {} // the player pop-up's state line mnuMess
    // Idles table t: no players, no race, clock stopped and hidden.
    virtual void TableTime(int /*t*/, bool /*start*/) {}
    // The racks show their plain winners' or losers' picture again.
    virtual void resetRackPictures() {}

    // Simulator panel
    virtual void resetSimulatorOptions() {}
    // The minutes per game chosen in the simulator panel.
    virtual int simulatorMinutes() { return 15; }

    // The captions that carry the tournament's name, after TourName changed.
    virtual void showTourName() {}
};
