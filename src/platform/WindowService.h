#pragma once

#include <optional>

// The printing subsystem's: the reports, the print window's choice, the preview's page.
enum class Report;
struct PrintChoice;
struct Preview;
// What the publishing window publishes (web/UploadMode.h).
enum class UploadMode;

// Every window a procedure or another window opens, one call each that returns once the window
// has closed again, and the requests of the procedures that no model state can carry: the
// pop-ups, the hourglass pointer, and the busy 8-ball around a long operation.
class WindowService {
public:
    using UploadMode = ::UploadMode;
    // The two pop-up menus of the chart.
    enum class Popup { PopPlayer, Match };

    virtual ~WindowService() = default;

    virtual void showTourSetup() = 0;
    virtual void showHall() = 0;
    virtual void showCalcutta() = 0; // the Calcutta manager
    // The print window with `report` preselected (printKind is set to its number); what the
    // user chose with Print, none after Cancel or the close box.
    virtual std::optional<PrintChoice> showPrint(Report report) = 0;
    // The preview of `report` on the page the run drew, until the user closes it.
    virtual void showPreview(Preview page, Report report) = 0;
    virtual void showPublish(UploadMode mode) = 0;
    // The web keys window; true when it registered new keys.
    virtual bool showWebKeys() = 0;
    virtual void showRanking() = 0; // the results window
    virtual void showWelcome() = 0;
    virtual void showAbout() = 0;
    // The winner-confirmation window, already prepared for its match (the winner's position is
    // in its model), shown modally until it answers: true for "Correct" (or "Save and Exit").
    virtual bool confirmWin() = 0;
    // Shows the pop-up at the mouse until an item is chosen or it is dismissed; the chosen
    // item's handler has run when this returns.
    virtual void showPopup(Popup menu) = 0;
    virtual void setWaitCursor(bool on) = 0;
    virtual void beginBusy() = 0;
    virtual void endBusy() = 0;
};
