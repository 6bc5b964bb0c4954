#pragma once

#include <QMetaObject>
#include <QPointer>
#include <functional>

class QObject;
class QWidget;
class QWindow;

// Whether the focus went to another control of the program, rather than to a message box, a
// menu or another program, from which it comes back to the same control.
bool isFocusMove(Qt::FocusReason reason);

// The one rule of when the focus has really left a box: another control of its window took it.
// That is a focus move while the window is active, and also the program setting the focus
// elsewhere while a message box is over the window or the window is inactive, when no focus
// event reaches the box at all. A box owns one of these and tells it its focus events; `leave`
// runs once per leaving.
class FocusLeaving {
public:
    FocusLeaving(QWidget* box, std::function<void()> leave);
    ~FocusLeaving();
    FocusLeaving(const FocusLeaving&) = delete;
    FocusLeaving& operator=(const FocusLeaving&) = delete;

    void focusIn();
    void focusOut(Qt::FocusReason reason);
    // The box was shown: from now on it follows its window's focus.
    void shown() { follow(); }

private:
    void follow();
    void focusObjectChanged(QObject* now);
    void leave();

    QWidget* m_box;
    std::function<void()> m_leave;
    QPointer<QWindow> m_window;
    QMetaObject::Connection m_watch;
    bool m_holding = false; // the box has its window's focus
};
