#pragma once

// The way the Tab key takes through a window, checked against the way its controls stand on
// the screen: down a column, left to right along a row, and through a frame's controls before
// the frame's neighbours. Shared by the tests that draw windows at their real size.

#include <QList>
#include <QStringList>
#include <QWidget>

namespace tabway {

// The controls Tab stops at in `window`, in the order it takes them: shown, enabled and taking
// the focus by Tab (a bare widget that parks the focus aside).
inline QList<QWidget*> stops(QWidget* window) {
    QList<QWidget*> found;
    const qsizetype most = window->findChildren<QWidget*>().size() + 1;
    QWidget* w = window->nextInFocusChain();
    for (qsizetype i = 0; w && w != window && i < most; ++i, w = w->nextInFocusChain()) {
        if (w->isWindow() || !w->isVisibleTo(window) || !w->isEnabled() || w->focusProxy())
            continue;
        // A bare widget that only parks the focus is no control of the screen.
        if (w->metaObject() == &QWidget::staticMetaObject) continue;
        if (w->focusPolicy() & Qt::TabFocus) found << w;
    }
    return found;
}

// `w` or the ancestor of it that is a child of `parent`.
inline const QWidget* childOn(const QWidget* parent, const QWidget* w) {
    while (w && w->parentWidget() != parent) w = w->parentWidget();
    return w;
}

// Whether `x` stands before `y` on the screen, both children of one parent: wholly above it
// in the same column, or on the same row and wholly to its left. (Of two controls in columns
// side by side, neither row nor column shared, neither comes first.)
inline bool standsBefore(const QRect& x, const QRect& y) {
    const bool sameColumn = x.left() <= y.right() && y.left() <= x.right();
    const bool sameRow = x.top() <= y.bottom() && y.top() <= x.bottom();
    if (sameColumn && x.bottom() < y.top()) return true;
    return sameRow && x.right() < y.left();
}

inline QString nameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// Each stop that Tab reaches after a stop that stands later on the screen, as "name after
// name": at the nearest parent the two share, the child holding the later stop stands before
// the child holding the earlier one.
inline QStringList outOfOrder(QWidget* window) {
    QStringList found;
    const QList<QWidget*> way = stops(window);
    for (qsizetype j = 1; j < way.size(); ++j) {
        for (qsizetype i = 0; i < j; ++i) {
            const QWidget* shared = way[i]->parentWidget();
            while (shared && !shared->isAncestorOf(way[j])) shared = shared->parentWidget();
            if (!shared) continue;
            const QWidget* earlier = childOn(shared, way[i]);
            const QWidget* later = childOn(shared, way[j]);
            if (earlier == later) continue;
            if (standsBefore(later->geometry(), earlier->geometry())) {
                found << nameOf(way[j]) + u" after "_qs + nameOf(way[i]);
                break;
            }
        }
    }
    return found;
}

} // namespace tabway
