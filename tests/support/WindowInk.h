#pragma once

// What a window really shows: the ink of each label's text read from painted pixels, the room
// each control's style gives its text, the entries of each list as its open list paints them,
// and the controls that a control painted later hides. Shared by the tests that draw windows at
// their real size: misfits() is the whole check of one window.

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractScrollArea>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontInfo>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegion>
#include <QStringList>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <QTextLayout>
#include <QWidget>

#include "platform/ui/FontFaces.h"

#include <algorithm>

namespace windowink {

// The program's own face for its windows, as its start sets it for the whole application:
// a window's test draws the window in it.
inline void useTheProgramsFace() {
    QApplication::setFont(fontfaces::font(fontfaces::Face::MSSansSerif, 8.25));
}

// The box a label's text must stay in: the label less its frame.
inline QRect textBox(const QLabel* l) {
    const int fw = l->frameWidth();
    return l->rect().adjusted(fw, fw, -fw, -fw);
}

// The ink of the label's text painted with room beyond its contents (no frame, no background),
// in the label's coordinates: `room` pixels more on each side, its margins widened to match so
// that the text keeps its place.
inline QRect paintedInk(QLabel* l, const QMargins& room) {
    constexpr int pad = 48;
    const QRect geometry = l->geometry();
    const QRect contents = l->contentsRect();
    // A frame keeps its width in the contents margins: they are put back after it.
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
    l->setGeometry(geometry.adjusted(-pad, -pad, pad, pad));
    // The contents where they were, and `room` more of them.
    l->setContentsMargins(QMargins(contents.left(), contents.top(),
                                   geometry.width() - 1 - contents.right(),
                                   geometry.height() - 1 - contents.bottom()) +
                          QMargins(pad, pad, pad, pad) - room);
    QImage image(l->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    l->render(&image, QPoint(), QRegion(), QWidget::RenderFlags());

    l->setGeometry(geometry);
    l->setAutoFillBackground(autoFill);
    l->setIndent(indent);
    l->setFrameStyle(frameStyle);
    l->setLineWidth(lineWidth);
    l->setMidLineWidth(midLineWidth);
    l->setContentsMargins(margins);

    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) ink |= QRect(x, y, 1, 1);
    return ink.translated(-pad, -pad);
}

// Where the label's text is painted, in the label's coordinates. The label is first painted in
// its own room, with space all round for what a label that paints itself draws past it. Ink
// that reaches the edge of the room was cut there (a plain label clips its text to its room;
// one that fits its text keeps clear of the edge): the label is then painted again
// with room beyond its contents on the sides its text can run over (none on the side the
// alignment anchors it to, none across for a label that wraps its words), so that ink the
// label's edges would cut shows outside its box.
inline QRect textInk(QLabel* l) {
    constexpr int pad = 48;
    const QRect ink = paintedInk(l, {});
    const QRect room = l->contentsRect();
    if (ink.left() > room.left() && ink.right() < room.right() && ink.top() > room.top() &&
        ink.bottom() < room.bottom())
        return ink;
    const Qt::Alignment align = QStyle::visualAlignment(l->layoutDirection(), l->alignment());
    const bool wraps = l->wordWrap();
    return paintedInk(l, QMargins(wraps || (align & Qt::AlignLeft) ? 0 : pad,
                                  align & Qt::AlignTop ? 0 : pad,
                                  wraps || (align & Qt::AlignRight) ? 0 : pad,
                                  align & Qt::AlignBottom ? 0 : pad));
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

// An option button or check box without a background of its own: what it paints is its
// indicator and its caption, not its whole box. Its marks, in its coordinates; an empty
// region for any other widget.
inline QRegion optionMarks(const QWidget* w) {
    const auto* b = qobject_cast<const QAbstractButton*>(w);
    const bool radio = qobject_cast<const QRadioButton*>(w) != nullptr;
    if (!b || (!radio && !qobject_cast<const QCheckBox*>(w)) || w->autoFillBackground()) return {};
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    QStyle* s = b->style();
    QRegion marks = s->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, b);
    if (!b->text().isEmpty()) {
        QRect caption = s->subElementRect(
            radio ? QStyle::SE_RadioButtonContents : QStyle::SE_CheckBoxContents, &opt, b);
        caption.setWidth(std::min(caption.width(), b->fontMetrics().horizontalAdvance(b->text())));
        marks += caption;
    }
    return marks & b->rect();
}

// Whether a widget paints its whole box: a background, a frame, a picture, or a control that
// the style draws. Plain containers, transparent hot spots, and option buttons and check
// boxes without a background (their marks only) paint nothing else of their own.
inline bool paintsItsBox(const QWidget* w) {
    if (w->autoFillBackground() || w->testAttribute(Qt::WA_OpaquePaintEvent)) return true;
    if (!optionMarks(w).isEmpty()) return false;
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
    } else {
        r += optionMarks(w);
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
    else
        r += optionMarks(w);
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

// A label showing text: what it shows and covers is the ink of its text.
inline bool isText(const QWidget* w) {
    const auto* l = qobject_cast<const QLabel*>(w);
    return l && !l->text().trimmed().isEmpty();
}

// Visible controls that a control painted later hides, as "name under name". `panels` are
// painted panels that must show whole besides the window's labels and controls. The ink of a
// text touches nothing; between boxes, an overlap of a single pixel row or column (adjacent
// places that share their edge) does not count.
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
            // Ink touches nothing; boxes may share an edge.
            const int least = isText(x) || isText(y) ? 1 : 2;
            if (hidden.width() >= least && hidden.height() >= least)
                found << nameOf(x) + u" under "_qs + nameOf(y);
        }
    }
    return found;
}

