/*
 * Line edit that vets typed characters before they reach the text and reports to its owner when
 * the user moves on.
 */
#include "players/ui/CardBox.h"

#include "context/AppContext.h"
#include "players/PlayerCard.h"

#include <QFocusEvent>
#include <QKeyEvent>

CardBox::CardBox(int box, std::function<void(int)> left, QWidget* parent)
    : QLineEdit(parent)
    , m_box(box)
    , m_left(std::move(left)) {
    setObjectName(QStringLiteral("txtBank%1").arg(box));
    setMaxLength(playercard::boxLimit(box));
}

void CardBox::keyPressEvent(QKeyEvent* e) {
    const QString typed = e->text();
    // Control characters such as Backspace, and Ctrl or Alt combinations, skip the filter so that
    // editing keys and shortcuts keep working.
    if (typed.size() == 1 && typed.at(0).isPrint() &&
        !(e->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
        const QString refusal = playercard::keyRefusal(m_box, typed.at(0));
        if (!refusal.isEmpty()) {
            e->accept();
            ctx().msgBox(refusal, Msg::OkOnly);
            return;
        }
    }
    QLineEdit::keyPressEvent(e);
}

void CardBox::focusInEvent(QFocusEvent* e) {
    QLineEdit::focusInEvent(e);
    // Queued, because the mouse press that gives the focus would afterwards place the cursor and
    // drop a selection made right now.
    QMetaObject::invokeMethod(this, &QLineEdit::selectAll, Qt::QueuedConnection);
}

void CardBox::focusOutEvent(QFocusEvent* e) {
    QLineEdit::focusOutEvent(e);
    // Another window (a message box) taking the focus is no leaving of the box.
    if (e->reason() == Qt::ActiveWindowFocusReason || e->reason() == Qt::PopupFocusReason)
        return;
    // A box that loses the focus by being disabled was not left by the user; an empty callback is
    // allowed.
    if (isEnabled() && m_left) m_left(m_box);
}
