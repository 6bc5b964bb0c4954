#pragma once

#include <QString>

// What model code asks of the windows. The windows implement it; until a window exists its
// requests do nothing, and tests record them.
class Windows {
public:
    virtual ~Windows() = default;

    // Setup window
    virtual void hideSetup() {}
    virtual void setCalcuttaManagerVisible(bool) {}

    // Main window
    virtual void setStatusMessage(const QString&) {} // the message line lblMess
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

    // Main window aids: the busy 8-ball around a save, the flashing message line lblMessage.
    virtual void beginBusy() {}
    virtual void endBusy() {}
    virtual void flashMessage(const QString&) {}

    // Applying a tournament and the file commands: the main window's minutes-per-game list
    // cmbTimeA (selects the entry of these minutes; none keeps the selection), the loser-round
    // headings, the Calcutta settlement and the champion's prize, the champion panel PicWin
    // (Label5, lblWinTour, lblCalcWinner; shown at 3330, 2685 twips with the trophy running,
    // or hidden with the trophy stopped), the menu captions, the simulator's closing, the
    // setup window shown modally and the hourglass pointer.
    virtual void selectTableMinutes(int /*minutes*/) {}
    virtual void SetPositionLabels(int /*players*/) {}
    virtual double GetCalcutta() { return 0; }
    virtual int SetPlacePrize(bool /*championOnly*/) { return 0; }
    virtual void showChampionPanel(const QString& /*champion*/, const QString& /*tourName*/,
                                   const QString& /*calcWinner*/) {}
    virtual void hideChampionPanel() {}
    virtual void setMenuCaption(const QString& /*menuName*/, const QString& /*caption*/) {}
    virtual void CloseSim() {}
    virtual void showSetupWindow() {}
    virtual void setWaitCursor(bool) {}

    // The tournament's name and state: the main window's caption and its tournament label
    // lblTourID, the setup window's caption, a menu item's check mark (mnuTAS), and the setup
    // window's web-status options optWS(0..4) (checking one clears the others of the group).
    virtual void setPoolCaption(const QString&) {}
    virtual void setTourLabel(const QString&) {}
    virtual void setSetupCaption(const QString&) {}
    virtual void setMenuChecked(const QString& /*menuName*/, bool) {}
    virtual void setWebStatusEnabled(int /*option*/, bool) {}
    virtual void setWebStatusChecked(int /*option*/, bool) {}
};