// The text a button paints: its caption less the mnemonic marks ("&&" paints one "&").
inline QString paintedCaption(const QString& caption) {
    QString out;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == u'&' && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out;
}

// Whether one line of `text` in `w`'s font fits `room`: as wide as its advance, as high as its
// ink.
inline bool fitsIn(const QWidget* w, const QString& text, const QRect& room) {
    const QFontMetrics fm = w->fontMetrics();
    return fm.horizontalAdvance(text) <= room.width() &&
           fm.tightBoundingRect(text).height() <= room.height();
}

// The room the style gives a button's caption, in the button's coordinates.
inline QRect captionRoom(QAbstractButton* b) {
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    QStyle* s = b->style();
    if (qobject_cast<QRadioButton*>(b))
        return s->subElementRect(QStyle::SE_RadioButtonContents, &opt, b);
    if (qobject_cast<QCheckBox*>(b)) return s->subElementRect(QStyle::SE_CheckBoxContents, &opt, b);
    if (qobject_cast<QPushButton*>(b)) {
        QRect r = s->subElementRect(QStyle::SE_PushButtonContents, &opt, b);
        if (!b->icon().isNull()) r.setLeft(r.left() + b->iconSize().width() + 4);
        return r;
    }
    return b->rect(); // a button that paints itself: its caption in its box
}

// The room a box gives its text: the style's contents less the text margins and the box's own
// margin of two pixels each side.
inline QRect textRoom(QLineEdit* e) {
    QStyleOptionFrame opt;
    opt.initFrom(e);
    opt.rect = e->contentsRect();
    opt.lineWidth =
        e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, e) : 0;
    opt.midLineWidth = 0;
    opt.state |= QStyle::State_Sunken;
    const QRect r = e->style()->subElementRect(QStyle::SE_LineEditContents, &opt, e);
    return r.marginsRemoved(e->textMargins()).adjusted(2, 0, -2, 0);
}

// The room a closed list gives the entry it shows: its edit field less a pixel each side.
inline QRect entryRoom(QComboBox* cb) {
    QStyleOptionComboBox opt;
    opt.initFrom(cb);
    opt.editable = cb->isEditable();
    opt.frame = cb->hasFrame();
    opt.subControls = QStyle::SC_All;
    return cb->style()
        ->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, cb)
        .adjusted(1, 0, -1, 0);
}

