#pragma once

#include <QApplication>
#include <QKeyEvent>
#include <QWidget>

// A window that sees every key before its controls (an application event filter) looks at
// each key press once, by the character code it types.
namespace keypreview {

// The character code a key press types: 13 Enter (either key), 27 Esc, else the one Latin-1
// character typed (8 Backspace, 9 Tab included); 0 for a key that types none.
inline int keyAscii(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    default: break;
    }
    const QString text = event.text();
    return text.size() == 1 && text.at(0).unicode() < 256 ? text.at(0).unicode() : 0;
}

// A key goes first to the focus widget (or the window when none has it), then to each parent in
// turn while ignored: true for a key press at its first delivery inside `window`.
inline bool firstDelivery(const QObject* watched, const QEvent* event, const QWidget* window) {
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType()) return false;
    const auto* target = static_cast<const QWidget*>(watched);
    // The window's own focus widget stands in while the focus is in no window of ours (as
    // when keys are sent to a window that is not active).
    const QWidget* focus = QApplication::focusWidget();
    if (!focus || focus->window() != window) focus = window->focusWidget();
    return target->window() == window && (focus ? target == focus : target == window);
}

} // namespace keypreview
