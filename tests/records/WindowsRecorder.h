#pragma once

#include "context/AppContext.h"
#include "app/Windows.h"

#include <QMap>
#include <QStringList>

// The main window's side of applying a tournament and of the file commands, recorded.
class WindowsRecorder : public Windows {
public:
    void selectTableMinutes(int minutes) override { tableMinutes = minutes; }
    void SetPositionLabels(int players) override { positionLabels.append(players); }
    double GetCalcutta() override {
        ++calcuttaCalls;
        return 0;
    }
    int SetPlacePrize(bool) override { return placePrizeSlot; }
    void showChampionPanel(const QString& champion, const QString& tourName,
                           const QString& calcWinner) override {
        championShown = true;
        this->champion = champion;
        winTour = tourName;
        this->calcWinner = calcWinner;
    }
    void hideChampionPanel() override { championShown = false; }
    void setMenuCaption(const QString& menu, const QString& caption) override {
        captions[menu] = caption;
    }
    void setMenuEnabled(const QString& menu, bool on) override { enabled[menu] = on; }
    void setStatusMessage(const QString& text) override { status = text; }
    void CloseSim() override {
        ++closeSimCalls;
        ctx().play.sim.setOpen(false);
    }
    void showSetupWindow() override { ++setupShown; }
    void setWaitCursor(bool on) override { waitCursor = on; }
    void beginBusy() override { busy = true; }
    void endBusy() override { busy = false; }

    int tableMinutes = -1;
    QList<int> positionLabels;
    int calcuttaCalls = 0;
    int placePrizeSlot = 0;
    bool championShown = false;
    QString champion, winTour, calcWinner;
    QMap<QString, QString> captions;
    QMap<QString, bool> enabled;
    QString status;
    int closeSimCalls = 0;
    int setupShown = 0;
    bool waitCursor = false;
    bool busy = false;
};
