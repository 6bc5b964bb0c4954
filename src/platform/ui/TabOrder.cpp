#include "platform/ui/TabOrder.h"

#include <QList>
#include <QWidget>

#include <algorithm>
#include <climits>

namespace {
using Items = QList<QWidget*>;

// A control Tab stops at: its inner parts (a list's edit field, a box's buttons) are its own.
bool isStop(const QWidget* w) {
    return (w->focusPolicy() & Qt::TabFocus) || w->focusProxy();
}

bool holdsStops(const QWidget* w) {
    const QList<QWidget*> inside = w->findChildren<QWidget*>();
    return std::any_of(inside.begin(), inside.end(),
                       [](const QWidget* c) { return !c->isWindow() && isStop(c); });
}

// `items` cut into bands that no item crosses: rows (cut across) or columns, in screen order.
QList<Items> bands(Items items, bool rows) {
    const auto start = [rows](const QWidget* w) { return rows ? w->y() : w->x(); };
    const auto end = [rows](const QWidget* w) {
        return rows ? w->geometry().bottom() : w->geometry().right();
    };
    std::stable_sort(items.begin(), items.end(),
                     [&](const QWidget* a, const QWidget* b) { return start(a) < start(b); });
    QList<Items> out;
    int reach = INT_MIN;
    for (QWidget* w : items) {
        if (out.isEmpty() || start(w) > reach) out.append(Items{});
        out.last() << w;
        reach = std::max(reach, end(w));
    }
    return out;
}

void collect(QWidget* container, Items& way);

// The way through `items`, children of one parent: band after band from the top, and within a
// band column after column from the left; what overlaps on both counts goes by its top-left.
void order(Items items, Items& way) {
    if (items.size() > 1) {
        for (bool rows : {true, false}) {
            const QList<Items> cut = bands(items, rows);
            if (cut.size() < 2) continue;
            for (const Items& band : cut) order(band, way);
            return;
        }
        std::stable_sort(items.begin(), items.end(), [](const QWidget* a, const QWidget* b) {
            return a->y() != b->y() ? a->y() < b->y() : a->x() < b->x();
        });
    }
    for (QWidget* w : items) {
        if (isStop(w))
            way << w;
        else
            collect(w, way);
    }
}

void collect(QWidget* container, Items& way) {
    Items items;
    for (QObject* o : container->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        if (w && !w->isWindow() && (isStop(w) || holdsStops(w))) items << w;
    }
    order(items, way);
}
} // namespace

namespace taborder {
void followScreen(QWidget* window) {
    Items found;
    collect(window, found);
    // A control that hands its focus on is chained through the control that takes it.
    Items way;
    for (QWidget* w : found) {
        while (w->focusProxy()) w = w->focusProxy();
        // A bare widget that only parks the focus keeps its place.
        if (w->metaObject() == &QWidget::staticMetaObject) continue;
        if (w->focusPolicy() != Qt::NoFocus && !way.contains(w)) way << w;
    }
    for (qsizetype i = 1; i < way.size(); ++i) QWidget::setTabOrder(way[i - 1], way[i]);
}
} // namespace taborder