// Where a frame paints its title, in the frame's coordinates: what it paints with its title and
// not with a blank one, the frame drawn wider than it is so that a title too long for it shows past its
// edge.
inline QRect titleInk(QGroupBox* g) {
    constexpr int pad = 200;
    const QSize size = g->size();
    const QString title = g->title();
    const auto painted = [g](const QString& text) {
        g->setTitle(text);
        QImage image(g->size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        g->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
        return image;
    };
    g->resize(size.width() + pad, size.height());
    const QImage with = painted(title);
    // A blank title, not none: the frame then draws its border where it does with the title.
    const QImage without = painted(QStringLiteral(" "));
    g->setTitle(title);
    g->resize(size);
    QRect ink;
    for (int y = 0; y < with.height(); ++y)
        for (int x = 0; x < with.width(); ++x)
            if (with.pixel(x, y) != without.pixel(x, y)) ink |= QRect(x, y, 1, 1);
    return ink;
}

// Visible buttons, boxes, lists and frame titles whose text does not show whole in the room
// their style gives it, as "name: text". A list must hold every one of its entries, the
// longest it can show; a box the text it holds, with room for the cursor after it.
inline QStringList cutControls(QWidget* window) {
    QStringList cut;
    for (QWidget* w : shownWidgets(window)) {
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            const QString text = paintedCaption(b->text());
            if (!text.trimmed().isEmpty() && !fitsIn(b, text, captionRoom(b)))
                cut << nameOf(b) + u": "_qs + text;
        } else if (auto* e = qobject_cast<QLineEdit*>(w)) {
            const QRect room = textRoom(e);
            if (!e->text().isEmpty() &&
                !fitsIn(e, e->text(), room.adjusted(0, 0, -1, 0))) // the cursor's pixel
                cut << nameOf(e) + u": "_qs + e->text();
        } else if (auto* cb = qobject_cast<QComboBox*>(w)) {
            const QRect room = entryRoom(cb);
            for (int i = 0; i < cb->count(); ++i)
                if (!fitsIn(cb, cb->itemText(i), room)) {
                    cut << nameOf(cb) + u": "_qs + cb->itemText(i);
                    break;
                }
        } else if (auto* g = qobject_cast<QGroupBox*>(w); g && !g->title().isEmpty()) {
            if (titleInk(g).right() > g->width() - 3) // clear of the frame's right edge
                cut << nameOf(g) + u": "_qs + g->title();
        }
    }
    return cut;
}

