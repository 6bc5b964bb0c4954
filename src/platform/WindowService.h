#pragma once

// The requests procedures make of the windows that no model state can carry: a modal window
// shown and closed again (with its answer), the hourglass pointer, and the busy 8-ball around a
// long operation.
class WindowService {
public:
    // The windows procedures open modally.
    enum class Modal { TourSetup };

    virtual ~WindowService() = default;
    virtual void showModal(Modal window) = 0;
    // The winner-confirmation window, already prepared for the match of `position`, shown
    // modally until it answers: true for "Correct" (or "Save and Exit").
    virtual bool confirmWin(int position) = 0;
    // The two pop-up menus of the chart.
    enum class Popup { PopPlayer, Match };
    // Shows the pop-up at the mouse until an item is chosen or it is dismissed; the chosen
    // item's handler has run when this returns.
    virtual void showPopup(Popup menu) = 0;
    virtual void setWaitCursor(bool on) = 0;
    virtual void beginBusy() = 0;
    virtual void endBusy() = 0;
};
