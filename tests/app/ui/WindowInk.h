#pragma once

// What a window really shows, read from painted pixels: the ink of each label's text, and the
// controls that a control painted later hides. Shared by the tests that draw windows at their
// real size.

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QRegion>
#include <QStringList>
#include <QWidget>

namespace windowink {

// The box a label's text must stay in: the label less its frame.
inline QRect textBox(const QLabel* l) {
    const int fw = l->frameWidth();
    return l->rect().adjusted(fw, fw, -fw, -fw);
}

// Where the label's text is painted, in the label's coordinates. The label is painted with room
// all round (its box moved inwards by a margin as wide, no frame, no background), so ink that
// the label's edges would cut shows outside its box.
inline QRect textInk(QLabel* l) {
    constexpr int pad = 48;
    const QRect geometry = l->geometry();
    const QMargins margins = l->contentsMargins();
    const int frameStyle = l->frameStyle();
    const int lineWidth = l->lineWidth();
    const int midLineWidth = l->midLineWidth();
    const int indent = l->indent();
    const bool autoFill = l->autoFillBackground();
    const int fw = l->frameWidth();
    // A label without an indent of its own indents its text by half an x while it has a frame.
    const int frameIndent =
        indent < 0 && fw > 0 ? l->fontMetrics().horizontalAdvance(u'x') / 2 - l->margin() : indent;

    l->setFrameStyle(QFrame::NoFrame);
    l->setIndent(frameIndent);
    l->setAutoFillBackground(false);
    l->setContentsMargins(margins + QMargins(fw + pad, fw + pad, fw + pad, fw + pad));
    l->setGeometry(geometry.adjusted(-pad, -pad, pad, pad));
    QImage image(l->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    l->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());

    l->setGeometry(geometry);
    l->setContentsMargins(margins);
    l->setAutoFillBackground(autoFill);
    l->setIndent(indent);
    l->setFrameStyle(frameStyle);
    l->setLineWidth(lineWidth);
    l->setMidLineWidth(midLineWidth);

    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) ink |= QRect(x, y, 1, 1);
    return ink.translated(-pad, -pad);
}

// The part of `w` that its parents leave on the window, in the window's coordinates.
inline QRegion visiblePart(const QWidget* w, const QWidget* window) {
    QRegion part(QRect(w->mapTo(window, QPoint(0, 0)), w->size()));
    for (const QWidget* p = w; p && p != window; p = p->parentWidget()) {
        const QWidget* parent = p->parentWidget();
        if (!parent) break;
        part &= QRect(parent->mapTo(window, QPoint(0, 0)), parent->size());
        if (!parent->mask().isEmpty())
            part &= parent->mask().translated(parent->mapTo(window, QPoint(0, 0)));
    }
    return part;
}

inline QString nameOf(const QWidget* w) {
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

inline QList<QWidget*> shownWidgets(QWidget* window) {
    QList<QWidget*> shown;
    for (QWidget* w : window->findChildren<QWidget*>())
        if (w->isVisibleTo(window) && !w->isWindow()) shown << w;
    return shown;
}

// The window's own area for its controls: a main window's central widget, else the window.
inline QRect clientArea(QWidget* window) {
    if (auto* main = qobject_cast<QMainWindow*>(window); main && main->centralWidget())
        return main->centralWidget()->geometry();
    return window->rect();
}

// Visible labels whose text does not show whole: ink outside the label's box, or outside the
// window's area. As "name: text". (What a scrolling chart leaves out of view is not cut.)
inline QStringList cutTexts(QWidget* window) {
    QStringList cut;
    for (QWidget* w : shownWidgets(window)) {
        auto* l = qobject_cast<QLabel*>(w);
        if (!l || l->text().trimmed().isEmpty()) continue;
        const QRect ink = textInk(l);
        if (ink.isEmpty() || !textBox(l).contains(ink) ||
            !clientArea(window).contains(ink.translated(l->mapTo(window, QPoint(0, 0)))))
            cut << nameOf(l) + u": "_qs + l->text();
    }
    return cut;
}

// Whether a widget paints its whole box: a background, a frame, a picture, or a control that
// the style draws. Plain containers and transparent hot spots paint nothing of their own.
inline bool paintsItsBox(const QWidget* w) {
    if (w->autoFillBackground() || w->testAttribute(Qt::WA_OpaquePaintEvent)) return true;
    if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QAbstractSlider*>(w) ||
        qobject_cast<const QComboBox*>(w) || qobject_cast<const QLineEdit*>(w) ||
        qobject_cast<const QAbstractScrollArea*>(w))
        return true;
    if (auto* l = qobject_cast<const QLabel*>(w))
        return l->frameWidth() > 0 || !l->pixmap().isNull();
    return false;
}