// An entry of a list as its delegate paints it in a row `width` pixels wide.
inline QImage paintedEntry(QAbstractItemView* view, const QModelIndex& index, int width) {
    QStyleOptionViewItem opt;
    opt.initFrom(view->viewport());
    opt.font = view->font();
    opt.fontMetrics = QFontMetrics(opt.font);
    opt.decorationSize = view->iconSize().isValid() ? view->iconSize() : QSize(16, 16);
    opt.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    opt.textElideMode = view->textElideMode();
    opt.features = QStyleOptionViewItem::HasDisplay;
    const int height = view->itemDelegate()->sizeHint(opt, index).height();
    opt.rect = QRect(0, 0, width, height);
    QImage image(opt.rect.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    view->itemDelegate()->paint(&p, opt, index);
    return image;
}

// Visible lists whose open list does not show an entry whole, as "name: entry": each list is
// opened, and each entry painted in a row as wide as the open list must match the same entry
// painted in a row wide enough for any text (a shortened or cut entry paints otherwise).
inline QStringList cutOpenLists(QWidget* window) {
    QStringList cut;
    for (QWidget* w : shownWidgets(window)) {
        auto* cb = qobject_cast<QComboBox*>(w);
        if (!cb || !cb->isEnabled() || cb->count() == 0) continue;
        const QSignalBlocker quiet(cb); // opening and closing chooses nothing
        cb->showPopup();
        QAbstractItemView* view = cb->view();
        if (!QTest::qWaitForWindowExposed(view->window())) {
            cut << nameOf(cb) + u": the list did not open"_qs;
            continue;
        }
        const int width = view->viewport()->width();
        cb->hidePopup();
        // The row's right end may hold the item's own decoration: the text must end before it.
        const auto leftPart = [width](const QImage& row) {
            return row.copy(0, 0, width - 6, row.height());
        };
        for (int i = 0; i < cb->count(); ++i) {
            const QModelIndex index = view->model()->index(i, cb->modelColumn(), view->rootIndex());
            if (leftPart(paintedEntry(view, index, width)) !=
                leftPart(paintedEntry(view, index, width * 4))) {
                cut << nameOf(cb) + u": "_qs + cb->itemText(i);
                break;
            }
        }
    }
    return cut;
}

// Visible controls with text whose font is not one of the design faces' metric twins.
inline QStringList outsideTheDesignFaces(QWidget* window) {
    QStringList found;
    QList<QWidget*> texts{window};
    texts += shownWidgets(window);
    for (QWidget* w : texts) {
        const auto* l = qobject_cast<QLabel*>(w);
        const bool hasText = (l && !l->text().isEmpty()) || qobject_cast<QAbstractButton*>(w) ||
                             qobject_cast<QLineEdit*>(w) || qobject_cast<QComboBox*>(w) ||
                             qobject_cast<QGroupBox*>(w);
        const QString family = QFontInfo(w->font()).family();
        if (hasText && !family.startsWith(u"Liberation "_qs))
            found << nameOf(w) + u": "_qs + family;
    }
    return found;
}

// Word-wrapped labels whose lines break inside a word (a web address parted after its "//")
// or leave a line of nothing but punctuation (a question mark on its own), as "name: text".
// The label's text is laid out in its room as the label lays it out.
inline QStringList badBreaks(QWidget* window) {
    QStringList bad;
    for (QWidget* w : shownWidgets(window)) {
        auto* l = qobject_cast<QLabel*>(w);
        if (!l || !l->wordWrap() || l->text().trimmed().isEmpty()) continue;
        if (l->textFormat() == Qt::RichText ||
            (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text())))
            continue;
        const int width = textBox(l).width() - 2 * l->margin() - std::max(l->indent(), 0);
        QTextOption option(l->alignment());
        option.setWrapMode(QTextOption::WordWrap);
        bool broken = false;
        for (const QString& paragraph : l->text().split(u'\n')) {
            QTextLayout layout(paragraph, l->font());
            layout.setTextOption(option);
            layout.beginLayout();
            for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine())
                line.setLineWidth(width);
            layout.endLayout();
            for (int i = 1; i < layout.lineCount(); ++i) {
                const QTextLine line = layout.lineAt(i);
                const int start = line.textStart();
                const QString shown = paragraph.mid(start, line.textLength()).trimmed();
                const bool punctuationOnly =
                    !shown.isEmpty() && std::all_of(shown.begin(), shown.end(), [](QChar c) {
                        return c.isPunct() || c.isSymbol() || c.isSpace();
                    });
                if (!paragraph.at(start - 1).isSpace() || punctuationOnly) broken = true;
            }
        }
        if (broken) bad << nameOf(l) + u": "_qs + l->text();
    }
    return bad;
}

// The controls a user types in, chooses from or presses.
inline bool isControl(const QWidget* w) {
    return qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QLineEdit*>(w) ||
           qobject_cast<const QComboBox*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
           qobject_cast<const QAbstractScrollArea*>(w);
}

