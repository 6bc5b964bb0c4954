#pragma once

#include "platform/WindowService.h"

#include <QList>
#include <QQueue>
#include <functional>

// The windows' side of the procedures' requests for tests: every request recorded, no window.
// The winner-confirmation window answers by script: each showing takes the next scripted
// answer, which acts on the window's model as the user would (typing, pressing) and returns
// the window's answer. Without a script it presses "Correct" as the window stands, and
// "Incorrect" when that was refused.
class ScriptedWindows : public WindowService {
public:
    using Answer = std::function<bool(int position)>;

    void showModal(Modal window) override { modals.append(window); }
    bool confirmWin(int position) override;
    // Each showing of a pop-up takes the next scripted choice (the item's handler, run as the
    // menu would run it); without one the pop-up is dismissed.
    void showPopup(Popup menu) override {
        popups.append(menu);
        if (!m_choices.isEmpty()) m_choices.dequeue()();
    }
    void chooseNext(std::function<void()> choice) { m_choices.enqueue(std::move(choice)); }
    void setWaitCursor(bool on) override { waitCursor = on; }
    void beginBusy() override { busy = true; }
    void endBusy() override { busy = false; }

    int shown(Modal window) const { return int(modals.count(window)); }
    void answerConfirmNext(Answer answer) { m_confirmAnswers.enqueue(std::move(answer)); }

    QList<Modal> modals;
    QList<Popup> popups; // every pop-up shown
    QList<int> confirmsShown; // the position of each confirmation window shown
    bool waitCursor = false;
    bool busy = false;

private:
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
