/*
 * Runs the leave callback once when the focus passes from the box to something else in its window.
 * The box's own focus events and the window's focusObjectChanged can both report the same move;
 * m_holding lets the first one run the callback and makes the other do nothing.
 */
#include "platform/ui/FocusLeaving.h"

#include <QWidget>
#include <QWindow>

bool isFocusMove(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

FocusLeaving::FocusLeaving(QWidget* box, std::function<void()> leave)
    : m_box(box)
    , m_leave(std::move(leave)) {}

FocusLeaving::~FocusLeaving() {
    QObject::disconnect(m_watch);
}

void FocusLeaving::follow() {
    // The native window may not exist yet, or may be another one than before, so it is looked up
    // again at each focus event.
    QWindow* window = m_box->window()->windowHandle();
    if (window == m_window) return;
    QObject::disconnect(m_watch);
    m_window = window;
    if (window)
        m_watch = QObject::connect(window, &QWindow::focusObjectChanged, m_box,
                                   [this](QObject* now) { focusObjectChanged(now); });
}

void FocusLeaving::focusIn() {
    m_holding = true;
    follow();
}

void FocusLeaving::focusOut(Qt::FocusReason reason) {
    follow();
    if (isFocusMove(reason)) leave();
}

void FocusLeaving::focusObjectChanged(QObject* now) {
    if (now == m_box)
        m_holding = true;
    else if (now) // none at all: the window is going, not the focus moving
        leave();
}

void FocusLeaving::leave() {
    if (!m_holding) return;
    // Cleared before the callback, so focus changes made inside it cannot run it a second time.
    m_holding = false;
    if (m_leave) m_leave();
}
