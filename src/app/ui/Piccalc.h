#pragma once

#include "app/AddingMachine.h"

#include <QWidget>

class QKeyEvent;
class QLabel;
class QPushButton;

// The adding machine's panel on the chart picture: the running total, the number being typed
// with its operator, and the "=" and "C" buttons. It is worked from the keyboard: the main window
// hands it every key it previews (keyPress), and the key then goes on to the control that has
// the focus. Its buttons take no focus, so clicking them leaves the focus where it was.
class Piccalc : public QWidget {
    Q_OBJECT
public:
    // Placed at its spot on `parent`, the chart picture; reset.
    explicit Piccalc(QWidget* parent = nullptr);

    // A key the main window saw, by its event or by its character code; never consumed.
    void keyPress(const QKeyEvent& event);
    void Form_KeyPress(int keyAscii);
    // The character code of a key event (13 Enter, 27 Esc, the character typed), 0 for none.
    static int characterCode(const QKeyEvent& event);

    void reset();
    void cmdProcess_Click();
    void cmdCancel_Click();

    AddingMachine& machine() { return m_machine; }
    QLabel* lblOutput() const { return m_lblOutput; }
    QLabel* lblinput() const { return m_lblinput; }
    QLabel* lblSign() const { return m_lblSign; }
    QPushButton* cmdProcess() const { return m_cmdProcess; }
    QPushButton* cmdCancel() const { return m_cmdCancel; }

signals:
    // "C" wants the focus on the main window's guard picture, with pending events run after.
    void guardFocusRequested();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void refresh(); // the machine's captions into the labels
    // While the simulator or the player info panel is open, keys and "C" are left alone.
    static bool panelOpen();

    AddingMachine m_machine;
    QLabel* m_lblOutput = nullptr;
    QLabel* m_lblinput = nullptr;
    QLabel* m_lblSign = nullptr;
    QPushButton* m_cmdProcess = nullptr;
    QPushButton* m_cmdCancel = nullptr;
};
