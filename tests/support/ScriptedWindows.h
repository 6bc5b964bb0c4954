#pragma once

#include "platform/WindowService.h"
#include "printing/PreviewPage.h"
#include "printing/PrintChoice.h"
#include "printing/PrintSurface.h"

#include <QList>
#include <QQueue>
#include <QStringList>
#include <functional>

// The windows' side of the procedures' requests for tests: every request recorded, no window.
// The windows opened are logged by their object names, a report or upload mode after the print
// and publishing windows ("frmPrint 4", "frmUpload 1"), as Forms names them.
// The winner-confirmation window answers by script: each showing takes the next scripted
// answer, which acts on the window's model as the user would (typing, pressing) and returns
// the window's answer. Without a script it presses "Correct" as the window stands, and
// "Incorrect" when that was refused.
class ScriptedWindows : public WindowService {
public:
    using Answer = std::function<bool(int position)>;

    void showTourSetup() override { open(QStringLiteral("frmTour")); }
    void showHall() override { open(QStringLiteral("frmHall")); }
    void showCalcutta() override { open(QStringLiteral("frmCalcutta")); }
    // The print window answers printChoice, as if the user chose it and pressed Print; none
    // (Cancel) unless a test sets it.
    std::optional<PrintChoice> showPrint(Report report) override {
        open(QStringLiteral("frmPrint %1").arg(int(report)));
        return printChoice;
    }
    // The preview keeps the page it was given until the next one.
    void showPreview(Preview page, Report) override {
        preview = std::move(page);
        open(QStringLiteral("frmDraw"));
    }
    void showPublish(UploadMode mode) override {
        open(QStringLiteral("frmUpload %1").arg(int(mode)));
    }
    // The web keys window answers webKeysRegistered.
    bool showWebKeys() override {
        open(QStringLiteral("frmAccess"));
        return webKeysRegistered;
    }
    void showRanking() override { open(QStringLiteral("frmWinner")); }
    void showWelcome() override { open(QStringLiteral("frmWelcome")); }
    void showAbout() override { open(QStringLiteral("frmSplash")); }
    bool confirmWin() override;
    // Each showing of a pop-up takes the next scripted choice (the item's handler, run as the
    // menu would run it); without one the pop-up is dismissed.
    void showPopup(Popup menu) override {
        ++requests;
        popups.append(menu);
        if (!m_choices.isEmpty()) m_choices.dequeue()();
    }
    void chooseNext(std::function<void()> choice) { m_choices.enqueue(std::move(choice)); }
    void setWaitCursor(bool on) override {
        ++requests;
        waitCursor = on;
    }
    void beginBusy() override {
        ++requests;
        busy = true;
    }
    void endBusy() override {
        ++requests;
        busy = false;
    }

    // How often the window of that name was opened.
    int shown(const QString& window) const { return int(opened.count(window)); }
    void answerConfirmNext(Answer answer) { m_confirmAnswers.enqueue(std::move(answer)); }
    // Runs whenever a window opens, as if the user did something in it.
    std::function<void(const QString& window)> onOpen;

    QStringList opened; // every window opened, in order
    QList<Popup> popups; // every pop-up shown
    QList<int> confirmsShown; // the position of each confirmation window shown
    bool waitCursor = false;
    bool busy = false;
    bool webKeysRegistered = false;
    std::optional<PrintChoice> printChoice;
    Preview preview;
    int requests = 0; // every request of any kind

private:
    void open(const QString& window) {
        ++requests;
        opened.append(window);
        if (onOpen) onOpen(window);
    }

    QQueue<Answer> m_confirmAnswers;
    QQueue<std::function<void()>> m_choices;
};

// What an operator does in the shown confirmation window: types the loser's games and the two
// scores (a null text types nothing into that box), then presses "Correct"; when that is
// refused, "Incorrect". Returns the window's answer.
bool answerWinConf(const QString& games = QString(), const QString& score1 = QString(),
                   const QString& score2 = QString());
// Presses "Incorrect".
bool refuseWinConf();