// Whether `w` lies on a picture that scrolls: an ancestor larger than the room its parent
// gives it.
inline bool onScrollingPicture(const QWidget* w, const QWidget* window) {
    for (const QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
        if (p->parentWidget() && !p->parentWidget()->rect().contains(p->geometry())) return true;
    return false;
}

// Visible controls that their frame or the window's edge cuts, as "name": part of the
// control's box lies outside its parents or outside the window's area.
inline QStringList cutBoxes(QWidget* window) {
    QStringList cut;
    for (QWidget* w : shownWidgets(window)) {
        if (!isControl(w) || qobject_cast<QAbstractScrollArea*>(w->parentWidget()) ||
            onScrollingPicture(w, window))
            continue;
        // The inner parts of a control (a list's edit field, a spin box's buttons) are its own.
        bool inner = false;
        for (QWidget* p = w->parentWidget(); p && p != window; p = p->parentWidget())
            inner = inner || isControl(p);
        if (inner) continue;
        const QRect box(w->mapTo(window, QPoint(0, 0)), w->size());
        if (visiblePart(w, window) != QRegion(box) || !clientArea(window).contains(box))
            cut << nameOf(w);
    }
    return cut;
}

// The pixels of a frame's border lines, in the frame's coordinates: what it paints, without
// its children and with a blank title, that differs from its middle.
inline QRegion frameLines(QGroupBox* g) {
    const QString title = g->title();
    g->setTitle(QStringLiteral(" "));
    QImage image(g->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    g->render(&image, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    g->setTitle(title);
    const QRgb middle = image.pixel(image.width() / 2, image.height() / 2);
    QRegion lines;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != middle) lines += QRect(x, y, 1, 1);
    return lines;
}

// Visible labels inside a frame whose text touches the frame's border lines, as "frame:
// name: text": a text keeps two pixels clear of the line.
inline QStringList onFrameLines(QWidget* window) {
    QStringList found;
    for (QWidget* w : shownWidgets(window)) {
        auto* g = qobject_cast<QGroupBox*>(w);
        if (!g) continue;
        QRegion lines;
        for (const QRect& r : frameLines(g)) lines += r.adjusted(-2, -2, 2, 2);
        for (QLabel* l : g->findChildren<QLabel*>()) {
            if (!l->isVisibleTo(g) || l->text().trimmed().isEmpty()) continue;
            if (lines.intersects(textInk(l).translated(l->mapTo(g, QPoint(0, 0)))))
                found << nameOf(g) + u": "_qs + nameOf(l) + u": "_qs + l->text();
        }
    }
    return found;
}

// Visible boxes without a frame that touch another such box of the same colour: the two show
// as one block with no line between them. As "name and name".
inline QStringList mergedBoxes(QWidget* window) {
    QStringList found;
    QList<QLineEdit*> bare;
    for (QWidget* w : shownWidgets(window))
        if (auto* e = qobject_cast<QLineEdit*>(w); e && !e->hasFrame()) bare << e;
    for (qsizetype i = 0; i < bare.size(); ++i)
        for (qsizetype j = i + 1; j < bare.size(); ++j) {
            const QRect a(bare[i]->mapTo(window, QPoint(0, 0)), bare[i]->size());
            const QRect b(bare[j]->mapTo(window, QPoint(0, 0)), bare[j]->size());
            const bool touch = a.adjusted(0, 0, 1, 1).intersects(b) ||
                               b.adjusted(0, 0, 1, 1).intersects(a);
            if (touch && bare[i]->palette().color(QPalette::Base) ==
                             bare[j]->palette().color(QPalette::Base))
                found << nameOf(bare[i]) + u" and "_qs + nameOf(bare[j]);
        }
    return found;
}

// Everything that keeps `window` from showing its texts whole at the design faces, each line
// saying what: "cut" (a label, button, box, list or frame title, or a control cut by its frame
// or the window's edge), "open list", "covered" (a visible control under one painted later),
// "face", "wrap" (a line broken inside a word or left with punctuation alone), "edge" (a
// text on a frame's line) and "merged" (frameless boxes with no line between them). `panels`
// as for coveredControls.
inline QStringList misfits(QWidget* window, const QList<QWidget*>& panels = {}) {
    QStringList all;
    for (const QString& s : cutTexts(window)) all << u"cut "_qs + s;
    for (const QString& s : cutControls(window)) all << u"cut "_qs + s;
    for (const QString& s : cutOpenLists(window)) all << u"open list "_qs + s;
    for (const QString& s : coveredControls(window, panels)) all << u"covered "_qs + s;
    for (const QString& s : outsideTheDesignFaces(window)) all << u"face "_qs + s;
    for (const QString& s : cutBoxes(window)) all << u"cut "_qs + s;
    for (const QString& s : badBreaks(window)) all << u"wrap "_qs + s;
    for (const QString& s : onFrameLines(window)) all << u"edge "_qs + s;
    for (const QString& s : mergedBoxes(window)) all << u"merged "_qs + s;
    return all;
}

} // namespace windowink