// What `w` must show, in the window's coordinates: a label its text's ink and its picture, a
// control or one of `panels` its box.
inline QRegion shows(QWidget* w, QWidget* window, const QList<QWidget*>& panels) {
    QRegion r;
    if (auto* l = qobject_cast<QLabel*>(w)) {
        if (!l->pixmap().isNull()) r += l->rect();
        if (!l->text().trimmed().isEmpty()) r += textInk(l);
    } else if (panels.contains(w) || (paintsItsBox(w) && w->findChildren<QWidget*>().isEmpty())) {
        r += w->rect();
    }
    return r.translated(w->mapTo(window, QPoint(0, 0))) & visiblePart(w, window);
}

// What `w` paints over whatever lies beneath it, in the window's coordinates.
inline QRegion covers(QWidget* w, QWidget* window, const QList<QWidget*>& panels) {
    QRegion r;
    if (paintsItsBox(w) || panels.contains(w))
        r += w->rect();
    else if (auto* l = qobject_cast<QLabel*>(w); l && !l->text().trimmed().isEmpty())
        r += textInk(l);
    return r.translated(w->mapTo(window, QPoint(0, 0))) & visiblePart(w, window);
}

// True when `above` is painted after `below`: at their nearest common parent, the branch of
// `above` comes later among the children.
inline bool paintedAfter(const QWidget* above, const QWidget* below) {
    QList<const QWidget*> a, b;
    for (const QWidget* w = above; w; w = w->parentWidget()) a.prepend(w);
    for (const QWidget* w = below; w; w = w->parentWidget()) b.prepend(w);
    int i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    if (i == 0 || i >= a.size() || i >= b.size()) return false; // one holds the other
    const QObjectList& siblings = a[i - 1]->children();
    return siblings.indexOf(const_cast<QWidget*>(a[i])) >
           siblings.indexOf(const_cast<QWidget*>(b[i]));
}

// Visible controls that a control painted later hides, as "name under name". `panels` are
// painted panels that must show whole besides the window's labels and controls. An overlap of
// a single pixel row or column (adjacent places that share their edge) does not count.
inline QStringList coveredControls(QWidget* window, const QList<QWidget*>& panels = {}) {
    QStringList found;
    const QList<QWidget*> all = shownWidgets(window);
    QList<QRegion> coverOf;
    for (QWidget* w : all) coverOf << covers(w, window, panels);
    for (QWidget* x : all) {
        const QRegion mustShow = shows(x, window, panels);
        if (mustShow.isEmpty()) continue;
        for (int j = 0; j < all.size(); ++j) {
            QWidget* y = all[j];
            if (y == x || x->isAncestorOf(y) || y->isAncestorOf(x) || !paintedAfter(y, x)) continue;
            const QRect hidden = (mustShow & coverOf[j]).boundingRect();
            if (hidden.width() >= 2 && hidden.height() >= 2)
                found << nameOf(x) + u" under "_qs + nameOf(y);
        }
    }
    return found;
}

} // namespace windowink
